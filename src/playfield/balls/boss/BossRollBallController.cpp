/*
 * Drives the rolling boss from its entry to its endless lap of the field. Init works out the
 * release rules, stops what an earlier use left running and starts the entry drop; the end of that
 * drop calls OnEntryComplete, which starts the release routine and two looping sequences. One loop
 * moves the boss and the other turns it, and they stay in step only because their parts add up to
 * the same times and share the two rests. OnDisable kills the entry and both loops.
 */
#include "src/playfield/balls/boss/BossRollBallController.h"

#include "src/playfield/balls/boss/BossReleaseRules.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/StatManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Random.h"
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
// The entry drop starts here, at x 0 like its target, so the boss comes straight down.
constexpr Platform::Vector3 ParkedPosition{0.0f, 20.0f, 0.0f};
constexpr float EntrySeconds = 2.0f;
// Also the last target of the rotation loop, so neither its start nor its restart makes the boss
// jump.
constexpr float UpsideDownDegrees = 180.0f;

Platform::Tween MoveTo(Platform::Transform& transform, Platform::Vector3 target, float seconds)
{
    return Platform::TransformTweens::Move(transform, target, seconds).SetEase(Platform::Ease::Linear);
}

Platform::Tween TurnTo(Platform::Transform& transform, float degrees)
{
    return Platform::TransformTweens::RotateLocal(transform, {0.0f, 0.0f, degrees},
                                                  BossRollBallController::CornerTurnSeconds)
        .SetEase(Platform::Ease::Linear);
}
}  // namespace

void BossRollBallController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // Init and ReleaseBalls use these without a null check, so they have to be filled before Init
    // runs.
    fields.Inject(_camera).Inject(_levelManager).Inject(_statManager).Inject(_ballSpawnManager);
}

void BossRollBallController::Init(const BallModel& newModel, std::int32_t order)
{
    ABallController::Init(newModel, order);

    // Level 50 with 2 attempts gives an interval of 4 - 0.5 + 1 = 4.5 seconds, a first delay of
    // half that, 2.25, and a limit of 650 / 200 = 3 plus the additional balls.
    const Boss::BossReleaseRules rules = Boss::BossReleaseRules::For(
        BallType::BossRoll, _levelManager->GetCurrentLevelNum(), _statManager->GetStat(Data::StatType::LevelAttempts),
        Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>().AdditionalMaxVisibleBallsCount);
    _spawnWaitForSeconds = Platform::WaitSeconds(rules.SpawnInterval);
    _spawnWaitForSecondsFirst = Platform::WaitSeconds(rules.FirstSpawnDelay);
    _maxVisibleBallSize = rules.MaxVisibleBallSize;
    rules.FillBag(_ballLevelShuffleBag);
    const float colliderRadius = CircleCollider2D != nullptr ? CircleCollider2D->GetRadius() : 0.0f;
    // Without a collider this is 0, and the boss's centre then runs along the very edges of the
    // field.
    _scaledRadius = colliderRadius * GetTransform().GetLossyScale().x;

    StopAllRoutines();
    Platform::Transform& transform = GetTransform();
    transform.SetPosition(ParkedPosition);
    KillSequences();

    _topPositionY = _camera->GetTransform().GetPosition().y + _camera->GetOrthographicSize();
    transform.SetEulerAngles({0.0f, 0.0f, UpsideDownDegrees});
    // OutBack overshoots its target a little and settles back, so the boss dips below the ceiling
    // position and then rests where the loops begin.
    _entrySequence = Platform::Sequence::Create()
                         .Append(Platform::TransformTweens::Move(transform, {0.0f, _topPositionY - _scaledRadius, 0.0f},
                                                                 EntrySeconds)
                                     .SetEase(Platform::Ease::OutBack))
                         .SetTarget(transform)
                         .OnComplete([this] { OnEntryComplete(); });
}

void BossRollBallController::OnEntryComplete()
{
    Model().State = BallState::Normal;
    StartRoutine(ReleaseBalls());

    const float r = _scaledRadius;
    const float topY = _topPositionY - r;
    const Platform::Vector3 entrance{0.0f, topY, 0.0f};
    const Platform::Vector3 topRight{FieldHalfWidth - r, topY, 0.0f};
    const Platform::Vector3 topLeft{r - FieldHalfWidth, topY, 0.0f};
    const Platform::Vector3 bottomLeft{r - FieldHalfWidth, r, 0.0f};
    const Platform::Vector3 bottomRight{FieldHalfWidth - r, r, 0.0f};

    Platform::Random& random = Platform::Random::Default();
    const float restRight = random.FloatBetween(MinRestSeconds, MaxRestSeconds);
    const float restLeft = random.FloatBetween(MinRestSeconds, MaxRestSeconds);
    // A taller wall takes a longer share of each stretch pair, so the roll keeps about one speed.
    const float wallHeight = Platform::Vector3::Distance(bottomLeft, topLeft);
    // The pair's 2.5 seconds are split by length, 4.5 for the ceiling against the wall's height:
    // 2.5 x 4.5 / (h + 4.5), doubled above and below. A height of 8 gives 22.5 / 25 = 0.9 and
    // leaves 1.6 for the wall, 5 units a second on both. The literals hold FieldHalfWidth and
    // StretchPairSeconds, so they must change with them.
    const float topSeconds = 22.5f / (2.0f * wallHeight + 9.0f);
    const float wallSeconds = StretchPairSeconds - topSeconds;

    Platform::Transform& transform = GetTransform();
    // Eight stretches make four pairs of 2.5 seconds, so a lap lasts 10 seconds plus both rests,
    // 11 to 15 in all. It ends at the entrance, where it began, so Restart causes no jump.
    _moveLoop = Platform::Sequence::Create()
                    .Append(MoveTo(transform, topRight, topSeconds))
                    .Append(MoveTo(transform, bottomRight, wallSeconds))
                    .AppendInterval(restRight)
                    .Append(MoveTo(transform, topRight, wallSeconds))
                    .Append(MoveTo(transform, entrance, topSeconds))
                    .Append(MoveTo(transform, topLeft, topSeconds))
                    .Append(MoveTo(transform, bottomLeft, wallSeconds))
                    .AppendInterval(restLeft)
                    .Append(MoveTo(transform, topLeft, wallSeconds))
                    .Append(MoveTo(transform, entrance, topSeconds))
                    .SetTarget(transform)
                    .SetLoops(-1, Platform::LoopType::Restart);
    // Eight turns of 1.25 seconds also make 10, and two of them fill one stretch pair, so the
    // rests of both loops coincide. As -90 and 270 are the same facing, each target is a quarter
    // turn from the one before, with 0, upright, at the bottom.
    _rotationLoop = Platform::Sequence::Create()
                        .Append(TurnTo(transform, -90.0f))
                        .Append(TurnTo(transform, 0.0f))
                        .AppendInterval(restRight)
                        .Append(TurnTo(transform, -90.0f))
                        .Append(TurnTo(transform, 180.0f))
                        .Append(TurnTo(transform, 90.0f))
                        .Append(TurnTo(transform, 0.0f))
                        .AppendInterval(restLeft)
                        .Append(TurnTo(transform, 90.0f))
                        .Append(TurnTo(transform, 180.0f))
                        .SetTarget(transform)
                        .SetLoops(-1, Platform::LoopType::Restart);
}

void BossRollBallController::OnDisable()
{
    KillSequences();
    // The Spawn clip hides the closed mouth, so a boss disabled in the middle of it could
    // otherwise keep it hidden.
    if (mouthClosed != nullptr)
        mouthClosed->SetActive(true);
}

void BossRollBallController::KillSequences()
{
    _entrySequence.Kill();
    _moveLoop.Kill();
    _rotationLoop.Kill();
}

Platform::Routine BossRollBallController::ReleaseBalls()
{
    co_await _spawnWaitForSecondsFirst;
    while (true)
    {
        // On a full field this release is skipped: the result is ignored and the next try comes a
        // whole interval later. The anchor is read each time because it moves and turns with the
        // boss.
        Boss::BossReleaseRules::TryRelease(*_ballSpawnManager, View, BallSpawnAnchor->GetPosition(), _maxVisibleBallSize,
                                           _ballLevelShuffleBag);
        co_await _spawnWaitForSeconds;
    }
}

}  // namespace Game::Ball
