// Little-endian fields and varints of the place index (place_index.h), byte
// by byte, so that the file is the same on every computer and is read the
// same on every computer. Shared by the builder and the reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Places::Index {

// Appends the low `bytes` bytes of `value`, lowest first.
inline void PutLittle(std::string &out, std::uint64_t value, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

inline void PutVarint(std::string &out, std::uint32_t value)
{
    while (value >= 0x80) {
        out += char((value & 0x7F) | 0x80);
        value >>= 7;
    }
    out += char(value);
}

// The `bytes`-byte little-endian number at `at`; the caller has checked that
// at + bytes is within `data`.
inline std::uint64_t GetLittle(std::string_view data, std::size_t at, std::size_t bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(data[at + i])) << (8 * i);
    return value;
}
// Spelled out, so that the compiler makes each one load (with a byte swap
// on a big-endian computer).
inline std::uint16_t Get16(std::string_view data, std::size_t at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data.data() + at);
    return std::uint16_t(b[0] | b[1] << 8);
}
inline std::uint32_t Get32(std::string_view data, std::size_t at)
{
    const auto *b = reinterpret_cast<const unsigned char *>(data.data() + at);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16
            | std::uint32_t(b[3]) << 24;
}
inline std::uint64_t Get64(std::string_view data, std::size_t at)
{
    return GetLittle(data, at, 8);
}

// Reads fields in turn from a span, never past its end: a read beyond it
// gives 0 and marks the reader failed, so that a damaged file is found by
// checking `ok` once after a run of reads.
class ByteReader
{
public:
    explicit ByteReader(std::string_view span, std::size_t start = 0) : data(span), at(start) { }

    bool ok() const { return good; }
    std::size_t position() const { return at; }
    bool atEnd() const { return at >= data.size(); }

    std::uint32_t varint()
    {
        // Most are one byte: place deltas of big texts, counts, lengths.
        if (at < data.size() && !(data[at] & 0x80))
            return static_cast<unsigned char>(data[at++]);
        return longVarint();
    }
    std::string_view bytes(std::size_t count)
    {
        if (count > data.size() - at) {
            fail();
            return {};
        }
        const std::string_view out = data.substr(at, count);
        at += count;
        return out;
    }

private:
    std::uint32_t longVarint()
    {
        std::uint32_t value = 0;
        for (unsigned shift = 0; shift < 35; shift += 7) {
            if (at >= data.size())
                return fail();
            const unsigned char byte = static_cast<unsigned char>(data[at++]);
            if (shift == 28 && byte > 0x0F)
                return fail(); // more than 32 bits
            value |= std::uint32_t(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        return fail();
    }
    std::uint32_t fail()
    {
        good = false;
        at = data.size();
        return 0;
    }
    std::string_view data;
    std::size_t at;
    bool good = true;
};

} // namespace Places::Index
