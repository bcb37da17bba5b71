#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <string>

namespace Platform
{
class Localization;
}

namespace Platform::UI
{

/// Gives the Text on the same object the translation of a key, through the runtime's Localization
/// service: when enabled, when the key changes, when asked (`Translate`) and whenever the service applies
/// a language change while this is enabled. With no key it leaves the text alone; with no service the
/// key itself is shown, as for a key the tables lack.
class LocalizedText final : public Component
{
public:
    const std::string& GetKey() const { return m_key; }
    /// Translates at once when enabled.
    void SetKey(std::string key);

    /// Translates the key again (the game's language-changed signal asks for this).
    void Translate();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();

    std::string m_key;
    // The service belongs to the app and may go before the scene does; a weak reference notices.
    WeakRef<Localization> m_subscribed;
};

}  // namespace Platform::UI
