/*
 * Keeps a Text showing the translation of a key. Enabling subscribes to the Localization service
 * and translates, the listener translates again, and disabling removes the listener. Each
 * translation looks the service up afresh, while m_subscribed remembers the one that holds the
 * listener.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/os/Localization.h"
#include "platform/ui/Text.h"

#include <utility>

namespace Platform::UI
{
namespace
{

Localization* Service()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->TryGetService<Localization>() : nullptr;
}

}  // namespace

void LocalizedText::SetKey(std::string key)
{
    m_key = std::move(key);
    // A key set while disabled is only stored; OnEnable translates it later.
    if (IsActiveAndEnabled())
        Translate();
}

void LocalizedText::Translate()
{
    if (m_key.empty())
        return;
    Text* text = GetSceneObject().GetComponent<Text>();
    if (text == nullptr)
    {
        Log::Warning("[Localization] '" + GetSceneObject().GetName() + "' has no text to show key \"" + m_key + "\" in");
        return;
    }
    const Localization* localization = Service();
    text->SetText(localization != nullptr ? localization->Translate(m_key) : m_key);
}

void LocalizedText::OnEnable()
{
    Subscribe();
    Translate();
}

void LocalizedText::OnDisable() { Unsubscribe(); }

void LocalizedText::Subscribe()
{
    // Dropping an earlier subscription first keeps a repeated call from leaving two listeners.
    Unsubscribe();
    if (Localization* localization = Service())
    {
        localization->AddListener(this, [this] { Translate(); });
        m_subscribed = localization;
    }
}

void LocalizedText::Unsubscribe()
{
    // The listener captures this, so it must not outlive the enabled state.
    if (Localization* localization = m_subscribed.Get())
        localization->RemoveAllListeners(this);
    m_subscribed.Reset();
}

}  // namespace Platform::UI
