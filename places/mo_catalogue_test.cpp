#include "mo_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace std::string_literals;

// A .mo file of two entries as a big-endian computer writes it: the header
// (magic, revision, count, originals at 28, translations at 44, no hash
// table), the two tables of (length, offset), then the texts.
const std::string kBigEndian = "\x95\x04\x12\xde"s
                               "\0\0\0\0"s
                               "\0\0\0\x02"s
                               "\0\0\0\x1c"s
                               "\0\0\0\x2c"s
                               "\0\0\0\0"s
                               "\0\0\0\0"s
                               // originals: "DE" at 60, "GB" at 63
                               "\0\0\0\x02"s
                               "\0\0\0\x3c"s
                               "\0\0\0\x02"s
                               "\0\0\0\x3f"s
                               // translations: "Germany" at 66, "United Kingdom" at 74
                               "\0\0\0\x07"s
                               "\0\0\0\x42"s
                               "\0\0\0\x0e"s
                               "\0\0\0\x4a"s
                               "DE\0GB\0Germany\0United Kingdom\0"s;

// The same file from a little-endian computer: each number's bytes reversed.
std::string LittleEndian(std::string mo)
{
    for (std::size_t at = 0; at < 60; at += 4)
        std::reverse(mo.begin() + std::ptrdiff_t(at), mo.begin() + std::ptrdiff_t(at + 4));
    return mo;
}

TEST(MoCatalogue, ReadsEitherByteOrder)
{
    for (const std::string &mo : { kBigEndian, LittleEndian(kBigEndian) }) {
        std::string why;
        const auto read = Places::ReadMoCatalogue(mo, why);
        ASSERT_TRUE(read) << why;
        EXPECT_EQ(read->size(), 2u);
        EXPECT_EQ(read->at("DE"), "Germany");
        EXPECT_EQ(read->at("GB"), "United Kingdom");
    }
}

TEST(MoCatalogue, RefusesWhatIsNotOne)
{
    std::string outside = kBigEndian;
    outside[47] = '\x7f'; // "Germany" 127 bytes long: beyond the file's end
    std::string many = kBigEndian;
    many[8] = '\x10'; // a count whose tables lie beyond the end
    for (const std::string &mo :
         { ""s, "\x95\x04\x12"s, kBigEndian.substr(0, 12),
           "\xde\x12\x04\x94"s + kBigEndian.substr(4), outside, many, kBigEndian.substr(0, 70) }) {
        std::string why;
        EXPECT_FALSE(Places::ReadMoCatalogue(mo, why)) << mo.size() << " bytes";
        EXPECT_FALSE(why.empty());
    }
}

} // namespace
