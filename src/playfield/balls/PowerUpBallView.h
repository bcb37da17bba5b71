#pragma once

#include "src/playfield/balls/ABallView.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/render/SpriteShape.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class SpriteRenderer;
}
namespace Game::Spawn
{
class BallSpawnManager;
}

namespace Game::Ball
{

/// The power-up ball: it grows and changes its picture as it takes damage, and trembles without end once
/// it is nearly emptied.
class PowerUpBallView final : public ABallView, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template. The picture sits on a child of the view's object, so its tremble and pulse
    // never fight the object's own motion and size.
    Platform::SpriteRenderer* SpriteRenderer = nullptr;
    /// The four stages, intact to nearly broken; a stage the list lacks keeps the picture shown.
    std::vector<Platform::SpriteShape::Ref> Sprites;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(BallModel* model, std::int32_t order) override;
    void Refresh() override;
    void ShakeOnHit() override;
    void AnimateCannonHit() override;
    void OnDisable() override;

    /// The share of its value the ball has lost, 1 for a model without an original value.
    static float DamageShare(const BallModel& model);
    /// 0 while the share is at most 0.25, 1 up to 0.5, 2 up to 0.75, 3 beyond.
    static int StageOf(float damageShare);
    /// 0.44 at full value, 1.1 when emptied.
    static float ScaleOf(float damageShare);

    bool IsShaking() const { return isShaking; }
    bool IsPulsing() const { return hitShakeTweener.IsActive(); }

private:
    /// The next drawing-order slot for a picture's stage; the spawner hands them out. Before injection
    /// there is no spawner and the order stays where it is.
    std::int32_t NextSortingOrder(int stage);

    Spawn::BallSpawnManager* ballSpawnManager = nullptr;  // injected; lives as long as the game scene
    Platform::Tween hitShakeTweener;                       // stale while no pulse runs
    bool isShaking = false;
};

}  // namespace Game::Ball
