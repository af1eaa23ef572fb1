#include "search.h"

#include "zones.h"

#include <geonames.h>

#include <dlfcn.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Places {

namespace {

struct GFreeDeleter
{
    void operator()(gchar *text) const { g_free(text); }
};
using GText = std::unique_ptr<gchar, GFreeDeleter>;

// Text as it is compared: case folded, accents dropped (the marks of the
// canonical decomposition), Latin letters without a decomposition spelled in
// ASCII as GLib's C transliteration does ("ø" "oe", "ß" "ss", "ł" "l"),
// letters of other scripts kept; every run of other characters one blank,
// none at either end. "São Paulo" and "sao-paulo" both give "sao paulo".
std::string Fold(std::string_view utf8)
{
    // Most names are plain ASCII: those need none of GLib's allocations.
    GText folded, decomposed;
    std::string_view text = utf8;
    if (!std::all_of(utf8.begin(), utf8.end(), [](char c) { return (c & 0x80) == 0; })) {
        folded.reset(g_utf8_casefold(utf8.data(), gssize(utf8.size())));
        decomposed.reset(folded ? g_utf8_normalize(folded.get(), -1, G_NORMALIZE_NFD) : nullptr);
        if (!decomposed)
            return {};
        text = decomposed.get();
    }
    std::string out;
    bool blank = false;
    const auto append = [&](std::string_view piece) {
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += piece;
    };
    for (const char *at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const gunichar c = g_utf8_get_char(at);
        if (c < 0x80) {
            const char lower = g_ascii_tolower(char(c));
            if (g_ascii_isalnum(lower))
                append(std::string_view(&lower, 1));
            else
                blank = true;
            continue;
        }
        const GUnicodeType type = g_unichar_type(c);
        if (type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_SPACING_MARK
            || type == G_UNICODE_ENCLOSING_MARK)
            continue;
        if (!g_unichar_isalnum(c)) {
            blank = true;
            continue;
        }
        const std::string_view one(at, std::size_t(g_utf8_next_char(at) - at));
        if (g_unichar_get_script(c) == G_UNICODE_SCRIPT_LATIN) {
            const std::string piece(one);
            const GText ascii(g_str_to_ascii(piece.c_str(), "C"));
            if (ascii && std::string_view(ascii.get()).find('?') == std::string_view::npos) {
                append(ascii.get());
                continue;
            }
        }
        append(one);
    }
    return out;
}

// libgeonames, opened on the loading thread when the first letter is typed:
// linked to the program, it and the GIO it needs would be mapped at every
// start (about 1 MiB and 2 ms more to open the window). The program's
// package depends on it; where it is missing there are no places.
struct Geonames
{
    decltype(&geonames_get_n_cities) get_n_cities;
    decltype(&geonames_get_city) get_city;
    decltype(&geonames_city_free) city_free;
    decltype(&geonames_city_get_name) get_name;
    decltype(&geonames_city_get_state) get_state;
    decltype(&geonames_city_get_country) get_country;
    decltype(&geonames_city_get_country_code) get_country_code;
    decltype(&geonames_city_get_timezone) get_timezone;
    decltype(&geonames_city_get_latitude) get_latitude;
    decltype(&geonames_city_get_longitude) get_longitude;
    decltype(&geonames_city_get_population) get_population;

    // nullptr where the library or one of its functions is missing. Opened
    // once and never closed: GLib keeps its resources registered.
    static const Geonames *Open()
    {
        static const std::optional<Geonames> opened = []() -> std::optional<Geonames> {
            void *library = dlopen("libgeonames.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return std::nullopt;
            Geonames g {};
            bool complete = true;
            const auto bind = [&](auto &function, const char *name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                        dlsym(library, name));
                complete = complete && function;
            };
            bind(g.get_n_cities, "geonames_get_n_cities");
            bind(g.get_city, "geonames_get_city");
            bind(g.city_free, "geonames_city_free");
            bind(g.get_name, "geonames_city_get_name");
            bind(g.get_state, "geonames_city_get_state");
            bind(g.get_country, "geonames_city_get_country");
            bind(g.get_country_code, "geonames_city_get_country_code");
            bind(g.get_timezone, "geonames_city_get_timezone");
            bind(g.get_latitude, "geonames_city_get_latitude");
            bind(g.get_longitude, "geonames_city_get_longitude");
            bind(g.get_population, "geonames_city_get_population");
            if (!complete)
                return std::nullopt;
            return g;
        }();
        return opened ? &*opened : nullptr;
    }
};

std::string ChildText(GVariant *tuple, gsize index)
{
    const gchar *text = nullptr;
    g_variant_get_child(tuple, index, "&s", &text);
    return text ? text : "";
}

std::string Degrees(double value)
{
    char text[32];
    // Four decimals: about 11 m of latitude, finer than the model's place.
    const auto written
            = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4);
    std::string out(text, written.ptr);
    if (out == "-0.0000")
        out.erase(0, 1);
    return out;
}

} // namespace

bool BeginsWithLetter(std::string_view utf8)
{
    const std::size_t start = utf8.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = utf8.substr(start);
    const gunichar first = g_utf8_get_char_validated(rest.data(), gssize(rest.size()));
    return first != gunichar(-1) && first != gunichar(-2) && g_unichar_isalpha(first);
}

std::shared_ptr<const Catalogue> Catalogue::Load()
{
    auto catalogue = std::make_shared<Catalogue>();
    const Geonames *geonames = Geonames::Open();
    const int count = geonames ? geonames->get_n_cities() : 0;
    catalogue->entries.reserve(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        GeonamesCity *city = geonames->get_city(i);
        if (!city)
            continue;
        Entry entry { Place { geonames->get_name(city), geonames->get_state(city),
                              geonames->get_country(city), geonames->get_timezone(city),
                              geonames->get_latitude(city), geonames->get_longitude(city),
                              geonames->get_population(city) },
                      Fold(geonames->get_country_code(city)),
                      {},
                      {} };
        const Place &place = entry.place;
        std::vector<std::string> names { place.name };
        std::vector<std::string> qualifiers { place.region, place.country };
        // The getters give the desktop's language; the English names, which
        // the catalogue also searches, are in the city's record (id, name,
        // region code, region, country code, country, zone, population,
        // latitude, longitude).
        if (g_variant_is_of_type(city, G_VARIANT_TYPE("(sssssssudd)"))) {
            names.push_back(ChildText(city, 1));
            qualifiers.push_back(ChildText(city, 3));
            qualifiers.push_back(ChildText(city, 5));
        }
        for (const std::string &name : names) {
            std::string folded = Fold(name);
            if (!folded.empty()
                && std::find(entry.names.begin(), entry.names.end(), folded) == entry.names.end())
                entry.names.push_back(std::move(folded));
        }
        for (const std::string &qualifier : qualifiers)
            entry.qualifiers += ' ' + Fold(qualifier);
        geonames->city_free(city);
        catalogue->entries.push_back(std::move(entry));
    }
    std::stable_sort(
            catalogue->entries.begin(), catalogue->entries.end(),
            [](const Entry &a, const Entry &b) { return a.place.population > b.place.population; });
    return catalogue;
}

std::vector<Place> Catalogue::Find(std::string_view text, std::size_t limit) const
{
    // The name, then each qualifier after a comma.
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        std::string folded = Fold(text.substr(start, comma - start));
        if (!folded.empty() || parts.empty())
            parts.push_back(std::move(folded));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    std::vector<Place> found;
    const std::string &name = parts.front();
    if (name.empty())
        return found;
    // Each qualifier as it begins a word of Entry::qualifiers.
    std::vector<std::string> wordStarts;
    for (auto part = parts.begin() + 1; part != parts.end(); ++part)
        wordStarts.push_back(' ' + *part);
    for (const Entry &entry : entries) {
        if (found.size() >= limit)
            break;
        const bool named = std::any_of(entry.names.begin(), entry.names.end(),
                                       [&](const std::string &n) { return n.starts_with(name); });
        const bool narrowed
                = std::all_of(wordStarts.begin(), wordStarts.end(), [&](const std::string &q) {
                      return q.compare(1, std::string::npos, entry.countryCode) == 0
                              || entry.qualifiers.find(q) != std::string::npos;
                  });
        if (named && narrowed)
            found.push_back(entry.place);
    }
    return found;
}

CatalogueLoader::~CatalogueLoader()
{
    if (loading.joinable())
        loading.join();
}

void CatalogueLoader::Start(std::function<void()> loaded)
{
    const std::lock_guard lock(mutex);
    if (loading.joinable())
        return;
    loading = std::thread([this, loaded = std::move(loaded)] {
        std::shared_ptr<const Catalogue> read = Catalogue::Load();
        {
            const std::lock_guard written(mutex);
            catalogue = std::move(read);
        }
        done.notify_all();
        if (loaded)
            loaded();
    });
}

std::shared_ptr<const Catalogue> CatalogueLoader::Get() const
{
    const std::lock_guard lock(mutex);
    return catalogue;
}

std::shared_ptr<const Catalogue> CatalogueLoader::Wait() const
{
    std::unique_lock lock(mutex);
    if (!loading.joinable())
        return catalogue;
    done.wait(lock, [this] { return catalogue != nullptr; });
    return catalogue;
}

PlaceFill FillFor(const Place &place, std::optional<double> dayNumber)
{
    PlaceFill fill { Degrees(place.latitude), Degrees(place.longitude), "", false };
    if (const std::optional<ZoneFill> zone = PlaceZoneFill(place.zoneId, dayNumber)) {
        fill.tzone = TzoneText(zone->offsetSeconds);
        fill.zoneOfToday = zone->ofToday;
    }
    return fill;
}

} // namespace Places
