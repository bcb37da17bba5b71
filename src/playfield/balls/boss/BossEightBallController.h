#pragma once

#include "src/playfield/balls/ABallController.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/util/ShuffleBag.h"

#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace Platform
{
class Camera;
class SceneObject;
class Transform;
}  // namespace Platform
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::Spawn
{
class BallSpawnManager;
}

namespace Game::Ball
{

/// The figure-eight floater: glides in from above, then swings from side to side while it bobs and
/// rocks, throwing out balls from its mouth.
class BossEightBallController final : public ABallController, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float SwingX = 2.5f;       // world units either side of the centre
    static constexpr float MaxEntryY = 8.0f;    // the entry never settles higher than this
    static constexpr float BobHeight = 2.0f;    // world units above the entry height
    static constexpr float TiltDegrees = 10.0f;

    // Set on the template.
    Platform::SceneObject* mouthClosed = nullptr;    // a child; shown again when the boss goes back to its pool
    Platform::Transform* BallSpawnAnchor = nullptr;  // a child; where released balls appear

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(const BallModel& newModel, std::int32_t order) override;
    // A boss is never pushed or spun.
    void SetInitialVelocity(Platform::Vector2) override {}
    void SetInitialTorque(float) override {}
    Platform::Vector2 GetVelocity() const override { return {}; }

    void OnDisable() override;

    float SpawnInterval() const { return static_cast<float>(spawnWaitForSeconds.Seconds); }
    std::int32_t MaxVisibleBallSize() const { return maxVisibleBallSize; }
    const Utils::ShuffleBag<int>& BallLevelShuffleBag() const { return ballLevelShuffleBag; }

private:
    void OnEntryComplete(float entryY);
    void KillSequences();
    Platform::Routine ReleaseBalls(double firstDelay);

    // Injected; the scene's services outlive every ball.
    Platform::Camera* camera = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Spawn::BallSpawnManager* ballSpawnManager = nullptr;

    Platform::Sequence entrySequence;
    Platform::Tween swingLoop;
    Platform::Sequence bobLoop;
    Platform::Tween tiltLoop;

    Utils::ShuffleBag<int> ballLevelShuffleBag;  // sizes of released balls
    Platform::WaitSeconds spawnWaitForSeconds{0.0};  // game time between releases
    std::int32_t maxVisibleBallSize = 0;
};

}  // namespace Game::Ball
