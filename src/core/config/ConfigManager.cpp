#include "src/core/config/ConfigManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/Json.h"
#include "platform/storage/JsonRecord.h"

#include <optional>
#include <string>

namespace Game::Config
{

void ConfigManager::Init()
{
    const std::string path(AssetPath);
    const std::optional<std::string> text = Platform::Runtime::Current().GetResources().LoadText(path);
    if (!text.has_value())
    {
        Platform::Log::Error("[ConfigManager] The asset \"" + path + "\" is missing; the built-in tuning values are used");
        return;
    }
    const Platform::JsonResult<Platform::JsonValue> parsed = Platform::Json::Parse(*text);
    std::string error = parsed.IsError() ? parsed.Error : std::string("it holds no values");
    // Read over the current values, all or nothing: the same object stays shared with every reader, and the
    // run-time references (never in the file) survive.
    if (parsed.HasValue() && Platform::JsonRecord::Read(parsed.Value, configs, error))
        return;
    Platform::Log::Error("[ConfigManager] The asset \"" + path + "\" could not be read (" + error +
                         "); the built-in tuning values are used");
}

}  // namespace Game::Config
