/*
 * Tests the two directions between names and altitudes: typed text to the choices offered for Alt,
 * and an altitude read from Alt back to its name. Tables of cases feed the two parameterised
 * suites, and plain tests cover what the tables leave out: the kind and height of a choice, names
 * in another language, and the round trip of whole heights. Altitudes pass through ReadNumber as
 * text before they are named, so the exact comparison meets the same doubles that typing would
 * give.
 */
#include "altitudes.h"

#include "conversions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Form1Logic;

namespace {

struct ChoicesCase
{
    // Given to AltitudeChoices as it stands, so stray blanks and capitals are part of the case.
    const char *typed;
    // An empty list means that the text must offer nothing.
    std::vector<std::string> altTexts; // of the choices, in order
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChoicesCase; failures then show the typed text instead of raw bytes.
void PrintTo(const ChoicesCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class AltitudeChoicesTest : public testing::TestWithParam<ChoicesCase>
{
};

TEST_P(AltitudeChoicesTest, MatchesWordStartsCaseFolded)
{
    std::vector<std::string> got;
    for (const AltitudeChoice &choice : AltitudeChoices(GetParam().typed))
        got.push_back(choice.altText);
    // Compares the whole list, so a missing, extra, repeated or reordered choice fails.
    EXPECT_EQ(got, GetParam().altTexts);
}

INSTANTIATE_TEST_SUITE_P(
        Typed, AltitudeChoicesTest,
        testing::Values(
                ChoicesCase { "civil", { "-6" } }, ChoicesCase { "  CIVIL  Tw", { "-6" } },
                ChoicesCase { "twi", { "-6", "-12", "-18" } }, ChoicesCase { "naut", { "-12" } },
                ChoicesCase { "astro", { "-18" } }, ChoicesCase { "sunset", { "-0.833" } },
                ChoicesCase { "sun", { "-0.833", "0" } },
                ChoicesCase { "hour", { "6", "-4", "-6" } },
                ChoicesCase { "blue hour", { "-4", "-6" } },
                ChoicesCase { "blue hour dark", { "-6" } }, ChoicesCase { "dark end", { "-6" } },
                ChoicesCase { "golden", { "6" } }, ChoicesCase { "horizon", { "0" } },
                ChoicesCase { "center", { "0" } }, ChoicesCase { "sun's centre", { "0" } },
                // inside a word, not at its start
                ChoicesCase { "ivil", {} }, ChoicesCase { "twilight civil", {} },
                ChoicesCase { "london", {} }, ChoicesCase { "", {} }, ChoicesCase { "   ", {} },
                // numbers are left to be read as numbers
                ChoicesCase { "-6", {} }, ChoicesCase { "1200", {} }, ChoicesCase { "0.5", {} },
                // heights: -0.833 - 0.0293 * sqrt(metres), 4 decimals
                ChoicesCase { "sunrise 1200 m", { "-1.8480" } },
                ChoicesCase { "Sunrise 1200", { "-1.8480" } },
                ChoicesCase { "sunrise at 1200 m", { "-1.8480" } },
                ChoicesCase { "1200 m", { "-1.8480" } }, ChoicesCase { "1200m", { "-1.8480" } },
                ChoicesCase { "sunrise 0", { "-0.8330" } },
                ChoicesCase { "sunrise 9000 m", { "-3.6126" } },
                ChoicesCase { "sunrise 2.5 m", { "-0.8793" } },
                ChoicesCase { "sunrise .5", { "-0.8537" } }, ChoicesCase { "sunrise 9000.1", {} },
                ChoicesCase { "sunrise -5", {} }, ChoicesCase { "sunrise 1200 km", {} },
                ChoicesCase { "sunrise .", {} }));

TEST(AltitudeChoices, GiveKindAndHeight)
{
    const std::vector<AltitudeChoice> height = AltitudeChoices("sunrise 1200 m");
    // Asserted, not just expected, because indexing an empty vector below would be undefined.
    ASSERT_EQ(height.size(), 1u);
    EXPECT_EQ(height[0].kind, AltitudeKind::SunriseAtHeight);
    EXPECT_EQ(height[0].heightMetres, 1200);

    const std::vector<AltitudeChoice> blue = AltitudeChoices("blue");
    ASSERT_EQ(blue.size(), 2u);
    EXPECT_EQ(blue[0].kind, AltitudeKind::BlueHour);
    // Civil twilight also writes "-6", so only the kind tells these two choices apart, which the
    // table of texts above cannot check.
    EXPECT_EQ(blue[1].kind, AltitudeKind::BlueHourDarkEnd);
    EXPECT_EQ(blue[1].heightMetres, 0);
}

// German names beside the English ones, as the window gives them (case folded).
const std::vector<AltitudeKey> kGerman {
    { AltitudeKind::CivilTwilight, "b\u00FCrgerliche d\u00E4mmerung" },
    { AltitudeKind::NauticalTwilight, "nautische d\u00E4mmerung" },
    { AltitudeKind::GoldenHour, "goldene stunde" },
    { AltitudeKind::CentreOnHorizon, "sonnenmitte am horizont" },
};

TEST(AltitudeChoices, TakeTheDesktopsNamesToo)
{
    const std::pair<const char *, std::vector<std::string>> cases[] = {
        { "b\u00FCrg", { "-6" } }, // a name beginning beyond ASCII
        { "d\u00E4mm", { "-6", "-12" } },
        { "  Nautische  D", { "-12" } },
        { "goldene", { "6" } },
        { "horizon", { "0" } }, // once, though both names have the word
        { "twi", { "-6", "-12", "-18" } }, // the English names stay
        { "\u00E4mmerung", {} }, // inside a word
        { "stunde 5", {} },
        { "1200 m", { "-1.8480" } },
        { "-6", {} },
    };
    for (const auto &[typed, altTexts] : cases) {
        std::vector<std::string> got;
        for (const AltitudeChoice &choice : AltitudeChoices(typed, kGerman))
            got.push_back(choice.altText);
        // All rows share one test, so the typed text is added to show which row failed; the rows
        // after it still run.
        EXPECT_EQ(got, altTexts) << typed;
    }
    // Without other names a letter beyond ASCII begins no English one.
    EXPECT_TRUE(AltitudeChoices("b\u00FCrg").empty());
}

struct NameCase
{
    const char *alt; // as typed in Alt
    // nullopt where the altitude must have no name; heightMetres is then not compared.
    std::optional<AltitudeKind> kind;
    double heightMetres;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << '"' << c.alt << '"';
}

class NameOfAltitudeTest : public testing::TestWithParam<NameCase>
{
};

TEST_P(NameOfAltitudeTest, NamesExactlyTheChosenValues)
{
    const NameCase &c = GetParam();
    // Reading the text first makes "-1.8480" and "-1.848" the same double, so both must give 1200
    // m.
    const std::optional<AltitudeName> name = NameOfAltitude(ReadNumber(c.alt));
    // Stops the test on a mismatch, so c.kind surely holds a value when it is dereferenced below.
    ASSERT_EQ(name.has_value(), c.kind.has_value());
    if (name) {
        EXPECT_EQ(name->kind, *c.kind);
        EXPECT_EQ(name->heightMetres, c.heightMetres);
    }
}

INSTANTIATE_TEST_SUITE_P(
        Alt, NameOfAltitudeTest,
        testing::Values(NameCase { "-0.833", AltitudeKind::SunriseSunset, 0 },
                        NameCase { "-6", AltitudeKind::CivilTwilight, 0 },
                        NameCase { "-6.0", AltitudeKind::CivilTwilight, 0 },
                        NameCase { "-12", AltitudeKind::NauticalTwilight, 0 },
                        NameCase { "-18", AltitudeKind::AstronomicalTwilight, 0 },
                        NameCase { "6", AltitudeKind::GoldenHour, 0 },
                        NameCase { "-4", AltitudeKind::BlueHour, 0 },
                        NameCase { "0", AltitudeKind::CentreOnHorizon, 0 },
                        NameCase { "-0", AltitudeKind::CentreOnHorizon, 0 },
                        NameCase { "-0.8330", AltitudeKind::SunriseSunset, 0 },
                        NameCase { "-1.8480", AltitudeKind::SunriseAtHeight, 1200 },
                        NameCase { "-0.8623", AltitudeKind::SunriseAtHeight, 1 },
                        NameCase { "-3.6126", AltitudeKind::SunriseAtHeight, 9000 },
                        NameCase { "-6.85", std::nullopt, 0 }, NameCase { "-1", std::nullopt, 0 },
                        NameCase { "-1.848", AltitudeKind::SunriseAtHeight, 1200 },
                        NameCase { "-1.84", std::nullopt, 0 },
                        NameCase { "-0.834", std::nullopt, 0 }, NameCase { "-5", std::nullopt, 0 },
                        NameCase { "12", std::nullopt, 0 }));

// Every whole height the list can write is named back as that height.
TEST(NameOfAltitude, NamesEveryWholeHeightChosen)
{
    int misses = 0;
    // Starts at 1 because height 0 writes "-0.8330", which is named SunriseSunset.
    for (int metres = 1; metres <= kMaxHeightMetres; ++metres) {
        const std::optional<AltitudeName> name
                = NameOfAltitude(ReadNumber(SunriseAltitudeAtHeightText(metres)));
        // Heights are compared by the text they write. Even near 9000 m one metre changes the
        // altitude by about 0.00015 degrees, more than the last decimal, so neighbouring heights
        // keep different texts.
        if (!name || name->kind != AltitudeKind::SunriseAtHeight
            || SunriseAltitudeAtHeightText(name->heightMetres)
                    != SunriseAltitudeAtHeightText(metres))
            ++misses;
    }
    // Counting gives one failure in place of up to 9000.
    EXPECT_EQ(misses, 0);
}

} // namespace
