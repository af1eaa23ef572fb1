#include "search.h"

#include "data_files.h"
#include "fold.h"
#include "place_index.h"
#include "place_index_bytes.h"

#include <glib.h>
#include <zlib.h>

#include <fcntl.h>
#include <libintl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>

#ifndef SUNRISE_PLACE_INDEX_PATH
// The fallback where the build defines no path; DefaultPath lets the environment override either.
#define SUNRISE_PLACE_INDEX_PATH "/usr/share/sunrise-sunset/places.idx"
#endif

namespace Places {

using namespace Index;

namespace {

// Bounds on the work of one search, whatever the text.
constexpr std::size_t kLongestText = 256; // bytes read of the text
constexpr std::size_t kMostQualifiers = 3; // parts after commas
constexpr std::size_t kLongestApproximate = 40; // bytes of a name tried one edit away
constexpr std::size_t kShortestApproximateWord = 5; // letters
constexpr std::size_t kMostTailWords = 3; // words of a qualifier without a comma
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
    // Runs once, on the first call, so that translations come back as UTF-8 whatever character set
    // the locale uses.
    static const bool bound = [] {
        bind_textdomain_codeset(kDomain, "UTF-8");
        return true;
    }();
    (void)bound;
    // dgettext hands back the id's own pointer when it finds nothing. That case becomes nullptr,
    // so a returned pointer never refers to `id`, and callers may pass a temporary string.
    const char *text = dgettext(kDomain, id.c_str());
    return text == id.c_str() || !text || id == text ? nullptr : text;
}

// Whether `part` begins at the start of a word of `name`. It may itself span words: "state of
// maine" is met by "maine" and by "of ma", but not by "aine". An empty name meets nothing.
bool WordStartsWith(std::string_view name, std::string_view part)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        // compare() clamps the length at the end of `name`, so a part longer than what is left is
        // simply unequal.
        if ((at == 0 || name[at - 1] == ' ') && name.compare(at, part.size(), part) == 0)
            return true;
    }
    return false;
}

using Why = CatalogueError::Why;

// Bytes read at once while walking keys or reading places; a block of keys
// larger than this is read whole.
constexpr std::size_t kReadChunk = 64 * 1024;
// The most bytes of first rows read: the builder writes 64 KB (66 KB at ten
// times the places, whose copies gettext does not name).
constexpr std::uint64_t kLongestFirstRows = 16u << 20;
// The longest name, code or zone id read from the strings, in bytes.
constexpr std::size_t kLongestString = 4096;

CatalogueError Fault(const std::string &path, Why why)
{
    return CatalogueError { path, why };
}

CatalogueError SystemFault(const std::string &path, int number)
{
    CatalogueError e = Fault(path, number == ENOENT ? Why::Missing : Why::Unreadable);
    e.systemError = number;
    e.systemText = std::generic_category().message(number);
    return e;
}

// `section`: a name of kSectionNames, or "header".
CatalogueError Damage(const std::string &path, const char *section)
{
    CatalogueError e = Fault(path, Why::Damaged);
    e.section = section;
    return e;
}

// The index file, open for reading: every read is a pread() of a bounded
// length at a checked offset, and a file that is no longer the one opened
// (size, times, inode) is found before its bytes are believed.
class IndexFile
{
public:
    explicit IndexFile(std::string named) : path(std::move(named)) { }
    IndexFile(const IndexFile &) = delete;
    IndexFile &operator=(const IndexFile &) = delete;
    ~IndexFile()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Opens a regular file without blocking on a FIFO or device.
    std::optional<CatalogueError> open()
    {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return SystemFault(path, errno);
        if (fstat(fd, &opened) != 0)
            return SystemFault(path, errno);
        if (!S_ISREG(opened.st_mode))
            return Fault(path, Why::NotAFile);
        return std::nullopt;
    }
    std::uint64_t size() const { return std::uint64_t(opened.st_size); }
    const std::string &name() const { return path; }

    // Whether the file is still the one opened: a copy over it, a write into
    // it or a truncation changes its size or its modification time. (Not its
    // change time: a rename over its path, which leaves our inode whole,
    // changes that too.)
    bool unchanged() const
    {
        struct stat now
        {
        };
        return fstat(fd, &now) == 0 && now.st_ino == opened.st_ino && now.st_dev == opened.st_dev
                && now.st_size == opened.st_size && now.st_mtim.tv_sec == opened.st_mtim.tv_sec
                && now.st_mtim.tv_nsec == opened.st_mtim.tv_nsec;
    }
    // `bytes` bytes at `at`, which the caller has held against the size at
    // the open; an error where fewer come (the file shrank) or it changed.
    std::optional<CatalogueError> read(std::uint64_t at, std::size_t bytes, std::string &out) const
    {
        out.resize(bytes);
        std::size_t done = 0;
        while (done < bytes) {
            const ssize_t got = ::pread(fd, out.data() + done, bytes - done, off_t(at + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return unchanged() ? SystemFault(path, errno) : Fault(path, Why::Changed);
            if (got == 0)
                return Fault(path, Why::Changed);
            done += std::size_t(got);
        }
        return std::nullopt;
    }
    // The error for bytes that do not decode: the file changed, or it is
    // damaged in `section`.
    CatalogueError damaged(Section section) const
    {
        return unchanged() ? Damage(path, kSectionNames[section]) : Fault(path, Why::Changed);
    }

private:
    std::string path;
    int fd = -1;
    struct stat opened
    {
    };
};

struct SectionSpan
{
    std::uint64_t offset = 0, size = 0; // bytes, from the file's start
};

struct Region
{
    std::string msgid, code, english, iso; // as place_index.h says
    std::uint16_t country;
};

struct Country
{
    std::string code, english, alias;
};

// What the walk needs of every place, read at the open: its region, its
// kPopulationSteps * log2(population + 1) and whether gettext has its name.
struct PlaceFacts
{
    std::uint16_t region;
    std::uint8_t populationStep;
    bool translated;
};

// A place met by a reading: its best key so far. 16 bytes: a letter meets
// some 47,000 places.
struct Candidate
{
    std::uint32_t place;
    std::uint32_t form; // the ordinal of the text of the form met
    // The place's population step from the scan, for the order: see
    // Lookup::Rank (the facts are not read again for every candidate)
    std::uint32_t weight;
    // 0 best: ((not the whole form) * 2 + (a split reading)) * 2 + (not a
    // shown name)
    std::uint8_t tier;
    std::uint8_t kind; // MatchKind
    std::uint8_t reading; // its index in the readings
    std::uint8_t flags; // the key's KeyFlags, kPlaceTranslated and kWordEnds
};
// Beside KeyFlags: a shown name's first words are the text, of
// kShortestCommaName bytes or more ("mianzhu" of "mianzhu deyang sichuan").
constexpr std::uint8_t kWordEnds = 0x80;
// Beside KeyFlags: the place's name is in the "geonames" catalogue.
constexpr std::uint8_t kPlaceTranslated = 0x40;
static_assert(sizeof(Candidate) == 16);

// A text's search as the builder did it (place_index.h): its candidates
// that can be among the first kFirstPlaces, in the order of their places, and
// the locals that the desktop's names may lift.
struct FirstRows
{
    std::string text;
    std::uint32_t total;
    std::vector<Candidate> rows;
    std::vector<std::uint32_t> locals; // most populous first
};

struct PlaceRecord
{
    std::uint32_t geonameId, name;
    bool translated;
    std::uint16_t zone, region;
    std::int32_t latitude, longitude;
    std::uint32_t population;
};

PlaceRecord DecodePlace(std::string_view bytes, std::size_t at)
{
    const std::uint32_t name = Get32(bytes, at + 4);
    return { Get32(bytes, at),
             name & kNameOffset,
             (name & kTranslated) != 0,
             Get16(bytes, at + 8),
             Get16(bytes, at + 10),
             std::int32_t(Get32(bytes, at + 12)),
             std::int32_t(Get32(bytes, at + 16)),
             Get32(bytes, at + 20) };
}

// kPopulationSteps * log2(population + 1), rounded down, at most 255:
// found among the least populations of each step, which the formula itself
// gives once (log2 for each of 200,000 places would double the open's time).
std::uint8_t PopulationStep(std::uint32_t population)
{
    static const std::array<std::uint64_t, 256> least = [] {
        const auto step = [](std::uint64_t people) {
            return std::min(255.0, std::floor(kPopulationSteps * std::log2(double(people) + 1)));
        };
        std::array<std::uint64_t, 256> out {};
        for (std::size_t s = 1; s < out.size(); ++s) {
            std::uint64_t low = 0, high = std::uint64_t(UINT32_MAX) + 1;
            while (low < high) {
                const std::uint64_t mid = low + (high - low) / 2;
                if (step(mid) >= double(s))
                    high = mid;
                else
                    low = mid + 1;
            }
            out[s] = low;
        }
        return out;
    }();
    return std::uint8_t(std::upper_bound(least.begin() + 1, least.end(), population) - least.begin()
                        - 1);
}

} // namespace

// One alias of a country or region: its text is aliasTexts[text, text +
// length), from its word to its name's end.
struct Alias
{
    std::uint32_t text;
    std::uint8_t length;
    std::uint8_t flags; // AliasFlags
    std::uint16_t target; // index in regions or countries
};

// Which keys a walk visits: those whose text begins with its prefix, or is it.
enum class KeyWalk { Prefixed, Equal };

// One key as the walk meets it: its text (valid during the visit), its
// place's facts and its form.
struct KeyFacts
{
    std::string_view text; // from the key's word start to its form's end
    std::uint32_t place; // index of the place, most populous first
    PlaceFacts facts;
    std::uint8_t flags; // KeyFlags
    std::uint32_t form; // ordinal of its whole form's text: see formText
    std::uint32_t ordinal; // of its own text, over all texts, 0 first
};

struct Catalogue::Opened
{
    explicit Opened(const std::string &path) : file(path) { }

    IndexFile file;
    std::array<SectionSpan, kSectionCount> sections {};
    std::vector<PlaceFacts> places;
    std::vector<Region> regions;
    std::vector<Country> countries;
    std::vector<std::string> zones;
    std::vector<std::uint32_t> blocks; // offsets in keys; the last is the end
    // Each block's first text, for the binary search without a read: the
    // texts one after another, heads[headAt[b], headAt[b + 1]).
    std::string heads;
    std::vector<std::uint32_t> headAt;
    std::uint64_t texts = 0; // distinct key texts: an upper bound, blocks * kKeysPerBlock
    // The aliases' streams, their sizes checked at the open (readAliases):
    // each one's size and its compressed size.
    std::array<std::pair<std::uint32_t, std::uint32_t>, kAliasStreams> aliasStreams {};
    std::uint32_t aliasCount = 0; // texts
    // The aliases, decoded and checked by the first qualifier (inflating
    // them is 10 ms, three times the rest of the open), in the
    // byte order of their texts; the texts one after another.
    mutable std::vector<Alias> aliases;
    mutable std::string aliasTexts;
    mutable bool aliasesDecoded = false;
    mutable std::optional<CatalogueError> aliasFault;
    // Folded, for qualifiers: each region's names ("state of maine"), and its
    // country's, in English and the desktop's language at the open.
    std::vector<std::string> regionNames, countryNames;
    // For one search at a time: each place's index in its candidates, or
    // none (UINT32_MAX); kept between searches, so that a search clears only
    // the places it found.
    mutable std::mutex searching;
    mutable std::vector<std::uint32_t> slot;
    // The search's candidates, empty between searches: kept for their
    // capacity, so that a letter's 47,000 do not grow a new vector each time.
    mutable std::vector<Candidate> candidates;
    std::vector<FirstRows> firstRows; // in the byte order of their texts

    // The builder's search of `text`, or nullptr where it did none.
    const FirstRows *firstRowsOf(std::string_view text) const
    {
        const auto at = std::partition_point(firstRows.begin(), firstRows.end(),
                                             [&](const FirstRows &f) { return f.text < text; });
        return at != firstRows.end() && at->text == text ? &*at : nullptr;
    }

    // The keys whose text begins with `prefix`, in the byte order of their
    // texts, each given to visit(const KeyFacts &); an error where the file
    // cannot be read or does not decode. Keys are visited in batches, and
    // ahead(place) is called for each as its batch fills, so that the
    // visitor can fetch what it keeps of the place (__builtin_prefetch)
    // before the visits. With KeyWalk::Equal, only the keys whose text is
    // `prefix` (they come first), and the walk ends after them.
    template<class Visit, class Ahead>
    std::optional<CatalogueError> forEachKey(std::string_view prefix, Visit visit, Ahead ahead,
                                             KeyWalk walk = KeyWalk::Prefixed) const;
    template<class Visit>
    std::optional<CatalogueError> forEachKey(std::string_view prefix, Visit visit) const
    {
        return forEachKey(prefix, visit, [](std::uint32_t) {});
    }
    // The text of the given ordinal: a key's whole form.
    std::optional<std::string> formText(std::uint32_t ordinal) const;
    PlaceRecord place(std::uint32_t index, std::optional<CatalogueError> &error) const;
    std::string string(std::uint32_t offset, std::optional<CatalogueError> &error) const;
    // The place of that index as shown, in the desktop's language where
    // gettext has its names; its match's other fields left for the search.
    std::optional<Match> match(std::uint32_t index, std::optional<CatalogueError> &error) const;

    // The open's steps, in order; each checks what it reads.
    std::optional<CatalogueError> readWhole(Section which, std::uint64_t most,
                                            std::string &bytes) const;
    std::optional<CatalogueError> readHeader();
    std::optional<CatalogueError> readTables();
    std::optional<CatalogueError> readPlaceFacts();
    std::optional<CatalogueError> readBlocks();
    std::optional<CatalogueError> readAliases();
    std::optional<CatalogueError> readFirstRows();
    // The aliases decoded, once, under the search lock; what was wrong.
    const std::optional<CatalogueError> &decodeAliases() const;
    std::optional<CatalogueError> decodeAliasStreams() const;
    void prepareQualifierNames();

    std::string_view aliasText(const Alias &a) const
    {
        return std::string_view(aliasTexts).substr(a.text, a.length);
    }
    // Aliases whose text begins with `prefix`: [first, last).
    std::pair<std::size_t, std::size_t> aliasRange(std::string_view prefix) const
    {
        const auto first
                = std::partition_point(aliases.begin(), aliases.end(),
                                       [&](const Alias &a) { return aliasText(a) < prefix; });
        const auto last = std::partition_point(first, aliases.end(), [&](const Alias &a) {
            return aliasText(a).starts_with(prefix);
        });
        return { std::size_t(first - aliases.begin()), std::size_t(last - aliases.begin()) };
    }

private:
    std::size_t firstBlockFor(std::string_view prefix) const;
    template<class Visit, class Ahead>
    bool decodeBlock(std::string_view bytes, std::uint32_t block, std::string_view prefix,
                     KeyWalk walk, Visit &visit, Ahead &ahead, bool &past) const;
};

std::optional<std::string> Catalogue::Opened::formText(std::uint32_t ordinal) const
{
    const std::uint32_t block = ordinal / kKeysPerBlock;
    std::string bytes;
    if (block + 1 >= blocks.size()
        || file.read(sections[kKeys].offset + blocks[block], blocks[block + 1] - blocks[block],
                     bytes))
        return std::nullopt;
    std::optional<std::string> text;
    const auto visit = [&](const KeyFacts &k) {
        if (k.ordinal == ordinal && !text)
            text = k.text;
    };
    bool past = false;
    const auto ahead = [](std::uint32_t) {};
    if (!decodeBlock(bytes, block, "", KeyWalk::Prefixed, visit, ahead, past))
        return std::nullopt;
    return text;
}

// The block in which the keys of `prefix` begin: the last whose first text
// is below it, or the first.
std::size_t Catalogue::Opened::firstBlockFor(std::string_view prefix) const
{
    std::size_t low = 0, high = blocks.size() - 1;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (std::string_view(heads).substr(headAt[mid], headAt[mid + 1] - headAt[mid]) < prefix)
            low = mid + 1;
        else
            high = mid;
    }
    return low > 0 ? low - 1 : 0;
}

namespace {

// One block's texts as they are decoded, each in a slot of its own until the
// block is done (its keys are visited in batches, after their texts).
struct BlockTexts
{
    std::array<char, kKeysPerBlock * kLongestForm> slots;
    std::array<std::uint8_t, kKeysPerBlock> lengths {};

    std::string_view text(std::size_t i) const
    {
        return { slots.data() + i * kLongestForm, lengths[i] };
    }
    void setHead(std::string_view head)
    {
        std::copy(head.begin(), head.end(), slots.data());
        lengths[0] = std::uint8_t(head.size());
    }
    // Text i > 0: `shared` bytes of the one before, then its suffix; false
    // where they do not fit (a damaged block).
    bool decodeNext(ByteReader &in, std::size_t i, std::size_t &shared)
    {
        shared = in.varint();
        const std::uint32_t suffix = in.varint();
        if (!in.ok() || i >= kKeysPerBlock || shared > lengths[i - 1]
            || suffix > kLongestForm - shared)
            return false;
        const std::string_view added = in.bytes(suffix);
        if (!in.ok())
            return false;
        char *slot = slots.data() + i * kLongestForm;
        std::memcpy(slot, slot - kLongestForm, shared);
        std::memcpy(slot + shared, added.data(), added.size());
        lengths[i] = std::uint8_t(shared + added.size());
        return true;
    }
};

// Keys visited in batches, their places' facts fetched ahead: a walk of one
// letter meets a million places at 2 million (at random in memory), and
// waits for memory otherwise.
template<class Visit, class Ahead> class KeyBatch
{
public:
    KeyBatch(const std::vector<PlaceFacts> &facts, const BlockTexts &decoded, Visit &visitor,
             Ahead &before)
        : places(facts), texts(decoded), visit(visitor), ahead(before)
    {
    }
    void add(std::uint32_t place, std::uint32_t form, std::uint32_t ordinal, std::uint8_t text,
             std::uint8_t flags)
    {
        __builtin_prefetch(&places[place]);
        ahead(place);
        pending[waiting++] = { place, form, ordinal, text, flags };
        if (waiting == pending.size())
            flush();
    }
    void flush()
    {
        for (std::size_t k = 0; k < waiting; ++k) {
            const Pending &p = pending[k];
            visit(KeyFacts { texts.text(p.text), p.place, places[p.place], p.flags, p.form,
                             p.ordinal });
        }
        waiting = 0;
    }

private:
    struct Pending
    {
        std::uint32_t place, form, ordinal;
        std::uint8_t text, flags; // its text's slot in BlockTexts
    };
    const std::vector<PlaceFacts> &places;
    const BlockTexts &texts;
    Visit &visit;
    Ahead &ahead;
    std::array<Pending, 128> pending;
    std::size_t waiting = 0;
};

} // namespace

template<class Visit, class Ahead>
bool Catalogue::Opened::decodeBlock(std::string_view bytes, std::uint32_t block,
                                    std::string_view prefix, KeyWalk walk, Visit &visit,
                                    Ahead &ahead, bool &past) const
{
    BlockTexts decoded;
    KeyBatch batch(places, decoded, visit, ahead);
    ByteReader in(bytes);
    // The block's first text is its head; each next shares a prefix with the
    // one before it.
    decoded.setHead(
            std::string_view(heads).substr(headAt[block], headAt[block + 1] - headAt[block]));
    bool wanted = false;
    for (std::uint32_t i = 0; !in.atEnd() && !past; ++i) {
        std::size_t shared = 0;
        if (i > 0 && !decoded.decodeNext(in, i, shared))
            return false;
        // A text that shares the prefix's length with the one before begins
        // as that one does: no comparison (most of a one-letter walk).
        const std::string_view text = decoded.text(i);
        if (i == 0 || shared < prefix.size())
            wanted = text.starts_with(prefix);
        past = wanted ? walk == KeyWalk::Equal && text.size() > prefix.size() : text > prefix;
        const std::uint32_t ordinal = block * kKeysPerBlock + i;
        std::uint32_t place = 0;
        for (std::uint32_t k = in.varint(); k > 0 && in.ok() && !past; --k) {
            const std::uint32_t word = in.varint();
            place += word >> 2;
            const std::uint8_t flags = std::uint8_t(word & 3);
            const std::uint32_t form = (flags & kAtFormStart) ? ordinal : in.varint();
            if (place >= places.size() || form >= texts)
                return false;
            if (wanted && in.ok())
                batch.add(place, form, ordinal, std::uint8_t(i), flags);
        }
        if (!in.ok())
            return false;
    }
    batch.flush();
    return true;
}

template<class Visit, class Ahead>
std::optional<CatalogueError> Catalogue::Opened::forEachKey(std::string_view prefix, Visit visit,
                                                            Ahead ahead, KeyWalk walk) const
{
    std::optional<CatalogueError> error;
    std::size_t block = firstBlockFor(prefix);
    std::string bytes;
    // Whole blocks in one read, at least one: the first read small (most
    // prefixes end within a block or two), each next twice as large, up to
    // kReadChunk.
    std::size_t chunk = kReadChunk / 16;
    for (bool past = false; !error && !past && block + 1 < blocks.size();
         chunk = std::min(2 * chunk, kReadChunk)) {
        std::size_t end = block + 1;
        while (end + 1 < blocks.size() && blocks[end + 1] - blocks[block] <= chunk)
            ++end;
        if ((error = file.read(sections[kKeys].offset + blocks[block], blocks[end] - blocks[block],
                               bytes)))
            break;
        std::size_t from = 0;
        for (std::size_t b = block; b < end && !past; ++b) {
            const std::size_t length = blocks[b + 1] - blocks[b];
            if (!decodeBlock(std::string_view(bytes).substr(from, length), std::uint32_t(b), prefix,
                             walk, visit, ahead, past))
                error = file.damaged(kKeys);
            from += length;
        }
        block = end;
    }
    if (!error && !file.unchanged())
        error = Fault(file.name(), Why::Changed);
    return error;
}

PlaceRecord Catalogue::Opened::place(std::uint32_t index,
                                     std::optional<CatalogueError> &error) const
{
    std::string bytes;
    if (index >= places.size()) {
        error = file.damaged(kPlaces);
        return {};
    }
    if (auto failed = file.read(sections[kPlaces].offset + std::uint64_t(index) * kPlaceBytes,
                                kPlaceBytes, bytes)) {
        error = std::move(failed);
        return {};
    }
    return DecodePlace(bytes, 0);
}

std::string Catalogue::Opened::string(std::uint32_t offset,
                                      std::optional<CatalogueError> &error) const
{
    const SectionSpan &s = sections[kStrings];
    if (offset >= s.size) {
        error = file.damaged(kStrings);
        return {};
    }
    std::string out, bytes;
    for (std::uint64_t at = offset; at < s.size && out.size() < kLongestString;) {
        const std::size_t length = std::size_t(std::min<std::uint64_t>(256, s.size - at));
        if (auto failed = file.read(s.offset + at, length, bytes)) {
            error = std::move(failed);
            return {};
        }
        const std::size_t nul = bytes.find('\0');
        out += bytes.substr(0, nul);
        if (nul != std::string::npos)
            return out;
        at += length;
    }
    error = file.damaged(kStrings);
    return {};
}

std::optional<Match> Catalogue::Opened::match(std::uint32_t index,
                                              std::optional<CatalogueError> &error) const
{
    const PlaceRecord p = place(index, error);
    std::string name = error ? std::string() : string(p.name, error);
    if (error || p.region >= regions.size() || p.zone >= zones.size()) {
        if (!error)
            error = file.damaged(kPlaces);
        return std::nullopt;
    }
    const Region &region = regions[p.region];
    const Country &country = countries[region.country];
    Place place { std::move(name),
                  region.english,
                  country.english,
                  zones[p.zone],
                  double(p.latitude) * 1e-5,
                  double(p.longitude) * 1e-5,
                  p.population,
                  p.geonameId,
                  country.code };
    if (p.translated)
        if (const char *translated = Translated(std::to_string(p.geonameId)))
            place.name = translated;
    if (const char *translated = Translated(region.msgid))
        place.region = translated;
    if (const char *translated = Translated(place.countryCode))
        place.country = translated;
    return Match { std::move(place), MatchKind::Exact, NameForm::Shown, {} };
}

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

// Defined here because destroying `mapped` needs the complete type Mapped, which only this file
// has.
Catalogue::~Catalogue() = default;

std::size_t Catalogue::size() const
{
    return opened ? opened->places.size() : 0;
}

// The header against the file's size: magic, version, then every section
// inside the file, 8-byte aligned, of whole records.
std::optional<CatalogueError> Catalogue::Opened::readHeader()
{
    const std::string &path = file.name();
    const std::uint64_t size = file.size();
    const auto truncated = [&](std::uint64_t expected) {
        CatalogueError e = Fault(path, Why::Truncated);
        e.bytes = size;
        e.expected = expected;
        return e;
    };
    if (size == 0)
        return truncated(kHeaderBytes);
    std::string header;
    if (auto error = file.read(0, std::size_t(std::min<std::uint64_t>(size, kHeaderBytes)), header))
        return error;
    if (size >= sizeof kMagic && header.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return Fault(path, Why::NotAnIndex);
    if (size < kHeaderBytes)
        return truncated(kHeaderBytes);
    if (Get32(header, 8) != kVersion) {
        CatalogueError e = Fault(path, Why::WrongVersion);
        e.version = Get32(header, 8);
        return e;
    }
    const std::uint64_t fileSize = Get64(header, 16);
    if (fileSize > size)
        return truncated(fileSize);
    if (fileSize != size || Get32(header, 12) != kSectionCount)
        return Damage(path, "header");
    constexpr std::size_t recordBytes[kSectionCount]
            = { kPlaceBytes, kRegionBytes, kCountryBytes, 4, 1, 1, 1, 1, 1 };
    for (std::uint32_t i = 0; i < kSectionCount; ++i) {
        const SectionSpan s { Get64(header, 24 + 16 * i), Get64(header, 32 + 16 * i) };
        if (s.offset % 8 != 0 || s.offset < kHeaderBytes || s.offset > size
            || s.size > size - s.offset || s.size % recordBytes[i] != 0)
            return Damage(path, kSectionNames[i]);
        sections[i] = s;
    }
    return std::nullopt;
}

// A small section whole, of at most `most` bytes and not empty.
std::optional<CatalogueError> Catalogue::Opened::readWhole(Section which, std::uint64_t most,
                                                           std::string &bytes) const
{
    const SectionSpan &s = sections[which];
    if (s.size == 0 || s.size > most)
        return file.damaged(which);
    return file.read(s.offset, std::size_t(s.size), bytes);
}

// Regions, countries and zones, with their texts: at most 65,536 of each
// (their indexes are 16 bits). The builder puts their texts first in
// strings, so only that part is read, up to the last of them.
std::optional<CatalogueError> Catalogue::Opened::readTables()
{
    std::string countryBytes, regionBytes, zoneBytes, strings;
    for (auto [which, bytes] : { std::pair(kCountries, &countryBytes),
                                 std::pair(kRegions, &regionBytes), std::pair(kZones, &zoneBytes) })
        if (auto error = readWhole(which, 65536 * 20, *bytes))
            return error;
    std::uint32_t last = 0;
    for (const std::string *bytes : { &countryBytes, &regionBytes, &zoneBytes })
        for (std::size_t at = 0; at + 4 <= bytes->size(); at += 4)
            if (bytes != &regionBytes || at % kRegionBytes < 16)
                last = std::max(last, Get32(*bytes, at));
    const SectionSpan &s = sections[kStrings];
    if (last >= s.size)
        return file.damaged(kStrings);
    const std::size_t length = std::size_t(std::min<std::uint64_t>(s.size, last + kLongestString));
    if (auto error = file.read(s.offset, length, strings))
        return error;
    bool inside = true;
    const auto text = [&](std::uint32_t offset) {
        const std::size_t nul = strings.find('\0', offset);
        inside = inside && nul != std::string::npos;
        return inside ? strings.substr(offset, nul - offset) : std::string();
    };
    for (std::size_t at = 0; at < countryBytes.size(); at += kCountryBytes)
        countries.push_back({ text(Get32(countryBytes, at)), text(Get32(countryBytes, at + 4)),
                              text(Get32(countryBytes, at + 8)) });
    for (std::size_t at = 0; at < regionBytes.size(); at += kRegionBytes) {
        regions.push_back({ text(Get32(regionBytes, at)), text(Get32(regionBytes, at + 4)),
                            text(Get32(regionBytes, at + 8)), text(Get32(regionBytes, at + 12)),
                            Get16(regionBytes, at + 16) });
        if (regions.back().country >= countries.size())
            return file.damaged(kRegions);
    }
    for (std::size_t at = 0; at < zoneBytes.size(); at += 4)
        zones.push_back(text(Get32(zoneBytes, at)));
    return inside ? std::nullopt : std::optional(file.damaged(kStrings));
}

// Every place's record, in chunks, checked whole, so that a search can trust
// the facts it needs of every key it walks.
std::optional<CatalogueError> Catalogue::Opened::readPlaceFacts()
{
    const SectionSpan &s = sections[kPlaces];
    const std::uint64_t count = s.size / kPlaceBytes;
    if (count == 0 || count > kMostPlaces)
        return file.damaged(kPlaces);
    places.reserve(std::size_t(count));
    constexpr std::size_t perRead = kReadChunk / kPlaceBytes;
    std::string bytes;
    for (std::uint64_t first = 0; first < count; first += perRead) {
        const std::size_t n = std::size_t(std::min<std::uint64_t>(perRead, count - first));
        if (auto error = file.read(s.offset + first * kPlaceBytes, n * kPlaceBytes, bytes))
            return error;
        for (std::size_t i = 0; i < n; ++i) {
            const PlaceRecord p = DecodePlace(bytes, i * kPlaceBytes);
            if (p.region >= regions.size() || p.zone >= zones.size()
                || p.name >= sections[kStrings].size)
                return file.damaged(kPlaces);
            places.push_back({ p.region, PopulationStep(p.population), p.translated });
        }
    }
    return std::nullopt;
}

// The blocks: their count, their offsets (rising, the first 0, one more:
// the keys' end) and their first texts, each as long as its varint says.
std::optional<CatalogueError> Catalogue::Opened::readBlocks()
{
    const SectionSpan &s = sections[kBlocks];
    if (s.size < 12)
        return file.damaged(kBlocks);
    std::string bytes;
    if (auto error = file.read(s.offset, std::size_t(s.size), bytes))
        return error;
    const std::uint64_t count = Get32(bytes, 0);
    if (count == 0 || 4 * (count + 2) > bytes.size())
        return file.damaged(kBlocks);
    blocks.resize(std::size_t(count + 1));
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        blocks[i] = Get32(bytes, 4 * (i + 1));
        if (i > 0 ? blocks[i] <= blocks[i - 1] : blocks[i] != 0)
            return file.damaged(kBlocks);
    }
    if (blocks.back() != sections[kKeys].size)
        return file.damaged(kBlocks);
    ByteReader in(bytes, std::size_t(4 * (count + 2)));
    headAt.push_back(0);
    for (std::uint64_t i = 0; i < count && in.ok(); ++i) {
        const std::uint32_t length = in.varint();
        heads += in.bytes(length <= kLongestForm ? length : bytes.size());
        headAt.push_back(std::uint32_t(heads.size()));
    }
    if (!in.ok() || !in.atEnd())
        return file.damaged(kBlocks);
    texts = count * kKeysPerBlock;
    return std::nullopt;
}

namespace {

// The `raw` bytes that the zlib stream `packed` holds, or nothing where it
// does not hold exactly so many.
std::optional<std::string> Inflate(std::string_view packed, std::uint32_t raw)
{
    std::string out(raw, '\0');
    uLongf size = raw;
    uLong used = uLong(packed.size());
    // A stream of no bytes still has zlib's header and check.
    if (uncompress2(reinterpret_cast<Bytef *>(out.data()), &size,
                    reinterpret_cast<const Bytef *>(packed.data()), &used)
                != Z_OK
        || size != raw || used != packed.size())
        return std::nullopt;
    return out;
}

} // namespace

// The aliases' sizes: each stream no longer than kLongestAliasStream, the
// compressed streams the whole section after their sizes, and at least 2
// bytes of lengths a text.
std::optional<CatalogueError> Catalogue::Opened::readAliases()
{
    const SectionSpan &s = sections[kAliases];
    if (s.size < kAliasHeaderBytes)
        return file.damaged(kAliases);
    std::string bytes;
    if (auto error = file.read(s.offset, kAliasHeaderBytes, bytes))
        return error;
    aliasCount = Get32(bytes, 0);
    std::uint64_t packed = 0;
    for (std::uint32_t i = 0; i < kAliasStreams; ++i) {
        aliasStreams[i] = { Get32(bytes, 4 + 8 * i), Get32(bytes, 8 + 8 * i) };
        if (aliasStreams[i].first > kLongestAliasStream)
            return file.damaged(kAliases);
        packed += aliasStreams[i].second;
    }
    if (packed != s.size - kAliasHeaderBytes || aliasCount > aliasStreams[kAliasLengths].first / 2)
        return file.damaged(kAliases);
    return std::nullopt;
}

// The builder's searches: texts rising, each of 1 to kLongestForm bytes
// without a blank; places inside the index, rows and locals each rising,
// forms among its texts, at least as many rows as the first places shown
// need; the section's end after the last.
std::optional<CatalogueError> Catalogue::Opened::readFirstRows()
{
    std::string bytes;
    if (auto error = readWhole(kFirstRows, kLongestFirstRows, bytes))
        return error;
    if (bytes.size() < 4)
        return file.damaged(kFirstRows);
    ByteReader in(bytes, 4);
    const std::uint32_t count = Get32(bytes, 0);
    if (count > bytes.size())
        return file.damaged(kFirstRows);
    // Places rising from the first, each below the places' count.
    const auto rising = [&](std::uint32_t &place, bool first) {
        const std::uint32_t delta = in.varint();
        place += delta;
        return in.ok() && (first || delta > 0) && place >= delta && place < places.size();
    };
    firstRows.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        FirstRows f;
        const std::uint32_t length = in.varint();
        f.text = in.bytes(length <= kLongestForm ? length : bytes.size());
        f.total = in.varint();
        const std::uint32_t rows = in.varint();
        if (!in.ok() || f.text.empty() || f.text.find(' ') != std::string::npos
            || (i > 0 && f.text <= firstRows.back().text) || f.total > places.size()
            || rows > f.total || rows < std::min<std::uint32_t>(f.total, kFirstPlaces))
            return file.damaged(kFirstRows);
        std::uint32_t place = 0;
        for (std::uint32_t r = 0; r < rows; ++r) {
            if (!rising(place, r == 0))
                return file.damaged(kFirstRows);
            const std::uint32_t word = in.varint();
            const std::uint32_t form = word >> kRowFormShift;
            const std::uint8_t tier = std::uint8_t((word >> kRowTierShift) & 7), kind = word & 3;
            if (!in.ok() || form >= texts || kind > std::uint8_t(MatchKind::Word))
                return file.damaged(kFirstRows);
            const PlaceFacts &facts = places[place];
            f.rows.push_back({ place, form, facts.populationStep, tier, kind, 0,
                               std::uint8_t(facts.translated ? kPlaceTranslated : 0) });
        }
        const std::uint32_t locals = in.varint();
        if (!in.ok() || locals > kMostLocalNames || locals > f.total)
            return file.damaged(kFirstRows);
        place = 0;
        for (std::uint32_t l = 0; l < locals; ++l) {
            if (!rising(place, l == 0))
                return file.damaged(kFirstRows);
            f.locals.push_back(place);
        }
        firstRows.push_back(std::move(f));
    }
    if (!in.atEnd())
        return file.damaged(kFirstRows);
    return std::nullopt;
}

// Every alias text above the one before it, 1 to kLongestAlias bytes without
// a NUL, each with at least one alias of a region or country that the
// tables have, and nothing in any stream after the last.
const std::optional<CatalogueError> &Catalogue::Opened::decodeAliases() const
{
    if (aliasesDecoded)
        return aliasFault;
    aliasesDecoded = true;
    aliasFault = decodeAliasStreams();
    if (aliasFault) {
        aliases.clear();
        aliasTexts.clear();
    }
    return aliasFault;
}

std::optional<CatalogueError> Catalogue::Opened::decodeAliasStreams() const
{
    const SectionSpan &s = sections[kAliases];
    std::string bytes;
    if (auto error
        = file.read(s.offset + kAliasHeaderBytes, std::size_t(s.size - kAliasHeaderBytes), bytes))
        return error;
    std::string streams[kAliasStreams];
    std::size_t at = 0;
    for (std::uint32_t i = 0; i < kAliasStreams; ++i) {
        const auto [raw, packed] = aliasStreams[i];
        const std::string_view stream = std::string_view(bytes).substr(at, packed);
        std::optional<std::string> inflated
                = packed == raw ? std::string(stream) : Inflate(stream, raw);
        if (!inflated)
            return file.damaged(kAliases);
        streams[i] = std::move(*inflated);
        at += packed;
    }
    const std::uint32_t count = aliasCount;
    ByteReader lengths(streams[kAliasLengths]), added(streams[kAliasBytes]),
            targets(streams[kAliasTargets]);
    aliasTexts.reserve(streams[kAliasLengths].size() + streams[kAliasBytes].size());
    std::size_t previousAt = 0, previousLength = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t shared = lengths.varint(), suffix = lengths.varint();
        if (!lengths.ok() || shared > previousLength || suffix > kLongestAlias - shared
            || shared + suffix == 0)
            return file.damaged(kAliases);
        const std::size_t textAt = aliasTexts.size();
        aliasTexts += std::string(aliasTexts, previousAt, shared);
        const std::string_view tail = added.bytes(suffix);
        aliasTexts += tail;
        const std::string_view text = std::string_view(aliasTexts).substr(textAt),
                               previous
                = std::string_view(aliasTexts).substr(previousAt, previousLength);
        if (!added.ok() || tail.find('\0') != std::string_view::npos || (i > 0 && text <= previous))
            return file.damaged(kAliases);
        const std::uint32_t records = targets.varint();
        if (!targets.ok() || records == 0 || records > streams[kAliasTargets].size())
            return file.damaged(kAliases);
        for (std::uint32_t k = 0; k < records; ++k) {
            const std::uint32_t word = targets.varint();
            const std::uint8_t flags = std::uint8_t(word & ((1u << kAliasFlagBits) - 1));
            const std::uint32_t target = word >> kAliasFlagBits;
            if (!targets.ok()
                || target >= ((flags & kAliasOfRegion) ? regions.size() : countries.size()))
                return file.damaged(kAliases);
            aliases.push_back({ std::uint32_t(textAt), std::uint8_t(text.size()), flags,
                                std::uint16_t(target) });
        }
        previousAt = textAt;
        previousLength = text.size();
    }
    if (!lengths.atEnd() || !added.atEnd() || !targets.atEnd())
        return file.damaged(kAliases);
    return std::nullopt;
}

// Folded, for qualifiers: each country's and region's English name and its
// name in the desktop's language at the open.
void Catalogue::Opened::prepareQualifierNames()
{
    for (const Country &c : countries) {
        std::string names = Fold(c.english);
        if (const char *local = Translated(c.code))
            names += " " + Fold(local);
        countryNames.push_back(std::move(names));
    }
    for (const Region &r : regions) {
        std::string names = Fold(r.english);
        if (const char *local = Translated(r.msgid))
            names += " " + Fold(local);
        regionNames.push_back(std::move(names));
    }
}

std::shared_ptr<const Catalogue> Catalogue::Open(const std::string &path)
{
    std::shared_ptr<Catalogue> catalogue(new Catalogue);
    auto opened = std::make_unique<Opened>(path);
    std::optional<CatalogueError> error = opened->file.open();
    for (auto step : { &Opened::readHeader, &Opened::readTables, &Opened::readPlaceFacts,
                       &Opened::readBlocks, &Opened::readAliases, &Opened::readFirstRows })
        if (!error)
            error = ((*opened).*step)();
    if (!error && !opened->file.unchanged())
        error = Fault(path, Why::Changed);
    if (error) {
        catalogue->failure = std::move(error);
        return catalogue;
    }
    opened->prepareQualifierNames();
    catalogue->opened = std::move(opened);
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
    // A set, because different edits often give the same text: dropping either "l" of "valley"
    // gives "valey".
    std::set<std::string> out;
    if (name.size() > kLongestApproximate)
        return {};
    for (std::size_t at = 0; at < name.size();) {
        std::size_t end = name.find(' ', at);
        if (end == std::string::npos)
            end = name.size();
        // Edits work on single bytes and would break a multi-byte character, so a word containing
        // one is left alone. Other words of the same name are still edited.
        const bool ascii
                = std::all_of(name.begin() + std::ptrdiff_t(at), name.begin() + std::ptrdiff_t(end),
                              [](char c) { return (c & 0x80) == 0; });
        if (ascii && end - at >= kShortestApproximateWord) {
            // A word of 5 letters gives 5 drops, 4 swaps and 130 changes here, and 156 additions
            // in the loop below, before duplicates fall away.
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
            // Runs to `end` inclusive, so that a letter can also be added after the word's last
            // one.
            for (std::size_t i = at; i <= end; ++i)
                for (char c = 'a'; c <= 'z'; ++c)
                    out.insert(name.substr(0, i) + c + name.substr(i));
        }
        at = end + 1;
    }
    // Changing a letter to itself, or swapping two equal ones, gives the name back, and that has
    // already been searched.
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

// The candidate's weight for the order: a shown or English name counts
// kShownSteps more.
Candidate Ranked(Candidate c)
{
    c.weight += c.tier & 1 ? 0 : kShownSteps;
    return c;
}

// The order of ranked candidates: the whole form first, a split reading's
// after the text's own; then by weight; then the true population (the
// place's index).
bool Better(const Candidate &a, const Candidate &b)
{
    if ((a.tier >> 1) != (b.tier >> 1))
        return a.tier < b.tier;
    return a.weight != b.weight ? a.weight > b.weight : a.place < b.place;
}

} // namespace

// One search: the text's readings, the places they meet, their order. It
// holds the catalogue's search lock from its start to its end.
class Lookup
{
public:
    explicit Lookup(const Catalogue::Opened &opened)
        : m(opened), one(opened.searching), candidates(opened.candidates)
    {
        if (m.slot.size() != m.places.size())
            m.slot.assign(m.places.size(), UINT32_MAX);
    }
    ~Lookup() { Clear(); }
    Lookup(const Lookup &) = delete;
    Lookup &operator=(const Lookup &) = delete;
    // The first rows of `texts` (place_index.h), from a walk of each.
    static std::string FirstRowsSection(const Catalogue::Opened &opened,
                                        const std::vector<std::string> &texts);

    SearchResult Run(std::string_view text, std::size_t limit)
    {
        SearchResult result;
        Read(text);
        if (!FromFirstRows(limit)) {
            ScanEveryReading();
            Promote();
            total = candidates.size();
        }
        result.total = total;
        result.approximate = approximate;
        const std::size_t shown = Rank(limit);
        for (std::size_t i = 0; i < shown && !error; ++i)
            if (std::optional<Match> match = MatchOf(candidates[i]))
                result.matches.push_back(std::move(*match));
        if (error) {
            // Places read from a file that changed, or damaged, are none.
            result.matches.clear();
            result.total = 0;
            result.approximate = false;
            result.error = std::move(error);
        }
        return result;
    }

private:
    using Opened = Catalogue::Opened;
    const Opened &m;
    const std::lock_guard<std::mutex> one;
    std::vector<Reading> readings;
    std::vector<Candidate> &candidates; // the catalogue's, under its lock
    bool approximate = false;
    std::size_t total = 0; // places met
    // The first read that failed: the search's places are then none.
    mutable std::optional<CatalogueError> error;

    bool MarkAliases(std::string_view q, Naming naming, bool codes,
                     std::vector<std::uint8_t> &countries,
                     std::vector<std::uint8_t> &regions) const;
    std::vector<std::uint8_t> Named(std::string_view qualifier, Naming naming) const;
    void Read(std::string_view text);
    void Scan(const std::string &variant, std::uint8_t reading, bool wholeWords);
    void ScanEveryReading();
    bool FromFirstRows(std::size_t limit);
    std::vector<Candidate *> Locals();
    std::vector<Candidate *> Commas();
    void Promote();
    void PromoteCommas(const std::vector<Candidate *> &commas);
    std::vector<std::string> DesktopNames(std::uint32_t place) const;
    void PromoteTo(Candidate &c, std::string_view shown) const;
    bool IsVariant(std::string_view folded) const;
    void Clear();
    std::size_t Rank(std::size_t limit);
    std::optional<Match> MatchOf(const Candidate &c) const;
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
        const Alias &a = m.aliases[i];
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
    if (error)
        return {};
    if (const std::optional<CatalogueError> &fault = m.decodeAliases()) {
        error = fault;
        return {};
    }
    const std::string_view q = WithoutArticle(qualifier);
    std::vector<std::uint8_t> countries(m.countries.size(), 0), regions(m.regions.size(), 0);
    bool any = MarkAliases(q, naming, true, countries, regions)
            || MarkAliases(q, naming, false, countries, regions);
    if (!any && naming == Naming::Begun) {
        for (std::size_t c = 0; c < countries.size(); ++c)
            any |= (countries[c] = WordStartsWith(m.countryNames[c], q));
        for (std::size_t r = 0; r < regions.size(); ++r)
            any |= (regions[r] = WordStartsWith(m.regionNames[r], q));
    }
    for (std::size_t r = 0; r < regions.size(); ++r)
        regions[r] |= countries[m.regions[r].country];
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
    if (error)
        return;
    const std::vector<std::uint8_t> &regions = readings[reading].regions;
    const std::uint8_t *const allowed = regions.empty() ? nullptr : regions.data();
    const bool split = readings[reading].split, wholeOnly = readings[reading].wholeOnly;
    std::vector<std::uint32_t> &slot = m.slot;
    const auto visit = [&](const KeyFacts &k) {
        const std::string_view keyText = k.text;
        if ((wholeWords && keyText.size() > variant.size() && keyText[variant.size()] != ' ')
            || (allowed && !allowed[k.facts.region]))
            return;
        const bool whole = (k.flags & kAtFormStart) && keyText.size() == variant.size();
        if (wholeOnly && !whole)
            return;
        const bool ends = variant.size() >= kShortestCommaName && !whole && (k.flags & kAtFormStart)
                && (k.flags & kPrimary) && keyText.size() > variant.size()
                && keyText[variant.size()] == ' ';
        const Candidate found { k.place,
                                k.form,
                                k.facts.populationStep,
                                TierOf(whole, split, k.flags & kPrimary),
                                std::uint8_t(whole                              ? MatchKind::Exact
                                                     : (k.flags & kAtFormStart) ? MatchKind::Prefix
                                                                                : MatchKind::Word),
                                reading,
                                std::uint8_t(k.flags | (ends ? kWordEnds : 0)
                                             | (k.facts.translated ? kPlaceTranslated : 0)) };
        std::uint32_t &at = slot[found.place];
        if (at == UINT32_MAX) {
            at = std::uint32_t(candidates.size());
            candidates.push_back(found);
        } else if (found.tier < candidates[at].tier) {
            candidates[at] = found;
        }
    };
    // Whole forms only: the keys equal to the variant, which come first.
    error = m.forEachKey(
            variant, visit, [&](std::uint32_t place) { __builtin_prefetch(&slot[place]); },
            wholeOnly ? KeyWalk::Equal : KeyWalk::Prefixed);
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
    if (approximate || error)
        return;
    const std::vector<Candidate *> local = Locals(), commas = Commas();
    for (Candidate *c : local) {
        for (const std::string &shown : DesktopNames(c->place))
            PromoteTo(*c, shown);
        if (error)
            return;
    }
    PromoteCommas(commas);
}

// The candidates that the desktop's names may lift: met by another form than
// their shown one, and named by gettext; the kMostLocalNames most populous.
std::vector<Candidate *> Lookup::Locals()
{
    std::vector<Candidate *> local;
    for (Candidate &c : candidates)
        if ((c.tier & 1) && (c.flags & kPlaceTranslated))
            local.push_back(&c);
    KeepMostPopulous(local, kMostLocalNames);
    return local;
}

// The candidates that a shown name with commas may lift, beside the locals:
// met by their shown name's first words; the kMostCommaNames most populous.
// Their shown names are the index's own, the same on every desktop.
std::vector<Candidate *> Lookup::Commas()
{
    std::vector<Candidate *> commas;
    for (Candidate &c : candidates)
        if (MatchKind(c.kind) == MatchKind::Prefix && (c.flags & kWordEnds)
            && !((c.tier & 1) && (c.flags & kPlaceTranslated)))
            commas.push_back(&c);
    KeepMostPopulous(commas, kMostCommaNames);
    return commas;
}

// Each of `commas` as met by its shown name's part before the first comma.
void Lookup::PromoteCommas(const std::vector<Candidate *> &commas)
{
    if (error)
        return;
    for (Candidate *c : commas) {
        const PlaceRecord p = m.place(c->place, error);
        const std::string shown = error ? std::string() : m.string(p.name, error);
        if (error)
            return;
        if (const std::size_t comma = shown.find(','); comma != std::string::npos)
            PromoteTo(*c, Fold(std::string_view(shown).substr(0, comma)));
    }
}

// The place's names in the desktop's language, folded (also with the German
// umlauts spelt out where it has them); none where gettext has none.
std::vector<std::string> Lookup::DesktopNames(std::uint32_t place) const
{
    const PlaceRecord p = m.place(place, error);
    if (error)
        return {};
    const char *translated = Translated(std::to_string(p.geonameId));
    if (!translated)
        return {};
    std::vector<std::string> names { FoldName(translated).text };
    // Without "ä", "ö" or "ü" the German folding is the same text.
    if (HasGermanUmlaut(translated))
        names.push_back(FoldName(translated, Umlauts::German).text);
    return names;
}

// Whether the folded text is one of the readings' variants.
bool Lookup::IsVariant(std::string_view folded) const
{
    for (const Reading &reading : readings)
        for (const std::string &variant : reading.variants)
            if (variant == folded)
                return true;
    return false;
}

// The search's candidates gone, their places' slots free.
void Lookup::Clear()
{
    for (const Candidate &c : candidates)
        m.slot[c.place] = UINT32_MAX;
    candidates.clear();
}

// The candidates of a text that the builder searched (place_index.h): its
// rows, lifted by the desktop's names as a walk would lift them. False where
// there are none, or they cannot say: more places asked for than they hold,
// or a local that they do not hold whose desktop name is the whole text
// (the walk then ranks it first).
bool Lookup::FromFirstRows(std::size_t limit)
{
    const FirstRows *found = limit <= kFirstPlaces && readings.size() == 1
                    && readings.front().regions.empty() && !readings.front().split
                    && !readings.front().wholeOnly
            ? m.firstRowsOf(readings.front().name)
            : nullptr;
    if (!found || error)
        return false;
    for (const Candidate &c : found->rows) {
        m.slot[c.place] = std::uint32_t(candidates.size());
        candidates.push_back(c);
    }
    for (const std::uint32_t place : found->locals) {
        const std::uint32_t at = m.slot[place];
        for (const std::string &shown : DesktopNames(place)) {
            if (at != UINT32_MAX) {
                PromoteTo(candidates[at], shown);
            } else if (IsVariant(shown)) {
                Clear();
                return false;
            }
        }
        if (error)
            return true;
    }
    total = found->total;
    // As a walk finds it: the rows' places are believed only from the file opened.
    if (!m.file.unchanged())
        error = Fault(m.file.name(), Why::Changed);
    return true;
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

// Puts the first `limit` candidates in order (Better), and says how many that
// is.
std::size_t Lookup::Rank(std::size_t limit)
{
    for (Candidate &c : candidates)
        c = Ranked(c);
    const std::size_t shown = std::min(limit, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + std::ptrdiff_t(shown),
                      candidates.end(), Better);
    return shown;
}

std::string Lookup::FirstRowsSection(const Opened &opened, const std::vector<std::string> &texts)
{
    const auto byPlace = [](const Candidate *a, const Candidate *b) { return a->place < b->place; };
    std::string entries;
    std::uint32_t count = 0;
    for (const std::string &text : texts) {
        Lookup one(opened);
        one.Read(text);
        if (one.readings.size() != 1 || one.readings.front().name != text)
            continue; // not a text that a search would look for
        one.ScanEveryReading();
        std::vector<Candidate *> locals = one.Locals();
        one.PromoteCommas(one.Commas());
        if (one.error || one.approximate)
            return {};
        std::vector<Candidate> ranked;
        for (const Candidate &c : one.candidates)
            ranked.push_back(Ranked(c));
        const auto first = ranked.begin();
        const bool all = ranked.size() <= kFirstPlaces;
        if (!all)
            std::nth_element(first, first + kFirstPlaces - 1, ranked.end(), Better);
        const Candidate last = all ? Candidate {} : ranked[kFirstPlaces - 1];
        std::sort(locals.begin(), locals.end(), byPlace);
        const auto local = [&](const Candidate &c) {
            return std::binary_search(locals.begin(), locals.end(), &c, byPlace);
        };
        // The first ones as they stand, and the locals that a desktop name
        // would lift among them (lifted, a local counts as shown).
        std::vector<const Candidate *> rows;
        for (const Candidate &c : one.candidates) {
            Candidate lifted = c;
            if (local(c))
                lifted.tier &= std::uint8_t(~1u);
            if (all || !Better(last, Ranked(lifted)))
                rows.push_back(&c);
        }
        std::sort(rows.begin(), rows.end(), byPlace);
        PutVarint(entries, std::uint32_t(text.size()));
        entries += text;
        PutVarint(entries, std::uint32_t(one.candidates.size()));
        PutVarint(entries, std::uint32_t(rows.size()));
        std::uint32_t place = 0;
        for (const Candidate *c : rows) {
            if (c->form >= 1u << (32 - kRowFormShift))
                return {};
            PutVarint(entries, c->place - place);
            PutVarint(entries,
                      c->form << kRowFormShift | std::uint32_t(c->tier) << kRowTierShift | c->kind);
            place = c->place;
        }
        PutVarint(entries, std::uint32_t(locals.size()));
        place = 0;
        for (const Candidate *c : locals) {
            PutVarint(entries, c->place - place);
            place = c->place;
        }
        ++count;
    }
    std::string section;
    PutLittle(section, count, 4);
    return section + entries;
}

std::string FirstRowsSection(const Catalogue &catalogue, const std::vector<std::string> &texts)
{
    return catalogue.opened ? Lookup::FirstRowsSection(*catalogue.opened, texts) : std::string();
}

// The place of a candidate, its names in the desktop's language where the
// catalogue has them, and the form met.
std::optional<Match> Lookup::MatchOf(const Candidate &c) const
{
    std::optional<Match> match = m.match(c.place, error);
    const std::optional<std::string> form = error ? std::nullopt : m.formText(c.form);
    if (!form && !error)
        error = m.file.damaged(kKeys);
    if (error)
        return std::nullopt;
    match->kind = MatchKind(c.kind);
    match->form = c.tier & 1 ? NameForm::Other : NameForm::Shown;
    match->formFolded = *form;
    return match;
}

SearchResult Catalogue::Search(std::string_view text, std::size_t limit) const
{
    if (!opened)
        return {};
    return Lookup(*opened).Run(text, limit);
}

// Search without the details of each match; the caller cannot tell an approximate result from an
// exact one.
std::vector<Place> Catalogue::Find(std::string_view text, std::size_t limit) const
{
    std::vector<Place> places;
    for (Match &match : Search(text, limit).matches)
        places.push_back(std::move(match.place));
    return places;
}

// Skips leading blanks and looks at one character: "  Oslo" gives true, "59.9, 10.7" and blank
// text give false.
bool BeginsWithLetter(std::string_view utf8)
{
    const std::size_t start = utf8.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = utf8.substr(start);
    const gunichar first = g_utf8_get_char_validated(rest.data(), gssize(rest.size()));
    // GLib returns -1 for invalid UTF-8 and -2 for a character cut short. Both are ruled out
    // before g_unichar_isalpha, which expects a real character.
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
    bool ended = false; // under mutex: the catalogue is there and `loaded` has returned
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
            {
                const std::lock_guard calling(state->calling);
                if (!state->abandoned && loaded)
                    loaded();
            }
            {
                const std::lock_guard ending(state->mutex);
                state->ended = true;
            }
            state->done.notify_all();
        }).detach();
    } catch (const std::system_error &error) {
        // No thread (the process or user is at its limit): the list says so,
        // rather than the program ending, or the window's thread reading.
        CatalogueError unreadable { Catalogue::DefaultPath(), CatalogueError::Why::NoThread };
        unreadable.systemError = error.code().value();
        unreadable.systemText = error.code().message();
        std::shared_ptr<const Catalogue> unread = Catalogue::Unread(std::move(unreadable));
        const std::lock_guard written(state->mutex);
        state->catalogue = std::move(unread);
        state->ended = true;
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
    state->done.wait(lock, [this] { return state->ended; });
    return state->catalogue;
}

} // namespace Places
