/*
 * Draws a boss and resets that drawing when the object is used for a new boss. Init clears a
 * leftover flash and then calls Refresh, which hands out drawing orders and the value text. The
 * flash is a routine whose handle, `_hitShakeRoutine`, doubles as the "flash under way" flag, so
 * whatever ends the flash must also clear the handle.
 */
#include "src/playfield/balls/boss/BossBallView.h"

#include "src/playfield/balls/BallModel.h"

#include "src/frameworks/util/Extensions.h"

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace Game::Ball
{

void BossBallView::Init(BallModel* model, std::int32_t order)
{
    ABallView::Init(model, order);
    // Stopped before the renderer is hidden: a routine still waiting could switch the white
    // picture on again over the new boss.
    StopHitFlash();
    if (hitFlashRenderer != nullptr)
        hitFlashRenderer->SetEnabled(false);
    if (Animator != nullptr)
        Animator->Play(IdleState, -1, 0.0f);
    // The label must show the new boss's value from its first frame, not the last boss's.
    Refresh();
}

void BossBallView::Refresh()
{
    // With `_order` 10 and three renderers the orders are 10, 11 and 12, and the label gets 13. An
    // empty slot still uses up its number.
    for (std::size_t i = 0; i < Renderers.size(); ++i)
        if (Renderers[i] != nullptr)
            Renderers[i]->SetSortingOrder(_order + static_cast<std::int32_t>(i));
    if (Label != nullptr)
    {
        Label->SetSortingOrder(_order + static_cast<std::int32_t>(Renderers.size()));
        if (_model != nullptr)
            Label->SetText(Utils::Extensions::ToSimpleK(_model->Value));
    }
}

void BossBallView::ShakeOnHit()
{
    if (_hitShakeRoutine.IsValid() || !IsActiveAndEnabled())
        return;
    _hitShakeRoutine = StartRoutine(HitFlash());
}

void BossBallView::AnimateBallSpawn()
{
    if (Animator != nullptr)
        Animator->Play(SpawnState, -1, 0.0f);
}

void BossBallView::OnDisable()
{
    // Deactivation has stopped the routine; forget it, or the next boss could never flash.
    _hitShakeRoutine = {};
    if (hitFlashRenderer != nullptr)
        hitFlashRenderer->SetEnabled(false);
}

Platform::Routine BossBallView::HitFlash()
{
    // Three frames of delay, two of white and one of rest: hits during these six frames start no
    // second flash.
    co_await Platform::WaitFrames{3};
    if (hitFlashRenderer != nullptr)
        hitFlashRenderer->SetEnabled(true);
    co_await Platform::WaitFrames{2};
    if (hitFlashRenderer != nullptr)
        hitFlashRenderer->SetEnabled(false);
    co_await Platform::WaitFrames{1};
    _hitShakeRoutine = {};
}

void BossBallView::StopHitFlash()
{
    if (_hitShakeRoutine.IsValid())
        StopRoutine(_hitShakeRoutine);
    _hitShakeRoutine = {};
}

}  // namespace Game::Ball
