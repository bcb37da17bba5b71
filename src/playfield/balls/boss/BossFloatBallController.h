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
class CircleCollider;
class SceneObject;
class Transform;
}  // namespace Platform
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Config
{
class ConfigManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::SlowMotion
{
class SlowMotionManager;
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

/// The bouncing floater: sinks in from above, then drifts diagonally and bounces off the walls, the floor
/// line and the top of the view, rocking gently.
class BossFloatBallController final : public ABallController, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float FieldHalfWidth = 4.5f;
    static constexpr float MaxEntryY = 8.0f;
    static constexpr float TiltDegrees = 7.5f;
    /// Drift speed in world units per second; the x sign is drawn at every entry.
    static constexpr Platform::Vector3 DriftSpeed{2.0f, 7.2f, 0.0f};
    /// The bounce limits sit this far inside the collider, so the boss's outline just touches the walls.
    static constexpr float BounceInset = 0.15f;

    // Set on the template.
    Platform::SceneObject* mouthClosed = nullptr;
    Platform::Transform* BallSpawnAnchor = nullptr;
    Platform::CircleCollider* CircleCollider2D = nullptr;  // the trigger collider the view uses too

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(const BallModel& newModel, std::int32_t order) override;
    void SetInitialVelocity(Platform::Vector2) override {}
    void SetInitialTorque(float) override {}
    Platform::Vector2 GetVelocity() const override { return {}; }

    /// Drifts and bounces while the boss is in play (not while it enters or after it burst).
    void Update() override;
    void OnDisable() override;

    float SpawnInterval() const { return static_cast<float>(_spawnWaitForSeconds.Seconds); }
    std::int32_t MaxVisibleBallSize() const { return _maxVisibleBallSize; }
    const Utils::ShuffleBag<int>& BallLevelShuffleBag() const { return _ballLevelShuffleBag; }
    Platform::Vector3 Speed() const { return _speed; }
    float ScaledRadius() const { return _scaledRadius; }
    float TopPositionY() const { return _topPositionY; }

private:
    void OnEntryComplete();
    void KillSequences();
    void Bounce();
    void OnBounce(Platform::Vector3& position);
    Platform::Routine ReleaseBalls(double firstDelay);

    // Injected; the scene's services outlive every ball. The slow-motion and configuration services are
    // this boss's collaborators too, though none of its present rules reads them.
    Platform::Camera* _camera = nullptr;
    Levels::LevelManager* _levelManager = nullptr;
    Stats::StatManager* _statManager = nullptr;
    Spawn::BallSpawnManager* _ballSpawnManager = nullptr;
    Kestrane::AudioFramework::AudioManager* _audioManager = nullptr;
    SlowMotion::SlowMotionManager* _slowMotionManager = nullptr;
    Config::ConfigManager* _configManager = nullptr;

    Platform::Sequence _entrySequence;
    Platform::Tween _tiltLoop;

    Utils::ShuffleBag<int> _ballLevelShuffleBag;
    Platform::WaitSeconds _spawnWaitForSeconds{0.0};
    std::int32_t _maxVisibleBallSize = 0;
    float _scaledRadius = 0.0f;  // world units; the bounce limits
    float _topPositionY = 0.0f;  // the top edge of the view when the boss entered
    Platform::Vector3 _speed;    // world units per second
};

}  // namespace Game::Ball
