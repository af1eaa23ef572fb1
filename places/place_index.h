// The place index file: written by place_index_builder at build time, mapped
// read-only by the search. Little-endian, every section 8-byte aligned; the
// reader checks the header against the file's size, and every offset and
// index it reads against its section, before use.
#pragma once

#include <cstdint>

namespace Places::Index {

inline constexpr char kMagic[8] = { 'S', 'S', 'P', 'L', 'A', 'C', 'E', 'S' };
inline constexpr std::uint32_t kVersion = 2;

enum Section : std::uint32_t {
    kPlaces, // PlaceRecord[], most populous first
    kRegions, // RegionRecord[]
    kCountries, // CountryRecord[]
    kZones, // std::uint32_t[]: offsets of zone ids in kStrings
    kKeys, // KeyRecord[], in the byte order of their folded text
    kFolded, // the folded name forms, each ended by a NUL
    kStrings, // names, codes and zone ids as shown, each ended by a NUL
    kAliases, // AliasTable: countries' and regions' names in every language
    kSectionCount
};

struct SectionRecord
{
    std::uint64_t offset, size; // bytes, from the file's start
};

struct Header
{
    char magic[8];
    std::uint32_t version;
    std::uint32_t sectionCount;
    std::uint64_t fileSize;
    SectionRecord sections[kSectionCount];
};

enum PlaceFlags : std::uint16_t {
    kTranslated = 1 // the "geonames" gettext domain has the place's name
};

struct PlaceRecord
{
    std::uint32_t geonameId;
    std::uint32_t name; // kStrings: English where known, else GeoNames' name
    std::uint16_t zone; // index in kZones
    std::uint16_t region; // index in kRegions
    std::uint16_t flags; // PlaceFlags
    std::uint16_t reserved;
    std::int32_t latitude, longitude; // 1e-5 degrees, north and east positive
    std::uint32_t population;
};

struct RegionRecord
{
    std::uint32_t msgid; // kStrings: "US.ME", the gettext id of its name
    std::uint32_t code; // kStrings: folded admin1 code, "me"; may be ""
    std::uint32_t english; // kStrings: "State of Maine"; "" where unknown
    std::uint32_t iso; // kStrings: folded ISO 3166-2 subdivision code, "nsw"; or ""
    std::uint16_t country; // index in kCountries
    std::uint16_t reserved;
};

struct CountryRecord
{
    std::uint32_t code; // kStrings: "GB", also its gettext id
    std::uint32_t english; // kStrings: "United Kingdom"
    std::uint32_t alias; // kStrings: a folded code people also use, "uk"; or ""
    std::uint32_t reserved;
};

enum KeyFlags : std::uint8_t {
    kAtFormStart = 1, // the key's word is the form's first
    kPrimary = 2, // the form is the place's English or GeoNames name
    kPlaceTranslated = 4 // the place's kTranslated, for the scan
};

// One word start of one folded name form of one place: its text runs from
// `text` in kFolded up to the form's NUL, `rest` bytes.
struct KeyRecord
{
    std::uint32_t text;
    // Low 24 bits: index in kPlaces; high 8: kPopulationSteps * log2(its
    // population + 1), rounded down, for an order without its record.
    std::uint32_t place;
    std::uint16_t region; // the place's, for qualifiers without its record
    std::uint8_t rest; // bytes to the form's end, at most 255
    std::uint8_t flags; // KeyFlags
};

// The names people give a country or region after a comma, folded, in every
// language the catalogues have: an AliasTable, then `count` AliasRecords in
// the byte order of their text, then their texts, each ended by a NUL.
struct AliasTable
{
    std::uint64_t count;
};

enum AliasFlags : std::uint8_t {
    kAliasOfRegion = 1, // `target` is an index in kRegions, else in kCountries
    kAliasAtStart = 2, // the record's word is its name's first
    kAliasCode = 4 // a code, not a name: "gb", "usa", "uk", "me", "nsw"
};

// One word start of one folded name: its text runs from `text` (an offset
// in the table's texts) to the name's NUL.
struct AliasRecord
{
    std::uint32_t text;
    std::uint16_t target;
    std::uint8_t flags; // AliasFlags
    std::uint8_t reserved;
};

inline constexpr double kPopulationSteps = 8;
inline constexpr std::uint32_t kPlaceBits = 24;

static_assert(sizeof(Header) == 24 + 16 * kSectionCount);
static_assert(sizeof(PlaceRecord) == 28);
static_assert(sizeof(RegionRecord) == 20);
static_assert(sizeof(CountryRecord) == 16);
static_assert(sizeof(KeyRecord) == 12);
static_assert(sizeof(AliasTable) == 8);
static_assert(sizeof(AliasRecord) == 8);

} // namespace Places::Index
