/*
 * Draws a normal ball from its model: number, disc colour, size and draw order. Init has to come
 * first, since it caches the theme and the level's reference value that Refresh combines with the
 * model. Refresh rereads the model at every call, so it must be called again after the value
 * changes. Two animations run beside it: the hit pulse on the disc's own scale, and the cannon
 * blink on the label's colour, which the next Refresh cancels.
 */
#include "src/playfield/balls/BallView.h"

#include "src/playfield/balls/BallModel.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/levels/LevelManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace Game::Ball
{

namespace
{
constexpr float DiscPictureReference = 512.0f;  // pixels: the width the level sizes are given for
constexpr float PulseGrowth = 0.1f;             // added to the disc's scale on every axis
constexpr float PulseSeconds = 0.055f;          // one way; out and back make the pulse
constexpr float CannonBlinkSeconds = 0.3f;      // one way, real time
// Ten legs of 0.3 s make 3 s; the even count brings the yoyo back to its starting white.
constexpr int CannonBlinkLoops = 10;
constexpr Platform::Color BlinkRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void BallView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(_themeManager).Inject(_levelManager);
}

Platform::Color BallView::ColorForValue(const ThemeInfo& theme, std::int64_t value, std::int32_t redColorAfter)
{
    float share = 0.0f;
    // With a reference of 200, a value of 150 gives 0.75 and shows exactly step 2, while 175 gives
    // 0.875, an even mix of steps 1 and 2.
    if (redColorAfter > 0)
        share = static_cast<float>(value) / static_cast<float>(redColorAfter);
    else if (value > 0)
        share = 1.0f;
    // Negative values end at 0, the fifth step; the negated test would catch a NaN as well.
    if (!(share > 0.0f))
        share = 0.0f;
    using Platform::Color;
    if (share >= 1.0f)
        return theme.BallColorStep1;
    if (share >= 0.75f)
        return Color::Lerp(theme.BallColorStep2, theme.BallColorStep1, (share - 0.75f) * 4.0f);
    if (share >= 0.5f)
        return Color::Lerp(theme.BallColorStep3, theme.BallColorStep2, (share - 0.5f) * 4.0f);
    if (share >= 0.25f)
        return Color::Lerp(theme.BallColorStep4, theme.BallColorStep3, (share - 0.25f) * 4.0f);
    return Color::Lerp(theme.BallColorStep5, theme.BallColorStep4, share * 4.0f);
}

float BallView::SizeOfLevel(std::int32_t level)
{
    switch (level)
    {
    case 0:
        return BallSizeL0;
    case 1:
        return BallSizeL1;
    case 2:
        return BallSizeL2;
    default:
        // A negative level gets the default size, which equals that of level 0.
        return level >= 3 ? BallSizeL3 : DefaultSize;
    }
}

void BallView::Init(BallModel* model, std::int32_t order)
{
    ABallView::Init(model, order);
    // Either service may be missing: without a theme Refresh leaves the disc's colour alone, and
    // without a level the reference is 0.
    _theme = _themeManager != nullptr ? _themeManager->Theme() : nullptr;
    StopHitPulse();
    const Levels::LevelModel* level = _levelManager != nullptr ? _levelManager->GetLevelModel() : nullptr;
    _redColorAfter = level != nullptr ? level->RedColorAfter : 0;
    // A reused ball redraws its number once, whatever it showed before.
    hasShownValue = false;
    Refresh();
}

void BallView::Refresh()
{
    if (_model == nullptr)
        return;
    ShowValue(_model->Value);
    if (SpriteRenderer != nullptr && _theme != nullptr)
        SpriteRenderer->SetColor(ColorForValue(*_theme, _model->Value, _redColorAfter));

    // Makes up for pictures of another width: a 256-pixel sprite gives 2, so a level 0 ball is
    // scaled by 0.44 instead of 0.22. With no sprite or a zero width the factor stays 1, which
    // also avoids dividing by zero.
    float pictureFactor = 1.0f;
    if (SpriteRenderer != nullptr && SpriteRenderer->GetSprite() != nullptr && SpriteRenderer->GetSprite()->Width > 0.0f)
        pictureFactor = DiscPictureReference / SpriteRenderer->GetSprite()->Width;
    const float scale = pictureFactor * SizeOfLevel(_model->Level);
    GetTransform().SetLocalScale({scale, scale, scale});

    // Larger balls behind smaller ones: three orders per level leave room for disc, overlay and label.
    // Sort keys are 32-bit; worked out wide and saturated, so no base the spawner hands out can wrap.
    const std::int64_t base = std::int64_t{_order} - 3 * std::int64_t{_model->Level};
    using Platform::Mathf::SaturateToInt32;
    // With order 0, a level 3 ball uses keys 0, 1 and 2 and a level 0 ball 9, 10 and 11, so levels
    // sharing an order never interleave.
    if (SpriteRenderer != nullptr)
        SpriteRenderer->SetSortingOrder(SaturateToInt32(base + 9));
    if (SpriteRendererExtra != nullptr)
        SpriteRendererExtra->SetSortingOrder(SaturateToInt32(base + 10));
    if (Label != nullptr)
        Label->SetSortingOrder(SaturateToInt32(base + 11));
}

void BallView::ShowValue(std::int64_t value)
{
    if (Label == nullptr)
        return;
    // A running blink would go on writing the label's colour, so it is stopped before white is
    // restored, even when the number itself has not changed.
    Platform::TweenManager::Current().KillTarget(Label);
    Label->SetColor(Platform::Color::White());
    // The flag matters for the first number: a value equal to the stored one, such as the initial
    // 0, would otherwise leave the text unwritten.
    if (hasShownValue && shownValue == value)
        return;
    Label->SetText(Utils::Extensions::ToSimpleK(value));
    shownValue = value;
    hasShownValue = true;
}

void BallView::ShakeOnHit()
{
    // Pulses do not stack: the growth is relative, so one started during another would begin from
    // an already enlarged disc.
    if (SpriteRenderer == nullptr || _hitShakeTweener.IsActive())
        return;
    Platform::Transform& disc = SpriteRenderer->GetTransform();
    // The weak reference lets the completion callback notice that the view is gone instead of
    // using a dangling pointer.
    const Platform::WeakRef<BallView> self(this);
    _hitShakeTweener = Platform::TransformTweens::Scale(disc, Platform::Vector3{PulseGrowth, PulseGrowth, PulseGrowth}, PulseSeconds)
                           .SetRelative()
                           .SetEase(Platform::Ease::InOutCubic)
                           .SetLoops(2, Platform::LoopType::Yoyo)
                           .OnComplete([self] {
                               BallView* view = self.Get();
                               if (view == nullptr)
                                   return;
                               view->_hitShakeTweener = {};
                               // Writing exactly one keeps rounding left by the tween from
                               // building up over many hits.
                               if (view->SpriteRenderer != nullptr)
                                   view->SpriteRenderer->GetTransform().SetLocalScale(Platform::Vector3::One());
                           });
}

void BallView::StopHitPulse()
{
    // Completed rather than dropped, so a reused ball never keeps a disc caught mid-pulse.
    if (_hitShakeTweener.IsActive())
        _hitShakeTweener.Complete();
    _hitShakeTweener = {};
    if (SpriteRenderer != nullptr)
        SpriteRenderer->GetTransform().SetLocalScale(Platform::Vector3::One());
}

void BallView::AnimateCannonHit()
{
    if (Label == nullptr)
        return;
    // The old blink ends and white is set before the new one starts, because the tween reads its
    // starting colour from the label; otherwise a second hit would swing between a half-red tint
    // and red.
    Platform::TweenManager::Current().KillTarget(Label);
    Label->SetColor(Platform::Color::White());
    Platform::WorldText* label = Label;
    // Real time: the blink goes on through the slow motion that follows a lost run.
    Platform::Tween::To(
        label, [label] { return label->GetColor(); }, [label](Platform::Color color) { label->SetColor(color); },
        BlinkRed, CannonBlinkSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(CannonBlinkLoops, Platform::LoopType::Yoyo)
        .SetTimeMode(Platform::TimeMode::Real);
}

void BallView::OnDisable()
{
    // The blink's callbacks hold a bare label pointer, so the tween is ended here. The label may
    // be left half red until ShowValue whitens it again.
    if (Label != nullptr)
        if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
            tweens->KillTarget(Label);
}

}  // namespace Game::Ball
