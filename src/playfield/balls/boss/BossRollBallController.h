#pragma once

#include "src/playfield/balls/ABallController.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/util/ShuffleBag.h"

#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"

#include <cstdint>

namespace Platform
{
class Camera;
class CircleCollider;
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

/// The wall roller: drops in upside down under the top of the view, then rolls along the ceiling and down
/// each wall and back, turning a quarter at every corner and resting a moment at the bottom.
class BossRollBallController final : public ABallController, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float FieldHalfWidth = 4.5f;
    static constexpr float CornerTurnSeconds = 1.25f;
    /// A top stretch and a wall stretch together take this long, whatever the view's height.
    static constexpr float StretchPairSeconds = 2.5f;
    static constexpr float MinRestSeconds = 0.5f;
    static constexpr float MaxRestSeconds = 2.5f;

    // Set on the template.
    Platform::SceneObject* mouthClosed = nullptr;
    Platform::Transform* BallSpawnAnchor = nullptr;
    Platform::CircleCollider* CircleCollider2D = nullptr;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(const BallModel& newModel, std::int32_t order) override;
    void SetInitialVelocity(Platform::Vector2) override {}
    void SetInitialTorque(float) override {}
    Platform::Vector2 GetVelocity() const override { return {}; }

    void OnDisable() override;

    float SpawnInterval() const { return static_cast<float>(_spawnWaitForSeconds.Seconds); }
    float FirstSpawnDelay() const { return static_cast<float>(_spawnWaitForSecondsFirst.Seconds); }
    std::int32_t MaxVisibleBallSize() const { return _maxVisibleBallSize; }
    const Utils::ShuffleBag<int>& BallLevelShuffleBag() const { return _ballLevelShuffleBag; }
    /// One pass of the roll (both loops last the same), 0 until the entry is over.
    float LoopSeconds() const { return _moveLoop.IsActive() ? _moveLoop.Duration() : 0.0f; }

private:
    void OnEntryComplete();
    void KillSequences();
    Platform::Routine ReleaseBalls();

    // Injected; the scene's services outlive every ball.
    Platform::Camera* _camera = nullptr;
    Levels::LevelManager* _levelManager = nullptr;
    Stats::StatManager* _statManager = nullptr;
    Spawn::BallSpawnManager* _ballSpawnManager = nullptr;

    Platform::Sequence _entrySequence;
    Platform::Sequence _moveLoop;
    Platform::Sequence _rotationLoop;

    Utils::ShuffleBag<int> _ballLevelShuffleBag;
    Platform::WaitSeconds _spawnWaitForSeconds{0.0};
    Platform::WaitSeconds _spawnWaitForSecondsFirst{0.0};
    std::int32_t _maxVisibleBallSize = 0;
    float _scaledRadius = 0.0f;  // world units; the distance kept from walls, floor line and top
    float _topPositionY = 0.0f;  // the top edge of the view when the boss entered
};

}  // namespace Game::Ball
