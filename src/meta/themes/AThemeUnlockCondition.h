#pragma once

#include "src/meta/themes/IThemeUnlockCondition.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace Game::Utils
{
class ITextTranslator;
}

namespace Game
{

/// What the eight quests share: the at-least rule and the texts. The localisation service is optional (a
/// scene may run without it); without one a key stands for its own text.
class AThemeUnlockCondition : public Platform::Object,
                              public IThemeUnlockCondition,
                              public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    bool Evaluate(int targetValue) const final { return GetCurrentValue() >= targetValue; }

protected:
    /// The translation of `key` with every "{0}" replaced by the target.
    std::string TranslateWithTarget(std::string_view key, int targetValue) const;
    /// Plain digits, whatever the culture: quest texts show the number as the content gives it.
    static std::string Digits(int value);

private:
    Utils::ITextTranslator* localization = nullptr;  // injected when bound, see above; outlives the quest
};

}  // namespace Game
