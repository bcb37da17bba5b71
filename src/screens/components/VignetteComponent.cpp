/*
 * Flashes an edge image: Show activates its object, sets the colour and starts a repeating fade
 * whose completion deactivates the object again. The presets only pick a colour and a loop count.
 * Show and Hide both kill the image's tweens first, so an older pulse cannot hide a newer one.
 */
#include "src/screens/components/VignetteComponent.h"

#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace UI::Components
{
namespace
{
// Works by target, so tweens started on the image elsewhere end too.
void KillImageTweens(Platform::UI::Image& image)
{
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(&image);
}
}  // namespace

void VignetteComponent::Show(Platform::Color colour, int loopAmount)
{
    Platform::UI::Image* image = Image.Get();
    if (image == nullptr)
        return;
    KillImageTweens(*image);
    image->GetSceneObject().SetActive(true);
    // Set before the fade, which is relative: a preset alpha of 0.2 rises to 0.5.
    image->SetColor(colour);
    Platform::WeakRef<Platform::UI::Image> target(image);
    m_pulse = Platform::UI::UiTweens::Fade(*image, PulseAlpha, PulseSeconds)
                  .SetRelative()
                  .SetLoops(loopAmount, Platform::LoopType::Yoyo)
                  .OnComplete([target] {
                      // The weak reference makes this a no-op once the image is gone.
                      if (Platform::UI::Image* shown = target.Get())
                          shown->GetSceneObject().SetActive(false);
                  });
}

void VignetteComponent::ShowBossVignette() { Show(BossColor, BossLoops); }

void VignetteComponent::ShowFinalBallVignette() { Show(BossColor, FinalBallLoops); }

void VignetteComponent::ShowFreezeVignette() { Show(FreezeColor, FreezeLoops); }

void VignetteComponent::Hide()
{
    Platform::UI::Image* image = Image.Get();
    if (image == nullptr)
        return;
    KillImageTweens(*image);
    image->GetSceneObject().SetActive(false);
}

void VignetteComponent::OnDestroy() { m_pulse.Kill(); }

}  // namespace UI::Components
