/*
 * Draws a power-up ball, which shows no number but grows and changes its picture as it takes
 * damage. Refresh derives scale, stage, picture and draw order from one figure, the share of the
 * original value already lost. In the last stage it starts an endless tremble on the picture, and
 * isShaking keeps later refreshes from starting another. The hit pulse scales the same picture but
 * starts only at lower damage. Init ends both animations, so a reused object does not inherit
 * them.
 */
#include "src/playfield/balls/PowerUpBallView.h"

#include "src/playfield/balls/BallModel.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace Game::Ball
{

namespace
{
constexpr float SmallestScale = 0.44f;  // at full value
constexpr float ScaleGrowth = 0.66f;    // added over the whole damage
constexpr float LastStageShare = 0.75f;  // from here on the ball trembles instead of pulsing
constexpr float PulseGrowth = 0.1f;
constexpr float PulseSeconds = 0.055f;  // one way
constexpr float ShakeSeconds = 0.25f;   // one shake; it loops without end
constexpr float ShakeStrength = 0.42f;  // local units of the picture's object
constexpr int ShakeVibrato = 160;
constexpr float ShakeRandomness = 90.0f;
constexpr float CannonBlinkSeconds = 0.2f;  // one way, real time
// Ten legs of 0.2 s make 2 s, and the even count ends the yoyo on white.
constexpr int CannonBlinkLoops = 10;
constexpr Platform::Color BlinkRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void PowerUpBallView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(ballSpawnManager);
}

float PowerUpBallView::DamageShare(const BallModel& model)
{
    // Avoids dividing by zero: a model without an original value counts as fully damaged, so it
    // gets stage 3 and the largest scale.
    if (model.OriginalValue <= 0)
        return 1.0f;
    // A ball down from 200 to 50 gives 0.75. A value above the original gives a negative share,
    // which StageOf treats as stage 0 and ScaleOf clamps.
    return 1.0f - static_cast<float>(model.Value) / static_cast<float>(model.OriginalValue);
}

int PowerUpBallView::StageOf(float damageShare)
{
    // The upper bounds are inclusive: exactly 0.25 is still stage 0, and exactly 0.75 is still
    // stage 2.
    if (damageShare <= 0.25f)
        return 0;
    if (damageShare <= 0.5f)
        return 1;
    if (damageShare <= LastStageShare)
        return 2;
    return 3;
}

float PowerUpBallView::ScaleOf(float damageShare)
{
    // Half the damage gives 0.44 + 0.33 = 0.77; the clamp keeps the result between 0.44 and 1.1.
    return SmallestScale + ScaleGrowth * std::clamp(damageShare, 0.0f, 1.0f);
}

void PowerUpBallView::Init(BallModel* model, std::int32_t order)
{
    ABallView::Init(model, order);
    Refresh();
    // Completed rather than dropped (the pulse and the tremble alike), so the picture of a reused ball is
    // back in place and at its own size.
    if (hitShakeTweener.IsActive())
        hitShakeTweener.Complete();
    hitShakeTweener = {};
    // The tremble has no stored handle, so it is found through its target, the picture's
    // transform.
    if (SpriteRenderer != nullptr)
        Platform::TweenManager::Current().KillTarget(&SpriteRenderer->GetTransform(), true);
    isShaking = false;
}

void PowerUpBallView::Refresh()
{
    if (_model == nullptr)
        return;
    if (SpriteRenderer != nullptr)
    {
        // Ends a cannon blink only: that tween targets the renderer, while the pulse and tremble
        // target its transform and carry on.
        Platform::TweenManager::Current().KillTarget(SpriteRenderer);
        SpriteRenderer->SetColor(Platform::Color::White());
    }
    const float share = DamageShare(*_model);
    const float scale = ScaleOf(share);
    GetTransform().SetLocalScale({scale, scale, scale});

    const int stage = StageOf(share);
    if (SpriteRenderer == nullptr)
        return;
    // A stage with no picture set keeps the one shown before.
    if (static_cast<std::size_t>(stage) < Sprites.size() && Sprites[static_cast<std::size_t>(stage)] != nullptr)
        SpriteRenderer->SetSprite(Sprites[static_cast<std::size_t>(stage)]);
    if (stage == 3 && !isShaking)
    {
        isShaking = true;
        Platform::TransformTweens::ShakePosition(SpriteRenderer->GetTransform(), ShakeSeconds,
                                                 Platform::Vector3{ShakeStrength, ShakeStrength, 0.0f}, ShakeVibrato,
                                                 ShakeRandomness, true)
            .SetLoops(-1);
    }
    SpriteRenderer->SetSortingOrder(NextSortingOrder(stage));
}

std::int32_t PowerUpBallView::NextSortingOrder(int stage)
{
    // The renderer is used unchecked here, because Refresh, the caller, has already returned when
    // it is null. Without a spawner the present order is kept.
    if (ballSpawnManager == nullptr)
        return SpriteRenderer->GetSortingOrder();
    // The argument is the damage stage, 0 to 3, not the model's level, so the order can change as
    // the ball is damaged.
    return ballSpawnManager->GetBallLevelSortingOffset(stage);
}

void PowerUpBallView::ShakeOnHit()
{
    if (_model == nullptr || SpriteRenderer == nullptr || hitShakeTweener.IsActive())
        return;
    // Pulses stop at a share of exactly 0.75, whereas the tremble needs more than that.
    if (!(DamageShare(*_model) < LastStageShare))
        return;
    const Platform::WeakRef<PowerUpBallView> self(this);
    // Out and back returns the picture to its size by itself; nothing is reset at the end.
    hitShakeTweener = Platform::TransformTweens::Scale(SpriteRenderer->GetTransform(),
                                                       Platform::Vector3{PulseGrowth, PulseGrowth, PulseGrowth}, PulseSeconds)
                          .SetRelative()
                          .SetEase(Platform::Ease::InOutCubic)
                          .SetLoops(2, Platform::LoopType::Yoyo)
                          .OnComplete([self] {
                              // Clearing the handle is skipped when the view no longer exists.
                              if (PowerUpBallView* view = self.Get())
                                  view->hitShakeTweener = {};
                          });
}

void PowerUpBallView::AnimateCannonHit()
{
    if (SpriteRenderer == nullptr)
        return;
    Platform::TweenManager::Current().KillTarget(SpriteRenderer);
    // White is restored first because the tween starts from the current colour; a repeated call
    // would otherwise blink from a tint.
    SpriteRenderer->SetColor(Platform::Color::White());
    Platform::SpriteRenderer* sprite = SpriteRenderer;
    // Real time: the blink goes on through the slow motion that follows a lost run.
    Platform::Tween::To(
        sprite, [sprite] { return sprite->GetColor(); }, [sprite](Platform::Color color) { sprite->SetColor(color); },
        BlinkRed, CannonBlinkSeconds)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(CannonBlinkLoops, Platform::LoopType::Yoyo)
        .SetTimeMode(Platform::TimeMode::Real);
}

void PowerUpBallView::OnDisable()
{
    // The blink's callbacks hold a bare renderer pointer, so the tween must not run on after this;
    // with no tween manager there is nothing to end.
    if (SpriteRenderer != nullptr)
        if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
            tweens->KillTarget(SpriteRenderer);
}

}  // namespace Game::Ball
