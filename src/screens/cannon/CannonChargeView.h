#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Math.h"

#include <string>

namespace Platform::UI
{
class Image;
class Text;
}  // namespace Platform::UI

namespace Game::Cannon
{

/// The ability charge bar under the cannon: a screen of the frame that the ability charge opens, fills as
/// the finger is held and makes glow while the charge is full. It stays at the same height in the world
/// while the camera glides.
class CannonChargeView final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float WorldHeight = -0.7f;  // the bar's world y, in the ground under the cannon
    static constexpr Platform::Color EmptyColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr Platform::Color FullColor{1.0f, 0.0f, 0.0f, 1.0f};

    // Set on the template.
    Platform::UI::Image* healthBarFillImage = nullptr;  // the charge fill, a filled image
    Platform::UI::Image* chargedImage = nullptr;        // the glow while fully charged
    Platform::UI::Text* chargePercentText = nullptr;
    float chargeFadePower = 0.45f;
    float chargeFadeDuration = 0.55f;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Empty: fill 0, text "0 ".
    void Reset();
    void Show();
    void Hide();
    /// `chargePercent` is a fraction, 0..1: the text shows its whole percent and a space, the fill turns
    /// from yellow to red as it grows.
    void SetProgress(float chargePercent);
    void ShowCharged();
    void HideCharged();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnDestroyed() override;

private:
    void PlaceInWorld();
    void SetPercentText(int percent);

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; outlives every screen
    std::string percentText;  // reused, so filling the bar allocates nothing once warm
    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Cannon
