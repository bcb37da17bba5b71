/*
 * Runs a boss that enters from above, then drifts in straight lines between four limits while it
 * releases balls. Init takes the release rules, works out the bounce radius and the upper edge of
 * the view, and starts the entry sequence. The model's state is the switch between the two kinds
 * of movement: until the entry completes the tween owns the position, and afterwards Update moves
 * the boss through Bounce. The rocking tween touches only the rotation, so it can run alongside
 * the drift.
 */
#include "src/playfield/balls/boss/BossFloatBallController.h"

#include "src/playfield/balls/boss/BossReleaseRules.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/StatManager.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

namespace Game::Ball
{

namespace
{
constexpr Platform::Vector3 ParkedPosition{0.0f, 20.0f, 0.0f};
constexpr float EntrySeconds = 3.0f;
constexpr float TiltSeconds = 3.0f;  // one way
}  // namespace

void BossFloatBallController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(_camera)
        .Inject(_levelManager)
        .Inject(_statManager)
        .Inject(_ballSpawnManager)
        .Inject(_audioManager)
        .Inject(_slowMotionManager)
        .Inject(_configManager);
}

void BossFloatBallController::Init(const BallModel& newModel, std::int32_t order)
{
    ABallController::Init(newModel, order);

    const Boss::BossReleaseRules rules = Boss::BossReleaseRules::For(
        BallType::BossFloat, _levelManager->GetCurrentLevelNum(), _statManager->GetStat(Data::StatType::LevelAttempts),
        Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>().AdditionalMaxVisibleBallsCount);
    _spawnWaitForSeconds = Platform::WaitSeconds(rules.SpawnInterval);
    _maxVisibleBallSize = rules.MaxVisibleBallSize;
    rules.FillBag(_ballLevelShuffleBag);
    const float colliderRadius = CircleCollider2D != nullptr ? CircleCollider2D->GetRadius() : 0.0f;
    // The collider's radius is in local units, so the scale turns it into world units. A radius of
    // 1.15 at scale 2 gives (1.15 - 0.15) * 2 = 2, which keeps the centre within 2.5 of the
    // middle.
    _scaledRadius = (colliderRadius - BounceInset) * GetTransform().GetLossyScale().x;

    StopAllRoutines();
    Platform::Transform& transform = GetTransform();
    transform.SetPosition(ParkedPosition);
    // An entry or rocking tween left from an earlier run would pull the transform against the new
    // entry.
    KillSequences();

    const float top = _camera->GetTransform().GetPosition().y + _camera->GetOrthographicSize();
    _speed = DriftSpeed;
    if (Platform::Random::Default().Fraction() < 0.5f)
        _speed.x = -_speed.x;
    // Kept without the clamp used for the entry height: in a tall view the boss settles at 8 at
    // most but may later drift higher.
    _topPositionY = top;
    transform.SetRotation(Platform::Quaternion::Identity());
    const double firstDelay = rules.FirstSpawnDelay;
    _entrySequence = Platform::Sequence::Create()
                         .Append(Platform::TransformTweens::Move(transform, {0.0f, std::clamp(top, 0.0f, MaxEntryY), 0.0f},
                                                                 EntrySeconds)
                                     .SetEase(Platform::Ease::OutBack))
                         .Join(Platform::TransformTweens::Rotate(transform, {0.0f, 0.0f, -TiltDegrees}, EntrySeconds))
                         .SetTarget(transform)
                         .OnComplete([this, firstDelay] {
                             OnEntryComplete();
                             StartRoutine(ReleaseBalls(firstDelay));
                         });
}

void BossFloatBallController::OnEntryComplete()
{
    // Opens the gate in Update, so the drift begins only once the entry tween has let go of the
    // position.
    Model().State = BallState::Normal;
    // Rocks from the -7.5 degrees the entry ended on to 7.5 and back, six seconds for the round
    // trip.
    _tiltLoop = Platform::TransformTweens::Rotate(GetTransform(), {0.0f, 0.0f, TiltDegrees}, TiltSeconds)
                    .SetEase(Platform::Ease::Linear)
                    .SetLoops(-1, Platform::LoopType::Yoyo);
}

void BossFloatBallController::Update()
{
    if (Model().State != BallState::Normal)
        return;
    Bounce();
}

void BossFloatBallController::Bounce()
{
    // The smoothed step, so a single long frame does not jolt the drift.
    const float dt = Platform::Runtime::Current().GetClock().SmoothDeltaTime();
    const float r = _scaledRadius;
    Platform::Transform& transform = GetTransform();
    Platform::Vector3 position = transform.GetPosition();

    position.x += _speed.x * dt;
    // With a radius of 2 the limit is 2.5: a step from 2.48 to 2.52 reverses the speed and puts
    // the boss back on 2.5. Without that correction a shorter next step could leave it still
    // outside, and the speed would flip again and hold it at the wall.
    if (position.x > FieldHalfWidth - r)
    {
        _speed.x = -_speed.x;
        position.x = FieldHalfWidth - r;
        OnBounce(position);
    }
    else if (position.x < r - FieldHalfWidth)
    {
        _speed.x = -_speed.x;
        position.x = r - FieldHalfWidth;
        OnBounce(position);
    }

    // Handled apart from x, so a boss that reaches a corner reverses on both axes in one step and
    // plays the sound twice.
    position.y += _speed.y * dt;
    // The entry can end above this limit; the first step then already turns the upward drift
    // downward.
    if (position.y > _topPositionY - r)
    {
        _speed.y = -_speed.y;
        position.y = _topPositionY - r;
        OnBounce(position);
    }
    else if (position.y < r)
    {
        // The floor line lies at y 0, so the centre turns back one radius above it.
        _speed.y = -_speed.y;
        position.y = r;
        OnBounce(position);
    }

    transform.SetPosition(position);
}

void BossFloatBallController::OnBounce(Platform::Vector3& position)
{
    // The caller's own position is changed here, and Bounce writes it to the transform afterwards.
    position.z = 0.0f;
    _audioManager->PlaySound(Config::Constants::Audio::BOUNCE_4, 1.0f, false);
}

void BossFloatBallController::OnDisable()
{
    // Stops an unfinished entry as well, so its callback cannot put a pooled boss into play.
    KillSequences();
    if (mouthClosed != nullptr)
        mouthClosed->SetActive(true);
}

void BossFloatBallController::KillSequences()
{
    _entrySequence.Kill();
    _tiltLoop.Kill();
}

Platform::Routine BossFloatBallController::ReleaseBalls(double firstDelay)
{
    co_await Platform::WaitSeconds(firstDelay);
    // Has no exit of its own: it lasts until Init stops the routines or the object is deactivated.
    // The template must supply `BallSpawnAnchor`, whose position is read afresh for each release
    // because the boss keeps moving.
    while (true)
    {
        Boss::BossReleaseRules::TryRelease(*_ballSpawnManager, View, BallSpawnAnchor->GetPosition(), _maxVisibleBallSize,
                                           _ballLevelShuffleBag);
        co_await _spawnWaitForSeconds;
    }
}

}  // namespace Game::Ball
