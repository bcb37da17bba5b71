#pragma once

#include "src/screens/components/AbstractPopup.h"

#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>
#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Cannon
{
class IMissileWinStreak;
}

namespace UI::Popups
{

/// Explains the missile win streak: one lit icon per armed launcher, the bars between lit icons lit too,
/// kept up to date while the streak changes under the popup.
class MissilePopup final : public UI::Components::AbstractPopup
{
public:
    // Set on the template: icon i and bar i (between icons i and i + 1), and their pictures by name.
    Platform::WeakRef<Platform::UI::Button> OkButton;
    std::vector<Platform::WeakRef<Platform::UI::Image>> Bars;
    std::string ActiveBarSprite;
    std::string DeactiveBarSprite;
    std::vector<Platform::WeakRef<Platform::UI::Image>> Icons;
    std::vector<std::string> ActiveSprites;
    std::vector<std::string> DeactiveSprites;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    using AbstractPopup::Close;
    /// The OK handler: plays "Button" and closes.
    void Close() override;

protected:
    void OnOpening() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void BindButtons(bool bind);
    void Refresh();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; outlives every screen
    // Optional: the missile launchers live above the screens. Without them the streak reads 0.
    Game::Cannon::IMissileWinStreak* missileLauncherManager = nullptr;
};

}  // namespace UI::Popups
