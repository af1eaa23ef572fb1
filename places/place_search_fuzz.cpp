// Feeds arbitrary bytes to the place search and its folding: any text, any
// number of commas, invalid and truncated UTF-8. Fails on a crash, a hang
// (libFuzzer's -timeout), a read outside a buffer (ASan), or a result that
// breaks its contract.
#include "fold.h"
#include "search.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const std::shared_ptr<const Places::Catalogue> catalogue = [] {
        auto opened = Places::Catalogue::Open(SUNRISE_BUILT_PLACE_INDEX);
        if (opened->error())
            std::abort();
        return opened;
    }();
    // Exactly `size` bytes on the heap, so that ASan sees any read past them.
    const std::unique_ptr<char[]> copy(new char[size ? size : 1]);
    std::copy(data, data + size, copy.get());
    const std::string_view text(copy.get(), size);

    for (const Places::Umlauts umlauts : { Places::Umlauts::Plain, Places::Umlauts::German }) {
        const Places::Folded folded = Places::FoldName(text, umlauts);
        const std::string &f = folded.text;
        if (!f.empty() && (f.front() == ' ' || f.back() == ' ' || f.find("  ") != f.npos))
            std::abort();
        for (const std::uint32_t start : folded.joinedStarts)
            if (start == 0 || start >= f.size())
                std::abort();
    }
    const Places::SearchResult found = catalogue->Search(text, 20);
    if (found.matches.size() > 20 || found.total < found.matches.size())
        std::abort();
    for (const Places::Match &match : found.matches)
        if (match.formFolded.empty() || match.place.zoneId.empty())
            std::abort();
    return 0;
}
