#pragma once

#include "src/meta/themes/IThemeUnlockCondition.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <string>
#include <string_view>

namespace Kestrane::InjectionFramework
{
class DiContainer;
}

namespace Game::Utils
{
class ITextTranslator;
}

namespace Game
{

/// What the eight quests share: the at-least rule and the texts. The localisation service lives above the
/// game core and is looked up among the container's objects; without one a key stands for its own text.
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
    Kestrane::InjectionFramework::DiContainer* container = nullptr;  // injected; outlives the quest
    Utils::ITextTranslator* localization = nullptr;                  // may be null, see above
};

}  // namespace Game
