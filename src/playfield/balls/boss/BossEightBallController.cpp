/*
 * Runs a boss that enters from above and then loops three motions while it releases balls at a
 * fixed interval. Init reads the release rules for the level, parks the boss and starts the entry
 * sequence. When that completes, OnEntryComplete puts the model into play and starts the swing,
 * bob and tilt loops, and the release routine follows. The loops and the routine have no end of
 * their own, so Init and OnDisable must clear away what an earlier run left.
 */
#include "src/playfield/balls/boss/BossEightBallController.h"

#include "src/playfield/balls/boss/BossReleaseRules.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/StatManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>

namespace Game::Ball
{

namespace
{
constexpr Platform::Vector3 ParkedPosition{0.0f, 20.0f, 0.0f};  // above the view, where every entry starts
constexpr float EntrySeconds = 1.5f;
constexpr float SwingSeconds = 2.0f;  // one way
constexpr float BobSeconds = 1.0f;    // one way
constexpr float TiltSeconds = 2.0f;   // one way
}  // namespace

void BossEightBallController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(camera).Inject(levelManager).Inject(statManager).Inject(ballSpawnManager);
}

void BossEightBallController::Init(const BallModel& newModel, std::int32_t order)
{
    ABallController::Init(newModel, order);

    const Boss::BossReleaseRules rules = Boss::BossReleaseRules::For(
        BallType::BossEight, levelManager->GetCurrentLevelNum(), statManager->GetStat(Data::StatType::LevelAttempts),
        Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>().AdditionalMaxVisibleBallsCount);
    spawnWaitForSeconds = Platform::WaitSeconds(rules.SpawnInterval);
    maxVisibleBallSize = rules.MaxVisibleBallSize;
    rules.FillBag(ballLevelShuffleBag);

    // A release loop surviving from an earlier Init would run beside the new one and throw balls
    // at twice the rate.
    StopAllRoutines();
    Platform::Transform& transform = GetTransform();
    transform.SetPosition(ParkedPosition);
    KillSequences();

    const float top = camera->GetTransform().GetPosition().y + camera->GetOrthographicSize();
    // The orthographic size is half the view's height, so `top` is the upper edge of the view. A
    // top of 6 is used as it is, while 11 is cut to 8.
    const float entryY = std::clamp(top, 0.0f, MaxEntryY);
    // Copied out because `rules` is gone by the time the entry completes and the callback needs
    // the delay.
    const double firstDelay = rules.FirstSpawnDelay;
    transform.SetRotation(Platform::Quaternion::Identity());
    entrySequence = Platform::Sequence::Create()
                        .Append(Platform::TransformTweens::Move(transform, {SwingX, entryY, 0.0f}, EntrySeconds)
                                    .SetEase(Platform::Ease::OutBack))
                        .Join(Platform::TransformTweens::Rotate(transform, {0.0f, 0.0f, -TiltDegrees}, EntrySeconds))
                        .SetTarget(transform)
                        .OnComplete([this, entryY, firstDelay] {
                            OnEntryComplete(entryY);
                            StartRoutine(ReleaseBalls(firstDelay));
                        });
}

void BossEightBallController::OnEntryComplete(float entryY)
{
    Model().State = BallState::Normal;
    Platform::Transform& transform = GetTransform();
    // Starts where the entry ended, at x 2.5, and runs to -2.5 and back in four seconds. It drives
    // x alone and the bob y alone, so both can move the same transform.
    swingLoop = Platform::TransformTweens::MoveX(transform, -SwingX, SwingSeconds)
                    .SetEase(Platform::Ease::InOutSine)
                    .SetLoops(-1, Platform::LoopType::Yoyo);
    // The sequence ends at the height it began, which is why Restart shows no jump. From an entry
    // height of 6 it rises to 8 and is back at 6 after two seconds.
    bobLoop = Platform::Sequence::Create()
                  .Append(Platform::TransformTweens::MoveY(transform, entryY + BobHeight, BobSeconds)
                              .SetEase(Platform::Ease::InOutSine))
                  .Append(Platform::TransformTweens::MoveY(transform, entryY, BobSeconds).SetEase(Platform::Ease::InOutSine))
                  .SetTarget(transform)
                  .SetLoops(-1, Platform::LoopType::Restart);
    // The entry left the boss at -10 degrees, so this rocks evenly between -10 and 10.
    tiltLoop = Platform::TransformTweens::Rotate(transform, {0.0f, 0.0f, TiltDegrees}, TiltSeconds)
                   .SetEase(Platform::Ease::Linear)
                   .SetLoops(-1, Platform::LoopType::Yoyo);
}

void BossEightBallController::OnDisable()
{
    KillSequences();
    if (mouthClosed != nullptr)
        mouthClosed->SetActive(true);
    if (BallSpawnAnchor != nullptr)
        BallSpawnAnchor->GetSceneObject().SetActive(false);
}

void BossEightBallController::KillSequences()
{
    // Killing the entry also keeps its completion callback from starting the loops and releases on
    // a boss that has been put away.
    entrySequence.Kill();
    swingLoop.Kill();
    bobLoop.Kill();
    tiltLoop.Kill();
}

Platform::Routine BossEightBallController::ReleaseBalls(double firstDelay)
{
    co_await Platform::WaitSeconds(firstDelay);
    while (true)
    {
        Boss::BossReleaseRules::TryRelease(*ballSpawnManager, View, BallSpawnAnchor->GetPosition(), maxVisibleBallSize,
                                           ballLevelShuffleBag);
        // Whatever TryRelease did, the same wait follows; a release that did not happen is not
        // made up for sooner.
        co_await spawnWaitForSeconds;
    }
}

}  // namespace Game::Ball
