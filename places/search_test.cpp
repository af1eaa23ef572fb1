/*
 * Runs searches against index files on disk and compares the answers, from what a person types
 * down to single altered bytes. A table of typed texts, each with the place expected first, drives
 * one parameterised test; others compare searches of different limits for the same text, which
 * should agree. A fixture reads the built index into memory, writes altered copies to a temporary
 * folder and opens those. The language is state of the whole process: CatalogueIn sets it, so it
 * has to be called before an open or a search whose names depend on the desktop. It also keeps the
 * catalogues it opened, and later tests of the same process share them.
 */
#include "search.h"

#include "case_name.h"
#include "place_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Places::Catalogue;
using Places::MatchKind;
using Places::SearchResult;

// Both the language of a case and the key under which CatalogueIn keeps an opened catalogue. A
// further value needs a LANGUAGE and a locale of its own there, since that function tells only
// German from the rest.
enum class Desktop { English, German };

// The built index, opened as a desktop in that language opens it: the
// language is set here, whatever the builder's LANG, LC_ALL and LANGUAGE.
// Searched in that language too.
std::shared_ptr<const Catalogue> CatalogueIn(Desktop desktop)
{
    // The locale is set on each call, also when the catalogue was opened long ago, because a test
    // before may have left the other language in force.
    const bool german = desktop == Desktop::German;
    // The last argument, 1, replaces a value the environment brought along. gettext puts LANGUAGE
    // before the language of the locale when it picks a translation, so a builder's own setting
    // would otherwise decide which names the tests see.
    setenv("LANGUAGE", german ? "de" : "en", 1);
    // Where a locale is not installed, setlocale returns null and leaves the former one in force.
    // Null is handed on in place of a catalogue, so that a caller stops there and does not compare
    // names in the language of the test before.
    if (!std::setlocale(LC_ALL, german ? "de_DE.UTF-8" : "C.UTF-8"))
        return nullptr;
    // One open for each desktop in a process, as the names are tied to the language of the open.
    // An open that failed is kept as well: its error sits in the catalogue, so callers have to
    // look at error() themselves.
    static std::map<Desktop, std::shared_ptr<const Catalogue>> opened;
    auto found = opened.find(desktop);
    if (found == opened.end())
        found = opened.emplace(desktop, Catalogue::Open(SUNRISE_BUILT_PLACE_INDEX)).first;
    return found->second;
}

// One row of the table, filled by position. Nearly all fields are const char *, so a field added
// or moved in the middle shifts the values of the rows after it without a word from the compiler.
// The pointers are to string literals and constants, which live as long as the program, so nothing
// here is owned.
struct SearchCase
{
    // Tells a reader what the row is about; the test body does not read it.
    const char *what;
    Desktop desktop;
    const char *typed;
    // The first place found, in the desktop's language; "" for none.
    const char *name, *region, *country, *zone;
    // Whether the place was reached by a guess one edit away: true for "londno" and "barclona",
    // but false for "dehli", which is expected as a plain match. Not compared in rows with an
    // empty name, where the test returns before it.
    bool approximate;
    const char *alsoFound; // a name among the first 20; "" for none
    const char *neverFound; // a name not among the first 20; "" for none
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase. Without it a failing row would be printed as the raw bytes of the struct, mostly
// pointers.
void PrintTo(const SearchCase &c, std::ostream *out)
{
    *out << '"' << c.typed << '"';
}

// Carries only the parameter type. The state a case needs comes from CatalogueIn, not from a
// SetUp.
class SearchTest : public testing::TestWithParam<SearchCase>
{
};

// One row, searched in the language of its desktop. An empty expected name means that nothing may
// be found and ends the test early; else the first match is compared field by field, and the two
// optional names are looked for among the matches returned.
TEST_P(SearchTest, FindsThePlaceMeantFirst)
{
    const SearchCase &c = GetParam();
    const std::shared_ptr<const Catalogue> catalogue = CatalogueIn(c.desktop);
    ASSERT_TRUE(catalogue) << "de_DE.UTF-8 is not installed (LOCPATH)";
    // What follows << is evaluated only when the assertion fails, so the error is dereferenced
    // only where there is one.
    ASSERT_FALSE(catalogue->error()) << catalogue->error()->where;
    const SearchResult found = catalogue->Search(c.typed, 20);
    ASSERT_FALSE(found.error);
    // The total counts matches beyond the limit of 20 as well, so it may exceed the number
    // returned but never fall below it.
    EXPECT_GE(found.total, found.matches.size());
    if (!*c.name) {
        // front() is reached only if the list is not empty, as the message is built on failure
        // alone.
        EXPECT_TRUE(found.matches.empty()) << found.matches.front().place.name;
        EXPECT_EQ(found.total, 0u);
        return;
    }
    // Fatal, unlike the comparisons after it: front() of an empty vector is undefined, so the test
    // must not go on.
    ASSERT_FALSE(found.matches.empty());
    const Places::Place &first = found.matches.front().place;
    EXPECT_EQ(first.name, c.name);
    EXPECT_EQ(first.region, c.region);
    EXPECT_EQ(first.country, c.country);
    EXPECT_EQ(first.zoneId, c.zone);
    EXPECT_EQ(found.approximate, c.approximate);
    // Compares the whole shown name, in the desktop's language, and looks only at the matches
    // returned. For "ork", Orkney has to be among them and York must not be; a match shown as "New
    // York" would not count as York.
    const auto named = [&](const char *name) {
        return std::any_of(found.matches.begin(), found.matches.end(),
                           [&](const Places::Match &m) { return m.place.name == name; });
    };
    if (*c.alsoFound) {
        EXPECT_TRUE(named(c.alsoFound)) << c.alsoFound;
    }
    if (*c.neverFound) {
        EXPECT_FALSE(named(c.neverFound)) << c.neverFound;
    }
}

constexpr Desktop en = Desktop::English, de = Desktop::German;
// The country as the English rows expect it. The German rows spell out "Vereinigte Staaten", so
// this constant is of no use to them.
const char *const kUs = "United States of America";

// Read a row as label, desktop, typed text, then name, region, country and zone of the first
// match, the approximate flag and the two optional names. "portland" alone expects the one in
// Oregon, "portland, me" the one in Maine, so a row checks the order as well as the finding. The
// region is empty for city states such as Singapore. The values rest on the places in the built
// index: new data can move a row's first match though the search is unchanged.
INSTANTIATE_TEST_SUITE_P(
        Places, SearchTest,
        testing::Values(
                // Name forms: exonyms, transliterations, abbreviations.
                SearchCase { "st as saint", en, "st petersburg", "Saint Petersburg",
                             "Saint Petersburg", "Russia", "Europe/Moscow", false, "St. Petersburg",
                             "" },
                SearchCase { "old name", en, "peking", "Beijing", "Beijing Municipality", "China",
                             "Asia/Shanghai", false, "", "" },
                SearchCase { "old name before a village of that name", en, "bombay", "Mumbai",
                             "Maharashtra", "India", "Asia/Kolkata", false, "", "" },
                SearchCase { "other spelling", en, "kiev", "Kyiv", "Kyiv City", "Ukraine",
                             "Europe/Kyiv", false, "", "" },
                SearchCase { "former name", en, "saigon", "Ho Chi Minh City", "Ho Chi Minh City",
                             "Vietnam", "Asia/Ho_Chi_Minh", false, "", "" },
                SearchCase { "transliteration", en, "moskva", "Moscow", "Moscow", "Russia",
                             "Europe/Moscow", false, "", "" },
                SearchCase { "hyphenated local name", en, "sankt-peterburg", "Saint Petersburg",
                             "Saint Petersburg", "Russia", "Europe/Moscow", false, "", "" },
                SearchCase { "local name", en, "den haag", "The Hague", "South Holland",
                             "Netherlands", "Europe/Amsterdam", false, "", "" },
                SearchCase { "long name", en, "new york city", "New York", "New York", kUs,
                             "America/New_York", false, "", "" },
                SearchCase { "abbreviation", en, "nyc", "New York", "New York", kUs,
                             "America/New_York", false, "", "" },
                SearchCase { "abbreviation in the data", en, "la", "Los Angeles", "California", kUs,
                             "America/Los_Angeles", false, "", "" },
                SearchCase { "abbreviation the data lacks", en, "kl", "Kuala Lumpur",
                             "Kuala Lumpur", "Malaysia", "Asia/Kuala_Lumpur", false, "", "" },
                SearchCase { "ft as fort", en, "ft worth", "Fort Worth", "Texas", kUs,
                             "America/Chicago", false, "", "" },
                SearchCase { "mt as mount", en, "mt vernon", "Mount Vernon", "New York", kUs,
                             "America/New_York", false, "", "" },
                SearchCase { "pto as puerto", en, "pto vallarta", "Puerto Vallarta", "Jalisco",
                             "Mexico", "America/Mexico_City", false, "", "" },
                SearchCase { "s. as san", en, "s. luis potosi", "San Luis Potosí City",
                             "San Luis Potosí", "Mexico", "America/Mexico_City", false, "", "" },
                // Order: another name of a city before a village's own name;
                // the shown name before namesakes of like size.
                SearchCase { "local name before a village's own", en, "roma", "Rome", "Lazio",
                             "Italy", "Europe/Rome", false, "", "" },
                SearchCase { "short form before a village's own", en, "queretaro", "Querétaro City",
                             "Querétaro", "Mexico", "America/Mexico_City", false, "", "" },
                SearchCase { "former name before a town's own", en, "madras", "Chennai",
                             "Tamil Nadu", "India", "Asia/Kolkata", false, "", "" },
                SearchCase { "German name before a village's own", en, "königsberg", "Kaliningrad",
                             "Kaliningrad", "Russia", "Europe/Kaliningrad", false, "", "" },
                SearchCase { "Italian name before towns' own", en, "genova", "Genoa", "Liguria",
                             "Italy", "Europe/Rome", false, "", "" },
                SearchCase { "Dutch name before towns' own", en, "batavia", "Jakarta",
                             "Jakarta Special Capital Region", "Indonesia", "Asia/Jakarta", false,
                             "", "" },
                SearchCase { "shown name before a larger city's other name", en, "new delhi",
                             "New Delhi", "National Capital Territory of Delhi", "India",
                             "Asia/Kolkata", false, "", "" },
                SearchCase { "shown name before a smaller namesake", en, "paris", "Paris",
                             "Île-de-France Region", "France", "Europe/Paris", false, "", "" },
                SearchCase { "the larger of two shown names", en, "portland", "Portland", "Oregon",
                             kUs, "America/Los_Angeles", false, "", "" },
                // Places of under 15,000 people and city states.
                SearchCase { "city state", en, "singapore", "Singapore", "", "Singapore",
                             "Asia/Singapore", false, "", "" },
                SearchCase { "territory", en, "macau", "Macau", "", "Macao S.A.R", "Asia/Macau",
                             false, "", "" },
                SearchCase { "small territory", en, "gibraltar", "Gibraltar", "", "Gibraltar",
                             "Europe/Gibraltar", false, "", "" },
                SearchCase { "smallest state", en, "vatican city", "Vatican City", "",
                             "Vatican City", "Europe/Vatican", false, "", "" },
                SearchCase { "village", en, "grantchester", "Grantchester", "England",
                             "United Kingdom", "Europe/London", false, "", "" },
                SearchCase { "small town", en, "hallstatt", "Hallstatt", "Upper Austria", "Austria",
                             "Europe/Vienna", false, "", "" },
                // Apostrophes, points and blanks inside names.
                SearchCase { "apostrophe", en, "xian", "Xi'an", "Shaanxi", "China", "Asia/Shanghai",
                             false, "", "" },
                SearchCase { "elision", en, "laquila", "L’Aquila", "Abruzzo", "Italy",
                             "Europe/Rome", false, "", "" },
                SearchCase { "word after an elision", en, "aquila, italy", "L’Aquila", "Abruzzo",
                             "Italy", "Europe/Rome", false, "", "" },
                SearchCase { "apostrophe after a letter", en, "ndjamena", "N'Djamena",
                             "N’Djaména Region", "Chad", "Africa/Ndjamena", false, "", "" },
                SearchCase { "point and apostrophe", en, "st johns", "St. John's",
                             "Newfoundland and Labrador", "Canada", "America/St_Johns", false, "",
                             "" },
                SearchCase { "points", en, "washington dc", "Washington D.C.",
                             "District of Columbia", kUs, "America/New_York", false, "", "" },
                SearchCase { "a blank more", en, "ha noi", "Hanoi", "Hanoi", "Vietnam",
                             "Asia/Bangkok", false, "", "" },
                // Qualifiers by code.
                SearchCase { "region code", en, "washington, dc", "Washington D.C.",
                             "District of Columbia", kUs, "America/New_York", false, "", "" },
                SearchCase { "state code", en, "portland, me", "Portland", "State of Maine", kUs,
                             "America/New_York", false, "", "" },
                SearchCase { "state code with a blank name", en, "kansas city, mo", "Kansas City",
                             "Missouri", kUs, "America/Chicago", false, "", "" },
                SearchCase { "uk for GB", en, "cambridge, uk", "Cambridge", "England",
                             "United Kingdom", "Europe/London", false, "", "" },
                SearchCase { "ISO region code", en, "sydney, nsw", "Sydney", "New South Wales",
                             "Australia", "Australia/Sydney", false, "", "" },
                SearchCase { "ISO province code", en, "halifax, ns", "Halifax", "Nova Scotia",
                             "Canada", "America/Halifax", false, "", "" },
                SearchCase { "comma and region", en, "Lewiston, Idaho", "Lewiston", "Idaho", kUs,
                             "America/Los_Angeles", false, "", "" },
                SearchCase { "comma and country", en, "Cambridge, Canada", "Cambridge", "Ontario",
                             "Canada", "America/Toronto", false, "", "" },
                SearchCase { "comma and country code", en, "cambridge,nz", "Cambridge", "Waikato",
                             "New Zealand", "Pacific/Auckland", false, "", "" },
                SearchCase { "state and country codes", en, "new york, ny, usa", "New York",
                             "New York", kUs, "America/New_York", false, "", "" },
                SearchCase { "region and ISO's alpha-3 code", en, "springfield, illinois, usa",
                             "Springfield", "Illinois", kUs, "America/Chicago", false, "", "" },
                SearchCase { "another name of the country", en, "manchester, great britain",
                             "Manchester", "England", "United Kingdom", "Europe/London", false, "",
                             "" },
                SearchCase { "common name of the country", en, "busan, south korea", "Busan",
                             "Busan", "Republic of Korea", "Asia/Seoul", false, "", "" },
                SearchCase { "short name of the country", en, "brno, czechia", "Brno",
                             "South Moravian", "Czech Republic", "Europe/Prague", false, "", "" },
                SearchCase { "article left out", en, "utrecht, the netherlands", "Utrecht",
                             "Utrecht", "Netherlands", "Europe/Amsterdam", false, "", "" },
                SearchCase { "nickname of the country", en, "dubai, uae", "Dubai", "Dubai",
                             "United Arab Emirates", "Asia/Dubai", false, "", "" },
                SearchCase { "Spanish abbreviation on an English desktop", en, "miami, ee. uu.",
                             "Miami", "Florida", kUs, "America/New_York", false, "", "" },
                SearchCase { "Russian abbreviation on an English desktop", en, "сочи, рф", "Sochi",
                             "Krasnodarskiy", "Russia", "Europe/Moscow", false, "", "" },
                SearchCase { "Arabic comma", en, "دبي، الإمارات", "Dubai", "Dubai",
                             "United Arab Emirates", "Asia/Dubai", false, "", "" },
                SearchCase { "ideographic comma", en, "大阪、日本", "Osaka", "Ōsaka", "Japan",
                             "Asia/Tokyo", false, "", "" },
                SearchCase { "a code before a word start", en, "sta cruz, ca", "Santa Cruz",
                             "California", kUs, "America/Los_Angeles", false, "", "" },
                SearchCase { "a name with commas typed back", en, "mianzhu, deyang, sichuan",
                             "Mianzhu, Deyang, Sichuan", "Sichuan", "China", "Asia/Shanghai", false,
                             "", "" },
                SearchCase { "the first part of a name with commas", en, "mianzhu",
                             "Mianzhu, Deyang, Sichuan", "Sichuan", "China", "Asia/Shanghai", false,
                             "", "" },
                // The last words as a qualifier, without a comma.
                SearchCase { "state code after the name", en, "portland or", "Portland", "Oregon",
                             kUs, "America/Los_Angeles", false, "", "" },
                SearchCase { "state code before a longer name", en, "san jose ca", "San Jose",
                             "California", kUs, "America/Los_Angeles", false, "", "" },
                SearchCase { "province code after the name", en, "victoria bc", "Victoria",
                             "British Columbia", "Canada", "America/Vancouver", false, "", "" },
                SearchCase { "ISO state code after the name", en, "perth wa", "Perth",
                             "Western Australia", "Australia", "Australia/Perth", false, "", "" },
                SearchCase { "state code, not a word of another name", en, "grand rapids mi",
                             "Grand Rapids", "Michigan", kUs, "America/Detroit", false, "", "" },
                SearchCase { "qualifiers beyond the third ignored", en,
                             "cambridge, england, uk, gb, nowhere", "Cambridge", "England",
                             "United Kingdom", "Europe/London", false, "", "" },
                SearchCase { "a region that does not match", en, "Lewiston, Ontario", "", "", "",
                             "", false, "", "" },
                SearchCase { "no name before the comma", en, " , Idaho", "", "", "", "", false, "",
                             "" },
                SearchCase { "no letter", en, "-.,'", "", "", "", "", false, "", "" },
                // Letters folded.
                SearchCase { "dotless i", en, "diyarbakir", "Diyarbakır", "Diyarbakır", "Turkey",
                             "Europe/Istanbul", false, "", "" },
                SearchCase { "ue for ü", en, "muenchen", "Munich", "Bavaria", "Germany",
                             "Europe/Berlin", false, "", "" },
                SearchCase { "oe for ö", en, "koeln", "Cologne", "North Rhine-Westphalia",
                             "Germany", "Europe/Berlin", false, "", "" },
                SearchCase { "German name on an English desktop", en, "münchen", "Munich",
                             "Bavaria", "Germany", "Europe/Berlin", false, "", "" },
                SearchCase { "accents dropped", en, "sao paulo", "São Paulo", "São Paulo", "Brazil",
                             "America/Sao_Paulo", false, "", "" },
                SearchCase { "a letter of its own", en, "tromso", "Tromsø", "Troms og Finnmark",
                             "Norway", "Europe/Oslo", false, "", "" },
                // Word starts, and only word starts.
                SearchCase { "whole name before a later word", en, "york", "York", "England",
                             "United Kingdom", "Europe/London", false, "New York", "" },
                SearchCase { "a prefix, most populous first", en, "Lon", "London", "England",
                             "United Kingdom", "Europe/London", false, "", "" },
                SearchCase { "not inside a word", en, "ondon", "Ondangwa", "Oshana", "Namibia",
                             "Africa/Windhoek", false, "", "London" },
                SearchCase { "not inside a word either", en, "ork", "Cork", "Munster", "Ireland",
                             "Europe/Dublin", false, "Orkney", "York" },
                // Where nothing matches: one edit away.
                SearchCase { "old spelling", en, "dehli", "Delhi",
                             "National Capital Territory of Delhi", "India", "Asia/Kolkata", false,
                             "", "" },
                SearchCase { "two letters swapped", en, "londno", "London", "England",
                             "United Kingdom", "Europe/London", true, "", "" },
                SearchCase { "a letter dropped", en, "barclona", "Barcelona", "Catalonia", "Spain",
                             "Europe/Madrid", true, "", "" },
                SearchCase { "short words are not guessed", en, "oslp", "", "", "", "", false, "",
                             "" },
                // A German desktop.
                SearchCase { "German name in German", de, "münchen", "München", "Bayern",
                             "Deutschland", "Europe/Berlin", false, "", "" },
                SearchCase { "ue for ü in German", de, "muenchen", "München", "Bayern",
                             "Deutschland", "Europe/Berlin", false, "", "" },
                SearchCase { "English name in German", de, "Munich", "München", "Bayern",
                             "Deutschland", "Europe/Berlin", false, "", "" },
                SearchCase { "oe for ö in German", de, "koeln", "Köln", "Nordrhein-Westfalen",
                             "Deutschland", "Europe/Berlin", false, "", "" },
                SearchCase { "st as saint in German", de, "st petersburg", "Sankt Petersburg",
                             "Sankt Petersburg", "Russland", "Europe/Moscow", false, "", "" },
                SearchCase { "German country after the comma", de, "Cambridge, Kanada", "Cambridge",
                             "Ontario", "Kanada", "America/Toronto", false, "", "" },
                SearchCase { "English country in German", de, "Cambridge, Canada", "Cambridge",
                             "Ontario", "Kanada", "America/Toronto", false, "", "" },
                SearchCase { "uk in German", de, "cambridge, uk", "Cambridge", "England",
                             "Vereinigtes Königreich", "Europe/London", false, "", "" },
                SearchCase { "state code in German", de, "portland, me", "Portland",
                             "State of Maine", "Vereinigte Staaten", "America/New_York", false, "",
                             "" },
                SearchCase { "alpha-3 code in German", de, "portland, usa", "Portland", "Oregon",
                             "Vereinigte Staaten", "America/Los_Angeles", false, "", "" },
                SearchCase { "German name before an Austrian village's", de, "königsberg",
                             "Königsberg", "Kaliningrad", "Russland", "Europe/Kaliningrad", false,
                             "", "" }),
        CaseName<SearchCase>);

// The count is of every matching place, not of those shown.
TEST(Search, CountsEveryMatch)
{
    const std::shared_ptr<const Catalogue> catalogue = CatalogueIn(en);
    ASSERT_TRUE(catalogue);
    // Four ways to an answer: a single letter, a whole word, a name with a qualifier, and a
    // misspelt name that is guessed one edit away. The count has to hold in each.
    for (const char *typed : { "r", "york", "cambridge, uk", "londno" }) {
        const SearchResult few = catalogue->Search(typed, 1);
        // A limit meant to exceed the matches of any text here, so that the size of the list is
        // the true count to hold the totals against. Should a text ever match more than a million
        // places, the list would be cut and the comparisons below would fail rather than pass by
        // chance.
        const SearchResult all = catalogue->Search(typed, 1'000'000);
        EXPECT_LE(few.matches.size(), 1u) << typed;
        EXPECT_EQ(few.total, all.matches.size()) << typed;
        EXPECT_EQ(few.total, all.total) << typed;
    }
    // Far more than the 20 asked for, which shows that the limit does not cap the total.
    EXPECT_GT(catalogue->Search("r", 20).total, 10'000u);
    const SearchResult york = catalogue->Search("york", 20);
    // Exact, because "york" is the whole of a name and not only its beginning. The country code
    // tells York in England from places of the same or a longer name elsewhere.
    EXPECT_EQ(york.matches.front().kind, MatchKind::Exact);
    EXPECT_EQ(york.matches.front().place.countryCode, "GB");
    // Beijing is shown, but it was met through another of its names. The match reports that form,
    // and in formFolded the folded spelling that was met, not the name shown.
    EXPECT_EQ(catalogue->Search("peking", 1).matches.front().form, Places::NameForm::Other);
    EXPECT_EQ(catalogue->Search("peking", 1).matches.front().formFolded, "peking");
}

// The first places of a search for as many as the first rows hold are those
// of a search for one more, which walks the keys: the same totals, places,
// names, kinds and forms, in the same order.
void ExpectTheWalksFirstPlaces(const Catalogue &catalogue, const std::string &text)
{
    // The two limits lie on either side of the switch: a search for this many places can be
    // answered from the stored rows, a search for one more cannot.
    constexpr std::size_t first = Places::Index::kFirstPlaces;
    // Both searches run in whatever language the caller has set; nothing here sets it. A caller
    // that forgets it would compare two answers in the wrong language, and they might well agree.
    const SearchResult rows = catalogue.Search(text, first);
    const SearchResult walked = catalogue.Search(text, first + 1);
    EXPECT_EQ(rows.total, walked.total) << text;
    // The walk may bring one place more, so its size is capped for the comparison: with n matches
    // both sides are n up to the limit, and the limit beyond it. This also keeps walked.matches[i]
    // in range in the loop below. A fatal failure leaves only this helper, so the calling test
    // goes on to its next text.
    ASSERT_EQ(rows.matches.size(), std::min(first, walked.matches.size())) << text;
    for (std::size_t i = 0; i < rows.matches.size(); ++i) {
        const Places::Match &a = rows.matches[i], &b = walked.matches[i];
        EXPECT_EQ(a.place.geonameId, b.place.geonameId) << text << " " << i;
        EXPECT_EQ(a.place.name, b.place.name) << text << " " << i;
        EXPECT_EQ(a.kind, b.kind) << text << " " << i;
        EXPECT_EQ(a.form, b.form) << text << " " << i;
        EXPECT_EQ(a.formFolded, b.formFolded) << text << " " << i;
    }
}

// A text of one word that many keys begin with is answered from the first
// rows that the builder searched; a search for more places walks its keys.
// Both find the same places in the same order, on an English desktop and on
// a German one, whose names lift places met by another form.
TEST(Search, FirstRowsAreTheWalksFirstPlaces)
{
    std::vector<std::string> texts;
    // The single letters are the texts with the most matches, where the stored rows and the walk
    // have the most places to disagree about.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        texts.emplace_back(1, letter);
    // Longer beginnings of two to four Latin letters, and Cyrillic ones, in which one letter takes
    // two bytes of UTF-8.
    for (const char *text : { "sa", "san", "ma", "ch", "chen", "sh", "ka", "de", "er", "zhen", "mo",
                              "la", "м", "с", "ко" })
        texts.emplace_back(text);
    for (const Desktop desktop : { en, de }) {
        // Fetched inside the loop because the call also sets the language for the searches that
        // follow. Fetching both catalogues beforehand would leave the German locale in force for
        // the English round.
        const std::shared_ptr<const Catalogue> catalogue = CatalogueIn(desktop);
        ASSERT_TRUE(catalogue);
        for (const std::string &text : texts) {
            ExpectTheWalksFirstPlaces(*catalogue, text);
        }
    }
}

// A place that the first rows do not hold, met by another form, whose
// German name is the whole text: the German desktop's search walks and finds
// it first, as the search for more places does; the English one finds the
// more populous places of the rows (first_rows_places.txt).
TEST(Search, AWholeDesktopNameBeyondTheFirstRowsWalks)
{
    constexpr std::size_t first = Places::Index::kFirstPlaces;
    const struct
    {
        Desktop desktop;
        const char *name; // the first place found for "moskau"
    } desktops[] = { { en, "Moskauer 1" }, { de, "Moskau" } };
    for (const auto &d : desktops) {
        // Called for its effect, the language; the catalogue it returns is not used. It has to
        // come before the open below, as an index is opened for one language.
        ASSERT_TRUE(CatalogueIn(d.desktop));
        // Opened anew in each round instead of being kept, so that both the open and the searches
        // happen in the language of that round.
        const std::shared_ptr<const Catalogue> small = Catalogue::Open(SUNRISE_FIRST_ROWS_INDEX);
        ASSERT_FALSE(small->error());
        // Two places more than the rows can hold, so that a matching place can lie outside them.
        // With an index no larger than the rows the walk would have nothing to add.
        ASSERT_EQ(small->size(), first + 2);
        const SearchResult found = small->Search("moskau", first);
        ASSERT_FALSE(found.matches.empty());
        EXPECT_EQ(found.matches.front().place.name, d.name);
        // Beginnings of the name, the name itself, and texts that run past it. Going from one to
        // the next crosses the point at which the German name is the whole text, and both ways of
        // searching have to agree on each side of it.
        for (const char *text : { "m", "mos", "moskau", "moskauer", "moskaus" })
            ExpectTheWalksFirstPlaces(*small, text);
    }
}

// The data package holds the index in at most 20,000,000 bytes: a refresh of
// the places that grows it past them must make it smaller.
TEST(Search, IndexFitsItsPackage)
{
    // The form of file_size that throws: where the index is absent the test fails, and does not
    // pass as if the size were small.
    EXPECT_LE(std::filesystem::file_size(SUNRISE_BUILT_PLACE_INDEX), 20'000'000u);
}

// A pasted text of any length, with any number of commas and any bytes.
TEST(Search, AnswersAnyText)
{
    const std::shared_ptr<const Catalogue> catalogue = CatalogueIn(en);
    ASSERT_TRUE(catalogue);
    // Grows to 9 + 10,000 * 4 = 40,009 bytes with 10,000 commas. Cambridge must still come first,
    // in line with the table's row where qualifiers beyond the third are ignored.
    std::string pasted = "Cambridge";
    for (int i = 0; i < 10'000; ++i)
        pasted += ", uk";
    const SearchResult found = catalogue->Search(pasted, 20);
    ASSERT_FALSE(found.matches.empty());
    EXPECT_EQ(found.matches.front().place.name, "Cambridge");
    // A lead byte with nothing after it, three bytes that never occur in UTF-8, a NUL inside the
    // text, one very long word, and commas without a name. The length of 7 is needed for the
    // third: built from the literal alone, the string would end at "Lon". Only the limit is
    // checked, as what such texts find is left open; the point is that the search returns.
    for (const std::string &bytes :
         { std::string("M\xC3"), std::string("\xff\xfe\xfd"), std::string("Lon\0don", 7),
           std::string(30'000, 'a'), std::string(5000, ',') })
        EXPECT_LE(catalogue->Search(bytes, 20).matches.size(), 20u);
}

// A missing or damaged index is an error, never a crash or a signal.
class DamagedIndex : public testing::Test
{
protected:
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process run in turn and can share the name, as TearDown removes the folder after
    // each.
    std::filesystem::path folder = std::filesystem::temp_directory_path()
            / ("search_test_" + std::to_string(::getpid()));
    // The whole index as bytes. Tests read offsets from it and alter copies, never this string, so
    // that each damage starts from the same sound file.
    std::string built;

    void SetUp() override
    {
        std::filesystem::create_directories(folder);
        std::ifstream in(SUNRISE_BUILT_PLACE_INDEX, std::ios::binary);
        built.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that could not be opened or read leaves the string empty, and the tests index far
        // into it. A fatal failure in SetUp makes googletest skip the test body, so none of them
        // runs on a short string.
        ASSERT_GT(built.size(), 1'000'000u);
    }
    // Runs after a failed assertion too, so the copies, each about as large as the index itself,
    // do not pile up in the temporary folder.
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Returns the full path, ready for Open. The stream is a temporary that closes at the end of
    // its statement, so the bytes have been handed to the file before the path is returned. A name
    // used before is truncated and written again in place.
    std::string write(const std::string &name, const std::string &bytes) const
    {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    // A copy of the index with the bytes from at onwards replaced by the value, in the machine's
    // byte order. Callers name T, since its size decides how many bytes are replaced: a bare 99
    // would be an int, whatever the width of the field. The memcpy needs no alignment, but at +
    // sizeof value has to lie within the index, which nothing here checks.
    template<class T> std::string patched(std::size_t at, T value) const
    {
        std::string bytes = built;
        std::memcpy(bytes.data() + at, &value, sizeof value);
        return bytes;
    }
};

// One test over a list of files that cannot be used. Each open has to give a catalogue that
// carries the right reason, names the path and can still be searched, with nothing found.
TEST_F(DamagedIndex, GivesAnErrorAndNoPlaces)
{
    using Why = Places::CatalogueError::Why;
    struct Damage
    {
        // Added to each failure message, as the cases share one test and would otherwise be hard
        // to tell apart.
        const char *what;
        std::string path;
        Why why;
    };
    const std::string fifo = (folder / "fifo.idx").string();
    // A plain open of a FIFO for reading waits until someone opens it for writing, and here no one
    // does. An Open that waited would hang the test rather than fail it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // The header: magic (8), version (4), section count (4), file size (8),
    // then each section's offset and size (8 + 8); the keys are section 5.
    std::uint64_t aliases = 0;
    // Entry n of the section table is at 24 + 16 * n, where 24 is the 8 + 4 + 4 + 8 bytes of the
    // fields before the table. For section 5 that puts the offset at byte 104 and the size at byte
    // 112.
    std::memcpy(&aliases, built.data() + 24 + 16 * Places::Index::kAliases, 8);
    std::uint64_t firstRows = 0;
    std::memcpy(&firstRows, built.data() + 24 + 16 * Places::Index::kFirstRows, 8);
    std::uint32_t firstRowsCount = 0;
    // The section begins with the number of its rows. One more than that is the smallest excess,
    // used for the last damage below.
    std::memcpy(&firstRowsCount, built.data() + firstRows, 4);
    // The files are written while this list is built, before the first is opened. The wrapping
    // size is 2^64 - 8: added to the offset it gives offset - 8, which looks well inside the file,
    // so a check of the plain sum would let it through. In the alias section the count is at + 0,
    // the inflated size at + 4 and the stream's length at + 8; each is patched alone, the rest
    // staying right.
    const std::vector<Damage> damages {
        { "missing", (folder / "none.idx").string(), Why::Missing },
        { "a folder", folder.string(), Why::NotAFile },
        { "a FIFO, which no writer opens", fifo, Why::NotAFile },
        { "a device", "/dev/zero", Why::NotAFile },
        { "a /proc file, of no size", "/proc/self/status", Why::Truncated },
        { "empty", write("empty.idx", ""), Why::Truncated },
        { "shorter than the header", write("short.idx", built.substr(0, 40)), Why::Truncated },
        { "truncated", write("truncated.idx", built.substr(0, built.size() / 2)), Why::Truncated },
        { "longer", write("longer.idx", built + "more"), Why::Damaged },
        { "not an index", write("text.idx", "GeoNames\tcities500\n" + built.substr(20)),
          Why::NotAnIndex },
        { "another version", write("version.idx", patched<std::uint32_t>(8, 99)),
          Why::WrongVersion },
        { "a section beyond the end",
          write("section.idx", patched<std::uint64_t>(24 + 16 * 5, built.size())), Why::Damaged },
        { "a section's size wraps",
          write("wrap.idx", patched<std::uint64_t>(24 + 16 * 5 + 8, ~std::uint64_t(0) - 7)),
          Why::Damaged },
        { "a section count of another format", write("count.idx", patched<std::uint32_t>(12, 7)),
          Why::Damaged },
        { "more aliases than their section holds",
          write("aliases.idx", patched<std::uint32_t>(aliases, std::uint32_t(1) << 30)),
          Why::Damaged },
        { "an alias stream longer than its section",
          write("stream.idx", patched<std::uint32_t>(aliases + 8, std::uint32_t(1) << 30)),
          Why::Damaged },
        { "an alias stream that inflates to more than its size",
          write("inflated.idx", patched<std::uint32_t>(aliases + 4, 1)), Why::Damaged },
        { "more first rows than their section holds",
          write("rows.idx", patched<std::uint32_t>(firstRows, firstRowsCount + 1)), Why::Damaged },
    };
    for (const Damage &d : damages) {
        // A failed open still returns a catalogue, with the reason inside it, so the pointer is
        // used here without a check for null.
        const std::shared_ptr<const Catalogue> catalogue = Catalogue::Open(d.path);
        // Fatal, because the next line dereferences the error. It ends the whole loop, so the
        // cases after it are not tried.
        ASSERT_TRUE(catalogue->error()) << d.what;
        const Places::CatalogueError &e = *catalogue->error();
        EXPECT_EQ(e.why, d.why) << d.what;
        EXPECT_EQ(e.where, d.path) << d.what;
        // The facts a sentence is made of.
        if (e.why == Why::Truncated) {
            // Holds for the empty file as well, so the expected size has to be set to more than 0
            // even where no header could be read.
            EXPECT_LT(e.bytes, e.expected) << d.what;
        }
        if (e.why == Why::WrongVersion) {
            // The number patched into byte 8 above: the version reported is the one found in the
            // file.
            EXPECT_EQ(e.version, 99u) << d.what;
        }
        if (e.why == Why::Damaged) {
            // Asked also where no single section is to blame, as for the file with bytes added at
            // its end: the field has to say something there too.
            EXPECT_FALSE(e.section.empty()) << d.what;
        }
        // A catalogue with an error counts as empty and can be searched like any other, so a
        // caller that searches before it looks at error() finds nothing.
        EXPECT_EQ(catalogue->size(), 0u) << d.what;
        EXPECT_TRUE(catalogue->Search("london", 20).matches.empty()) << d.what;
    }
}

// The first rows are what answers a letter: a total changed in them is the
// total found, while a search for more places walks and counts.
TEST_F(DamagedIndex, FirstRowsAnswerALetter)
{
    std::uint64_t offset = 0;
    std::memcpy(&offset, built.data() + 24 + 16 * Places::Index::kFirstRows, 8);
    // The first text: its length (one byte for a short one), its bytes, then
    // its total as a varint, whose first byte's low 7 bits are lowered.
    const std::size_t length = std::uint8_t(built[offset + 4]);
    // After the section's 4-byte count comes the length at + 4, so the text starts at + 5 and the
    // total follows it. With a text of one byte the total is at + 6.
    const std::string text = built.substr(offset + 5, length);
    const std::size_t totalAt = offset + 5 + length;
    // A length from 0x80 on would take more than one byte, and both positions computed above would
    // then be wrong.
    ASSERT_LT(length, 0x80u);
    // Lowering must not borrow from the higher bits. A total of 300 is stored as AC 02 and becomes
    // AB 02, which is 299; but 256 is 80 02 and would become 7F 02, whose first byte no longer
    // says that another follows and reads as 127.
    ASSERT_NE(built[totalAt] & 0x7F, 0) << text;
    std::string bytes = built;
    --bytes[totalAt];
    const std::shared_ptr<const Catalogue> catalogue = Catalogue::Open(write("total.idx", bytes));
    ASSERT_FALSE(catalogue->error());
    // One place more than the rows hold, so this total is counted from the keys, which were left
    // alone, and is the true one.
    const std::size_t walked = catalogue->Search(text, Places::Index::kFirstPlaces + 1).total;
    // The text matches more places than its rows hold, so the total compared next cannot come from
    // counting the rows: it has to be the stored number.
    EXPECT_GT(walked, Places::Index::kFirstPlaces) << text;
    EXPECT_EQ(catalogue->Search(text, Places::Index::kFirstPlaces).total, walked - 1) << text;
}

// Keys and places are checked as they are read: garbage in them gives wrong
// or no places, never a read outside the file.
TEST_F(DamagedIndex, ReadsOnlyWithinTheFile)
{
    // Offset and size of a section, from its entry in the table of the sound index.
    const auto section = [&](std::uint32_t which) {
        std::uint64_t offset = 0, size = 0;
        std::memcpy(&offset, built.data() + 24 + 16 * which, 8);
        std::memcpy(&size, built.data() + 24 + 16 * which + 8, 8);
        return std::pair(offset, size);
    };
    const auto [keysOffset, keysSize] = section(Places::Index::kKeys);
    const auto [aliasesOffset, aliasesSize] = section(Places::Index::kAliases);
    // The loop below writes to these ranges in memory, so a range that runs past the string has to
    // stop the test first.
    ASSERT_LE(keysOffset + keysSize, built.size());
    ASSERT_LE(aliasesOffset + aliasesSize, built.size());
    // The sections from the places to the end of the keys; the alias
    // texts (their count kept).
    const std::pair<std::uint64_t, std::uint64_t> overwritten[] = {
        { Places::Index::kHeaderBytes, keysOffset + keysSize },
        { aliasesOffset + 4, aliasesOffset + aliasesSize },
    };
    // The first range begins behind the header and the second behind the count of the aliases, so
    // the damage lies in the contents and the searches get a chance to read it.
    for (const auto &[from, to] : overwritten) {
        std::string bytes = built;
        // Every seventh byte changes. As 7 shares no factor with 2, 4 or 8, the changes fall on
        // each byte position of such fields in turn, while the bytes between stay and keep some
        // values plausible. The new byte depends only on its offset, so a failure can be repeated:
        // at offset 700, 700 * 131 ends in 0x34, and 0x34 ^ 0xA5 is 0x91.
        for (std::uint64_t at = from; at < to; at += 7)
            bytes[at] = char(0xA5 ^ (at * 131));
        const std::shared_ptr<const Catalogue> catalogue
                = Catalogue::Open(write("garbage.idx", bytes));
        if (catalogue->error())
            continue; // found at the open: as good
        // Texts that take different paths: beginnings, whole names, a misspelling, and qualifiers
        // with and without a comma. Which places come out of garbage is not defined, so only the
        // limit is checked; a read outside the file would show as a crash.
        for (const char *typed : { "a", "london", "cambridge, uk", "londno", "zz", "portland or",
                                   "new york, ny, usa", "paris, f" })
            EXPECT_LE(catalogue->Search(typed, 20).matches.size(), 20u) << typed << " " << from;
    }
}

// The index written over while open, as cp or an editor writes it: the
// searches after it give Why::Changed and no places, never a signal; a file
// put in its place by a rename leaves the open catalogue working.
// The aliases are decoded by the first qualifier: damage in their
// compressed bytes is that search's error, and names alone still work.
TEST_F(DamagedIndex, DamagedAliasesAreTheQualifiersError)
{
    std::uint64_t offset = 0, size = 0;
    std::memcpy(&offset, built.data() + 24 + 16 * Places::Index::kAliases, 8);
    std::memcpy(&size, built.data() + 24 + 16 * Places::Index::kAliases + 8, 8);
    // There must be compressed bytes behind the section's own header, or the byte changed below
    // would not lie among them.
    ASSERT_GT(size, Places::Index::kAliasHeaderBytes + 2);
    std::string bytes = built;
    // The middle of the compressed bytes: with a header of 12 and a size of 1,012 it would be 12 +
    // 500 = 512. The header with its sizes stays right, so the open has nothing to object to. A
    // XOR with a value other than 0 is sure to change the byte, where storing a fixed value might
    // happen to leave it as it was.
    bytes[offset + Places::Index::kAliasHeaderBytes + (size - Places::Index::kAliasHeaderBytes) / 2]
            ^= 0x5A;
    const std::shared_ptr<const Catalogue> catalogue = Catalogue::Open(write("aliases.idx", bytes));
    ASSERT_FALSE(catalogue->error());
    EXPECT_FALSE(catalogue->Search("london", 20).matches.empty());
    // A qualifier after a comma and one that is only the last word: both need the aliases. The
    // second search also shows that the error is given again, not just the first time they are
    // decoded.
    for (const char *typed : { "cambridge, uk", "portland or" }) {
        const SearchResult found = catalogue->Search(typed, 20);
        ASSERT_TRUE(found.error) << typed;
        EXPECT_EQ(found.error->why, Places::CatalogueError::Why::Damaged) << typed;
        EXPECT_EQ(found.error->section, "aliases") << typed;
        EXPECT_TRUE(found.matches.empty()) << typed;
        EXPECT_EQ(found.total, 0u) << typed;
    }
    // The same search as before the two failures. Their error belongs to their results and must
    // not stick to the catalogue.
    EXPECT_FALSE(catalogue->Search("london", 20).matches.empty());
}

// Each round opens a fresh copy, changes the file beneath the open catalogue and searches again.
// Writing in place alters the very file that is open; a rename only gives the path to another
// file, and the old one lives on for whoever has it open. Where a file is mapped into memory,
// reading past its new end raises SIGBUS, which is the signal that must not come.
TEST_F(DamagedIndex, ChangedWhileOpenIsAnError)
{
    using Why = Places::CatalogueError::Why;
    const struct
    {
        const char *what;
        std::string after; // the file's bytes after the change
        // If true, the bytes go to a second file that is renamed over the path; if false, the path
        // itself is truncated and written.
        bool renamed;
    } changes[] = {
        { "cut short", built.substr(0, 4096), false },
        { "emptied", "", false },
        { "the same bytes again", built, false },
        { "garbage of the same size", std::string(built.size(), '\xA5'), false },
        { "another file renamed over it", "", true },
    };
    for (const auto &change : changes) {
        const std::string path = write("changed.idx", built);
        // The times of the file's change must differ from its writing's.
        std::filesystem::last_write_time(
                path, std::filesystem::last_write_time(path) - std::chrono::seconds(10));
        // Opened after the time was set back, so the catalogue meets the file with its time 10
        // seconds in the past. A rewrite then stamps a clearly later one, even if it follows
        // within one tick of the file system's clock. With the same bytes written again, neither
        // size nor contents could tell the change.
        const std::shared_ptr<const Catalogue> before = Catalogue::Open(path);
        ASSERT_FALSE(before->error()) << change.what;
        // Shows that the copy works before the change, so that an error afterwards can only come
        // from it.
        ASSERT_FALSE(before->Search("london", 20).matches.empty()) << change.what;
        if (change.renamed) {
            // The file that takes over the path is empty. Matches found afterwards can therefore
            // only come from the old file, which the catalogue still has.
            std::filesystem::rename(write("other.idx", change.after), path);
        } else {
            // Truncates and fills the same file, and closes it at the end of the statement, so the
            // change is complete before the first search.
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                    .write(change.after.data(), std::streamsize(change.after.size()));
        }
        // A letter, a name, a name with a qualifier and a misspelling: the change has to be
        // noticed on each way to an answer, and again on each search after the first.
        for (const char *typed : { "l", "london", "cambridge, uk", "londno" }) {
            const SearchResult found = before->Search(typed, 20);
            if (change.renamed) {
                EXPECT_FALSE(found.error) << change.what << ": " << typed;
                EXPECT_FALSE(found.matches.empty()) << change.what << ": " << typed;
                continue;
            }
            // The error is read from the result, not from the catalogue, which opened without one.
            // Fatal, as the next lines dereference it.
            ASSERT_TRUE(found.error) << change.what << ": " << typed;
            EXPECT_EQ(found.error->why, Why::Changed) << change.what << ": " << typed;
            EXPECT_EQ(found.error->where, path) << change.what;
            EXPECT_TRUE(found.matches.empty()) << change.what << ": " << typed;
        }
    }
}

TEST(PlaceText, BeginsWithLetter)
{
    // Leading blanks are skipped, a letter may take more than one byte, and digits after the first
    // letter do not matter.
    for (const char *place : { "Reykjavik", "  sao", "Ålesund", "München", "e5" })
        EXPECT_TRUE(Places::BeginsWithLetter(place)) << place;
    // Nothing but blanks, digits, signs and points in first place all give false, as does a byte
    // that is not UTF-8. Only the first character after the blanks counts: "5 Oaks" is false
    // though letters follow.
    for (const char *number : { "", "  ", "52.2", "-6.85", ".5", "+1", "5 Oaks", "\xff" })
        EXPECT_FALSE(Places::BeginsWithLetter(number)) << number;
}

} // namespace
