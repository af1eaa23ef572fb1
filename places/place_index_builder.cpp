// Writes the place index (place_index.h) from GeoNames' cities500 table, the
// English "geonames" gettext catalogue, iso-codes' ISO 3166-2 and 3166-1
// tables and the catalogues of every language under a locale folder:
//   place_index_builder CITIES500.TXT EN/GEONAMES.MO ISO_3166-2.JSON
//                       ISO_3166-1.JSON LOCALE_DIR OUTPUT
// cities500 has GeoNames' 19 tab-separated columns a line; the catalogue's
// ids are GeoNames ids for places, "CC.ADMIN1" for regions and "CC" for
// countries. A region gets the ISO code ("AU-NSW") of the one subdivision of
// its country whose English name is its own, or ends or begins its own
// after a word ("State of Maine", "Maine"); GeoNames' own codes are often
// numbers ("AU.02"). Countries and regions also get every name that
// LOCALE_DIR/*/LC_MESSAGES/geonames.mo and iso_3166-1.mo give them (the
// aliases). Exits 1 with a line on stderr on any input it cannot read.
#include "fold.h"
#include "place_index.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using namespace Places;
using namespace Places::Index;

[[noreturn]] void Fail(const std::string &why)
{
    std::cerr << "place_index_builder: " << why << '\n';
    std::exit(1);
}

std::string ReadFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(std::string("cannot read ") + path);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// A GNU .mo file: magic, revision, count, offsets of the original and the
// translated string tables, each count pairs of (length, offset).
std::unordered_map<std::string, std::string> ReadMo(const char *path,
                                                    bool (*wanted)(std::string_view id) = nullptr)
{
    const std::string mo = ReadFile(path);
    const auto word = [&](std::size_t at) {
        if (at + 4 > mo.size())
            Fail(std::string(path) + ": truncated");
        std::uint32_t value;
        std::memcpy(&value, mo.data() + at, 4);
        return value;
    };
    if (word(0) != 0x950412deu)
        Fail(std::string(path) + ": not a little-endian .mo file");
    const std::uint32_t count = word(8), originals = word(12), translations = word(16);
    const auto text = [&](std::uint32_t table, std::uint32_t i) {
        const std::uint64_t entry = std::uint64_t(table) + 8ull * i;
        const std::uint32_t length = word(std::size_t(entry)),
                            offset = word(std::size_t(entry + 4));
        if (std::uint64_t(offset) + length > mo.size())
            Fail(std::string(path) + ": a string outside the file");
        return std::string(mo.data() + offset, length);
    };
    std::unordered_map<std::string, std::string> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string id = text(originals, i);
        if (!wanted || wanted(id))
            out.emplace(std::move(id), text(translations, i));
    }
    return out;
}

// The string at `at` (just after its opening quote) of a JSON text, with its
// escapes; `at` moves past the closing quote.
std::string JsonString(const std::string &json, std::size_t &at)
{
    std::string out;
    while (at < json.size() && json[at] != '"') {
        char c = json[at++];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= json.size())
            break;
        c = json[at++];
        if (c != 'u') {
            out += c == 'n' ? '\n' : c == 't' ? '\t' : c; // \" \\ \/ as themselves
            continue;
        }
        unsigned code = 0;
        if (at + 4 > json.size()
            || std::from_chars(json.data() + at, json.data() + at + 4, code, 16).ptr
                    != json.data() + at + 4)
            Fail("a bad \\u escape in an iso-codes table");
        at += 4;
        // The table's names are in the Basic Multilingual Plane.
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    ++at;
    return out;
}

// The flat objects of an iso-codes table, {"3166-2": [{"code": "AU-NSW",
// "name": "New South Wales", "type": "State"}, ...]}, each as its fields.
std::vector<std::map<std::string, std::string>> ReadJsonObjects(const char *path)
{
    const std::string json = ReadFile(path);
    std::vector<std::map<std::string, std::string>> out;
    for (std::size_t open = json.find('{', 1); open != std::string::npos;
         open = json.find('{', open + 1)) {
        const std::size_t close = json.find('}', open);
        if (close == std::string::npos)
            Fail(std::string(path) + ": an object without its end");
        std::map<std::string, std::string> fields;
        for (std::size_t at = open; (at = json.find('"', at)) < close;) {
            ++at;
            const std::string key = JsonString(json, at);
            at = json.find('"', at);
            if (at >= close)
                break;
            ++at;
            fields[key] = JsonString(json, at);
        }
        out.push_back(std::move(fields));
        open = close;
    }
    if (out.empty())
        Fail(std::string(path) + ": no entries");
    return out;
}

// iso-codes' iso_3166-2.json as (country, folded name, code).
struct Subdivision
{
    std::string country, name, code;
};
std::vector<Subdivision> ReadSubdivisions(const char *path)
{
    std::vector<Subdivision> out;
    for (std::map<std::string, std::string> &fields : ReadJsonObjects(path)) {
        const std::string &code = fields["code"];
        if (code.size() < 4 || code[2] != '-' || fields["name"].empty())
            Fail(std::string(path) + ": a subdivision without its code or name");
        out.push_back({ code.substr(0, 2), Fold(fields["name"]), code.substr(3) });
    }
    return out;
}

// The ISO code of the subdivision that the region's English name names, or "".
std::string IsoCodeOf(const std::vector<Subdivision> &subdivisions, const std::string &country,
                      const std::string &englishName)
{
    const std::string name = Fold(englishName);
    if (name.empty())
        return {};
    const auto endsWith = [](const std::string &text, const std::string &end) {
        return text.size() > end.size() && text.ends_with(' ' + end);
    };
    std::set<std::string> codes;
    for (const Subdivision &s : subdivisions)
        if (s.country == country
            && (s.name == name || endsWith(name, s.name) || endsWith(s.name, name)))
            codes.insert(s.code);
    return codes.size() == 1 ? *codes.begin() : std::string();
}

struct Source
{
    std::uint32_t id = 0;
    std::string name, ascii, alternates, country, admin1, zone;
    double latitude = 0, longitude = 0;
    std::uint32_t population = 0;
};

std::vector<std::string_view> Split(std::string_view line, char by)
{
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(by, start);
        out.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

template<class T> bool Parse(std::string_view text, T &value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<Source> ReadCities(const char *path)
{
    const std::string all = ReadFile(path);
    std::vector<Source> out;
    std::size_t number = 0;
    for (std::string_view line : Split(all, '\n')) {
        ++number;
        if (line.empty())
            continue;
        const std::vector<std::string_view> f = Split(line, '\t');
        Source s;
        std::uint64_t population = 0;
        if (f.size() != 19 || !Parse(f[0], s.id) || !Parse(f[4], s.latitude)
            || !Parse(f[5], s.longitude) || (!f[14].empty() && !Parse(f[14], population))
            || f[8].size() != 2 || f[17].empty())
            Fail(std::string(path) + ": line " + std::to_string(number) + " is not a place");
        s.name = f[1];
        s.ascii = f[2];
        s.alternates = f[3];
        s.country = f[8];
        s.admin1 = f[10];
        s.zone = f[17];
        s.population = std::uint32_t(std::min<std::uint64_t>(population, UINT32_MAX));
        out.push_back(std::move(s));
    }
    return out;
}

class Pool
{
public:
    std::string bytes;

    std::uint32_t add(std::string_view text)
    {
        const auto found = offsets.find(std::string(text));
        if (found != offsets.end())
            return found->second;
        const std::uint32_t at = std::uint32_t(bytes.size());
        bytes += text;
        bytes += '\0';
        offsets.emplace(std::string(text), at);
        return at;
    }

private:
    std::unordered_map<std::string, std::uint32_t> offsets;
};

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct Form
{
    Folded folded;
    bool primary;
};

// The longest folded form kept: longer ones are descriptions, not names.
constexpr std::size_t kLongestForm = 200;

void AddForms(std::vector<Form> &forms, std::string_view name, bool primary)
{
    if (name.empty() || name.find("http") != std::string_view::npos)
        return;
    for (const Umlauts umlauts : { Umlauts::Plain, Umlauts::German }) {
        if (umlauts == Umlauts::German && !HasGermanUmlaut(name))
            break;
        Folded folded = FoldName(name, umlauts);
        if (folded.text.empty() || folded.text.size() > kLongestForm)
            continue;
        const auto same = std::find_if(forms.begin(), forms.end(),
                                       [&](const Form &f) { return f.folded.text == folded.text; });
        if (same != forms.end())
            same->primary = same->primary || primary;
        else
            forms.push_back({ std::move(folded), primary });
    }
}

template<class T> void Append(std::string &file, const std::vector<T> &records)
{
    file.append(reinterpret_cast<const char *>(records.data()), records.size() * sizeof(T));
}

// Names people give countries that neither catalogue has: "USA" is ISO's
// alpha-3 code (from iso_3166-1.json), these are common use in the press and
// on letters of the languages named.
constexpr std::pair<const char *, const char *> kCountryNicknames[] = {
    { "US", "America" }, // English
    { "US", "U. S." }, // English
    { "US", "EE. UU." }, // Spanish, "Estados Unidos"
    { "US", "EE.UU." }, // Spanish, written without the blank
    { "GB", "Great Britain" }, // English
    { "GB", "Britain" }, // English
    { "AE", "UAE" }, // English
    { "AE", "EAU" }, // French and Spanish
    { "AE", "VAE" }, // German
    { "NL", "Holland" }, // English and most languages of Europe
    { "RU", "РФ" }, // Russian, "Российская Федерация"
    { "MM", "Burma" }, // English
    { "CD", "DRC" }, // English
    { "SA", "KSA" }, // English
};

bool IsCountryOrRegionId(std::string_view id)
{
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    return id.size() >= 2 && upper(id[0]) && upper(id[1]) && (id.size() == 2 || id[2] == '.');
}

// The catalogues of one domain in every language under `localeDir`, in the
// order of their paths, so that the index does not depend on a folder's.
std::vector<std::filesystem::path> CataloguesOf(const std::string &localeDir, const char *domain)
{
    std::vector<std::filesystem::path> out;
    std::error_code error;
    for (const auto &language : std::filesystem::directory_iterator(localeDir, error)) {
        const std::filesystem::path mo
                = language.path() / "LC_MESSAGES" / (std::string(domain) + ".mo");
        if (std::filesystem::is_regular_file(mo))
            out.push_back(mo);
    }
    if (error)
        Fail("cannot read " + localeDir + ": " + error.message());
    std::sort(out.begin(), out.end());
    return out;
}

// The kAliases section: the codes of every country and region as the
// index's records have them ("gb", "uk"; "me", "nsw"), every name of every
// country and region in every language of geonames.mo, the names
// iso_3166-1.json gives a country (name, official and common name, alpha-3
// code) with their translations in iso_3166-1.mo, and kCountryNicknames;
// folded, one record per word start, in the byte order of their text.
std::string
AliasSection(const std::map<std::string, std::uint16_t> &countryIndex,
             const std::map<std::pair<std::string, std::string>, std::uint16_t> &regionIndex,
             const std::vector<CountryRecord> &countries, const std::vector<RegionRecord> &regions,
             const std::string &strings, const char *iso3166Json, const std::string &localeDir)
{
    std::set<std::pair<std::string, std::pair<std::uint8_t, std::uint16_t>>> names;
    const auto add
            = [&](std::string_view name, bool region, std::uint16_t target, bool code = false) {
                  std::string folded = Fold(name);
                  const std::uint8_t kind = (region ? kAliasOfRegion : 0) | (code ? kAliasCode : 0);
                  if (!folded.empty() && folded.size() <= 255)
                      names.insert({ std::move(folded), { kind, target } });
              };
    const auto addById = [&](const std::string &id, const std::string &name) {
        const std::size_t point = id.find('.');
        if (point == std::string::npos) {
            if (const auto c = countryIndex.find(id); c != countryIndex.end())
                add(name, false, c->second);
        } else if (const auto r = regionIndex.find({ id.substr(0, point), id.substr(point + 1) });
                   r != regionIndex.end()) {
            add(name, true, r->second);
        }
    };
    for (const std::filesystem::path &mo : CataloguesOf(localeDir, "geonames"))
        for (const auto &[id, name] : ReadMo(mo.c_str(), IsCountryOrRegionId))
            addById(id, name);
    std::vector<std::pair<std::uint16_t, std::string>> isoNames; // country, English msgid
    for (std::map<std::string, std::string> &fields : ReadJsonObjects(iso3166Json)) {
        const auto c = countryIndex.find(fields["alpha_2"]);
        if (c == countryIndex.end())
            continue;
        add(fields["alpha_3"], false, c->second, true);
        for (const char *field : { "name", "official_name", "common_name" })
            if (!fields[field].empty())
                isoNames.emplace_back(c->second, fields[field]);
    }
    for (const auto &[country, name] : isoNames)
        add(name, false, country);
    for (const std::filesystem::path &mo : CataloguesOf(localeDir, "iso_3166-1")) {
        const std::unordered_map<std::string, std::string> translated = ReadMo(mo.c_str());
        for (const auto &[country, name] : isoNames)
            if (const auto found = translated.find(name); found != translated.end())
                add(found->second, false, country);
    }
    for (const auto &[code, name] : kCountryNicknames)
        addById(code, name);
    const auto stored = [&](std::uint32_t at) { return std::string_view(strings.data() + at); };
    for (std::size_t c = 0; c < countries.size(); ++c)
        for (const std::uint32_t code : { countries[c].code, countries[c].alias })
            add(stored(code), false, std::uint16_t(c), true);
    for (std::size_t r = 0; r < regions.size(); ++r)
        for (const std::uint32_t code : { regions[r].code, regions[r].iso })
            add(stored(code), true, std::uint16_t(r), true);

    std::string texts;
    std::vector<AliasRecord> records;
    for (const auto &[text, target] : names) {
        const std::uint32_t at = std::uint32_t(texts.size());
        texts += text;
        texts += '\0';
        for (std::size_t i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] == ' ')
                records.push_back({ at + std::uint32_t(i), target.second,
                                    std::uint8_t(target.first | (i == 0 ? kAliasAtStart : 0)), 0 });
    }
    std::stable_sort(records.begin(), records.end(),
                     [&](const AliasRecord &a, const AliasRecord &b) {
                         return std::string_view(texts.data() + a.text)
                                 < std::string_view(texts.data() + b.text);
                     });
    const AliasTable table { records.size() };
    std::string section(reinterpret_cast<const char *>(&table), sizeof table);
    Append(section, records);
    return section + texts;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7)
        Fail("usage: place_index_builder CITIES500.TXT EN/GEONAMES.MO ISO_3166-2.JSON "
             "ISO_3166-1.JSON LOCALE_DIR OUTPUT");
    const char *const output = argv[6];
    const std::vector<Subdivision> subdivisions = ReadSubdivisions(argv[3]);
    std::vector<Source> cities = ReadCities(argv[1]);
    const std::unordered_map<std::string, std::string> english = ReadMo(argv[2]);
    if (cities.empty())
        Fail(std::string(argv[1]) + ": no places");
    const auto englishOf = [&](const std::string &id) -> std::string {
        const auto found = english.find(id);
        return found == english.end() ? std::string() : found->second;
    };
    std::sort(cities.begin(), cities.end(), [](const Source &a, const Source &b) {
        return a.population != b.population ? a.population > b.population : a.id < b.id;
    });

    Pool strings, folded;
    strings.add("");
    // Countries and regions in the order of their codes, zones of their ids.
    std::map<std::string, std::uint16_t> countryIndex, zoneIndex;
    std::map<std::pair<std::string, std::string>, std::uint16_t> regionIndex;
    for (const Source &s : cities) {
        countryIndex.emplace(s.country, 0);
        regionIndex.emplace(std::pair(s.country, s.admin1), 0);
        zoneIndex.emplace(s.zone, 0);
    }
    if (cities.size() >= (1u << kPlaceBits) || regionIndex.size() > UINT16_MAX
        || zoneIndex.size() > UINT16_MAX)
        Fail("more regions or zones than the index holds");
    std::vector<CountryRecord> countries;
    for (auto &[code, index] : countryIndex) {
        index = std::uint16_t(countries.size());
        std::string name = englishOf(code);
        countries.push_back({ strings.add(code), strings.add(name.empty() ? code : name),
                              strings.add(code == "GB" ? "uk" : ""), 0 });
    }
    std::vector<RegionRecord> regions;
    for (auto &[key, index] : regionIndex) {
        index = std::uint16_t(regions.size());
        const std::string msgid = key.first + '.' + key.second;
        const std::string name = englishOf(msgid);
        regions.push_back({ strings.add(msgid), strings.add(Lower(key.second)), strings.add(name),
                            strings.add(Lower(IsoCodeOf(subdivisions, key.first, name))),
                            countryIndex.at(key.first), 0 });
    }
    std::vector<std::uint32_t> zones;
    for (auto &[zone, index] : zoneIndex) {
        index = std::uint16_t(zones.size());
        zones.push_back(strings.add(zone));
    }

    std::vector<PlaceRecord> places;
    std::vector<KeyRecord> keys;
    for (const Source &s : cities) {
        const std::uint32_t placeIndex = std::uint32_t(places.size());
        const std::string idText = std::to_string(s.id);
        const std::string englishName = englishOf(idText);
        const bool translated = !englishName.empty();
        const std::uint16_t region = regionIndex.at(std::pair(s.country, s.admin1));
        places.push_back({ s.id, strings.add(translated ? englishName : s.name),
                           zoneIndex.at(s.zone), region,
                           std::uint16_t(translated ? kTranslated : 0), 0,
                           std::int32_t(std::lround(s.latitude * 1e5)),
                           std::int32_t(std::lround(s.longitude * 1e5)), s.population });
        const std::uint32_t bucket = std::min<std::uint32_t>(
                255, std::uint32_t(kPopulationSteps * std::log2(double(s.population) + 1)));
        std::vector<Form> forms;
        AddForms(forms, englishName, true);
        AddForms(forms, s.name, true);
        AddForms(forms, s.ascii, true);
        for (std::string_view alternate : Split(s.alternates, ','))
            AddForms(forms, alternate, false);
        for (const Form &form : forms) {
            const std::string &text = form.folded.text;
            const std::uint32_t at = folded.add(text);
            std::set<std::uint32_t> starts(form.folded.joinedStarts.begin(),
                                           form.folded.joinedStarts.end());
            starts.insert(0);
            for (std::size_t i = 0; i < text.size(); ++i)
                if (text[i] == ' ')
                    starts.insert(std::uint32_t(i + 1));
            for (const std::uint32_t start : starts) {
                std::uint8_t flags = 0;
                if (start == 0)
                    flags |= kAtFormStart;
                if (form.primary)
                    flags |= kPrimary;
                if (translated)
                    flags |= kPlaceTranslated;
                keys.push_back({ at + start, placeIndex | (bucket << kPlaceBits), region,
                                 std::uint8_t(text.size() - start), flags });
            }
        }
    }
    const std::string &pool = folded.bytes;
    std::sort(keys.begin(), keys.end(), [&](const KeyRecord &a, const KeyRecord &b) {
        const std::string_view x(pool.data() + a.text, a.rest), y(pool.data() + b.text, b.rest);
        if (x != y)
            return x < y;
        if (a.place != b.place) // the same text: most populous first
            return a.place < b.place;
        return a.flags < b.flags;
    });

    Header header {};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    header.sectionCount = kSectionCount;
    std::string file(sizeof header, '\0');
    const auto section = [&](Section which, auto append) {
        while (file.size() % 8)
            file += '\0';
        header.sections[which].offset = file.size();
        append();
        header.sections[which].size = file.size() - header.sections[which].offset;
    };
    section(kPlaces, [&] { Append(file, places); });
    section(kRegions, [&] { Append(file, regions); });
    section(kCountries, [&] { Append(file, countries); });
    section(kZones, [&] { Append(file, zones); });
    section(kKeys, [&] { Append(file, keys); });
    section(kFolded, [&] { file += folded.bytes; });
    section(kStrings, [&] { file += strings.bytes; });
    section(kAliases, [&] {
        file += AliasSection(countryIndex, regionIndex, countries, regions, strings.bytes, argv[4],
                             argv[5]);
    });
    header.fileSize = file.size();
    std::memcpy(file.data(), &header, sizeof header);

    const std::string temporary = std::string(output) + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), std::streamsize(file.size()));
        if (!out.flush())
            Fail("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), output) != 0)
        Fail(std::string("cannot write ") + output);
    std::cout << output << ": " << places.size() << " places, " << keys.size() << " keys, "
              << file.size() << " bytes\n";
    return 0;
}
