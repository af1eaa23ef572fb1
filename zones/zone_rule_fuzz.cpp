// libFuzzer target: any text as a zone id or POSIX TZ rule. Every text gets
// an answer (a zone or a fault) at once, and a rule's times stay within
// 25 h of UT in any year the window takes.
#include "zones.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    if (const std::shared_ptr<const Zones::Zone> zone = Zones::ZoneOfRule(text))
        for (const int year : { -32768, 0, 1, 2, 1970, 2024, 32767 })
            for (const int month : { 1, 3, 7, 10, 12 })
                if (const std::optional<Zones::ZoneTime> time
                    = Zones::TimeOn(*zone, { year, month, 28 });
                    !time || time->offsetSeconds < -25 * 3600 || time->offsetSeconds > 25 * 3600)
                    __builtin_trap();
    // Names are looked up under the zone folder (never above it: no ".."),
    // so folders and missing files are met too; short ones only, since each
    // distinct id is kept for the run.
    if (size <= 24 && text.find('/') != 0) {
        const Zones::LoadedZone loaded = Zones::LoadZone(text);
        if ((loaded.zone == nullptr) != (loaded.fault != Zones::ZoneFault::None))
            __builtin_trap();
    }
    return 0;
}
