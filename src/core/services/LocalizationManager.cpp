/*
 * Forwards text and language requests to the platform's localisation service, looked up anew on
 * each call, so none of them needs the service to exist.
 */
#include "src/core/services/LocalizationManager.h"

#include "platform/core/Runtime.h"
#include "platform/os/Localization.h"

namespace Game::Utils
{
namespace
{
Platform::Localization* Service() { return Platform::Runtime::Current().TryGetService<Platform::Localization>(); }
}  // namespace

std::string LocalizationManager::Translate(std::string_view key) const
{
    Platform::Localization* service = Service();
    return service != nullptr ? service->Translate(key) : std::string(key);
}

void LocalizationManager::SetLanguage(std::string_view code, bool applyNow)
{
    // Without a service the request is dropped, not remembered for later.
    if (Platform::Localization* service = Service())
        service->SetCurrentLanguage(code, applyNow);
}

std::string LocalizationManager::CurrentLanguage() const
{
    Platform::Localization* service = Service();
    // An empty result means there is no service to ask.
    return service != nullptr ? std::string(service->GetCurrentLanguage()) : std::string();
}

}  // namespace Game::Utils
