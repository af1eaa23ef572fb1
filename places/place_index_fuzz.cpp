// Feeds arbitrary bytes to the place index's reader as the index file: a
// mutated header, counts, offsets, block tables, varints and strings (seeded
// with a small index the builder makes from a few places). Fails on a
// crash, a hang (libFuzzer's -timeout), a read outside a buffer (ASan), or
// a result that breaks its contract: an error with no places, or places
// with their fields.
#include "search.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // One file in memory, rewritten for each input: no disk.
    static const int fd = memfd_create("place_index_fuzz", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0
        || (size && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    const std::shared_ptr<const Places::Catalogue> catalogue = Places::Catalogue::Open(path);
    if (catalogue->error()) {
        if (catalogue->size() != 0 || catalogue->error()->where != path)
            std::abort();
        return 0;
    }
    for (const char *typed :
         { "l", "lo", "london", "new york, us", "cambridge, uk", "londno", "munchen", "xian",
           "portland or", "paris, f", "sta cruz, ca", "york, england, united kingdom" }) {
        const Places::SearchResult found = catalogue->Search(typed, 5);
        if (found.matches.size() > 5 || found.total < found.matches.size()
            || (found.error && (!found.matches.empty() || found.total != 0)))
            std::abort();
        for (const Places::Match &match : found.matches)
            if (match.formFolded.empty())
                std::abort();
    }
    return 0;
}
