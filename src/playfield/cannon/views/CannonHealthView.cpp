/*
 * Drives a cannon's health bar: its fade in and out, the sliding fill with its number, the
 * floating damage numbers and the flash on a hit. Awake records the resting colours and Init the
 * full fill width, and later calls scale and reset against those, so both must run first, with the
 * bar undamaged. Progress changes and hits are independent paths, each replacing its own running
 * animation before starting another. The animations run on real time, so game time scaling doesn't
 * slow them.
 */
#include "src/playfield/cannon/views/CannonHealthView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/os/TextFormat.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace Game::Cannon
{

using Platform::Tween;
using Platform::TimeMode;

void CannonHealthView::Awake()
{
    if (canvasGroup != nullptr)
        canvasGroup->SetAlpha(0.0f);
    if (healthBarFill != nullptr)
        healthBarDefaultColor = healthBarFill->GetColor();
    if (text != nullptr)
        textDefaultColor = text->GetColor();
    // One animation slot per damage text, matched by index. OnDamage indexes both lists with the
    // same number, so they must stay equally long.
    damageAnimations.resize(damageTexts.size());
}

void CannonHealthView::Init(Platform::Camera* mainCamera, Platform::Transform* cannon)
{
    // Without a camera nothing is recorded, not even the full width, so the cannon and the width
    // are taken in a call that has one.
    if (mainCamera == nullptr)
        return;
    if (canvas != nullptr)
        canvas->SetCamera(mainCamera);
    cannonTransform = cannon;
    // This width stands for full health. Measured on a bar already shortened, it would make every
    // later fill too short.
    initialFillWidth = FillWidth();
}

float CannonHealthView::Alpha() const { return canvasGroup != nullptr ? canvasGroup->GetAlpha() : 0.0f; }

float CannonHealthView::FillWidth() const
{
    return healthBarFillTransform != nullptr ? healthBarFillTransform->GetWidth() : 0.0f;
}

const std::string& CannonHealthView::NumberText() const { return numberText; }

void CannonHealthView::SetFillWidth(float width)
{
    if (healthBarFillTransform != nullptr)
        healthBarFillTransform->SetSizeWithCurrentAnchors(Platform::UI::RectAxis::Horizontal, width);
}

float CannonHealthView::SafeProgress(float progress, float fullHp)
{
    // Written as a negated comparison so that a NaN fullHp is caught along with zero and negative
    // values. A NaN or infinite progress also counts as empty, while 1.3 is clamped to 1.
    if (!(fullHp > 0.0f) || !std::isfinite(progress))
        return 0.0f;
    return std::clamp(progress, 0.0f, 1.0f);
}

void CannonHealthView::ShowNumber(std::int64_t value)
{
    // The tween calls this at each step, so an unchanged number skips the formatting and the text
    // update.
    if (value == shownNumber)
        return;
    shownNumber = value;
    Platform::TextFormat::FormatInto(numberText, textFormat, {value});
    if (text != nullptr)
        text->SetText(numberText);
}

void CannonHealthView::FadeTo(float alpha, float perUnitSeconds, Tween& running)
{
    // Both fades are killed whichever is asked for, as two running at once would pull the alpha in
    // opposite directions. `running` is one of these two members and takes the new tween.
    showAnimation.Kill();
    hideAnimation.Kill();
    if (canvasGroup == nullptr)
        return;
    Platform::UI::AlphaGroup* group = canvasGroup;
    // The time is in proportion to the distance left: from alpha 0.75 to 1 takes a quarter of a
    // full fade, so a fade reversed halfway keeps the same speed.
    const float duration = std::fabs(alpha - group->GetAlpha()) * perUnitSeconds;
    running = Platform::UI::UiTweens::Fade(*group, alpha, duration).SetTimeMode(TimeMode::Real);
}

void CannonHealthView::Show(bool force)
{
    // Repeated hits leave a running fade-in alone; `force` restarts it from the current alpha.
    if (showAnimation.IsActive() && !force)
        return;
    FadeTo(1.0f, ShowAnimationDuration, showAnimation);
}

void CannonHealthView::Hide(bool force)
{
    if (hideAnimation.IsActive() && !force)
        return;
    FadeTo(0.0f, HideAnimationDuration, hideAnimation);
}

void CannonHealthView::SetProgress(float progress, float fullHp)
{
    // This also cancels a fade-out in progress, so the bar is visible for the change.
    Show(false);
    progressAnimation.Kill();
    const float target = initialFillWidth * SafeProgress(progress, fullHp);
    // Remembers whether the real progress is above zero, because the floored number can't tell a
    // sliver of health from none.
    const bool anyLeft = SafeProgress(progress, fullHp) > 0.0f;
    const float full = initialFillWidth;
    const float hp = fullHp > 0.0f ? fullHp : 0.0f;
    Tween fill = Tween::To(
        this, [this] { return FillWidth(); },
        [this, full, hp, anyLeft](float width) {
            SetFillWidth(width);
            // The number is worked out from the animated width, so it counts along with the bar. A
            // full width of zero gives a share of 0 instead of dividing by it.
            const float share = full > 0.0f ? width / full : 0.0f;
            const auto number = static_cast<std::int64_t>(std::floor(std::max(share * hp, 0.0f)));
            // A living cannon doesn't read 0: with a full width of 200, 50 hp and progress 0.01
            // the fill ends at 2, the share is 0.01 and 0.5 floors to 0, which is raised to 1.
            ShowNumber(std::max<std::int64_t>(number, anyLeft ? 1 : 0));
        },
        target, ProgressAnimationDuration);
    progressAnimation = Platform::Sequence::Create()
                            .AppendInterval(ShowAnimationDuration + ProgressAnimationStartDelay)
                            .Join(fill)
                            .AppendInterval(ProgressAnimationEndDelay)
                            .SetTarget(this)
                            .SetTimeMode(TimeMode::Real)
                            .OnComplete([this] {
                                // Hiding waits for the whole sequence, end delay included. A newer
                                // progress change kills this sequence first, so an outdated one
                                // doesn't hide the bar.
                                if (hideAutomatically)
                                    Hide(false);
                            });
}

void CannonHealthView::SetProgressWithoutAnimation(float progress, float fullHp)
{
    // A running slide would overwrite the width and number set below on its next step. The bar's
    // visibility is left as it is.
    progressAnimation.Kill();
    const float share = SafeProgress(progress, fullHp);
    ShowNumber(static_cast<std::int64_t>(std::floor(share * (fullHp > 0.0f ? fullHp : 0.0f))));
    SetFillWidth(initialFillWidth * share);
}

void CannonHealthView::OnDamage(std::string_view value)
{
    if (!damageTexts.empty())
    {
        // The texts are used in rotation: with three of them, hits go to 0, 1, 2 and then 0 again,
        // so quick hits float side by side. A null entry shows nothing but still uses up its turn.
        const std::size_t index = damageTextIndex % damageTexts.size();
        damageTextIndex = (index + 1) % damageTexts.size();
        if (Platform::UI::Text* number = damageTexts[index])
        {
            // A number still floating from an earlier hit starts over rather than being pulled two ways.
            damageAnimations[index].Kill();
            Platform::SceneObject& object = number->GetSceneObject();
            object.SetActive(true);
            number->SetText(std::string(value));
            number->SetColor(damageColorStart);
            Platform::Transform& transform = number->GetTransform();
            if (cannonTransform != nullptr)
            {
                const Platform::Vector3 from = cannonTransform->GetPosition();
                // The number starts at the cannon's x and y but keeps its own depth, so its place
                // in the drawing order doesn't shift.
                transform.SetPosition({from.x, from.y, transform.GetPosition().z});
            }
            transform.SetLocalScale(Platform::Vector3::Zero());
            // Read after the move above, because the offsets are added to this start. Read
            // earlier, it would send the number off from where the last hit left it.
            const Platform::Vector3 local = transform.GetLocalPosition();
            // The blink waits for the longest of the opening tweens: with 0.2, 0.5, 0.4 and 0.3
            // seconds it begins at 0.5. The fade-out is appended, so it follows the blink's last
            // loop.
            const float rise = std::max({alphaDurationStart, xPositionDuration, yPositionDuration, scaleDuration});
            damageAnimations[index] =
                Platform::Sequence::Create()
                    .Insert(0.0f, Platform::UI::UiTweens::Fade(*number, 1.0f, alphaDurationStart))
                    .Insert(0.0f, Platform::TransformTweens::MoveLocalX(transform, local.x + xPositionOffset, xPositionDuration))
                    .Insert(0.0f, Platform::TransformTweens::MoveLocalY(transform, local.y + yPositionOffset, yPositionDuration))
                    .Insert(0.0f, Platform::TransformTweens::Scale(transform, scaleValue, scaleDuration).SetEase(scaleCurve))
                    .Insert(rise, Platform::UI::UiTweens::Color(*number, damageColorBlink, colorBlinkDuration)
                                      .SetLoops(colorBlinkLoops, Platform::LoopType::Yoyo)
                                      .SetEase(colorBlinkCurve))
                    .Append(Platform::UI::UiTweens::Fade(*number, 0.0f, alphaDurationEnd))
                    .SetTarget(number)
                    .SetTimeMode(TimeMode::Real)
                    .OnComplete([number] { number->GetSceneObject().SetActive(false); });
        }
    }
    // The bar flashes on a hit even when there are no damage texts.
    FlashBar();
}

void CannonHealthView::FlashBar()
{
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    // Tweens on these targets are completed before being killed, so an interrupted one leaves its
    // end value rather than a half-way colour or scale for the new flash to start from.
    if (tweens != nullptr)
    {
        if (healthBarFill != nullptr)
            tweens->CompleteTarget(healthBarFill), tweens->KillTarget(healthBarFill);
        if (healthBarTransform != nullptr)
            tweens->CompleteTarget(&healthBarTransform->GetTransform()), tweens->KillTarget(&healthBarTransform->GetTransform());
        if (changeHPColor && text != nullptr)
            tweens->CompleteTarget(text), tweens->KillTarget(text);
    }
    flashAnimation.Kill();
    // The completion callback below uses both pointers unchecked and relies on this test, so
    // neither may be cleared while a flash runs.
    if (healthBarTransform == nullptr || healthBarFill == nullptr)
        return;
    Platform::Transform& bar = healthBarTransform->GetTransform();
    bar.SetLocalScale({healthBarScaleStart, healthBarScaleStart, healthBarScaleStart});
    Platform::Sequence flash = Platform::Sequence::Create();
    flash.Insert(0.0f, Platform::UI::UiTweens::Color(*healthBarFill, healthBarColorStart, healthBarColorDurationStart));
    if (changeHPColor && text != nullptr)
        flash.Insert(0.0f, Platform::UI::UiTweens::Color(*text, healthBarColorStart, healthBarColorDurationStart));
    flash.Insert(0.0f, Platform::TransformTweens::Scale(bar, healthBarScaleEnd, healthBarScaleDuration)
                           .SetLoops(healthBarScaleLoops, Platform::LoopType::Yoyo)
                           .SetEase(healthBarScaleCurve));
    flash.Insert(0.0f, Platform::UI::UiTweens::Color(*healthBarFill, healthBarDefaultColor, healthBarColorDurationEnd));
    if (changeHPColor && text != nullptr)
        flash.Insert(0.0f, Platform::UI::UiTweens::Color(*text, textDefaultColor, healthBarColorDurationEnd));
    // Only `this` is held, so the callback stays within the tween's inline storage.
    flashAnimation = flash.SetTarget(this).SetTimeMode(TimeMode::Real).OnComplete([this] {
        // The end state is set outright because a yoyo scale with an even number of loops finishes
        // back at its start scale, not necessarily at one.
        healthBarTransform->GetTransform().SetLocalScale(Platform::Vector3::One());
        healthBarFill->SetColor(healthBarDefaultColor);
        if (changeHPColor && text != nullptr)
            text->SetColor(textDefaultColor);
    });
}

}  // namespace Game::Cannon
