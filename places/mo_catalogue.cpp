/*
 * Reads a compiled gettext catalogue held in memory into a map from original to translation. The
 * magic number settles the byte order, the header gives the count and the two tables, and each
 * table entry gives a string's length and offset. Numbers are read through Word, which checks the
 * bounds, and a failure returns nullopt with the reason in why, never a partial map.
 */
#include "mo_catalogue.h"

#include <cstdint>

namespace Places {

namespace {

constexpr std::uint32_t kMoMagic = 0x950412deu;

// A 32-bit number of the file in its byte order; false beyond its end.
bool Word(std::string_view mo, std::uint64_t at, bool bigEndian, std::uint32_t &value)
{
    if (at + 4 > mo.size())
        return false;
    value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the unsigned char a byte above 0x7f could be sign-extended and overwrite the
        // other bytes.
        const std::uint32_t byte = static_cast<unsigned char>(mo[std::size_t(at) + i]);
        value |= byte << (bigEndian ? 8 * (3 - i) : 8 * i);
    }
    return true;
}

} // namespace

std::optional<std::unordered_map<std::string, std::string>> ReadMoCatalogue(std::string_view mo,
                                                                            std::string &why)
{
    std::uint32_t magic = 0;
    // Read as little-endian, so a big-endian file shows the magic number with its bytes reversed.
    if (!Word(mo, 0, false, magic) || (magic != kMoMagic && magic != 0xde120495u)) {
        why = "not a .mo file";
        return std::nullopt;
    }
    const bool bigEndian = magic != kMoMagic;
    std::uint32_t count = 0, originals = 0, translations = 0;
    if (!Word(mo, 8, bigEndian, count) || !Word(mo, 12, bigEndian, originals)
        || !Word(mo, 16, bigEndian, translations)) {
        why = "truncated header";
        return std::nullopt;
    }
    const auto text = [&](std::uint32_t table, std::uint32_t i, std::string &out) {
        // Entries are 8 bytes each; 64-bit arithmetic keeps a huge table offset or index from
        // wrapping back into the file.
        const std::uint64_t entry = std::uint64_t(table) + 8ull * i;
        std::uint32_t length = 0, offset = 0;
        if (!Word(mo, entry, bigEndian, length) || !Word(mo, entry + 4, bigEndian, offset)
            || std::uint64_t(offset) + length > mo.size())
            return false;
        // Copied by length, so the NULs that separate plural forms are kept.
        out.assign(mo.substr(offset, length));
        return true;
    };
    std::unordered_map<std::string, std::string> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string original, translation;
        if (!text(originals, i, original) || !text(translations, i, translation)) {
            why = "a string outside the file";
            return std::nullopt;
        }
        // emplace keeps the first translation of a repeated original.
        out.emplace(std::move(original), std::move(translation));
    }
    return out;
}

} // namespace Places
