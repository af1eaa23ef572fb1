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
constexpr std::size_t kMostLocalChecks = 256; // desktop-language names folded
constexpr std::size_t kLongestApproximate = 40; // bytes of a name tried one edit away
constexpr std::size_t kShortestApproximateWord = 5; // letters
// How much more a shown or English name counts than another form's: 2^10
// times the population, in the index's steps of log2.
constexpr std::uint32_t kShownSteps = std::uint32_t(10 * kPopulationSteps);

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
    // Folded, for qualifiers: each region's names ("state of maine"), and its
    // country's, in English and the desktop's language at the open.
    std::vector<std::string> regionNames, countryNames;
    // For one search at a time: each place's index in its candidates, or
    // none (UINT32_MAX); kept between searches, so that a search clears only
    // the places it found.
    mutable std::mutex searching;
    mutable std::vector<std::uint32_t> slot;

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
    constexpr std::size_t recordSize[kSectionCount] = {
        sizeof(PlaceRecord), sizeof(RegionRecord), sizeof(CountryRecord), 4, sizeof(KeyRecord), 1, 1
    };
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

std::vector<std::string> SplitAtCommas(std::string_view text)
{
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

// The name as typed and with "st"/"ste" as "saint"/"sainte" and back, in its
// first two words that are whole (not the last, still being typed).
std::vector<std::string> SaintVariants(const std::string &name)
{
    std::vector<std::string> variants { std::string() };
    std::size_t changed = 0;
    for (std::size_t at = 0; at <= name.size();) {
        std::size_t end = name.find(' ', at);
        const bool last = end == std::string::npos;
        if (last)
            end = name.size();
        const std::string word = name.substr(at, end - at);
        const char *other = last || changed == 2 ? nullptr
                : word == "st"                   ? "saint"
                : word == "ste"                  ? "sainte"
                : word == "saint"                ? "st"
                : word == "sainte"               ? "ste"
                                                 : nullptr;
        const std::size_t count = variants.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string before = variants[i].empty() ? "" : variants[i] + ' ';
            variants[i] = before + word;
            if (other)
                variants.push_back(before + other);
        }
        changed += other ? 1 : 0;
        at = end + 1;
    }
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

struct Candidate
{
    std::uint32_t place;
    std::uint32_t key;
    std::uint8_t tier; // 0 best: (not the whole form) * 2 + (not a shown name)
    MatchKind kind;
    std::uint32_t weight = 0; // for the order: see Search
};

} // namespace

SearchResult Catalogue::Search(std::string_view text, std::size_t limit) const
{
    SearchResult result;
    if (!mapped)
        return result;
    const Mapped &m = *mapped;
    const Mapped::Release release { m };
    const std::vector<std::string> parts = SplitAtCommas(text.substr(0, kLongestText));
    const std::string &name = parts.front();
    if (name.empty())
        return result;

    // Which regions every qualifier names.
    std::vector<std::uint8_t> regionFits;
    const bool qualified = std::any_of(parts.begin() + 1, parts.end(),
                                       [](const std::string &p) { return !p.empty(); });
    if (qualified) {
        regionFits.assign(m.regions, 1);
        for (std::size_t r = 0; r < m.regions; ++r) {
            const RegionRecord region = m.region(r);
            const CountryRecord country = m.country(region.country);
            const std::string countryCode = Fold(m.text(kStrings, country.code));
            for (auto part = parts.begin() + 1; part != parts.end() && regionFits[r]; ++part) {
                const std::string &q = *part;
                if (q.empty())
                    continue;
                regionFits[r] = q == m.text(kStrings, region.code)
                        || q == m.text(kStrings, region.iso) || q == countryCode
                        || q == m.text(kStrings, country.alias)
                        || WordStartsWith(m.regionNames[r], q)
                        || WordStartsWith(m.countryNames[region.country], q);
            }
        }
    }

    const std::lock_guard one(m.searching);
    if (m.slot.size() != m.places)
        m.slot.assign(m.places, UINT32_MAX);
    std::vector<std::uint32_t> &slot = m.slot;
    std::vector<Candidate> candidates;
    struct Clear
    {
        std::vector<std::uint32_t> &slot;
        const std::vector<Candidate> &candidates;
        ~Clear()
        {
            for (const Candidate &c : candidates)
                slot[c.place] = UINT32_MAX;
        }
    } clear { slot, candidates };
    std::size_t visited = 0;
    const auto scan = [&](const std::vector<std::string> &variants, bool wholeWords) {
        for (const std::string &variant : variants) {
            const auto [first, last] = m.range(variant);
            for (std::size_t i = first; i < last && visited < kMostKeys; ++i, ++visited) {
                const KeyRecord k = m.key(i);
                const std::string_view keyText = m.keyText(k);
                if (keyText.size() < variant.size())
                    continue;
                if (wholeWords && keyText.size() > variant.size() && keyText[variant.size()] != ' ')
                    continue;
                if (qualified && !regionFits[k.region])
                    continue;
                const bool whole = (k.flags & kAtFormStart) && keyText.size() == variant.size();
                const std::uint8_t tier
                        = std::uint8_t((whole ? 0 : 2) + ((k.flags & kPrimary) ? 0 : 1));
                const MatchKind kind = whole       ? MatchKind::Exact
                        : (k.flags & kAtFormStart) ? MatchKind::Prefix
                                                   : MatchKind::Word;
                const std::uint32_t place = PlaceOf(k);
                std::uint32_t &at = slot[place];
                if (at == UINT32_MAX) {
                    at = std::uint32_t(candidates.size());
                    candidates.push_back({ place, std::uint32_t(i), tier, kind });
                } else if (tier < candidates[at].tier) {
                    candidates[at] = { place, std::uint32_t(i), tier, kind };
                }
            }
        }
    };
    const std::vector<std::string> variants = SaintVariants(name);
    scan(variants, false);
    if (candidates.empty()) {
        scan(OneEditAway(name), true);
        result.approximate = !candidates.empty();
    }

    // A name in the desktop's language that the text meets counts as shown.
    std::vector<Candidate *> local;
    for (Candidate &c : candidates)
        if ((c.tier & 1) && (m.key(c.key).flags & kPlaceTranslated))
            local.push_back(&c);
    const auto byPlace = [](const Candidate *a, const Candidate *b) { return a->place < b->place; };
    if (local.size() > kMostLocalChecks) {
        std::nth_element(local.begin(), local.begin() + kMostLocalChecks, local.end(), byPlace);
        local.resize(kMostLocalChecks);
    }
    for (Candidate *c : local) {
        const char *translated = Translated(std::to_string(m.place(c->place).geonameId));
        if (!translated)
            continue;
        for (const Umlauts umlauts : { Umlauts::Plain, Umlauts::German }) {
            const std::string shown = FoldName(translated, umlauts).text;
            for (const std::string &variant :
                 result.approximate ? std::vector<std::string>() : variants) {
                if (shown == variant) {
                    c->tier = 0;
                    c->kind = MatchKind::Exact;
                } else if (c->tier == 3 && WordStartsWith(shown, variant)) {
                    c->tier = 2;
                }
            }
        }
    }

    result.total = candidates.size();
    // The whole form first; then by population, a shown or English name
    // counting about 1000 times its place's (kShownSteps): "bombay" gives
    // Mumbai before a village of 740 named Bombay, "york" York before Warner
    // Robins (also "York"); then the true population (the place's index).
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
    for (std::size_t i = 0; i < shown; ++i) {
        const Candidate &c = candidates[i];
        const PlaceRecord p = m.place(c.place);
        const RegionRecord region = m.region(p.region < m.regions ? p.region : 0);
        const CountryRecord country = m.country(region.country);
        Place place { std::string(m.text(kStrings, p.name)),
                      std::string(m.text(kStrings, region.english)),
                      std::string(m.text(kStrings, country.english)),
                      p.zone < m.zones ? std::string(m.text(
                              kStrings, Record<std::uint32_t>(m.sections[kZones].data, p.zone)))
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
        std::string_view form = m.keyText(k);
        // The form begins after the NUL before the key's word.
        const char *folded = m.sections[kFolded].data;
        std::size_t start = k.text;
        while (start > 0 && folded[start - 1] != '\0' && k.text - start < 256)
            --start;
        form = std::string_view(folded + start, k.text - start + form.size());
        result.matches.push_back({ std::move(place), c.kind,
                                   c.tier & 1 ? NameForm::Other : NameForm::Shown,
                                   std::string(form) });
    }
    return result;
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
