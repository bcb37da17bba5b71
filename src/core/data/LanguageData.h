#pragma once

#include "src/core/data/IPlayerData.h"

#include <string>

namespace Game::Data
{

/// The chosen language code ("EN", "DE", "zh-Hans"...).
class LanguageData final : public IPlayerData
{
public:
    /// The localisation service's language before any is chosen; a new record starts from it.
    static constexpr const char* DefaultLanguage = "EN";

    std::string Language = DefaultLanguage;
    bool IsLanguageSetAutomatically = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Language", self.Language);
        visit("IsLanguageSetAutomatically", self.IsLanguageSetAutomatically);
    }
};

}  // namespace Game::Data
