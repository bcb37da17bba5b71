/*
 * Turns the time server asset into settings, or falls back to the built-in ones. Every check that
 * fails returns a freshly defaulted object, so a rejected asset passes on none of its values, not
 * even the valid ones.
 */
#include "src/core/time/NetworkTimeSettings.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <optional>

namespace Game::Utils
{

NetworkTimeSettings NetworkTimeSettings::Load()
{
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    // Without a current runtime there is no resource store to ask, so this case ends like a
    // missing asset.
    const std::optional<std::string> text =
        runtime != nullptr ? runtime->GetResources().LoadText(std::string(AssetPath)) : std::nullopt;
    if (!text.has_value())
        return {};

    Platform::JsonResult<NetworkTimeSettings> loaded = Platform::JsonRecord::FromText<NetworkTimeSettings>(*text);
    if (loaded.IsError())
    {
        Platform::Log::Error("[TimeManager] The asset \"" + std::string(AssetPath) + "\" could not be read (" + loaded.Error +
                             "); the built-in time servers are used");
        return {};
    }
    if (!loaded.HasValue())
        return {};
    // One blank entry rejects the whole list, since the loop would reach it on its turn.
    const auto isBlank = [](const std::string& endpoint) { return endpoint.empty(); };
    // The endpoints are asked in turn by index: an empty list has no next one to ask.
    if (loaded.Value.NistServer.empty() || loaded.Value.NistPort == 0 || loaded.Value.TimeServers.empty() ||
        std::any_of(loaded.Value.TimeServers.begin(), loaded.Value.TimeServers.end(), isBlank))
    {
        Platform::Log::Error("[TimeManager] The asset \"" + std::string(AssetPath) +
                             "\" names no daytime host or port, or an empty web endpoint; the built-in time servers are used");
        return {};
    }
    return std::move(loaded.Value);
}

}  // namespace Game::Utils
