#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

#include <unordered_map>

namespace Game::Config
{
namespace
{

// Main thread only, like every reader of remote configuration. Never cleared in a run: every caller must
// keep seeing the instance it was handed first.
std::unordered_map<std::type_index, std::unique_ptr<RemoteConfigs>>& Cache()
{
    static std::unordered_map<std::type_index, std::unique_ptr<RemoteConfigs>> cache;
    return cache;
}

}  // namespace

RemoteConfigs::~RemoteConfigs() = default;

void RemoteConfigs::ResetCacheForTests() { Cache().clear(); }

RemoteConfigs* RemoteConfigs::FindCached(std::type_index type)
{
    const auto found = Cache().find(type);
    return found == Cache().end() ? nullptr : found->second.get();
}

void RemoteConfigs::AddToCache(std::type_index type, std::unique_ptr<RemoteConfigs> record)
{
    Cache()[type] = std::move(record);
}

std::string RemoteConfigs::FetchText(const std::string& className)
{
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    Platform::PublisherService* publisher = runtime != nullptr ? runtime->TryGetService<Platform::PublisherService>() : nullptr;
    if (publisher == nullptr)
        return {};
    return publisher->GetRemoteConfigText(className).value_or(std::string{});
}

bool RemoteConfigs::IsBlank(std::string_view text)
{
    for (const char c : text)
    {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
            return false;
    }
    return true;
}

Platform::JsonResult<Platform::JsonValue> RemoteConfigs::ParseText(std::string_view text)
{
    // Remote texts are hand-edited and often single-quoted; the caps keep a hostile text from costing much.
    return Platform::Json::ParseLenient(text);
}

void RemoteConfigs::LogReadError(const std::string& className, std::string_view error)
{
    Platform::Log::Error("[RemoteConfigs] The remote JSON text of " + className + " could not be read (" + std::string(error) +
                         "); the delivered record is used");
}

}  // namespace Game::Config
