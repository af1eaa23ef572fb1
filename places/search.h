// Places by their names, from the GeoNames cities that Debian's libgeonames
// carries (about 24,000, offline): text in, places out, most populous first.
// Plain C++ types only, so the window and the tests use it without a display.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Places {

struct Place
{
    // In the desktop's language where the catalogue has a translation (the
    // language of LC_MESSAGES when the catalogue was loaded), else English.
    std::string name;
    std::string region; // state, province, county...; may be ""
    std::string country;
    std::string zoneId; // IANA, "Atlantic/Reykjavik"
    double latitude; // degrees, north positive
    double longitude; // degrees, east positive
    std::uint32_t population;
};

// Whether a box's text asks for a place rather than a number: its first
// character after blanks is a letter (a number begins with a digit, a sign
// or a point).
bool BeginsWithLetter(std::string_view utf8);

// Every place of the catalogue, loaded once, searched in memory.
class Catalogue
{
public:
    // Reads the whole catalogue (some tens of milliseconds): not on a
    // window's thread. The names are taken in the language of LC_MESSAGES,
    // so setlocale must have been called first (QApplication does).
    static std::shared_ptr<const Catalogue> Load();

    // Places whose name in the desktop's language or in English begins with
    // the text before the first comma; each further part, split at commas,
    // must begin a word of the place's region or country (in either
    // language) or be its two-letter country code: "Lewiston, Idaho",
    // "Cambridge, Canada". Case, accents and punctuation do not matter
    // ("sao paulo" finds São Paulo, "tromso" Tromsø). Most populous first,
    // at most `limit`; none for a text with no letter or digit.
    std::vector<Place> Find(std::string_view text, std::size_t limit) const;

    std::size_t size() const { return entries.size(); }

private:
    struct Entry
    {
        Place place;
        std::string countryCode; // folded, "is"
        // Folded for search (see Fold in search.cpp): the names in both
        // languages, and the region and country, each word after a blank.
        std::vector<std::string> names;
        std::string qualifiers; // " capital region iceland island"...
    };
    std::vector<Entry> entries; // most populous first
};

// Loads the catalogue on a thread of its own, once, when first asked: the
// window starts it on the first letter typed into Lat or Lon, so nothing is
// read before.
class CatalogueLoader
{
public:
    CatalogueLoader() = default;
    CatalogueLoader(const CatalogueLoader &) = delete;
    CatalogueLoader &operator=(const CatalogueLoader &) = delete;
    ~CatalogueLoader(); // waits for a load under way

    // Starts the load unless it has started; `loaded` then runs once, on the
    // loading thread, when the catalogue is there.
    void Start(std::function<void()> loaded);
    // The catalogue, or nullptr until it is loaded.
    std::shared_ptr<const Catalogue> Get() const;
    // Waits for a started load (for the tests and the benchmark).
    std::shared_ptr<const Catalogue> Wait() const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable done;
    std::shared_ptr<const Catalogue> catalogue;
    std::thread loading;
};

// What choosing a place writes into Lat, Lon and TZone: the coordinates with
// four decimals ("64.1355", "-21.8954"), and the offset of the place's zone
// on the date of the 0:00 UT day number, or of today where that date does not
// fit (nullopt) or lies outside the zone's data. tzone is "" where this
// computer does not know the zone.
struct PlaceFill
{
    std::string latitude, longitude, tzone;
    bool zoneOfToday;
};
PlaceFill FillFor(const Place &place, std::optional<double> dayNumber);

} // namespace Places
