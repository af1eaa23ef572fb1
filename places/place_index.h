// The place index file: written by place_index_builder at build time, read
// with bounded pread()s by the search. Every field is little-endian and
// written and read byte by byte (place_index_bytes.h), whatever this
// computer's byte order; no struct is copied to or from the file whole.
//
// Layout: the header, then the sections, each 8-byte aligned:
//   header    magic (8), version (u32), section count (u32), file size (u64),
//             then each section's offset and size (u64 + u64), from the
//             file's start, in bytes
//   places    kPlaceBytes a place, most populous first
//   regions   kRegionBytes a region
//   countries kCountryBytes a country
//   zones     u32 a zone: the offset of its id in strings
//   blocks    u32 count of blocks of keys; count + 1 u32: each block's
//             offset in keys, then the end of the last; then each block's
//             first text (varint length, bytes), for a binary search in
//             memory
//   keys      the key texts in their byte order, kKeysPerBlock a block,
//             front coded (below); a block's first text is its head in blocks
//   strings   names, codes and zone ids as shown, each ended by a NUL
//   aliases   the names and codes of countries and regions, for qualifiers
//             (AliasFlags, below)
//   first rows  the searches of one word with many keys, done at build time
//             (below)
//
// A key is one word start of one folded name form of one place ("new york"
// has the keys "new york" and "york"); its text runs from the word's start to
// the form's end. Equal texts are stored once, with the list of their keys:
//   varint shared   bytes in common with the previous text of the block
//   varint suffix   bytes that follow, then those bytes (shared and suffix
//                   absent for the block's first text, its head)
//   varint count    keys of this text, at least 1, then each key:
//     varint (place delta << 2 | kPrimary | kAtFormStart): the place's index
//                   minus the previous key's of this text (the first: minus
//                   0); keys of one text in the order of their places
//     varint form   only without kAtFormStart: the ordinal (over all texts,
//                   0 first) of the text of its whole form, so that the form
//                   is found again
// A varint is 7 bits a byte, low first, the high bit set on every byte but
// the last; at most 5 bytes (32 bits).
#pragma once

#include <cstddef>
#include <cstdint>

namespace Places::Index {

inline constexpr char kMagic[8] = { 'S', 'S', 'P', 'L', 'A', 'C', 'E', 'S' };
inline constexpr std::uint32_t kVersion = 4;

enum Section : std::uint32_t {
    kPlaces,
    kRegions,
    kCountries,
    kZones,
    kBlocks,
    kKeys,
    kStrings,
    kAliases,
    kFirstRows,
    kSectionCount
};

// The sections' names, for errors: the file's terms, not sentences.
inline constexpr const char *kSectionNames[kSectionCount]
        = { "places", "regions", "countries", "zones",     "blocks",
            "keys",   "strings", "aliases",   "first rows" };

inline constexpr std::size_t kHeaderBytes = 24 + 16 * kSectionCount;

// A place: geonameId u32; name u32 (low 31 bits: offset in strings, English
// where known, else GeoNames' name; bit 31: kTranslated); zone u16 (index in
// zones); region u16 (index in regions); latitude, longitude i32 (1e-5
// degrees, north and east positive); population u32.
inline constexpr std::size_t kPlaceBytes = 24;
inline constexpr std::uint32_t kTranslated = 1u << 31; // "geonames" gettext has the name
inline constexpr std::uint32_t kNameOffset = kTranslated - 1;

// A region: msgid ("US.ME", the gettext id of its name), code (folded admin1
// code, "me"; may be ""), english ("State of Maine"; "" where unknown), iso
// (folded ISO 3166-2 subdivision code, "nsw"; or ""), u32 offsets in
// strings each; country u16 (index in countries); 2 bytes of 0.
inline constexpr std::size_t kRegionBytes = 20;

// A country: code ("GB", also its gettext id), english ("United Kingdom"),
// alias (a folded code people also use, "uk"; or ""), u32 offsets in strings
// each; 4 bytes of 0.
inline constexpr std::size_t kCountryBytes = 16;

// Texts of a block of keys: a binary search reads one block's first text a
// step, a walk decodes whole blocks.
inline constexpr std::uint32_t kKeysPerBlock = 64;

enum KeyFlags : std::uint8_t {
    kAtFormStart = 1, // the key's word is the form's first
    kPrimary = 2 // the form is the place's English or GeoNames name
};

// The longest folded form kept, in bytes: longer ones are descriptions, not
// names. A key's text is at most this long.
inline constexpr std::size_t kLongestForm = 200;

// The names people give a country or region after a comma: its codes, and
// its names in every language the catalogues have, folded. Their texts, one
// for each word start of a name ("united kingdom" and "kingdom"), from the
// word to the name's end, in their byte order, front coded as the keys are,
// each with its aliases, in three streams (AliasStream) that zlib compresses
// apart (580 KB, not 1.5 MB: the names of 120 languages share little):
//   u32 count  texts
//   then for each stream: u32 its bytes, u32 its compressed bytes
//   then the compressed streams, in that order; a stream that zlib would
//   not make smaller is stored as it is, its two sizes equal
// For the n-th text, in each stream:
//   kAliasLengths  varint shared (bytes in common with the text before; 0
//                  for the first), varint suffix
//   kAliasBytes    the suffix's bytes
//   kAliasTargets  varint count of its aliases, at least 1, then each one's
//                  varint (target << kAliasFlagBits | AliasFlags), target an
//                  index in regions (kAliasOfRegion) or countries
// A text is 1 to kLongestAlias bytes, without a NUL, above the one before
// it; every stream ends with the last text.
enum AliasStream : std::uint32_t { kAliasLengths, kAliasBytes, kAliasTargets, kAliasStreams };
inline constexpr std::size_t kAliasHeaderBytes = 4 + 8 * kAliasStreams;
// The most bytes a stream may hold: the builder writes 1.5 MB in all.
inline constexpr std::uint32_t kLongestAliasStream = 16u << 20;

enum AliasFlags : std::uint8_t {
    kAliasOfRegion = 1, // the target is a region, else a country
    kAliasAtStart = 2, // the text's word is its name's first
    kAliasCode = 4 // a code, not a name: "gb", "usa", "uk", "me", "nsw"
};
inline constexpr std::uint32_t kAliasFlagBits = 3;
inline constexpr std::size_t kLongestAlias = 255;

// The searches whose walk would be long, done once by the builder: every
// text of one word (no blank, no comma) at a character's end that at least
// kWalkedKeys keys begin with ("s", "san", "mo"), so that a letter typed costs
// no walk over its keys. For each, what the search finds before the
// desktop's language has a say, enough for its first kFirstPlaces places in any
// language:
//   u32 count   texts, in their byte order
//   for each text:
//     varint length, then its bytes
//     varint total     the places it meets
//     varint rows      then each row, in the order of their places:
//       varint place delta   from the row before (the first: from 0)
//       varint (form << 5 | tier << 2 | kind)   as the walk leaves them
//     varint locals    then each one's place delta, in the same way: the
//                      kMostLocalNames most populous places met by another
//                      form than their shown one whose names gettext has,
//                      which the desktop's names may lift
// The rows are every place that can be among the first kFirstPlaces: the
// first ones as they stand, and the locals that their desktop name would lift
// there. A search for more places, or where a local's desktop name is the
// whole text, walks its keys.
inline constexpr std::size_t kWalkedKeys = 8192;
inline constexpr std::size_t kFirstPlaces = 20;
inline constexpr std::size_t kMostLocalNames = 256;
// Of a row's form word: its tier (0 to 7) and kind (MatchKind, 0 to 2).
inline constexpr std::uint32_t kRowTierShift = 2, kRowFormShift = 5;

// kPopulationSteps * log2(population + 1), rounded down, at most 255: the
// order of places without their population.
inline constexpr double kPopulationSteps = 8;

// Places at most: their index and its deltas fit in 30 bits (the varint's
// two flag bits).
inline constexpr std::uint32_t kMostPlaces = 1u << 24;

} // namespace Places::Index
