#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

#include <string>
#include <vector>

namespace Platform::UI
{
class Button;
class Image;
}  // namespace Platform::UI

namespace Game::Cannon
{
class IMissileWinStreak;
}

namespace Kestrane::UIFramework
{
class UIFrame;
}

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace UI::Panels
{

/// The menu's win-streak missile button: its icon shows the streak, and a press explains the missiles.
class MissileButtonPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template: the icon's picture for each win streak, 0 to 3.
    Platform::WeakRef<Platform::UI::Button> Button;
    Platform::WeakRef<Platform::UI::Image> Icon;
    std::vector<std::string> StrikeSprites;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    void ShowStreak();
    void OnMissileUpdate();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    // Optional: the missile service belongs to the items above the play field; without it the streak reads 0.
    Game::Cannon::IMissileWinStreak* missileLauncherManager = nullptr;
};

}  // namespace UI::Panels
