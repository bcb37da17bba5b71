#pragma once

#include "src/core/services/ITextTranslator.h"

#include "platform/core/Component.h"

#include <string>
#include <string_view>

namespace Game::Utils
{

/// The game's localisation instance: the texts of the current language, through the platform's
/// localisation service (tables in content/localization).
class LocalizationManager final : public Platform::Component, public ITextTranslator
{
public:
    std::string Translate(std::string_view key) const override;
    /// `applyNow` re-translates every text on screen at once; otherwise when the change is applied.
    void SetLanguage(std::string_view code, bool applyNow);
    std::string CurrentLanguage() const;
};

}  // namespace Game::Utils
