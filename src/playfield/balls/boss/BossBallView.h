#pragma once

#include "src/playfield/balls/ABallView.h"

#include "platform/core/Routine.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace Platform

namespace Game::Ball
{

/// The boss's face and body: flashes white a moment after a hit, opens its mouth when it releases a ball
/// and shows the boss's value.
class BossBallView final : public ABallView
{
public:
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* SpawnState = "Spawn";

    // Set on the template.
    Platform::Animator* Animator = nullptr;  // states "Idle" and "Spawn" (the open mouth)
    /// In drawing order, back to front; each takes the next order after the spawner's base.
    std::vector<Platform::SpriteRenderer*> Renderers;
    Platform::SpriteRenderer* hitFlashRenderer = nullptr;
    /// The boss's value, drawn above every renderer.
    Platform::WorldText* Label = nullptr;

    void Init(BallModel* model, std::int32_t order) override;
    void Refresh() override;
    /// Starts the flash unless one is under way, so a burst of hits flashes once.
    void ShakeOnHit() override;
    void AnimateBallSpawn();

    bool IsFlashRunning() const { return _hitShakeRoutine.IsValid(); }

    void OnDisable() override;

private:
    Platform::Routine HitFlash();
    void StopHitFlash();

    Platform::RoutineHandle _hitShakeRoutine;  // invalid while no flash runs
};

}  // namespace Game::Ball
