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

struct FillCase
{
    const char *what;
    const char *typed; // the place, its first match
    int year, month, day;
    bool dateFits;
    const char *tzone;
    bool zoneOfToday;
};

class FillTest : public testing::TestWithParam<FillCase>
{
};

// The TZone a place gets is its zone's offset at local noon of the date,
// summer time included.
TEST_P(FillTest, WritesCoordinatesAndTheZoneOnTheDate)
{
    const FillCase &c = GetParam();
    const std::shared_ptr<const Catalogue> catalogue = CatalogueIn("C.UTF-8");
    ASSERT_TRUE(catalogue);
    const std::vector<Place> found = catalogue->Find(c.typed, 1);
    ASSERT_EQ(found.size(), 1u);
    const std::optional<double> dayNumber = c.dateFits
            ? std::optional(Module1::DaysFromJ2000(std::int16_t(c.year), std::int16_t(c.month),
                                                   std::int16_t(c.day), 0, 0, 0))
            : std::nullopt;
    const Places::PlaceFill fill = Places::FillFor(found.front(), dayNumber);
    EXPECT_EQ(fill.tzone, c.tzone);
    EXPECT_EQ(fill.zoneOfToday, c.zoneOfToday);
}

INSTANTIATE_TEST_SUITE_P(
        Places, FillTest,
        testing::Values(
                FillCase { "half hour", "Kolkata", 2025, 6, 15, true, "5.5", false },
                FillCase { "southern summer", "Adelaide", 2025, 1, 15, true, "10.5", false },
                FillCase { "southern winter", "Adelaide", 2025, 7, 15, true, "9.5", false },
                FillCase { "quarter hour", "Kathmandu", 2025, 3, 1, true, "5.75", false },
                FillCase { "no more summer time", "Sao Paulo", 2025, 12, 15, true, "-3", false },
                FillCase { "negative summer time, winter", "Dublin", 2025, 1, 15, true, "0",
                           false },
                FillCase { "negative summer time, summer", "Dublin", 2025, 7, 15, true, "1",
                           false },
                FillCase { "before 1970", "Adelaide", 1965, 1, 15, true, "9.5", false },
                FillCase { "summer before 1970", "Dublin", 1960, 7, 15, true, "1", false },
                FillCase { "before the zone's data: today", "Kathmandu", 1850, 6, 1, true, "5.75",
                           true },
                FillCase { "a date that does not fit: today", "Kolkata", 0, 0, 0, false, "5.5",
                           true }),
        CaseName<FillCase>);

TEST(PlaceFill, CoordinatesWithFourDecimals)
{
    const Place reykjavik { "Reykjavik", "Capital Region", "Iceland", "Atlantic/Reykjavik",
                            64.13548,    -21.89541,        118918 };
    const Places::PlaceFill fill = Places::FillFor(reykjavik, std::nullopt);
    EXPECT_EQ(fill.latitude, "64.1355");
    EXPECT_EQ(fill.longitude, "-21.8954");
}

} // namespace
