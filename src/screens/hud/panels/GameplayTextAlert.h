#pragma once

#include "src/screens/hud/panels/GameplayTextAlertPanelProperties.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

namespace Platform::UI
{
class Text;
}

namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Panels
{

/// A short translated word over the play field ("Final ball!") that closes itself after its delay.
class GameplayTextAlert final : public Kestrane::UIFramework::UIScreen<GameplayTextAlertPanelProperties>,
                                public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template; both show the same text (the second is its shadow).
    Platform::WeakRef<Platform::UI::Text> text;
    Platform::WeakRef<Platform::UI::Text> secondText;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnOpening() override;
    void OnClosing() override;

private:
    Game::Utils::ITextTranslator* localization = nullptr;
    Platform::Tween closeCall;
};

}  // namespace UI::Panels
