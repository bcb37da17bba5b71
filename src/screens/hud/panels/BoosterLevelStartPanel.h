#pragma once

#include "src/screens/hud/panels/BoosterLevelStartPanelProperties.h"
#include "src/screens/hud/panels/StartPrompt.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

#include <vector>

namespace Platform::UI
{
class LocalizedText;
class Text;
}  // namespace Platform::UI

namespace UI::Panels
{

class BoosterDownButton;
class BoosterLevelStartButton;
class IBoosterStarter;

/// The booster offer before a level: one video button per configured booster, and a touch anywhere else
/// starts the level without one.
class BoosterLevelStartPanel final : public Kestrane::UIFramework::UIScreen<BoosterLevelStartPanelProperties>,
                                     public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template.
    Platform::WeakRef<BoosterDownButton> skipButton;
    std::vector<Platform::WeakRef<BoosterLevelStartButton>> boosterButtons;
    Platform::WeakRef<Platform::UI::Text> swipeToStartText;
    Platform::WeakRef<Platform::UI::LocalizedText> translator;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Starts the level (the properties' OnClosed) and closes the offer. Only the first call of an
    /// opening counts: a booster video that ends after the player has already started must not start the
    /// level a second time.
    void Skip();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;
    void OnDestroyed() override;

private:
    void ArrangeBoosterButtons();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    // Optional: without the theme service the prompt keeps its colour; without the booster service no
    // booster is offered.
    Game::ICurrentTheme* themeManager = nullptr;
    IBoosterStarter* boostersManager = nullptr;
    bool isOffered = false;  // from each opening until its first Skip
    StartPrompt prompt;  // last, so its listeners go first
};

}  // namespace UI::Panels
