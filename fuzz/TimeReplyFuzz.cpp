// The network time replies: the daytime service's line and the web servers' Date header may be anything
// a peer sends. A date that parses must be a real one.

#include "fuzz/FuzzQuiet.h"

#include "src/core/time/TimeManager.h"

#include "platform/core/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrbBurst::Fuzz::QuietLogs();
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::optional<Platform::DateTime> date =
        data[0] % 2 == 0 ? Game::Utils::TimeManager::ParseDaytimeReply(text) : Platform::DateTime::ParseHttpDate(text);
    if (date && (date->Month() < 1 || date->Month() > 12 || date->Day() < 1 || date->Day() > 31 || date->Hour() > 23 ||
                 date->Minute() > 59 || date->Second() > 60))
        std::abort();
    return 0;
}
