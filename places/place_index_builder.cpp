// Writes the place index (place_index.h) from GeoNames' cities500 table, the
// English "geonames" gettext catalogue, iso-codes' ISO 3166-2 and 3166-1
// tables and the catalogues of every language under a locale folder:
//   place_index_builder CITIES500.TXT EN/GEONAMES.MO ISO_3166-2.JSON
//                       ISO_3166-1.JSON LOCALE_DIR OUTPUT [WALKED_KEYS]
// WALKED_KEYS (kWalkedKeys where not given): the fewest keys of a text
// whose search is done here (the first rows); a small index for the tests
// takes 1, so that it has first rows too.
// cities500 has GeoNames' 19 tab-separated columns a line; the catalogue's
// ids are GeoNames ids for places, "CC.ADMIN1" for regions and "CC" for
// countries. A region gets the ISO code ("AU-NSW") of the one subdivision of
// its country whose English name is its own, or ends or begins its own
// after a word ("State of Maine", "Maine"); GeoNames' own codes are often
// numbers ("AU.02"). Countries and regions also get every name that
// LOCALE_DIR/*/LC_MESSAGES/geonames.mo and iso_3166-1.mo give them (the
// aliases). Exits 1 with a line on stderr on any input it cannot read.
#include "fold.h"
#include "mo_catalogue.h"
#include "place_index.h"
#include "place_index_bytes.h"
#include "search.h"

#include <algorithm>
#include <array>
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

#include <zlib.h>

namespace {

using namespace Places;
using namespace Places::Index;

// Does not return, so the code after a check can rely on the checked condition.
[[noreturn]] void Fail(const std::string &why)
{
    std::cerr << "place_index_builder: " << why << '\n';
    std::exit(1);
}

std::string ReadFile(const char *path)
{
    // Binary mode keeps the bytes as they are, which the offsets in the .mo file depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail(std::string("cannot read ") + path);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Every entry of the .mo file at `path`, or those whose msgid `wanted` keeps.
std::unordered_map<std::string, std::string> ReadMo(const char *path,
                                                    bool (*wanted)(std::string_view id) = nullptr)
{
    std::string why;
    auto catalogue = ReadMoCatalogue(ReadFile(path), why);
    if (!catalogue)
        Fail(std::string(path) + ": " + why);
    if (wanted)
        std::erase_if(*catalogue, [&](const auto &entry) { return !wanted(entry.first); });
    return std::move(*catalogue);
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
    // `name` is already folded, ready for comparison, and `code` lacks the country: "AU-NSW" is
    // kept as "AU" and "NSW".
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
        // The blank in front demands a whole word: "state of maine" ends with " maine", while
        // "romaine" does not.
        return text.size() > end.size() && text.ends_with(' ' + end);
    };
    std::set<std::string> codes;
    for (const Subdivision &s : subdivisions)
        if (s.country == country
            && (s.name == name || endsWith(name, s.name) || endsWith(s.name, name)))
            codes.insert(s.code);
    // A region that matches several different codes gets none, because nothing here could choose
    // between them. The set makes a code that matched twice count once.
    return codes.size() == 1 ? *codes.begin() : std::string();
}

// One line of the table, converted by ReadCities; `alternates` is still the comma-separated list,
// which main splits.
struct Source
{
    std::uint32_t id = 0;
    std::string name, ascii, alternates, country, admin1, zone;
    double latitude = 0, longitude = 0;
    std::uint32_t population = 0;
};

// Keeps empty pieces, so that column numbers stay fixed: "a\t\tb" gives three pieces. The pieces
// are views into `line`, whose text must outlive them.
std::vector<std::string_view> Split(std::string_view line, char by)
{
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(by, start);
        // For the last piece `end` is npos and the count far too large; substr cuts it to what is
        // left.
        out.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

// Accepts only text that is a number from end to end: "", "12x" and a value out of T's range all
// fail.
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
        // Empty lines are counted before they are skipped, so the number in an error message
        // matches the file.
        ++number;
        if (line.empty())
            continue;
        const std::vector<std::string_view> f = Split(line, '\t');
        Source s;
        std::uint64_t population = 0;
        // An empty population is allowed and stays 0. The country and the zone are required, as
        // each place refers to both by index.
        if (f.size() != 19 || !Parse(f[0], s.id) || !Parse(f[4], s.latitude)
            || !Parse(f[5], s.longitude) || (!f[14].empty() && !Parse(f[14], population))
            || f[8].size() != 2 || f[17].empty())
            Fail(std::string(path) + ": line " + std::to_string(number) + " is not a place");
        // The fields are copied into strings here because the views end with `all`, at the return.
        s.name = f[1];
        s.ascii = f[2];
        s.alternates = f[3];
        s.country = f[8];
        s.admin1 = f[10];
        s.zone = f[17];
        // Parsed in 64 bits and then capped, so a number too large for the record does not make
        // the line fail.
        s.population = std::uint32_t(std::min<std::uint64_t>(population, UINT32_MAX));
        out.push_back(std::move(s));
    }
    return out;
}

// Holds texts end to end, each closed by a NUL, and names them by byte offset. Adding a text again
// returns its first offset, and offsets stay good because add() only appends. After "" at 0, "GB"
// gets 1 and the next new text 4.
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

// The cast is needed because std::tolower is undefined for negative values. The program sets no
// locale, so only ASCII letters change.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// `primary` holds if at least one of the names that fold to this text was a primary one.
struct Form
{
    Folded folded;
    bool primary;
};

// Adds one form for most names and two where an umlaut can be spelled out: "Köln" gives "koln" and
// "koeln". Forms are told apart by their text alone.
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
        // A repeated text can only raise the flag; the joinedStarts of the form that came first
        // are kept.
        if (same != forms.end())
            same->primary = same->primary || primary;
        else
            forms.push_back({ std::move(folded), primary });
    }
}

// The inputs, read and checked.
struct Inputs
{
    std::vector<Subdivision> subdivisions;
    std::vector<Source> cities; // most populous first
    std::unordered_map<std::string, std::string> english; // the English catalogue
    std::string englishOf(const std::string &id) const
    {
        const auto found = english.find(id);
        return found == english.end() ? std::string() : found->second;
    }
};

Inputs ReadInputs(char *argv[])
{
    Inputs in { ReadSubdivisions(argv[3]), ReadCities(argv[1]), ReadMo(argv[2]) };
    if (in.cities.empty())
        Fail(std::string(argv[1]) + ": no places");
    std::sort(in.cities.begin(), in.cities.end(), [](const Source &a, const Source &b) {
        return a.population != b.population ? a.population > b.population : a.id < b.id;
    });
    return in;
}

// Countries and regions in the order of their codes, zones of their ids, as
// records of the index, with the index of each by its code.
struct Tables
{
    Pool strings;
    std::map<std::string, std::uint16_t> countryIndex, zoneIndex;
    std::map<std::pair<std::string, std::string>, std::uint16_t> regionIndex;
    std::string countries, regions, zones; // encoded records
    // Each country's code and alias, each region's code and ISO code, as
    // the records have them: aliases too.
    std::vector<std::array<std::string, 2>> countryCodes, regionCodes;
};

void CollectCodes(const Inputs &in, Tables &t)
{
    for (const Source &s : in.cities) {
        t.countryIndex.emplace(s.country, 0);
        t.regionIndex.emplace(std::pair(s.country, s.admin1), 0);
        t.zoneIndex.emplace(s.zone, 0);
    }
    if (in.cities.size() >= kMostPlaces || t.regionIndex.size() > UINT16_MAX
        || t.zoneIndex.size() > UINT16_MAX || t.countryIndex.size() > UINT16_MAX)
        Fail("more places, regions or zones than the index holds");
}

Tables BuildTables(const Inputs &in)
{
    Tables t;
    t.strings.add("");
    CollectCodes(in, t);
    std::uint16_t next = 0;
    for (auto &[code, index] : t.countryIndex) {
        index = next++;
        const std::string name = in.englishOf(code);
        PutLittle(t.countries, t.strings.add(code), 4);
        PutLittle(t.countries, t.strings.add(name.empty() ? code : name), 4);
        const std::string alias = code == "GB" ? "uk" : "";
        PutLittle(t.countries, t.strings.add(alias), 4);
        PutLittle(t.countries, 0, 4);
        t.countryCodes.push_back({ code, alias });
    }
    next = 0;
    for (auto &[key, index] : t.regionIndex) {
        index = next++;
        const std::string msgid = key.first + '.' + key.second;
        const std::string name = in.englishOf(msgid);
        PutLittle(t.regions, t.strings.add(msgid), 4);
        const std::string code = Lower(key.second),
                          iso = Lower(IsoCodeOf(in.subdivisions, key.first, name));
        PutLittle(t.regions, t.strings.add(code), 4);
        PutLittle(t.regions, t.strings.add(name), 4);
        PutLittle(t.regions, t.strings.add(iso), 4);
        t.regionCodes.push_back({ code, iso });
        PutLittle(t.regions, t.countryIndex.at(key.first), 2);
        PutLittle(t.regions, 0, 2);
    }
    next = 0;
    for (auto &[zone, index] : t.zoneIndex) {
        index = next++;
        PutLittle(t.zones, t.strings.add(zone), 4);
    }
    return t;
}

// One word start of one form of one place, before its encoding.
struct Key
{
    std::uint32_t text; // in the pool of forms
    std::uint32_t form; // the form's own start there
    std::uint32_t place;
    std::uint8_t rest; // bytes from `text` to the form's end
    std::uint8_t flags; // KeyFlags
};

// The keys of one place's forms: each form's start, each word's after a
// blank, and each joined word's ("aquila" of "laquila").
void AddKeys(const std::vector<Form> &forms, std::uint32_t place, Pool &folded,
             std::vector<Key> &keys)
{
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
            const std::uint8_t flags
                    = std::uint8_t((start == 0 ? kAtFormStart : 0) | (form.primary ? kPrimary : 0));
            keys.push_back({ at + start, at, place, std::uint8_t(text.size() - start), flags });
        }
    }
}

// The place records and their keys, unsorted.
struct PlaceTable
{
    std::string records;
    std::vector<Key> keys;
    Pool folded; // the forms, NUL-ended, for the keys' texts
};

PlaceTable BuildPlaces(const Inputs &in, Tables &t)
{
    PlaceTable out;
    std::uint32_t index = 0;
    for (const Source &s : in.cities) {
        const std::string englishName = in.englishOf(std::to_string(s.id));
        const bool translated = !englishName.empty();
        const std::uint32_t name = t.strings.add(translated ? englishName : s.name);
        if (name > kNameOffset)
            Fail("more names than the index holds");
        PutLittle(out.records, s.id, 4);
        PutLittle(out.records, name | (translated ? kTranslated : 0), 4);
        PutLittle(out.records, t.zoneIndex.at(s.zone), 2);
        PutLittle(out.records, t.regionIndex.at(std::pair(s.country, s.admin1)), 2);
        PutLittle(out.records, std::uint32_t(std::int32_t(std::lround(s.latitude * 1e5))), 4);
        PutLittle(out.records, std::uint32_t(std::int32_t(std::lround(s.longitude * 1e5))), 4);
        PutLittle(out.records, s.population, 4);
        std::vector<Form> forms;
        AddForms(forms, englishName, true);
        AddForms(forms, s.name, true);
        AddForms(forms, s.ascii, true);
        for (std::string_view alternate : Split(s.alternates, ','))
            AddForms(forms, alternate, false);
        AddKeys(forms, index++, out.folded, out.keys);
    }
    return out;
}

// The keys in the byte order of their texts, then of their places, as the
// blocks and key texts of the index.
struct EncodedKeys
{
    std::string keys;
    std::vector<std::uint32_t> offsets; // each block's in keys, then their end
    std::string heads; // each block's first text, its length before it as a varint
    std::size_t texts = 0;
    std::string blocks() const
    {
        std::string out;
        PutLittle(out, offsets.size() - 1, 4);
        for (const std::uint32_t offset : offsets)
            PutLittle(out, offset, 4);
        return out + heads;
    }
};

std::string_view TextOf(const std::string &pool, const Key &k)
{
    return { pool.data() + k.text, k.rest };
}

void SortKeys(std::vector<Key> &keys, const std::string &pool)
{
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        const std::string_view x = TextOf(pool, a), y = TextOf(pool, b);
        if (x != y)
            return x < y;
        return a.place != b.place ? a.place < b.place : a.flags < b.flags;
    });
}

// Each distinct text's ordinal, for the keys that name their form by it.
std::unordered_map<std::string_view, std::uint32_t> TextOrdinals(const std::vector<Key> &keys,
                                                                 const std::string &pool)
{
    std::unordered_map<std::string_view, std::uint32_t> ordinals;
    std::uint32_t next = 0;
    for (const Key &k : keys)
        if (ordinals.emplace(TextOf(pool, k), next).second)
            ++next;
    return ordinals;
}

// The keys of one text: their count, then each one's place as a delta from
// the one before with its flags, and, for a key after its form's start, the
// ordinal of its form's text.
void PutPostings(std::string &out, const Key *first, const Key *last, const std::string &pool,
                 const std::unordered_map<std::string_view, std::uint32_t> &ordinals)
{
    PutVarint(out, std::uint32_t(last - first));
    std::uint32_t place = 0;
    for (const Key *k = first; k != last; ++k) {
        PutVarint(out, (k->place - place) << 2 | k->flags);
        place = k->place;
        if (!(k->flags & kAtFormStart)) {
            const std::string_view form(pool.data() + k->form, k->text - k->form + k->rest);
            PutVarint(out, ordinals.at(form));
        }
    }
}

EncodedKeys EncodeKeys(std::vector<Key> &keys, const std::string &pool)
{
    SortKeys(keys, pool);
    const auto ordinals = TextOrdinals(keys, pool);
    EncodedKeys out;
    std::string_view previous;
    for (std::size_t i = 0; i < keys.size();) {
        const std::string_view text = TextOf(pool, keys[i]);
        std::size_t end = i;
        while (end < keys.size() && TextOf(pool, keys[end]) == text)
            ++end;
        if (out.texts % kKeysPerBlock == 0) {
            // The block's first text is its head, in the blocks only.
            out.offsets.push_back(std::uint32_t(out.keys.size()));
            PutVarint(out.heads, std::uint32_t(text.size()));
            out.heads += text;
        } else {
            std::size_t shared = 0;
            while (shared < text.size() && shared < previous.size()
                   && text[shared] == previous[shared])
                ++shared;
            PutVarint(out.keys, std::uint32_t(shared));
            PutVarint(out.keys, std::uint32_t(text.size() - shared));
            out.keys += text.substr(shared);
        }
        PutPostings(out.keys, keys.data() + i, keys.data() + end, pool, ordinals);
        i = end;
        previous = text;
        ++out.texts;
    }
    out.offsets.push_back(std::uint32_t(out.keys.size()));
    if (out.keys.size() > UINT32_MAX)
        Fail("more keys than the index holds");
    return out;
}

// The texts of one word, at a character's end, that at least kWalkedKeys of
// the sorted keys begin with, in their byte order: the searches whose walk
// would be long. Each key's text opens the prefixes it adds to the one
// before it's, and closes those it leaves, with the count of keys between.
std::vector<std::string> ManyKeyTexts(const std::vector<Key> &sorted, const std::string &pool,
                                      std::size_t walked)
{
    struct Open
    {
        std::size_t length, keysBefore;
    };
    std::vector<Open> open;
    std::vector<std::string> out;
    std::string_view previous;
    const auto close = [&](std::size_t keys, std::size_t keep) {
        for (; !open.empty() && open.back().length > keep; open.pop_back())
            if (keys - open.back().keysBefore >= walked)
                out.emplace_back(previous.substr(0, open.back().length));
    };
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const std::string_view text = TextOf(pool, sorted[i]);
        if (text == previous && i > 0)
            continue;
        std::size_t shared = 0;
        while (shared < text.size() && shared < previous.size() && text[shared] == previous[shared])
            ++shared;
        close(i, shared);
        previous = text;
        const std::size_t word = std::min(text.find(' '), text.size());
        for (std::size_t end = open.empty() ? 1 : open.back().length + 1; end <= word; ++end)
            if (end == word || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80)
                open.push_back({ end, i });
    }
    close(sorted.size(), 0);
    std::sort(out.begin(), out.end());
    return out;
}

// The header and the sections, each 8-byte aligned, little-endian.
std::string IndexFile(const std::string (&sections)[kSectionCount])
{
    std::string body;
    std::string header(kMagic, sizeof kMagic);
    PutLittle(header, kVersion, 4);
    PutLittle(header, kSectionCount, 4);
    std::uint64_t at = kHeaderBytes;
    std::string table;
    for (const std::string &section : sections) {
        const std::uint64_t padding = (8 - at % 8) % 8;
        body.append(std::size_t(padding), '\0');
        at += padding;
        PutLittle(table, at, 8);
        PutLittle(table, section.size(), 8);
        body += section;
        at += section.size();
    }
    PutLittle(header, at, 8);
    return header + table + body;
}

void WriteFile(const std::string &path, const std::string &file)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), std::streamsize(file.size()));
        if (!out.flush())
            Fail("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
        Fail("cannot write " + path);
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
std::string AliasSection(const Tables &t, const char *iso3166Json, const std::string &localeDir,
                         std::size_t &count)
{
    const std::map<std::string, std::uint16_t> &countryIndex = t.countryIndex;
    const std::map<std::pair<std::string, std::string>, std::uint16_t> &regionIndex = t.regionIndex;
    std::set<std::pair<std::string, std::pair<std::uint8_t, std::uint16_t>>> names;
    const auto add
            = [&](std::string_view name, bool region, std::uint16_t target, bool code = false) {
                  std::string folded = Fold(name);
                  const std::uint8_t kind = (region ? kAliasOfRegion : 0) | (code ? kAliasCode : 0);
                  if (!folded.empty() && folded.size() <= kLongestAlias)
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
    for (std::size_t c = 0; c < t.countryCodes.size(); ++c)
        for (const std::string &code : t.countryCodes[c])
            add(code, false, std::uint16_t(c), true);
    for (std::size_t r = 0; r < t.regionCodes.size(); ++r)
        for (const std::string &code : t.regionCodes[r])
            add(code, true, std::uint16_t(r), true);

    // Every word start of every name, in the byte order of their texts;
    // equal texts of several names are one text with several aliases.
    std::vector<std::pair<std::string_view, std::uint32_t>> starts; // text, target << 3 | flags
    for (const auto &[text, target] : names)
        for (std::size_t i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] == ' ')
                starts.emplace_back(std::string_view(text).substr(i),
                                    std::uint32_t(target.second) << kAliasFlagBits | target.first
                                            | (i == 0 ? kAliasAtStart : 0));
    std::stable_sort(starts.begin(), starts.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::string streams[kAliasStreams]; // as place_index.h says
    std::uint32_t distinct = 0;
    std::string_view previous;
    for (std::size_t i = 0; i < starts.size();) {
        const std::string_view text = starts[i].first;
        std::size_t end = i;
        while (end < starts.size() && starts[end].first == text)
            ++end;
        std::size_t shared = 0;
        while (shared < text.size() && shared < previous.size() && text[shared] == previous[shared])
            ++shared;
        PutVarint(streams[kAliasLengths], std::uint32_t(shared));
        PutVarint(streams[kAliasLengths], std::uint32_t(text.size() - shared));
        streams[kAliasBytes] += text.substr(shared);
        PutVarint(streams[kAliasTargets], std::uint32_t(end - i));
        for (std::size_t k = i; k < end; ++k)
            PutVarint(streams[kAliasTargets], starts[k].second);
        previous = text;
        ++distinct;
        i = end;
    }
    count = starts.size();
    std::string section, packed;
    PutLittle(section, distinct, 4);
    for (const std::string &stream : streams) {
        uLongf size = compressBound(uLong(stream.size()));
        std::string out(size, '\0');
        if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                      reinterpret_cast<const Bytef *>(stream.data()), uLong(stream.size()), 9)
            != Z_OK)
            Fail("cannot compress the aliases");
        out.resize(size);
        if (out.size() >= stream.size())
            out = stream; // stored as it is (a few places' streams)
        PutLittle(section, stream.size(), 4);
        PutLittle(section, out.size(), 4);
        packed += out;
    }
    return section + packed;
}

} // namespace

int main(int argc, char *argv[])
{
    std::size_t walked = kWalkedKeys;
    if ((argc != 7 && argc != 8) || (argc == 8 && (!Parse(argv[7], walked) || walked == 0)))
        Fail("usage: place_index_builder CITIES500.TXT EN/GEONAMES.MO ISO_3166-2.JSON "
             "ISO_3166-1.JSON LOCALE_DIR OUTPUT [WALKED_KEYS]");
    const char *const output = argv[6];
    const Inputs in = ReadInputs(argv);
    Tables tables = BuildTables(in);
    PlaceTable places = BuildPlaces(in, tables);
    const std::size_t keyCount = places.keys.size();
    const EncodedKeys keys = EncodeKeys(places.keys, places.folded.bytes);
    std::size_t aliasCount = 0;
    const std::string aliases = AliasSection(tables, argv[4], argv[5], aliasCount);
    // The first rows are the search's own walks, over the index written
    // without them.
    std::string sections[kSectionCount]
            = { places.records,       tables.regions, tables.countries,
                tables.zones,         keys.blocks(),  keys.keys,
                tables.strings.bytes, aliases,        std::string(4, '\0') };
    WriteFile(output, IndexFile(sections));
    const std::shared_ptr<const Catalogue> written = Catalogue::Open(output);
    if (written->error())
        Fail("cannot read " + std::string(output) + " again");
    const std::vector<std::string> many = ManyKeyTexts(places.keys, places.folded.bytes, walked);
    sections[kFirstRows] = FirstRowsSection(*written, many);
    if (sections[kFirstRows].empty())
        Fail("cannot search " + std::string(output));
    const std::string file = IndexFile(sections);
    WriteFile(output, file);
    std::cout << output << ": " << in.cities.size() << " places, " << keyCount << " keys of "
              << keys.texts << " texts, " << aliasCount << " aliases, " << many.size()
              << " texts of many keys searched, " << file.size() << " bytes\n";
    return 0;
}
