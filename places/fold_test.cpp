/*
 * Runs a table of spellings through FoldName, once plain and once with German umlauts, and
 * compares both texts. The elision offsets are compared for the plain run only. The rows cover
 * joiners, letters without a decomposition, other scripts and broken input, so a new folding rule
 * needs a row here with both expected texts.
 */
#include "fold.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Places::FoldName;
using Places::Umlauts;

struct FoldCase
{
    const char *what;
    // A std::string rather than a pointer, so that a case can hold a NUL inside.
    std::string typed;
    const char *folded;
    const char *germanFolded; // with Umlauts::German
    std::vector<std::uint32_t> joinedStarts;
};

// GoogleTest finds this overload through the argument's namespace and prints the label instead of
// the object's bytes.
void PrintTo(const FoldCase &c, std::ostream *out)
{
    *out << c.what;
}

class FoldTest : public testing::TestWithParam<FoldCase>
{
};

TEST_P(FoldTest, GivesOneFormForEveryWayOfWriting)
{
    const FoldCase &c = GetParam();
    const Places::Folded plain = FoldName(c.typed);
    EXPECT_EQ(plain.text, c.folded);
    EXPECT_EQ(plain.joinedStarts, c.joinedStarts);
    EXPECT_EQ(FoldName(c.typed, Umlauts::German).text, c.germanFolded);
}

// "Xi'an" expects no offset because two letters precede its apostrophe, while "L’Aquila" has one
// letter and expects 1. In the truncated umlaut case the whole "ö" is still spelled out, and the
// lone last byte becomes a break at the end, which vanishes. The literal with invalid bytes is
// split before "cd" because those letters would otherwise be read as more hex digits. The length 5
// keeps the string from ending at its NUL.
INSTANTIATE_TEST_SUITE_P(
        Places, FoldTest,
        testing::Values(
                FoldCase { "ASCII", "New  York,City", "new york city", "new york city", {} },
                FoldCase { "accents", "São Paulo", "sao paulo", "sao paulo", {} },
                FoldCase { "apostrophe joins", "Xi'an", "xian", "xian", {} },
                FoldCase { "elision joins and starts a word",
                           "L’Aquila",
                           "laquila",
                           "laquila",
                           { 1 } },
                FoldCase {
                        "points join", "Washington, D.C.", "washington dc", "washington dc", {} },
                FoldCase { "point and apostrophe", "St. John's", "st johns", "st johns", {} },
                FoldCase { "hyphen breaks",
                           "Sankt-Peterburg",
                           "sankt peterburg",
                           "sankt peterburg",
                           {} },
                FoldCase { "dotless i", "Diyarbakır", "diyarbakir", "diyarbakir", {} },
                FoldCase { "d with stroke", "Đà Nẵng", "da nang", "da nang", {} },
                FoldCase { "schwa", "Gəncə", "gence", "gence", {} },
                FoldCase { "sharp s", "Straße", "strasse", "strasse", {} },
                FoldCase { "o with stroke", "Tromsø", "tromso", "tromso", {} },
                FoldCase { "l with stroke", "Łódź", "lodz", "lodz", {} },
                FoldCase { "German umlauts",
                           "München Köln Ärzte",
                           "munchen koln arzte",
                           "muenchen koeln aerzte",
                           {} },
                FoldCase { "Cyrillic", "МОСКВА", "москва", "москва", {} },
                FoldCase { "Greek", "Αθήνα", "αθηνα", "αθηνα", {} },
                FoldCase { "Han", "北京市", "北京市", "北京市", {} },
                FoldCase { "nothing to fold", " - ", "", "", {} },
                FoldCase { "truncated sequence", "M\xC3", "m", "m", {} },
                FoldCase { "truncated umlaut", "K\xC3\xB6ln\xC3", "koln", "koeln", {} },
                FoldCase { "invalid bytes break",
                           "ab\xff\xfe"
                           "cd",
                           "ab cd",
                           "ab cd",
                           {} },
                FoldCase { "a NUL inside", std::string("ab\0cd", 5), "ab cd", "ab cd", {} }),
        CaseName<FoldCase>);

} // namespace
