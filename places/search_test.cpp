#include "search.h"

#include "case_name.h"
#include "module1.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>

namespace {

using Places::Catalogue;
using Places::Place;

// The catalogue as a desktop in the given locale reads it; nullptr where the
// locale is not installed. Loaded once per locale, then searched by every case.
std::shared_ptr<const Catalogue> CatalogueIn(const char *locale)
{
    static std::map<std::string, std::shared_ptr<const Catalogue>> loaded;
    auto found = loaded.find(locale);
    if (found == loaded.end()) {
        std::shared_ptr<const Catalogue> catalogue;
        if (std::setlocale(LC_ALL, locale))
            catalogue = Catalogue::Load();
        std::setlocale(LC_ALL, "C");
        found = loaded.emplace(locale, catalogue).first;
    }
    return found->second;
}

struct SearchCase
{
    const char *what;
    const char *locale;
    const char *typed;
    // The first place found: its name, region and country in the locale's
    // language; "" for no place.
    const char *name, *region, *country;
};

class SearchTest : public testing::TestWithParam<SearchCase>
{
};

TEST_P(SearchTest, FindsTheMostPopulousMatchFirst)
{
    const SearchCase &c = GetParam();
    const std::shared_ptr<const Catalogue> catalogue = CatalogueIn(c.locale);
    if (!catalogue)
        GTEST_SKIP() << c.locale << " is not installed (LOCPATH)";
    const std::vector<Place> found = catalogue->Find(c.typed, 20);
    if (!*c.name) {
        EXPECT_TRUE(found.empty()) << found.front().name;
        return;
    }
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found.front().name, c.name);
    EXPECT_EQ(found.front().region, c.region);
    EXPECT_EQ(found.front().country, c.country);
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_GE(found[i - 1].population, found[i].population) << found[i].name;
}

INSTANTIATE_TEST_SUITE_P(
        Places, SearchTest,
        testing::Values(SearchCase { "accents dropped", "C.UTF-8", "sao paulo", "São Paulo",
                                     "São Paulo", "Brazil" },
                        SearchCase { "a letter of its own", "C.UTF-8", "tromso", "Tromsø",
                                     "Troms og Finnmark", "Norway" },
                        SearchCase { "without umlaut", "C.UTF-8", "zurich", "Zurich",
                                     "Canton of Zurich", "Switzerland" },
                        SearchCase { "with umlaut", "C.UTF-8", "Zürich", "Zurich",
                                     "Canton of Zurich", "Switzerland" },
                        SearchCase { "capitals", "C.UTF-8", "REYKJAVIK", "Reykjavik",
                                     "Capital Region", "Iceland" },
                        SearchCase { "a prefix, most populous first", "C.UTF-8", "Lon", "London",
                                     "England", "United Kingdom" },
                        SearchCase { "comma and region", "C.UTF-8", "Lewiston, Idaho", "Lewiston",
                                     "Idaho", "United States of America" },
                        SearchCase { "comma and country", "C.UTF-8", "Cambridge, Canada",
                                     "Cambridge", "Ontario", "Canada" },
                        SearchCase { "comma and country code", "C.UTF-8", "cambridge,nz",
                                     "Cambridge", "Waikato", "New Zealand" },
                        SearchCase { "without comma the largest", "C.UTF-8", "Cambridge",
                                     "Cambridge", "England", "United Kingdom" },
                        SearchCase { "a region that does not match", "C.UTF-8", "Lewiston, Ontario",
                                     "", "", "" },
                        SearchCase { "no name before the comma", "C.UTF-8", " , Idaho", "", "",
                                     "" },
                        SearchCase { "German name in German", "de_DE.UTF-8", "münchen", "München",
                                     "Bayern", "Deutschland" },
                        SearchCase { "English name in German", "de_DE.UTF-8", "Munich", "München",
                                     "Bayern", "Deutschland" },
                        SearchCase { "German country after the comma", "de_DE.UTF-8",
                                     "Cambridge, Kanada", "Cambridge", "Ontario", "Kanada" },
                        SearchCase { "English country in German", "de_DE.UTF-8",
                                     "Cambridge, Canada", "Cambridge", "Ontario", "Kanada" }),
        CaseName<SearchCase>);

TEST(PlaceText, BeginsWithLetter)
{
    for (const char *place : { "Reykjavik", "  sao", "Ålesund", "München", "e5" })
        EXPECT_TRUE(Places::BeginsWithLetter(place)) << place;
    for (const char *number : { "", "  ", "52.2", "-6.85", ".5", "+1", "5 Oaks", "\xff" })
        EXPECT_FALSE(Places::BeginsWithLetter(number)) << number;
}

} // namespace
