// Places by their names, from GeoNames' cities of 500 people or more (about
// 200,000, offline), through an index built at build time and read when the
// first letter is typed: text in, places out. Plain C++
// types only: facts and names, no sentences.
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
    // In the desktop's language where the "geonames" gettext catalogue has
    // it (LC_MESSAGES and LANGUAGE at the search), else English, else the
    // name GeoNames gives.
    std::string name;
    std::string region; // state, province, county...; may be ""
    std::string country;
    std::string zoneId; // IANA, "Atlantic/Reykjavik"
    double latitude; // degrees, north positive, 5 decimals
    double longitude; // degrees, east positive, 5 decimals
    std::uint32_t population;
    std::uint32_t geonameId = 0;
    std::string countryCode = {}; // ISO 3166-1, "IS"
};

// How the text met a name form of the place.
enum class MatchKind {
    Exact, // the whole form: "york" York
    Prefix, // the form's beginning: "yor" York
    Word // a later word's beginning: "york" New York
};

// Which of the place's name forms it met.
enum class NameForm {
    Shown, // the name shown (desktop's language, or English)
    Other // another: "peking" for Beijing, "moskva" for Moscow
};

struct Match
{
    Place place;
    MatchKind kind;
    NameForm form;
    std::string formFolded; // the form met, folded: "peking"
};

// Why the catalogue could not be read: where, why, and the facts of
// the case, for a sentence to be made of them (no text here is a sentence).
struct CatalogueError
{
    enum class Why {
        Missing, // no file at the path
        Unreadable, // open, stat or read failed: systemError says why
        NotAFile, // a folder, FIFO, device...: not a regular file
        Truncated, // shorter than its header says: bytes of expected
        NotAnIndex, // no index's magic
        WrongVersion, // an index of another format version: version
        Damaged, // sizes, counts or offsets outside the file: section
        Changed, // the file changed (was written over) while in use
        NoThread // no thread could be made to read it: systemText says why
    };
    std::string where; // the path
    Why why;
    int systemError = 0; // Unreadable: the errno
    std::string systemText = {}; // Unreadable: strerror's text, "Permission denied"
    std::uint64_t bytes = 0, expected = 0; // Truncated: the file's size, and the size needed
    std::uint32_t version = 0; // WrongVersion: the file's format version
    std::string section = {}; // Damaged: the index's name of the section, "keys"
};

struct SearchResult
{
    std::vector<Match> matches; // at most the limit asked for, best first
    std::size_t total = 0; // every matching place, beyond the limit too
    // No place matched the text: these are one edit away (a letter added,
    // dropped, changed, or two swapped) in a word of 5 letters or more.
    bool approximate = false;
    // The index could not be read during the search (changed in place,
    // damaged): no places then.
    std::optional<CatalogueError> error = {};
};

// Whether a box's text asks for a place rather than a number: its first
// character after blanks is a letter (a number begins with a digit, a sign
// or a point).
bool BeginsWithLetter(std::string_view utf8);

// The place index, open: its small tables, each place's facts, the names
// and codes of countries and regions (the aliases) and the first rows (the
// builder's searches of the words that many keys begin with) are read and
// checked at the open; keys and places are read with bounded pread()s as
// a search needs them, and checked before use. A file changed in place while
// open gives errors (CatalogueError::Why::Changed), never a signal.
class Catalogue
{
public:
    // The file that SUNRISE_PLACE_INDEX names; else the index of the build
    // tree the program was built in, or the installed one beside it
    // (PREFIX/share/sunrise-sunset/places.idx): see data_files.h.
    static std::string DefaultPath();
    // Opens the index at `path` (a few milliseconds); on failure the
    // catalogue is empty and error() says why. Not on a window's thread.
    static std::shared_ptr<const Catalogue> Open(const std::string &path);
    // Open(DefaultPath()).
    static std::shared_ptr<const Catalogue> Load();
    // A catalogue that was not read, for the reason given.
    static std::shared_ptr<const Catalogue> Unread(CatalogueError error);

    Catalogue(const Catalogue &) = delete;
    Catalogue &operator=(const Catalogue &) = delete;
    ~Catalogue();

    // Places with a name form (GeoNames' name, English, every alternate name
    // in any script) one of whose words begins with the text before the first
    // comma, words in order: "york" York and New York, "xian" Xi'an, "st
    // johns" St. John's, "muenchen" München. Where a name begins, "st", "ste",
    // "ft", "mt", "mte", "pt", "pto", "sta" and "s" also mean "saint",
    // "sainte", "fort", "mount", "monte", "point" or "port", "puerto", "santa"
    // and "san"; a few city short names ("kl") mean the city. Each of the
    // next three parts after a comma must name the place's region or country:
    // its code ("me", "dc", "usa", "uk"); where no code is the part, whole
    // words of any of its names in any language of the catalogues ("united
    // states", "ee uu", "holland"), an article before them left out ("the
    // netherlands"); only where none is so named, a word start of its name in
    // English or the desktop's language at the open ("cambridge, engl"). Further parts are ignored,
    // and so is text beyond 256 bytes. The text is also read as one name, commas and all ("Mianzhu,
    // Deyang, Sichuan"), and each name with its last one to three words as one more qualifier, a
    // code or a whole name ("portland or", "hamilton new zealand"). Best first: the whole form
    // before a part of it, the text's own reading before one with its last words as a qualifier;
    // then population, a shown or English name counting 64 times another form's ("bombay" Mumbai
    // before a village named Bombay, "roma" Rome before a town named Roma). Where nothing matches,
    // the words of 5 letters or more of the name before the first comma one edit away (approximate,
    // and only then). Work is bounded whatever the text.
    SearchResult Search(std::string_view text, std::size_t limit) const;
    // Search's places alone.
    std::vector<Place> Find(std::string_view text, std::size_t limit) const;

    std::size_t size() const; // places; 0 where the index could not be read
    const std::optional<CatalogueError> &error() const { return failure; }

private:
    Catalogue() = default;
    struct Opened;
    friend class Lookup; // one search's steps (search.cpp)
    friend std::string FirstRowsSection(const Catalogue &, const std::vector<std::string> &);
    std::unique_ptr<const Opened> opened;
    std::optional<CatalogueError> failure;
};

// For the index's builder: the first-rows section (place_index.h) for
// `texts`, each a folded word, from a walk of each in the catalogue, opened
// from an index whose section holds none; "" where a walk failed.
std::string FirstRowsSection(const Catalogue &catalogue, const std::vector<std::string> &texts);

// Opens the catalogue on a thread of its own, once, when first asked: the
// window starts it on the first letter typed into Lat or Lon, so nothing is
// read before. The thread is never waited for at the loader's end: an open
// that hangs (a share that stopped answering, a FIFO) keeps neither the
// window nor the program, which ends as it would without it.
class CatalogueLoader
{
public:
    CatalogueLoader();
    CatalogueLoader(const CatalogueLoader &) = delete;
    CatalogueLoader &operator=(const CatalogueLoader &) = delete;
    // Returns at once, or once a `loaded` under way has returned; `loaded`
    // is not called after. A load under way goes on alone and ends unseen.
    ~CatalogueLoader();

    // Starts the load unless it has started; `loaded` then runs once, on the
    // loading thread, when the catalogue (or its error) is there. Where no
    // thread can be made, the catalogue is at once one that could not be
    // read (Unreadable, saying why), and `loaded` is not called.
    void Start(std::function<void()> loaded);
    // The catalogue, or nullptr until it is opened.
    std::shared_ptr<const Catalogue> Get() const;
    // Waits for a started load to end: the catalogue there and `loaded`
    // returned, so that what `loaded` posted is already queued (for the tests
    // and the benchmark).
    std::shared_ptr<const Catalogue> Wait() const;

private:
    struct State; // shared with the loading thread, which may outlive the loader
    std::shared_ptr<State> state;
};

} // namespace Places
