#pragma once

#include "src/screens/hud/panels/StartPrompt.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class LocalizedText;
class Text;
}  // namespace Platform::UI

namespace UI::Panels
{

/// The menu's start prompt: a translated "swipe to start" in the theme's prompt colour.
class SwipeToStartPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> labelText;
    Platform::WeakRef<Platform::UI::LocalizedText> translator;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    // Optional: the theme service belongs to the meta features; without it the prompt keeps its colour.
    Game::ICurrentTheme* themeManager = nullptr;
    StartPrompt prompt;  // last, so its listeners go first
};

}  // namespace UI::Panels
