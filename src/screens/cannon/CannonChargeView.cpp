/*
 * Shows the ability charge as a fill, a percent text and an endlessly pulsing glow, all driven
 * from outside through the public methods. Camera moves arrive as signals and, like opening, lead
 * to PlaceInWorld, which pins the height. SetProgress and Reset share SetPercentText, while
 * ShowCharged starts a looping tween that HideCharged has to stop. The template's images and text
 * may each be missing, and the calls then skip that part.
 */
#include "src/screens/cannon/CannonChargeView.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/os/TextFormat.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <cmath>

namespace Game::Cannon
{

void CannonChargeView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(signalHub); }

void CannonChargeView::OnCreated()
{
    // Without a hub there is no subscription, and the bar takes its height only on opening.
    if (signalHub != nullptr)
        listeners.Listen<Signals::CameraMoveSignal>(*signalHub, [this](Platform::Vector3) { PlaceInWorld(); });
}

// The camera may have settled before the bar opens, so it takes its place then too, not only on a glide.
void CannonChargeView::OnOpening() { PlaceInWorld(); }

// The camera listener captures this, so it must go before the screen does.
void CannonChargeView::OnDestroyed() { listeners.Release(); }

void CannonChargeView::PlaceInWorld()
{
    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 position = transform.GetPosition();
    // Only y is forced; x and z keep whatever the transform already has.
    transform.SetPosition({position.x, WorldHeight, position.z});
}

void CannonChargeView::SetPercentText(int percent)
{
    Platform::TextFormat::FormatInto(percentText, "{0} ", {percent});
    if (chargePercentText != nullptr)
        chargePercentText->SetText(percentText);
}

void CannonChargeView::Reset()
{
    if (healthBarFillImage != nullptr)
        healthBarFillImage->SetFillAmount(0.0f);
    SetPercentText(0);
}

void CannonChargeView::Show()
{
    if (Platform::UI::AlphaGroup* group = canvasGroup.Get())
        group->SetAlpha(1.0f);
}

void CannonChargeView::Hide()
{
    if (Platform::UI::AlphaGroup* group = canvasGroup.Get())
        group->SetAlpha(0.0f);
}

void CannonChargeView::SetProgress(float chargePercent)
{
    // NaN or infinity counts as empty, so neither reaches the integer conversion or the fill.
    const float share = std::isfinite(chargePercent) ? chargePercent : 0.0f;
    // Truncated, not rounded: 0.456 gives "45 ".
    SetPercentText(Platform::Mathf::TruncToInt32(share * 100.0f));
    if (healthBarFillImage == nullptr)
        return;
    healthBarFillImage->SetFillAmount(share);
    // Only the colour blend is clamped here. At 0.5 the green channel is halfway from 0.92 to 0,
    // about 0.46.
    healthBarFillImage->SetColor(Platform::Color::Lerp(EmptyColor, FullColor, Platform::Mathf::Clamp01(share)));
}

void CannonChargeView::ShowCharged()
{
    if (chargedImage == nullptr)
        return;
    chargedImage->GetSceneObject().SetActive(true);
    // With the defaults the alpha swings between its starting value and 0.45, 0.55 seconds each
    // way, until the tween is killed.
    Platform::UI::UiTweens::Fade(*chargedImage, chargeFadePower, chargeFadeDuration).SetLoops(-1, Platform::LoopType::Yoyo);
}

void CannonChargeView::HideCharged()
{
    if (chargedImage != nullptr)
    {
        chargedImage->GetSceneObject().SetActive(false);
        // Killed before the alpha is restored, since a live fade would write over the 1 and the
        // next glow would start dimmed.
        if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
            tweens->KillTarget(chargedImage);
        chargedImage->SetAlpha(1.0f);
    }
    GetTransform().SetLocalScale(Platform::Vector3::One());
}

}  // namespace Game::Cannon
