// libFuzzer target: any bytes as a zone file. A file read or refused within
// its bytes, and every time asked of a zone read is within 26 h of UT.
#include "zones.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::shared_ptr<const Zones::Zone> zone = Zones::ZoneOfFile(bytes);
    if (!zone)
        return 0;
    (void)Zones::RecordsBegin(*zone);
    for (const int year : { -32768, 1, 1893, 1970, 2024, 2038, 32767 })
        for (const int month : { 1, 3, 7, 10, 12 })
            if (const std::optional<Zones::ZoneTime> time
                = Zones::TimeOn(*zone, { year, month, 28 }))
                if (time->offsetSeconds < -26 * 3600 || time->offsetSeconds > 26 * 3600)
                    __builtin_trap();
    return 0;
}
