#include "search.h"

#include "data_files.h"
#include "fold.h"
#include "place_index.h"

#include <glib.h>

#include <fcntl.h>
#include <libintl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

#ifndef SUNRISE_PLACE_INDEX_PATH
#define SUNRISE_PLACE_INDEX_PATH "/usr/share/sunrise-sunset/places.idx"
#endif

namespace Places {

using namespace Index;

namespace {

// Bounds on the work of one search, whatever the text.
constexpr std::size_t kLongestText = 256; // bytes read of the text
constexpr std::size_t kMostQualifiers = 3; // parts after commas
constexpr std::size_t kMostKeys = 400'000; // keys visited (one letter: about 130,000)
constexpr std::size_t kLongestApproximate = 40; // bytes of a name tried one edit away
constexpr std::size_t kShortestApproximateWord = 5; // letters
constexpr std::size_t kMostTailWords = 3; // words of a qualifier without a comma
constexpr std::size_t kMostLocalNames = 256; // desktop-language names folded
constexpr std::size_t kMostCommaNames = 32; // shown names read for their commas
constexpr std::size_t kShortestCommaName = 3; // bytes of a variant to look for them
// How much more a shown or English name counts than another form's: 2^6 =
// 64 times the population, in the index's steps of log2. Enough to keep the
// desktop's and the English names ahead of namesakes of like size ("new
// delhi" New Delhi before Delhi, 35 times larger, which also has that name),
// not so much that a village's own name beats a city's other name ("genova"
// Genoa before a Génova 81 times smaller, "roma" Rome, "madras" Chennai).
constexpr std::uint32_t kShownSteps = std::uint32_t(6 * kPopulationSteps);

const char kDomain[] = "geonames";

// The catalogue's translation of a GeoNames id, "2867714", "US.ME", "DE", or
// nullptr where it has none in the desktop's language.
const char *Translated(const std::string &id)
{
    static const bool bound = [] {
        bind_textdomain_codeset(kDomain, "UTF-8");
        return true;
    }();
    (void)bound;
    const char *text = dgettext(kDomain, id.c_str());
    return text == id.c_str() || !text || id == text ? nullptr : text;
}

bool WordStartsWith(std::string_view name, std::string_view part)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        if ((at == 0 || name[at - 1] == ' ') && name.compare(at, part.size(), part) == 0)
            return true;
    }
    return false;
}

std::uint32_t PlaceOf(const KeyRecord &k)
{
    return k.place & ((1u << kPlaceBits) - 1);
}

// kPopulationSteps * log2(population + 1) of the key's place.
std::uint32_t PopulationStepOf(const KeyRecord &k)
{
    return k.place >> kPlaceBits;
}

template<class T> T Record(const char *section, std::size_t index)
{
    T record;
    std::memcpy(&record, section + index * sizeof(T), sizeof(T));
    return record;
}

} // namespace

struct Catalogue::Mapped
{
    const char *base = nullptr;
    std::size_t size = 0;
    struct Span
    {
        const char *data;
        std::size_t bytes;
    };
    std::array<Span, kSectionCount> sections {};
    std::size_t places = 0, regions = 0, countries = 0, zones = 0, keys = 0;
    // kAliases: its records and their texts (ReadAliases).
    Span aliasRecords {}, aliasTexts {};
    std::size_t aliases = 0;
    // Folded, for qualifiers: each region's names ("state of maine"), and its
    // country's, in English and the desktop's language at the open.
    std::vector<std::string> regionNames, countryNames;
    // For one search at a time: each place's index in its candidates, or
    // none (UINT32_MAX); kept between searches, so that a search clears only
    // the places it found.
    mutable std::mutex searching;
    mutable std::vector<std::uint32_t> slot;
    // Each region's country, by index; filled by the first qualifier read.
    mutable std::vector<std::uint16_t> regionCountry;

    ~Mapped()
    {
        if (base)
            munmap(const_cast<char *>(base), size);
    }

    // Unmaps the pages a search read; the file stays mapped, and a page
    // read again comes from the page cache. A page cache of large folios
    // maps up to 2 MiB for each record read, so a binary search alone would
    // leave most of the file resident in the process.
    struct Release
    {
        const Mapped &m;
        ~Release() { madvise(const_cast<char *>(m.base), m.size, MADV_DONTNEED); }
    };

    // A NUL-ended text of kStrings or kFolded; "" for an offset outside it.
    std::string_view text(Section pool, std::uint32_t offset) const
    {
        const Span &s = sections[pool];
        return offset < s.bytes ? std::string_view(s.data + offset) : std::string_view();
    }
    PlaceRecord place(std::size_t i) const
    {
        return Record<PlaceRecord>(sections[kPlaces].data, i);
    }
    RegionRecord region(std::size_t i) const
    {
        return Record<RegionRecord>(sections[kRegions].data, i);
    }
    CountryRecord country(std::size_t i) const
    {
        return Record<CountryRecord>(sections[kCountries].data, i);
    }
    KeyRecord key(std::size_t i) const { return Record<KeyRecord>(sections[kKeys].data, i); }
    // The key's folded text, or "" for a key outside kFolded or of a place
    // or region outside theirs (such a key matches nothing).
    std::string_view keyText(const KeyRecord &k) const
    {
        const Span &s = sections[kFolded];
        if (std::uint64_t(k.text) + k.rest > s.bytes || PlaceOf(k) >= places || k.region >= regions)
            return {};
        return { s.data + k.text, k.rest };
    }
    // Finds kAliases' records and texts; what is wrong with the section, if
    // anything. A record is checked as it is read (aliasText).
    std::optional<std::string> readAliases()
    {
        const Span &s = sections[kAliases];
        AliasTable table {};
        if (s.bytes < sizeof table)
            return "the alias table is shorter than its count";
        std::memcpy(&table, s.data, sizeof table);
        const std::uint64_t records = (s.bytes - sizeof table) / sizeof(AliasRecord);
        if (table.count > records || (table.count > 0 && s.data[s.bytes - 1] != 0))
            return "the alias table's count or texts lie outside its section";
        const std::size_t recordBytes = std::size_t(table.count) * sizeof(AliasRecord);
        aliases = std::size_t(table.count);
        aliasRecords = { s.data + sizeof table, recordBytes };
        aliasTexts = { s.data + sizeof table + recordBytes, s.bytes - sizeof table - recordBytes };
        return std::nullopt;
    }
    AliasRecord alias(std::size_t i) const { return Record<AliasRecord>(aliasRecords.data, i); }
    // The alias's folded text from its word to its name's end, or "" for one
    // outside the table or naming a region or country outside theirs.
    std::string_view aliasText(const AliasRecord &a) const
    {
        const std::size_t targets = (a.flags & kAliasOfRegion) ? regions : countries;
        if (a.text >= aliasTexts.bytes || a.target >= targets)
            return {};
        return std::string_view(aliasTexts.data + a.text);
    }
    // Aliases whose text begins with `prefix`: [first, last).
    std::pair<std::size_t, std::size_t> aliasRange(std::string_view prefix) const
    {
        const auto before = [&](std::size_t i) { return aliasText(alias(i)) < prefix; };
        const auto within = [&](std::size_t i) {
            return aliasText(alias(i)).substr(0, prefix.size()) <= prefix;
        };
        std::size_t low = 0, high = aliases;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            (before(mid) ? low = mid + 1 : high = mid);
        }
        const std::size_t first = low;
        high = aliases;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            (within(mid) ? low = mid + 1 : high = mid);
        }
        return { first, low };
    }
    // Keys whose text begins with `prefix`: [first, last).
    std::pair<std::size_t, std::size_t> range(std::string_view prefix) const
    {
        std::size_t low = 0, high = keys;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (keyText(key(mid)) < prefix)
                low = mid + 1;
            else
                high = mid;
        }
        std::size_t first = low;
        high = keys;
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            if (keyText(key(mid)).substr(0, prefix.size()) <= prefix)
                low = mid + 1;
            else
                high = mid;
        }
        return { first, low };
    }
};

std::string Catalogue::DefaultPath()
{
    const char *chosen = std::getenv("SUNRISE_PLACE_INDEX");
    if (chosen && *chosen)
        return chosen;
    return DataFiles::Find("places/places.idx", "places.idx", SUNRISE_PLACE_INDEX_PATH);
}

std::shared_ptr<const Catalogue> Catalogue::Load()
{
    return Open(DefaultPath());
}

Catalogue::~Catalogue() = default;

std::size_t Catalogue::size() const
{
    return mapped ? mapped->places : 0;
}

std::shared_ptr<const Catalogue> Catalogue::Open(const std::string &path)
{
    std::shared_ptr<Catalogue> catalogue(new Catalogue);
    using Why = CatalogueError::Why;
    const auto fail = [&](Why why, std::string detail) {
        catalogue->failure = CatalogueError { "place index", path, why, std::move(detail) };
        return catalogue;
    };
    const auto systemError = [](int number) { return std::generic_category().message(number); };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno == ENOENT ? Why::Missing : Why::Unreadable, systemError(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer { fd };
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        return fail(Why::Unreadable, systemError(errno));
    if (!S_ISREG(status.st_mode))
        return fail(Why::Unreadable, "not a regular file");
    const std::uint64_t size = std::uint64_t(status.st_size);
    if (size == 0)
        return fail(Why::Truncated, "0 bytes");
    if (size > std::numeric_limits<std::size_t>::max())
        return fail(Why::Damaged, "larger than this computer's memory");
    // Only the file's own bytes are read before the header's size has been
    // held against the file's: never a page beyond its end (SIGBUS).
    void *base = mmap(nullptr, std::size_t(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (base == MAP_FAILED)
        return fail(Why::Unreadable, systemError(errno));
    auto mapped = std::make_unique<Mapped>();
    mapped->base = static_cast<const char *>(base);
    mapped->size = std::size_t(size);
    if (size >= sizeof kMagic && std::memcmp(base, kMagic, sizeof kMagic) != 0)
        return fail(Why::NotAnIndex, "no place index's magic");
    Header header {};
    if (size < sizeof header)
        return fail(Why::Truncated,
                    std::to_string(size) + " bytes, shorter than the header's "
                            + std::to_string(sizeof header));
    std::memcpy(&header, base, sizeof header);
    if (header.version != kVersion)
        return fail(Why::WrongVersion,
                    "version " + std::to_string(header.version) + ", this program reads "
                            + std::to_string(kVersion));
    if (header.fileSize > size)
        return fail(Why::Truncated,
                    std::to_string(size) + " of " + std::to_string(header.fileSize) + " bytes");
    if (header.fileSize != size || header.sectionCount != kSectionCount)
        return fail(Why::Damaged, "the header's size or section count is not the file's");
    constexpr std::size_t recordSize[kSectionCount] = { sizeof(PlaceRecord),
                                                        sizeof(RegionRecord),
                                                        sizeof(CountryRecord),
                                                        4,
                                                        sizeof(KeyRecord),
                                                        1,
                                                        1,
                                                        1 };
    for (std::uint32_t i = 0; i < kSectionCount; ++i) {
        const SectionRecord &s = header.sections[i];
        if (s.offset % 8 != 0 || s.offset < sizeof header || s.offset > size
            || s.size > size - s.offset || s.size % recordSize[i] != 0)
            return fail(Why::Damaged, "section " + std::to_string(i) + " lies outside the file");
    }
    for (std::uint32_t i = 0; i < kSectionCount; ++i)
        mapped->sections[i] = { mapped->base + header.sections[i].offset,
                                std::size_t(header.sections[i].size) };
    Mapped &m = *mapped;
    m.places = m.sections[kPlaces].bytes / sizeof(PlaceRecord);
    m.regions = m.sections[kRegions].bytes / sizeof(RegionRecord);
    m.countries = m.sections[kCountries].bytes / sizeof(CountryRecord);
    m.zones = m.sections[kZones].bytes / 4;
    m.keys = m.sections[kKeys].bytes / sizeof(KeyRecord);
    for (const Section pool : { kFolded, kStrings })
        if (m.sections[pool].bytes == 0 || m.sections[pool].data[m.sections[pool].bytes - 1] != 0)
            return fail(Why::Damaged, "a text section does not end its last text");
    if (m.places == 0 || m.regions == 0 || m.countries == 0 || m.zones == 0 || m.places > 0xFFFFFF)
        return fail(Why::Damaged, "a section is empty or too long");
    if (const std::optional<std::string> wrong = m.readAliases())
        return fail(Why::Damaged, *wrong);
    // The small tables are checked whole here; places and keys as they are read.
    const std::size_t strings = m.sections[kStrings].bytes;
    for (std::size_t i = 0; i < m.countries; ++i) {
        const CountryRecord c = m.country(i);
        if (c.code >= strings || c.english >= strings || c.alias >= strings)
            return fail(Why::Damaged,
                        "country " + std::to_string(i) + " has a name outside the file");
        std::string names = Fold(m.text(kStrings, c.english));
        const std::string code(m.text(kStrings, c.code));
        if (const char *local = Translated(code))
            names += " " + Fold(local);
        m.countryNames.push_back(std::move(names));
    }
    for (std::size_t i = 0; i < m.regions; ++i) {
        const RegionRecord r = m.region(i);
        if (r.msgid >= strings || r.code >= strings || r.english >= strings || r.iso >= strings
            || r.country >= m.countries)
            return fail(Why::Damaged,
                        "region " + std::to_string(i) + " has a name outside the file");
        std::string names = Fold(m.text(kStrings, r.english));
        if (const char *local = Translated(std::string(m.text(kStrings, r.msgid))))
            names += " " + Fold(local);
        m.regionNames.push_back(std::move(names));
    }
    for (std::size_t i = 0; i < m.zones; ++i)
        if (Record<std::uint32_t>(m.sections[kZones].data, i) >= strings)
            return fail(Why::Damaged, "zone " + std::to_string(i) + " has an id outside the file");
    madvise(base, std::size_t(size), MADV_DONTNEED);
    catalogue->mapped = std::move(mapped);
    return catalogue;
}

namespace {

// Commas beside ",": Arabic (U+060C), Chinese and Japanese (U+3001), and the
// full-width form (U+FF0C), in UTF-8.
constexpr std::string_view kOtherCommas[] = { "\u060C", "\u3001", "\uFF0C" };

// The text's parts between commas of any of these kinds, folded.
std::vector<std::string> SplitAtCommas(std::string_view typed)
{
    std::string text;
    for (std::size_t at = 0; at < typed.size();) {
        const auto comma
                = std::find_if(std::begin(kOtherCommas), std::end(kOtherCommas),
                               [&](std::string_view c) { return typed.substr(at).starts_with(c); });
        text += comma == std::end(kOtherCommas) ? typed[at] : ',';
        at += comma == std::end(kOtherCommas) ? 1 : comma->size();
    }
    std::vector<std::string> parts;
    for (std::size_t start = 0; parts.size() <= kMostQualifiers;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(Fold(text.substr(start, comma - start)));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

std::vector<std::string_view> Words(std::string_view folded)
{
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t end = std::min(folded.find(' ', at), folded.size());
        words.push_back(folded.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// A qualifier without its leading article, where a word follows it: "the
// netherlands", "la rioja" as "netherlands", "rioja".
std::string_view WithoutArticle(std::string_view q)
{
    static constexpr std::string_view kArticles[]
            = { "the", "la", "le",  "les", "l",  "el",  "los", "las", "die",
                "der", "de", "het", "il",  "lo", "gli", "os",  "as" };
    const std::size_t blank = q.find(' ');
    if (blank == std::string_view::npos)
        return q;
    const std::string_view first = q.substr(0, blank);
    return std::find(std::begin(kArticles), std::end(kArticles), first) != std::end(kArticles)
            ? q.substr(blank + 1)
            : q;
}

// Words that stand for others where a name begins with them: the name as
// typed is tried too. "st"/"saint" also go the other way, since GeoNames
// writes both.
struct Abbreviation
{
    std::string_view typed, meant;
};
constexpr Abbreviation kAbbreviations[] = {
    { "st", "saint" }, { "ste", "sainte" }, { "saint", "st" },  { "sainte", "ste" },
    { "ft", "fort" },  { "mt", "mount" },   { "mte", "monte" }, { "pt", "point" },
    { "pt", "port" },  { "pto", "puerto" }, { "sta", "santa" }, { "s", "san" },
};

// Short names of cities that people type and GeoNames' alternate names lack
// ("nyc", "la", "sf", "hcmc" and "cdmx" it has): the whole text for the name.
constexpr Abbreviation kCityShortNames[] = {
    { "kl", "kuala lumpur" },     { "tp hcm", "ho chi minh city" }, { "tphcm", "ho chi minh city" },
    { "philly", "philadelphia" }, { "vegas", "las vegas" },         { "bs as", "buenos aires" },
    { "joburg", "johannesburg" },
};

// The name as typed, with the words of kAbbreviations read both ways in its
// first two words that are whole (not the last, still being typed), and a
// city's short name spelt out.
std::vector<std::string> NameVariants(const std::string &name)
{
    std::vector<std::string> variants { std::string() };
    std::size_t changed = 0;
    const std::vector<std::string_view> words = Words(name);
    for (std::size_t w = 0; w < words.size(); ++w) {
        const std::string_view word = words[w];
        std::vector<std::string_view> others;
        if (w + 1 < words.size() && changed < 2)
            for (const Abbreviation &a : kAbbreviations)
                if (a.typed == word)
                    others.push_back(a.meant);
        const std::size_t count = variants.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string before = w == 0 ? "" : variants[i] + ' ';
            variants[i] = before + std::string(word);
            for (const std::string_view other : others)
                variants.push_back(before + std::string(other));
        }
        changed += others.empty() ? 0 : 1;
    }
    for (const Abbreviation &a : kCityShortNames)
        if (a.typed == name)
            variants.emplace_back(a.meant);
    return variants;
}

// Every text one edit from `name` inside one of its words of 5 letters or
// more: a letter dropped, added, changed or two swapped (ASCII letters only).
std::vector<std::string> OneEditAway(const std::string &name)
{
    std::set<std::string> out;
    if (name.size() > kLongestApproximate)
        return {};
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = name.find(' ', at);
        if (end == std::string::npos)
            end = name.size();
        const bool ascii
                = std::all_of(name.begin() + std::ptrdiff_t(at), name.begin() + std::ptrdiff_t(end),
                              [](char c) { return (c & 0x80) == 0; });
        if (ascii && end - at >= kShortestApproximateWord) {
            for (std::size_t i = at; i < end; ++i) {
                out.insert(name.substr(0, i) + name.substr(i + 1));
                if (i + 1 < end) {
                    std::string swapped = name;
                    std::swap(swapped[i], swapped[i + 1]);
                    out.insert(swapped);
                }
                for (char c = 'a'; c <= 'z'; ++c) {
                    std::string changed = name;
                    changed[i] = c;
                    out.insert(changed);
                }
            }
            for (std::size_t i = at; i <= end; ++i)
                for (char c = 'a'; c <= 'z'; ++c)
                    out.insert(name.substr(0, i) + c + name.substr(i));
        }
        at = end + 1;
    }
    out.erase(name);
    return { out.begin(), out.end() };
}

// How a qualifier may name a region or country.
enum class Naming {
    Begun, // after a comma: a code, or whole words from a name's word start,
           // or (English and the desktop's language) a word start of a name
    Whole // a name's last words without a comma: a code, or a name's end
          // from a word start ("portland or", "hamilton new zealand")
};

// One way of reading the text: a name, and the regions it must lie in.
struct Reading
{
    std::string name;
    std::vector<std::uint8_t> regions; // 1 where allowed, by index; empty: all
    bool split = false; // the qualifier was the name's last words
    // Whole forms only: a split reading, or one of the text's former
    // qualifiers in its name.
    bool wholeOnly = false;
    std::vector<std::string> variants = {}; // NameVariants(name)
};

// A place met by a reading: its best key so far. 16 bytes: a letter meets
// some 47,000 places.
struct Candidate
{
    std::uint32_t place;
    std::uint32_t key;
    std::uint32_t weight; // for the order: see Lookup::Rank
    // 0 best: ((not the whole form) * 2 + (a split reading)) * 2 + (not a
    // shown name)
    std::uint8_t tier;
    std::uint8_t kind; // MatchKind
    std::uint8_t reading; // its index in the readings
    std::uint8_t flags; // the key's KeyFlags, and kWordEnds
};
// Beside KeyFlags: a shown name's first words are the text, of
// kShortestCommaName bytes or more ("mianzhu" of "mianzhu deyang sichuan").
constexpr std::uint8_t kWordEnds = 0x80;
static_assert(sizeof(Candidate) == 16);

// Keeps the `most` most populous of the candidates (the lowest place indices).
void KeepMostPopulous(std::vector<Candidate *> &some, std::size_t most)
{
    if (some.size() <= most)
        return;
    std::nth_element(some.begin(), some.begin() + std::ptrdiff_t(most), some.end(),
                     [](const Candidate *a, const Candidate *b) { return a->place < b->place; });
    some.resize(most);
}

// The regions both allow, by index; empty for all.
std::vector<std::uint8_t> Both(const std::vector<std::uint8_t> &a,
                               const std::vector<std::uint8_t> &b)
{
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    std::vector<std::uint8_t> both(a.size());
    for (std::size_t r = 0; r < a.size(); ++r)
        both[r] = a[r] & b[r];
    return both;
}

std::uint8_t TierOf(bool whole, bool split, bool shown)
{
    return std::uint8_t(((whole ? 0 : 2) + (split ? 1 : 0)) * 2 + (shown ? 0 : 1));
}

} // namespace

// One search: the text's readings, the places they meet, their order. It
// holds the catalogue's search lock from its start to its end.
class Lookup
{
public:
    explicit Lookup(const Catalogue::Mapped &mapped) : m(mapped), one(mapped.searching)
    {
        if (m.slot.size() != m.places)
            m.slot.assign(m.places, UINT32_MAX);
    }
    ~Lookup()
    {
        for (const Candidate &c : candidates)
            m.slot[c.place] = UINT32_MAX;
    }
    Lookup(const Lookup &) = delete;
    Lookup &operator=(const Lookup &) = delete;

    SearchResult Run(std::string_view text, std::size_t limit)
    {
        SearchResult result;
        Read(text);
        ScanEveryReading();
        Promote();
        result.total = candidates.size();
        result.approximate = approximate;
        const std::size_t shown = Rank(limit);
        for (std::size_t i = 0; i < shown; ++i)
            result.matches.push_back(MatchOf(candidates[i]));
        return result;
    }

private:
    using Mapped = Catalogue::Mapped;
    const Mapped &m;
    const std::lock_guard<std::mutex> one;
    std::vector<Reading> readings;
    std::vector<Candidate> candidates;
    std::size_t visited = 0; // keys, over every reading
    bool approximate = false;

    bool MarkAliases(std::string_view q, Naming naming, bool codes,
                     std::vector<std::uint8_t> &countries,
                     std::vector<std::uint8_t> &regions) const;
    std::vector<std::uint8_t> Named(std::string_view qualifier, Naming naming) const;
    void Read(std::string_view text);
    void Scan(const std::string &variant, std::uint8_t reading, bool wholeWords);
    void ScanEveryReading();
    void Promote();
    void PromoteTo(Candidate &c, std::string_view shown) const;
    std::size_t Rank(std::size_t limit);
    Match MatchOf(const Candidate &c) const;
};

// Marks the countries and regions that one kind of alias (codes, or names)
// names by `q`; whether there is one.
bool Lookup::MarkAliases(std::string_view q, Naming naming, bool codes,
                         std::vector<std::uint8_t> &countries,
                         std::vector<std::uint8_t> &regions) const
{
    bool any = false;
    const auto [first, last] = m.aliasRange(q);
    for (std::size_t i = first; i < last; ++i) {
        const AliasRecord a = m.alias(i);
        const std::string_view text = m.aliasText(a);
        if (text.size() < q.size() || bool(a.flags & kAliasCode) != codes
            || (text.size() > q.size() && (naming == Naming::Whole || text[q.size()] != ' ')))
            continue;
        ((a.flags & kAliasOfRegion) ? regions : countries)[a.target] = 1;
        any = true;
    }
    return any;
}

// 1 for each region that the folded qualifier names, or whose country it
// names; empty where it names none. A code counts first ("ca" California
// and Canada, not a region with a word "ca" in some language), then whole
// words of a name in any language; only where nothing is so named does a
// word's beginning count ("cambridge, engl" England). The region and country
// records are not read: each page of them is a page fault after a search.
std::vector<std::uint8_t> Lookup::Named(std::string_view qualifier, Naming naming) const
{
    const std::string_view q = WithoutArticle(qualifier);
    std::vector<std::uint8_t> countries(m.countries, 0), regions(m.regions, 0);
    bool any = MarkAliases(q, naming, true, countries, regions)
            || MarkAliases(q, naming, false, countries, regions);
    if (!any && naming == Naming::Begun) {
        for (std::size_t c = 0; c < m.countries; ++c)
            any |= (countries[c] = WordStartsWith(m.countryNames[c], q));
        for (std::size_t r = 0; r < m.regions; ++r)
            any |= (regions[r] = WordStartsWith(m.regionNames[r], q));
    }
    if (m.regionCountry.size() != m.regions) {
        m.regionCountry.resize(m.regions);
        for (std::size_t r = 0; r < m.regions; ++r)
            m.regionCountry[r] = m.region(r).country;
    }
    for (std::size_t r = 0; r < m.regions; ++r)
        regions[r] |= countries[m.regionCountry[r]];
    return any ? regions : std::vector<std::uint8_t>();
}

// The readings of a text: the name before each comma with the qualifiers
// after it (the whole text as one name too: "Mianzhu, Deyang, Sichuan" is
// how a name with commas is shown), and each such name with its last words
// as one more qualifier. A reading whose qualifiers name nothing is none.
void Lookup::Read(std::string_view text)
{
    const std::vector<std::string> parts = SplitAtCommas(text.substr(0, kLongestText));
    // allowed[j]: the regions that parts[j..] all name, empty for all;
    // none[j]: one of them names nothing.
    std::vector<std::vector<std::uint8_t>> allowed(parts.size() + 1);
    std::vector<bool> none(parts.size() + 1, false);
    for (std::size_t j = parts.size() - 1; j >= 1; --j) {
        allowed[j] = allowed[j + 1];
        none[j] = none[j + 1];
        if (parts[j].empty() || none[j])
            continue;
        const std::vector<std::uint8_t> named = Named(parts[j], Naming::Begun);
        none[j] = named.empty();
        allowed[j] = Both(allowed[j], named);
    }
    std::string name;
    for (std::size_t j = 1; j <= parts.size() && !parts.front().empty(); ++j) {
        if (!parts[j - 1].empty())
            name += (name.empty() ? "" : " ") + parts[j - 1];
        if (none[j] || name.empty())
            continue;
        readings.push_back({ name, allowed[j], false, j > 1 });
        const std::vector<std::string_view> words = Words(name);
        for (std::size_t k = 1; k <= kMostTailWords && k < words.size(); ++k) {
            const std::size_t tail = std::size_t(words[words.size() - k].data() - name.data());
            std::vector<std::uint8_t> named
                    = Named(std::string_view(name).substr(tail), Naming::Whole);
            if (!named.empty())
                readings.push_back(
                        { name.substr(0, tail - 1), Both(allowed[j], named), true, true });
        }
    }
    for (Reading &reading : readings)
        reading.variants = NameVariants(reading.name);
}

// Every key that begins with the variant (with `wholeWords`, whose words
// are whole) in the reading's regions: each place with its best key. A
// split reading, or one with commas in its name, takes whole forms only (the
// keys equal to it come first in their byte order): "portland or" is
// Portland in Oregon, not Portlandville; "sta cruz, ca" is not Santa Cruz
// Cabrália.
void Lookup::Scan(const std::string &variant, std::uint8_t reading, bool wholeWords)
{
    const std::vector<std::uint8_t> &regions = readings[reading].regions;
    const bool split = readings[reading].split, wholeOnly = readings[reading].wholeOnly;
    std::vector<std::uint32_t> &slot = m.slot;
    const auto [first, last] = m.range(variant);
    const std::size_t end = std::min(last, first + (kMostKeys - std::min(visited, kMostKeys)));
    visited += end - std::min(first, end);
    // At most a candidate a key: one allocation, no copies as it grows (a
    // letter meets some 47,000 places).
    candidates.reserve(candidates.size() + (end - std::min(first, end)));
    for (std::size_t i = first; i < end; ++i) {
        const KeyRecord k = m.key(i);
        const std::string_view keyText = m.keyText(k);
        if (keyText.size() < variant.size()
            || (wholeWords && keyText.size() > variant.size() && keyText[variant.size()] != ' ')
            || (!regions.empty() && !regions[k.region]))
            continue;
        const bool whole = (k.flags & kAtFormStart) && keyText.size() == variant.size();
        if (wholeOnly && keyText.size() > variant.size())
            break;
        if (wholeOnly && !whole)
            continue;
        // Read only where Promote may need it: the folded bytes of every key
        // of a letter would be most of the scan's time.
        const bool ends = variant.size() >= kShortestCommaName && !whole && (k.flags & kAtFormStart)
                && (k.flags & kPrimary) && keyText.size() > variant.size()
                && keyText[variant.size()] == ' ';
        const Candidate found { PlaceOf(k),
                                std::uint32_t(i),
                                0,
                                TierOf(whole, split, k.flags & kPrimary),
                                std::uint8_t(whole                              ? MatchKind::Exact
                                                     : (k.flags & kAtFormStart) ? MatchKind::Prefix
                                                                                : MatchKind::Word),
                                reading,
                                std::uint8_t(k.flags | (ends ? kWordEnds : 0)) };
        std::uint32_t &at = slot[found.place];
        if (at == UINT32_MAX) {
            at = std::uint32_t(candidates.size());
            candidates.push_back(found);
        } else if (found.tier < candidates[at].tier) {
            candidates[at] = found;
        }
    }
}

// Every reading's variants; where none meets a place, the first reading's
// name one edit away, and the result is approximate.
void Lookup::ScanEveryReading()
{
    for (std::size_t r = 0; r < readings.size(); ++r)
        for (const std::string &variant : readings[r].variants)
            Scan(variant, std::uint8_t(r), false);
    if (!candidates.empty() || readings.empty())
        return;
    for (const std::string &edited : OneEditAway(readings.front().name))
        Scan(edited, 0, true);
    approximate = !candidates.empty();
}

// A candidate met by another form than its shown one may still have the
// text as its shown name: in the desktop's language ("köln" Köln on a
// German desktop, where the index's names are English), or as a name shown
// with commas whose first part is the text ("mianzhu" for "Mianzhu, Deyang,
// Sichuan"). Such a name counts as shown, and the whole of it as met.
void Lookup::Promote()
{
    if (approximate)
        return;
    std::vector<Candidate *> local, commas;
    for (Candidate &c : candidates) {
        if ((c.tier & 1) && (c.flags & kPlaceTranslated))
            local.push_back(&c);
        else if (MatchKind(c.kind) == MatchKind::Prefix && (c.flags & kWordEnds))
            commas.push_back(&c);
    }
    KeepMostPopulous(local, kMostLocalNames);
    KeepMostPopulous(commas, kMostCommaNames);
    for (Candidate *c : local)
        if (const char *translated = Translated(std::to_string(m.place(c->place).geonameId)))
            for (const Umlauts umlauts : { Umlauts::Plain, Umlauts::German })
                PromoteTo(*c, FoldName(translated, umlauts).text);
    for (Candidate *c : commas) {
        const std::string_view shown = m.text(kStrings, m.place(c->place).name);
        if (const std::size_t comma = shown.find(','); comma != std::string_view::npos)
            PromoteTo(*c, Fold(shown.substr(0, comma)));
    }
}

// The candidate as met by its shown name `shown`, folded: the whole form
// where it is one of the reading's variants, else a shown name's part.
void Lookup::PromoteTo(Candidate &c, std::string_view shown) const
{
    const bool split = readings[c.reading].split;
    for (const std::string &variant : readings[c.reading].variants) {
        if (shown == variant) {
            c.tier = TierOf(true, split, true);
            c.kind = std::uint8_t(MatchKind::Exact);
        } else if ((c.tier & 1) && WordStartsWith(shown, variant)) {
            c.tier = TierOf(MatchKind(c.kind) == MatchKind::Exact, split, true);
        }
    }
}

// Puts the first `limit` candidates in order, and says how many that is:
// the whole form first, a split reading's after the text's own; then by
// population, a shown or English name counting kShownSteps more; then the
// true population (the place's index).
std::size_t Lookup::Rank(std::size_t limit)
{
    for (Candidate &c : candidates)
        c.weight = PopulationStepOf(m.key(c.key)) + (c.tier & 1 ? 0 : kShownSteps);
    const auto better = [](const Candidate &a, const Candidate &b) {
        if ((a.tier >> 1) != (b.tier >> 1))
            return a.tier < b.tier;
        return a.weight != b.weight ? a.weight > b.weight : a.place < b.place;
    };
    const std::size_t shown = std::min(limit, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(shown),
                      candidates.end(), better);
    return shown;
}

// The place of a candidate, its names in the desktop's language where the
// catalogue has them, and the form met.
Match Lookup::MatchOf(const Candidate &c) const
{
    const PlaceRecord p = m.place(c.place);
    const RegionRecord region = m.region(p.region < m.regions ? p.region : 0);
    const CountryRecord country = m.country(region.country);
    Place place { std::string(m.text(kStrings, p.name)),
                  std::string(m.text(kStrings, region.english)),
                  std::string(m.text(kStrings, country.english)),
                  p.zone < m.zones ? std::string(
                          m.text(kStrings, Record<std::uint32_t>(m.sections[kZones].data, p.zone)))
                                   : std::string(),
                  double(p.latitude) * 1e-5,
                  double(p.longitude) * 1e-5,
                  p.population,
                  p.geonameId,
                  std::string(m.text(kStrings, country.code)) };
    if (p.flags & kTranslated)
        if (const char *translated = Translated(std::to_string(p.geonameId)))
            place.name = translated;
    if (const char *translated = Translated(std::string(m.text(kStrings, region.msgid))))
        place.region = translated;
    if (const char *translated = Translated(place.countryCode))
        place.country = translated;
    const KeyRecord k = m.key(c.key);
    // The form begins after the NUL before the key's word.
    const char *folded = m.sections[kFolded].data;
    std::size_t start = k.text;
    while (start > 0 && folded[start - 1] != '\0' && k.text - start < 256)
        --start;
    const std::string_view form(folded + start, k.text - start + m.keyText(k).size());
    return { std::move(place), MatchKind(c.kind), c.tier & 1 ? NameForm::Other : NameForm::Shown,
             std::string(form) };
}

SearchResult Catalogue::Search(std::string_view text, std::size_t limit) const
{
    if (!mapped)
        return {};
    const Mapped::Release release { *mapped };
    return Lookup(*mapped).Run(text, limit);
}

std::vector<Place> Catalogue::Find(std::string_view text, std::size_t limit) const
{
    std::vector<Place> places;
    for (Match &match : Search(text, limit).matches)
        places.push_back(std::move(match.place));
    return places;
}

bool BeginsWithLetter(std::string_view utf8)
{
    const std::size_t start = utf8.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = utf8.substr(start);
    const gunichar first = g_utf8_get_char_validated(rest.data(), gssize(rest.size()));
    return first != gunichar(-1) && first != gunichar(-2) && g_unichar_isalpha(first);
}

std::shared_ptr<const Catalogue> Catalogue::Unread(CatalogueError error)
{
    std::shared_ptr<Catalogue> catalogue(new Catalogue);
    catalogue->failure = std::move(error);
    return catalogue;
}

struct CatalogueLoader::State
{
    mutable std::mutex mutex;
    mutable std::condition_variable done;
    std::shared_ptr<const Catalogue> catalogue; // under mutex
    bool started = false; // under mutex
    // Held while `loaded` runs, and by the loader's end, which leaves it
    // abandoned: no call begins after that.
    std::mutex calling;
    bool abandoned = false; // under calling
};

CatalogueLoader::CatalogueLoader() : state(std::make_shared<State>()) { }

CatalogueLoader::~CatalogueLoader()
{
    const std::lock_guard lock(state->calling);
    state->abandoned = true;
}

void CatalogueLoader::Start(std::function<void()> loaded)
{
    {
        const std::lock_guard lock(state->mutex);
        if (state->started)
            return;
        state->started = true;
    }
    try {
        // The thread holds the state, never the loader.
        std::thread([state = state, loaded = std::move(loaded)] {
            std::shared_ptr<const Catalogue> read = Catalogue::Load();
            {
                const std::lock_guard written(state->mutex);
                state->catalogue = std::move(read);
            }
            state->done.notify_all();
            const std::lock_guard calling(state->calling);
            if (!state->abandoned && loaded)
                loaded();
        }).detach();
    } catch (const std::system_error &error) {
        // No thread (the process or user is at its limit): the list says so,
        // rather than the program ending, or the window's thread reading.
        std::shared_ptr<const Catalogue> unread = Catalogue::Unread(
                { "place index", Catalogue::DefaultPath(), CatalogueError::Why::Unreadable,
                  std::string("no thread to read it on: ") + error.code().message() });
        const std::lock_guard written(state->mutex);
        state->catalogue = std::move(unread);
    }
}

std::shared_ptr<const Catalogue> CatalogueLoader::Get() const
{
    const std::lock_guard lock(state->mutex);
    return state->catalogue;
}

std::shared_ptr<const Catalogue> CatalogueLoader::Wait() const
{
    std::unique_lock lock(state->mutex);
    if (!state->started)
        return state->catalogue;
    state->done.wait(lock, [this] { return state->catalogue != nullptr; });
    return state->catalogue;
}

} // namespace Places
