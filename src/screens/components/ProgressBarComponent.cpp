/*
 * Shows a progress value as an image's fill, with optional colour and scale changes. The fill
 * amount is the only stored progress: SetProgress writes it and Progress reads it back. An
 * animation runs through the same pair, so colour and scale follow each of its steps.
 */
#include "src/screens/components/ProgressBarComponent.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components
{
namespace
{
Platform::Vector3 Mix(const Platform::Vector3& from, const Platform::Vector3& to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}
}  // namespace

void ProgressBarComponent::Awake() { m_rect = Platform::UI::RectTransform::Of(GetSceneObject()); }

// The tween's callbacks capture this component, so it must not outlive it.
void ProgressBarComponent::OnDestroy() { StopAnimatedProgress(); }

float ProgressBarComponent::Progress() const
{
    const Platform::UI::Image* image = fillImage.Get();
    return image != nullptr ? image->GetFillAmount() : 0.0f;
}

void ProgressBarComponent::SetProgress(float progress)
{
    if (Platform::UI::Image* image = fillImage.Get())
        image->SetFillAmount(progress);
    Recolor(progress);
    Rescale(progress);
}

void ProgressBarComponent::SetAnimatedProgress(float progress, float duration)
{
    // The old tween goes first; otherwise two would write the fill at once. The new one starts
    // from the fill reached so far.
    StopAnimatedProgress();
    animatedProgressTween = Platform::Tween::To(
                                this, [this] { return Progress(); }, [this](float value) { SetProgress(value); }, progress,
                                duration)
                                .SetEase(Platform::Ease::InQuad);
}

void ProgressBarComponent::StopAnimatedProgress()
{
    animatedProgressTween.Kill();
    animatedProgressTween = {};
}

Platform::Color ProgressBarComponent::LerpColor(const ColorLerpSettings& settings, float progress)
{
    // With SemiValue 0.5, progress 0.25 is halfway from empty to semi, and 0.75 halfway from semi
    // to full. The checks against 0 and 1 keep a middle point at either end from dividing by zero.
    const float semi = settings.SemiValue;
    if (progress < semi)
    {
        const float t = semi == 0.0f ? 0.0f : Platform::Mathf::Clamp01(progress / semi);
        return Platform::Color::Lerp(settings.EmptyColor, settings.SemiColor, t);
    }
    const float t = semi == 1.0f ? 0.0f : Platform::Mathf::Clamp01((progress - semi) / (1.0f - semi));
    return Platform::Color::Lerp(settings.SemiColor, settings.FullColor, t);
}

void ProgressBarComponent::Recolor(float progress)
{
    if (!colorLerp.Enabled)
        return;
    if (Platform::UI::Image* image = fillImage.Get())
        image->SetColor(LerpColor(colorLerp, progress));
}

void ProgressBarComponent::Rescale(float progress)
{
    if (!scaleLerp.Enabled)
        return;
    // Mix itself does not clamp, so progress is limited here to keep the scale between its two
    // ends.
    if (Platform::UI::RectTransform* pivot = scaleLerp.Pivot.Get())
        pivot->GetTransform().SetLocalScale(
            Mix(scaleLerp.EmptyScale, scaleLerp.FullScale, Platform::Mathf::Clamp01(progress)));
}

}  // namespace UI::Components
