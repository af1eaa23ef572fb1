// Zone files (TZif, RFC 8536, versions 1 to 4): read from the zone folder with
// bounded system calls, and their bytes checked before they are believed.
#include "zone_data.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Zones {

namespace {

constexpr int kMaxOffset = 26 * 3600; // a zone's offset and its summer shift
constexpr std::size_t kMaxFileSize = 256 * 1024; // the largest tzdata file is under 5 KiB
// Change times of a zone file beyond about 18 billion years either way are
// not a zone's; within, local times and their sums stay far from overflow.
constexpr std::int64_t kTimeLimit = std::int64_t(1) << 59;

// The shift of each time type: for a summer-time type, its offset less that
// of the standard time before its first change to it, or else after it; one
// hour where neither tells (as Python's zoneinfo infers it).
std::vector<int> SummerShifts(const std::vector<std::uint8_t> &types,
                              const std::vector<int> &offsets, const std::vector<bool> &summer)
{
    const std::size_t typeCount = offsets.size();
    std::vector<int> shifts(typeCount, 0);
    const auto summerTypes = std::size_t(std::count(summer.begin(), summer.end(), true));
    std::size_t found = 0;
    for (std::size_t i = 1; i < types.size() && found < summerTypes; ++i) {
        const int type = types[i];
        if (!summer[type] || shifts[type] != 0)
            continue;
        int shift = 0;
        if (!summer[types[i - 1]])
            shift = offsets[type] - offsets[types[i - 1]];
        if (shift == 0 && std::size_t(type) + 1 < typeCount && i + 1 < types.size()) {
            if (summer[types[i + 1]])
                continue; // perhaps a later change to this type tells
            shift = offsets[type] - offsets[types[i + 1]];
        }
        if (shift != 0) {
            ++found;
            shifts[type] = shift;
        }
    }
    for (std::size_t type = 0; type < typeCount; ++type)
        if (shifts[type] == 0 && summer[type])
            shifts[type] = 3600;
    return shifts;
}

std::uint32_t Unsigned32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::int64_t Signed(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    if (size == 4)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int64_t>(value);
}

// A TZif header: the version and six counts, read unsigned.
struct Header
{
    char version; // '\0', '2', '3' or '4'
    std::uint64_t isUt, isStd, leaps, times, types, chars;

    // The bytes of the data block after this header, with times of `size`
    // bytes; below 2^38 whatever the counts.
    std::uint64_t BlockSize(std::uint64_t size) const
    {
        return times * (size + 1) + types * 6 + chars + leaps * (size + 4) + isStd + isUt;
    }
};

std::optional<Header> ReadHeader(std::string_view bytes, std::size_t at)
{
    constexpr std::size_t kHeader = 44;
    if (at > bytes.size() || bytes.size() - at < kHeader || bytes.substr(at, 4) != "TZif")
        return std::nullopt;
    Header header { bytes[at + 4], 0, 0, 0, 0, 0, 0 };
    if (header.version != '\0' && (header.version < '2' || header.version > '4'))
        return std::nullopt;
    std::uint64_t *const counts[] = { &header.isUt,  &header.isStd, &header.leaps,
                                      &header.times, &header.types, &header.chars };
    for (std::size_t i = 0; i < 6; ++i)
        *counts[i] = Unsigned32(bytes, at + 20 + 4 * i);
    if (header.types == 0 || header.types > 256 || (header.isUt != 0 && header.isUt != header.types)
        || (header.isStd != 0 && header.isStd != header.types))
        return std::nullopt;
    if (header.BlockSize(header.version == '\0' ? 4 : 8) > bytes.size() - at - kHeader)
        return std::nullopt; // checked again for the block actually read
    return header;
}
} // namespace

// The file's contents, at most kMaxFileSize bytes, through plain system
// calls that report every failure by their result: a folder is found before
// anything is read, and a FIFO, a socket or a device is not read at all
// (opened without blocking, so that a FIFO without a writer does not hold
// the window). A read error (EIO), or a file that shrinks while it is read,
// is Unreadable; one that grows past the bound is TooLarge; what a file
// that grew within the bound holds is left to the reader of its bytes.
ZoneFault ReadFile(const std::string &path, std::string &bytes)
{
    bytes.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? ZoneFault::Missing : ZoneFault::Unreadable;
    struct Closer
    {
        int fd;
        ~Closer() { close(fd); }
    } closer { fd };
    struct stat status
    {
    };
    if (fstat(fd, &status) != 0)
        return ZoneFault::Unreadable;
    if (S_ISDIR(status.st_mode))
        return ZoneFault::Folder;
    if (!S_ISREG(status.st_mode))
        return ZoneFault::Malformed;
    if (status.st_size < 0 || std::uint64_t(status.st_size) > kMaxFileSize)
        return ZoneFault::TooLarge;
    // One byte past the bound tells a file that grew beyond it. A /proc
    // file says 0 bytes and holds more: it is read to its end all the same.
    bytes.resize(kMaxFileSize + 1);
    std::size_t got = 0;
    int interrupted = 0; // a signal before any byte: tried again, a few times
    while (got < bytes.size()) {
        const ssize_t read = pread(fd, bytes.data() + got, bytes.size() - got, off_t(got));
        if (read > 0) {
            got += std::size_t(read);
        } else if (read == 0) {
            break;
        } else if (errno != EINTR || ++interrupted > 100) {
            bytes.clear();
            return ZoneFault::Unreadable;
        }
    }
    bytes.resize(got);
    if (got > kMaxFileSize)
        return ZoneFault::TooLarge; // it grew while being read
    // Fewer bytes than the file held at its open: it shrank meanwhile.
    return got < std::uint64_t(status.st_size) ? ZoneFault::Unreadable : ZoneFault::None;
}

std::shared_ptr<const Zone> ZoneOfFile(std::string_view bytes)
{
    const std::optional<Header> first = ReadHeader(bytes, 0);
    if (!first)
        return nullptr;
    std::optional<Header> header = first;
    std::size_t data = 44;
    std::size_t timeSize = 4;
    if (first->version != '\0') {
        // Version 2 on: the 64-bit data after the 32-bit block.
        if (first->BlockSize(4) > bytes.size() - data)
            return nullptr;
        header = ReadHeader(bytes, data + std::size_t(first->BlockSize(4)));
        if (!header || header->version < '2')
            return nullptr;
        data += std::size_t(first->BlockSize(4)) + 44;
        timeSize = 8;
    }
    const std::uint64_t block = header->BlockSize(timeSize);
    if (data > bytes.size() || block > bytes.size() - data)
        return nullptr;
    const auto changeCount = std::size_t(header->times);
    const auto typeCount = std::size_t(header->types);

    auto zone = std::make_shared<Zone>();
    const std::size_t typeIndices = data + changeCount * timeSize;
    const std::size_t typeRecords = typeIndices + changeCount;
    for (std::size_t i = 0; i < changeCount; ++i) {
        const std::int64_t time = Signed(bytes, data + i * timeSize, timeSize);
        const auto type = static_cast<unsigned char>(bytes[typeIndices + i]);
        if (time < -kTimeLimit || time > kTimeLimit || type >= typeCount
            || (i > 0 && time <= zone->times.back()))
            return nullptr;
        zone->times.push_back(time);
        zone->types.push_back(type);
    }
    std::vector<bool> summer;
    for (std::size_t i = 0; i < typeCount; ++i) {
        const std::int64_t offset = Signed(bytes, typeRecords + 6 * i, 4);
        const auto isSummer = static_cast<unsigned char>(bytes[typeRecords + 6 * i + 4]);
        if (offset < -kMaxOffset || offset > kMaxOffset || isSummer > 1)
            return nullptr;
        zone->offsets.push_back(int(offset));
        summer.push_back(isSummer != 0);
    }
    zone->shifts = SummerShifts(zone->types, zone->offsets, summer);
    const auto standard = std::find(summer.begin(), summer.end(), false);
    zone->before = standard != summer.end() ? int(standard - summer.begin())
            : changeCount != 0              ? zone->types.front()
                                            : 0;
    if (timeSize == 8) {
        // "\n", a TZ rule for the times after the last change ("" for none), "\n".
        const std::size_t footer = data + std::size_t(block);
        if (footer >= bytes.size() || bytes[footer] != '\n')
            return nullptr;
        const std::size_t close = bytes.find('\n', footer + 1);
        if (close == std::string_view::npos)
            return nullptr;
        const std::string_view text = bytes.substr(footer + 1, close - footer - 1);
        if (!text.empty()) {
            zone->rule = ParseRule(text, header->version >= '3' ? 167 : 24);
            if (!zone->rule)
                return nullptr;
        }
    }
    return zone;
}

} // namespace Zones
