/*
 * Puts balls into play, tracks them until they leave and decides from that when a level is over.
 * Changes of game state start and stop a routine that asks again and again whether another ball
 * fits; splits and destructions arrive as signals. The list `balls` is the shared record of what
 * is in play: the size limits, the choice of a spawn height and the check for double reports read
 * it, so a ball must join it on entry and leave it before it returns to its pool. Boss, classic
 * and preset levels share this path but end by different rules, all applied in DestroyBall.
 */
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallModelFactory.h"
#include "src/playfield/balls/boss/BossManager.h"
#include "src/playfield/spawn/BallPools.h"
#include "src/playfield/spawn/IBossChestPopupOpener.h"
#include "src/playfield/spawn/IBossCoinsSpawner.h"
#include "src/playfield/spawn/IBossDestroyFx.h"
#include "src/playfield/spawn/IFinalBallVignette.h"
#include "src/playfield/spawn/IGameplayTextAlertOpener.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/StatType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>

namespace Game::Spawn
{
namespace
{
using Ball::ABallController;
using Ball::BallModel;
using Ball::BallModelFactory;
using Ball::BallState;
using Ball::BallType;
using GameStates::GameState;
using Platform::Vector2;
using Platform::Vector3;

constexpr float FieldHalfWidth = 4.5f;       // the side walls stand at x = -4.5 and +4.5
constexpr float SlideInSecondsPerScale = 1.47f;  // slide-in seconds per unit of the ball's local x scale
constexpr float SlowAppearingSpeed = 0.5f;   // entering balls slide at half speed while others bounce
constexpr int MinTorque = 25;                // degrees per second, drawn up to MaxTorqueExclusive - 1
constexpr int MaxTorqueExclusive = 75;
constexpr float TakenSpawnRadiusFactor = 1.75f;
constexpr int MaxSpawnHeightRedraws = 15;
constexpr std::size_t BallListReserve = 64;   // far beyond what a level keeps on screen
constexpr double BossEntryDelay = 0.5;        // seconds of game time before the boss enters
constexpr Vector3 BossEntryPosition{0.0f, 7.0f, 0.0f};
constexpr std::int32_t BossSortingOrder = 12;
constexpr float AlertCloseDelay = 2.0f;       // seconds the text alerts stay up
constexpr float BossChestPopupDelay = 2.0f;   // seconds of game time before the chest popup dims the field
constexpr float BossCoinsMultiplier = 0.5f;
constexpr float BossShakeDuration = 0.35f;
constexpr float BossShakePower = 4.0f;
constexpr const char* FinalBallText = "FINAL_BALL";

// Sticks at the largest value, since overflowing a signed integer is undefined.
std::int32_t SaturatingIncrement(std::int32_t value)
{
    return value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

// Bounding b first keeps the 64-bit sum from overflowing. With a = 10 and b = 3000000000, b
// becomes 2147483647 and the sum is saturated to 2147483647.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b)
{
    const std::int64_t bounded = std::clamp<std::int64_t>(b, std::numeric_limits<std::int32_t>::min(),
                                                          std::numeric_limits<std::int32_t>::max());
    return Platform::Mathf::SaturateToInt32(std::int64_t{a} + bounded);
}

// The size units CountSizeOfBalls counts per ball level; larger levels count nothing.
std::int64_t TableSizeOfLevel(std::int32_t level) { return level >= 0 && level <= 4 ? std::int64_t{1} << level : 0; }

// Whole degrees from 25 to 74; the caller chooses the sign.
float RandomTorque(Platform::Random& random) { return static_cast<float>(random.IntBetween(MinTorque, MaxTorqueExclusive)); }

}  // namespace

// The optional fields are tested for null at each use, so a level still runs without drops,
// effects, alerts or popups. The others are used without a test, apart from levelManager in
// Level(), so a field moved to optional needs a test wherever it is used.
void BallSpawnManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(configManager)
        .Inject(themeManager)
        .Inject(levelManager)
        .Inject(upgradeManager)
        .Inject(statManager)
        .Inject(audioManager)
        .InjectOptional(vignetteComponent)
        .Inject(cameraPositionController)
        .InjectOptional(dropManager)
        .Inject(bossManager)
        .InjectOptional(fxManager)
        .Inject(playerStatsManager)
        .Inject(remoteConfigsManager)
        .InjectOptional(gameplayTextAlert)
        .InjectOptional(bossChestPopup);
}

void BallSpawnManager::Init()
{
    // Reserving saves reallocations during play; the lists may still grow past it.
    balls.reserve(BallListReserve);
    ballsSnapshot.reserve(BallListReserve);
    appearingBalls.reserve(BallListReserve);
    cannonHealthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();

    // In the spawner's own scene, so the balls in play go with the scene and never outlive the spawner.
    Platform::Scene* scene = GetSceneObject().GetScene();
    // The persistent scene is the fallback for a spawner whose object belongs to no scene.
    Platform::Scene& home = scene != nullptr ? *scene : Platform::Runtime::Current().Scenes().GetPersistentScene();
    ballRoot = &home.CreateObject("BallRoot");
    pools.Create(themeManager->Theme());

    // Listening starts last, so no handler can run before the ball root and the pools have been
    // set up.
    listeners.Listen<Signals::SplitBallSignal>(
        *signalHub, [this](Vector3 position, BallModel* model) { SpawnBallsFromSplit(position, model); });
    listeners.Listen<Signals::DestroyBallSignal>(*signalHub, [this](Platform::SceneObject* ball) { DestroyBall(ball); });
    listeners.Listen<Signals::GameStateChangedSignal>(
        *signalHub, [this](GameState previous, GameState next) { OnGameStateChanged(previous, next); });
    listeners.Listen<Signals::ThemeChangedSignal>(*signalHub, [this](ThemeMeta*, ThemeMeta*) { OnThemeChanged(); });
}

void BallSpawnManager::Update()
{
    // Balls still sliding in do not count as bouncing, so an empty field fills at full speed. The
    // result is read by the update callback of each slide, which lets balls already on their way
    // change speed too: a slide of 1.47 s takes 2.94 s at half speed.
    const bool anyBouncing = std::any_of(balls.begin(), balls.end(), [](const ABallController* ball) {
        return ball->Model().State == BallState::Normal;
    });
    ballAppearingSpeed = anyBouncing ? SlowAppearingSpeed : 1.0f;
}

// ---- Game flow ----

void BallSpawnManager::OnGameStateChanged(GameState previous, GameState next)
{
    // Any entry into Playing starts the spawning again, also after a pause. Balls on the field
    // survive leaving Playing; they are cleared on the way to Waiting or StartPlay.
    if (next == GameState::Playing)
    {
        StartSpawning();
        // A resumed level keeps its preset progress.
        if (previous == GameState::Paused || previous == GameState::SecondChance)
            return;
        // The preset routine started above waits a frame before its first check, so it already
        // sees these flags reset.
        isCurrentPresetEnd = false;
        isLastBalls = false;
    }
    if (previous == GameState::Playing)
        StopSpawning();
    if (next == GameState::Waiting || next == GameState::StartPlay)
        ClearBalls();
}

// Replaces a ball routine that is already running. Calling it again therefore cuts the current
// wait short: the classic routine begins with a check, which is how DestroyBall hurries the next
// ball along.
void BallSpawnManager::StartSpawning()
{
    const Levels::LevelModel* level = Level();
    if (level == nullptr)
        return;
    if (level->IsBossLevel())
    {
        // The flag stays set until ClearBalls, so resuming a boss level does not bring a second
        // boss.
        if (!isBossSpawned)
            bossRoutine = StartRoutine(BossSpawnRoutine());
        return;
    }
    StopSpawning();
    spawnRoutine = StartRoutine(IsPresetMode() ? PresetSpawnRoutine() : ClassicSpawnRoutine());
}

void BallSpawnManager::StopSpawning()
{
    if (spawnRoutine.IsValid())
        StopRoutine(spawnRoutine);
    spawnRoutine = {};
}

// A valid handle is not enough: the preset routine can end by itself when there is no preset, and
// its handle stays stored.
bool BallSpawnManager::IsSpawnRoutineRunning() const
{
    return spawnRoutine.IsValid() && Platform::Runtime::Current().Routines().IsRunning(spawnRoutine);
}

// Checks first and waits afterwards. The timer range is read again on each pass, so a changed
// configuration takes effect from the next wait on.
Platform::Routine BallSpawnManager::ClassicSpawnRoutine()
{
    while (true)
    {
        CheckSpawn();
        const Config::BallGameCoreConfig& config = remoteConfigsManager->BallGameCoreConfig();
        co_await Platform::WaitSeconds(Platform::Random::Default().FloatBetween(config.SpawnTimerMin, config.SpawnTimerMax));
    }
}

Platform::Routine BallSpawnManager::PresetSpawnRoutine()
{
    while (true)
    {
        co_await Platform::NextFrame{};
        CheckSpawnBallFromPreset();
        // Read after the check, because the check may have moved on to another preset, whose delay
        // then applies.
        const Config::LevelPreset* preset = levelManager->CurrentLevelPreset();
        if (preset == nullptr)
            co_return;  // a level without presets releases no balls
        co_await Platform::WaitSeconds(preset->SpawnDelay);
    }
}

Platform::Routine BallSpawnManager::BossSpawnRoutine()
{
    // Set before the wait, so that a pause and resume during the entry delay does not queue
    // another boss.
    isBossSpawned = true;
    co_await Platform::WaitSeconds(BossEntryDelay);
    // The wait is over and the routine will end by itself. Dropping the handle first keeps a
    // ClearBalls reached from SpawnBoss from stopping the routine that is running it.
    bossRoutine = {};
    SpawnBoss();
}

void BallSpawnManager::SpawnBoss()
{
    Levels::LevelModel* level = Level();
    if (level == nullptr)
        return;
    const BossChoice boss = BallValueRules::ChooseBoss(level->LevelNo, level->InitialBossHealth);
    // Both health values take the chosen health before the ball exists, so the level and the
    // boss's model start from the same number.
    level->InitialBossHealth = boss.Health;
    level->CurrentBossHealth = boss.Health;
    // At level 0 the boss cannot split, since SpawnBallsFromSplit ignores that level.
    const BallModel model = BallModelFactory::CreateNormalBall(boss.Type, BallState::Appearing, 0, boss.Health);

    const Platform::Template* bossTemplate = bossManager->GetBossBall(boss.Type);
    if (bossTemplate == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] the boss catalogue has no boss of kind " +
                             std::to_string(static_cast<int>(boss.Type)) + "; the level has no boss");
        return;
    }
    ABallController* ball = BallPools::Pop(&BallPools::BossPool(*bossTemplate), BossEntryPosition, ballRoot.Get());
    if (ball == nullptr)
        return;
    ball->Init(model, BossSortingOrder);
    bossBall = &ball->GetSceneObject();
    // The boss joins the list but takes no part in the entry from an edge: no slide is started
    // here, the spawned counts stay as they are and no BallSpawnedSignal is sent.
    balls.push_back(ball);
    audioManager->PlaySound("BossAppears", 1.0f, false);
}

// ---- Classic and preset spawning ----

void BallSpawnManager::CheckSpawn()
{
    const Levels::LevelModel* level = Level();
    if (level == nullptr)
        return;
    // Two gates: the level's size budget is used up, or the field is full. The field is measured
    // before the new ball is chosen, so one ball may carry it past the limit: with a limit of 10
    // and a size of 9 on the field, a ball of level 3 adds 8 and makes 17.
    if (level->SpawnedTotalBallSize >= level->TargetTotalBallSize ||
        static_cast<float>(CountSizeOfBalls()) >= UpperVisibleLimit(*level))
        return;
    const std::int32_t ballLevel = BallValueRules::GetNewBallLevel(*level, levelManager->BallSizeShuffleBag());
    const std::int64_t ballValue =
        BallValueRules::GetNewBallValue(ballLevel, *level, remoteConfigsManager->BallGameCoreConfig(), Power(),
                                        levelManager->ValueMultiplierShuffleBag(), Platform::Random::Default());
    SpawnBallFromAnEdge(BallType::Normal, ballLevel, ballValue, false);
    TrySpawnPowerUpBall();
}

// One step of the preset cycle. While the preset has sizes left, one ball is released if the field
// has room; when they run out, the next preset is asked for and then held back until the field has
// thinned out.
void BallSpawnManager::CheckSpawnBallFromPreset()
{
    // After SetLastBalls nothing more is released, and DestroyBall completes the level once the
    // field is empty.
    if (isLastBalls)
        return;
    Config::LevelPreset* preset = levelManager->CurrentLevelPreset();
    const Levels::LevelModel* level = Level();
    if (preset == nullptr || level == nullptr)
        return;
    if (isCurrentPresetEnd)
    {
        CheckStartSpawnNewPreset();
        return;
    }
    if (static_cast<float>(CountSizeOfBalls()) >= preset->MaxBallInScreen)
        return;
    // A preset delivered without balls releases nothing and ends at once.
    if (!preset->BallSizes.empty())
    {
        const std::int32_t ballLevel = GetPresetBallSize(*preset);
        // The draw above removed the size from the preset, so an empty list now means that this
        // ball is its last one. Testing before the draw would give a different answer.
        const bool isPresetsLastBall = preset->BallSizes.empty();
        const std::int64_t ballValue =
            valueRules.GetBaseBallValue(*level, remoteConfigsManager->BallGameCoreConfig(), Power(),
                                        levelManager->SpentCapacity(), preset->BallValueMultiplier, isPresetsLastBall,
                                        Platform::Random::Default());
        SpawnBallFromAnEdge(BallType::Normal, ballLevel, ballValue, true);
    }
    // Fetched again, because spawning plays a sound and sends a signal, and a handler may have
    // changed the current preset.
    preset = levelManager->CurrentLevelPreset();
    if (preset != nullptr && preset->BallSizes.empty())
    {
        // From the next check on, the flag makes the new preset wait for its own threshold instead
        // of releasing balls at once.
        isCurrentPresetEnd = true;
        levelManager->ChangePreset();
    }
}

void BallSpawnManager::CheckStartSpawnNewPreset()
{
    const Config::LevelPreset* preset = levelManager->CurrentLevelPreset();
    // The field must shrink to the threshold or below: with a threshold of 4, a size of 5 still
    // waits and a size of 4 starts the preset.
    if (preset == nullptr || static_cast<float>(CountSizeOfBalls()) > preset->MinBallInScreenToStartSpawn)
        return;
    isCurrentPresetEnd = false;
    // Both choices are copied before the alert opens, so they do not depend on what the alert's
    // opener does to the current preset.
    const bool forcePowerUp = preset->ForceSpawnPowerUpBall;
    const bool blockPowerUp = preset->BlockToSpawnPowerUpBall;
    if (!preset->AlertWord.empty() && gameplayTextAlert != nullptr)
        gameplayTextAlert->OpenGameplayTextAlert(preset->AlertWord, AlertCloseDelay);
    // Forcing wins over blocking when both are set; with neither set, the usual chance decides.
    if (forcePowerUp)
        ForceSpawnPowerUpBall();
    else if (!blockPowerUp)
        TrySpawnPowerUpBall();
}

// Draws without putting back, from the preset's own list: {0, 2, 2} yields one 0 and two 2s in
// random order. The list must not be empty, which the caller checks.
std::int32_t BallSpawnManager::GetPresetBallSize(Config::LevelPreset& preset)
{
    std::vector<std::int32_t>& sizes = preset.BallSizes;
    const int index = Platform::Random::Default().IntBetween(0, static_cast<int>(sizes.size()));
    const std::int32_t size = sizes[static_cast<std::size_t>(index)];
    sizes.erase(sizes.begin() + index);
    return size;
}

// ---- Power-up balls ----

void BallSpawnManager::TrySpawnPowerUpBall()
{
    const Levels::LevelModel* level = Level();
    const Config::BallGameCoreConfig& config = remoteConfigsManager->BallGameCoreConfig();
    // One power-up ball may be in play at a time, and the level number must lie above the minimum:
    // with a minimum of 3, level 4 is the first that can have one.
    if (level == nullptr || isPowerUpBallSpawned || level->LevelNo <= config.PowerUpMinLevelToSpawn)
        return;
    const std::int64_t chance = BallValueRules::GetPowerUpChance(config, statManager->GetStat(Data::StatType::LevelAttempts));
    // The draw gives 0 to 99, so a chance of 30 passes for 0 to 29, which is 30 draws in 100. A
    // chance of 0 never passes and a chance of 100 always does.
    if (Platform::Random::Default().IntBetween(0, 100) >= chance)
        return;
    // In classic mode the normal ball spawned just before may have used up the size budget; then
    // no power-up ball follows it.
    if (!IsPresetMode() && level->SpawnedTotalBallSize >= level->TargetTotalBallSize)
        return;
    ForceSpawnPowerUpBall();
}

// Skips the minimum level, the chance and the size budget, but keeps to one power-up ball at a
// time.
void BallSpawnManager::ForceSpawnPowerUpBall()
{
    const Levels::LevelModel* level = Level();
    if (level == nullptr || isPowerUpBallSpawned)
        return;
    const std::int64_t value = BallValueRules::GetPowerUpBallValue(
        remoteConfigsManager->BallGameCoreConfig(), upgradeManager->GetUpgradeLevel(Data::UpgradeType::FireSpeed),
        upgradeManager->GetUpgradeLevel(Data::UpgradeType::FirePower), level->LevelNo);
    const std::int32_t ballLevel = Platform::Random::Default().IntBetween(0, DifferentBallsSizeCount);
    // The flag is raised only when a ball was really made, so a theme without a power-up template
    // does not count as having one in play.
    if (SpawnFromEdge(BallType::PowerUp, ballLevel, value, IsPresetMode()) != nullptr)
        isPowerUpBallSpawned = true;
}

// ---- Entering balls ----

void BallSpawnManager::SpawnBallFromAnEdge(BallType ballType, std::int32_t ballLevel, std::int64_t ballValue, bool isPreset)
{
    SpawnFromEdge(ballType, ballLevel, ballValue, isPreset);
}

// Places a ball just outside a side wall and starts it moving in. Returns null, with nothing
// listed or counted, when the pool yields no ball.
ABallController* BallSpawnManager::SpawnFromEdge(BallType ballType, std::int32_t ballLevel, std::int64_t ballValue,
                                                 bool isPreset)
{
    const bool fromRight = IsRightSpawnSide(isPreset);
    const BallModel model = BallModelFactory::CreateNormalBall(ballType, BallState::Appearing, ballLevel, ballValue);
    const bool isPowerUp = ballType == BallType::PowerUp;
    ABallController* ball = BallPools::Pop(isPowerUp ? pools.PowerUpBallPool() : pools.BallPool(), Vector3::Zero(), ballRoot.Get());
    if (ball == nullptr)
        return nullptr;
    ball->Init(model, GetBallLevelSortingOffset(ballLevel));

    // Read after Init, once the ball has its model. A ball without a view counts as having no
    // width.
    const float radius = ball->View != nullptr ? ball->View->GetScaledRadius() : 0.0f;
    // The whole ball starts beyond the wall: with a radius of 0.5, a ball from the right starts at
    // x = 5.0.
    const float x = fromRight ? FieldHalfWidth + radius : -FieldHalfWidth - radius;
    // The height is drawn before the ball joins `balls`; otherwise the ball would be measured
    // against itself.
    ball->GetTransform().SetPosition({x, GetRandomSpawnHeight(x), 0.0f});
    balls.push_back(ball);
    SlideIn(*ball, fromRight, radius);

    Levels::LevelModel* level = Level();
    // Power-up balls stay out of both counts, so they neither use up the level's budget nor bring
    // its final ball nearer.
    if (!isPowerUp && level != nullptr)
    {
        level->SpawnedBallCount = SaturatingIncrement(level->SpawnedBallCount);
        level->SpawnedTotalBallSize = SaturatingAdd(level->SpawnedTotalBallSize, BallValueRules::SizeOfLevel(ballLevel));
    }
    audioManager->PlaySound(isPowerUp ? "PowerUpEnters" : "BallAppears", 1.0f, false);
    // Sent once the ball is placed, listed and counted, so handlers see a finished state.
    signalHub->Get<Signals::BallSpawnedSignal>().Dispatch(ball);

    if (level != nullptr)
    {
        // Preset levels know how many balls they hold, while classic levels have a size budget, so
        // the last ball is recognised by count in one and by size in the other.
        const bool isLastBallOut = isPreset ? level->SpawnedBallCount >= levelManager->LevelBallsCount()
                                            : level->SpawnedTotalBallSize >= level->TargetTotalBallSize;
        if (isLastBallOut)
            ShowFinalBallAlerts();
    }
    return ball;
}

bool BallSpawnManager::IsRightSpawnSide(bool isPreset)
{
    if (isPreset)
    {
        if (const Config::LevelPreset* preset = levelManager->CurrentLevelPreset())
        {
            // The preset decides only when exactly one side is set. With both or neither, the even
            // draw below chooses.
            if (preset->RightSpawn != preset->LeftSpawn)
                return preset->RightSpawn;
        }
    }
    return Platform::Random::Default().IntBetween(0, 2) == 0;
}

// Draws at most 16 heights, the first and 15 redraws. The last one is used even if it is taken, so
// a crowded field cannot hold up the spawn.
float BallSpawnManager::GetRandomSpawnHeight(float x) const
{
    const Platform::Rect area = cameraPositionController->PlayAreaBounds();
    Platform::Random& random = Platform::Random::Default();
    float height = random.FloatBetween(area.YMin, area.YMax);
    for (int redraw = 0; redraw < MaxSpawnHeightRedraws && IsSpawnPointTaken({x, height, 0.0f}); ++redraw)
        height = random.FloatBetween(area.YMin, area.YMax);
    return height;
}

bool BallSpawnManager::IsSpawnPointTaken(Vector3 point) const
{
    for (const ABallController* ball : balls)
    {
        if (ball->Model().State == BallState::Blasted || ball->View == nullptr)
            continue;
        const Vector2 at(ball->View->GetTransform().GetPosition());
        // The distance depends on the ball already there, not on the new one: a radius of 0.8
        // keeps centres nearer than 1.4 away. Burst balls and balls without a view block nothing.
        if (Vector2::Distance(at, Vector2(point)) < TakenSpawnRadiusFactor * ball->View->GetScaledRadius())
            return true;
    }
    return false;
}

void BallSpawnManager::SlideIn(ABallController& ball, bool fromRight, float radius)
{
    // The slide ends with the ball touching the wall from inside: with a radius of 0.5, at x = 4.0
    // on the right or -4.0 on the left.
    const float endX = fromRight ? FieldHalfWidth - radius : radius - FieldHalfWidth;
    // The scale sets the time of the slide: at scale 2 it takes 2 * 1.47 = 2.94 s at full speed.
    const float scale = ball.View != nullptr ? ball.View->GetTransform().GetLocalScale().x : 1.0f;
    const float direction = fromRight ? -1.0f : 1.0f;
    const Platform::WeakRef<BallSpawnManager> self(this);
    const Platform::Tween slide =
        Platform::TransformTweens::MoveX(ball.GetTransform(), endX, scale * SlideInSecondsPerScale).SetEase(Platform::Ease::Linear);
    // The tween dies with the ball's object; the spawner may go first, hence the weak reference.
    slide.OnUpdate([self, slide] {
        if (const BallSpawnManager* spawner = self.Get())
            slide.SetSpeed(spawner->ballAppearingSpeed);
    });
    // The plain pointer relies on the slide ending before the ball is reused; BallPools::Return
    // kills the tweens of the ball's transform for that.
    ABallController* entering = &ball;
    slide.OnComplete([self, entering, direction] {
        if (BallSpawnManager* spawner = self.Get())
            spawner->OnBallAppeared(*entering, direction);
    });
    // Stored under the model's id rather than the ball, because a split hands over just the model.
    appearingBalls.push_back({ball.Model().Id, slide});
}

void BallSpawnManager::OnBallAppeared(ABallController& ball, float direction)
{
    BallModel& model = ball.Model();
    // The slide is not killed here: this call comes from its own completion.
    ForgetAppearing(model.Id, false);
    // From now on the ball counts as bouncing, so Update slows the balls that are still entering.
    model.State = BallState::Normal;
    model.IsMovingOffScreen = false;
    const float force = remoteConfigsManager->BallGameCoreConfig().InitialBallForce;
    // The push goes on in the direction of the slide, away from the wall and with no vertical
    // part.
    ball.SetInitialVelocity(Vector2{direction, 0.0f} * force);
    ball.SetInitialTorque(direction * RandomTorque(Platform::Random::Default()));
}

void BallSpawnManager::ShowFinalBallAlerts()
{
    if (vignetteComponent != nullptr)
        vignetteComponent->ShowFinalBallVignette();
    if (gameplayTextAlert != nullptr)
        gameplayTextAlert->OpenGameplayTextAlert(FinalBallText, AlertCloseDelay);
}

// ---- Splits and balls from bosses ----

void BallSpawnManager::SpawnBallsFromSplit(Vector3 splitPosition, BallModel* ballToSplit)
{
    // Only balls above the smallest size split; a smaller one would have no size to give its halves.
    if (ballToSplit == nullptr || ballToSplit->Level <= 0)
        return;
    // A ball can be split while still sliding in. Without the kill, the end of the slide would
    // turn the burst ball back into a bouncing one and push it off.
    ForgetAppearing(ballToSplit->Id, true);
    const std::int64_t value = BallValueRules::GetSplitBallValue(ballToSplit->OriginalValue);
    // Each half is one level smaller and both carry the same value, worked out from the original
    // value and not from what was left: a ball of level 3 gives two of level 2.
    const std::int32_t level = ballToSplit->Level - 1;
    const BallType type = ballToSplit->BallType;
    const BallModel modelA = BallModelFactory::CreateNormalBall(type, BallState::Normal, level, value);
    const BallModel modelB = BallModelFactory::CreateNormalBall(type, BallState::Normal, level, value);

    ABallController* a = SpawnSplitHalf(modelA, splitPosition, -1.0f);
    if (a == nullptr)
        return;
    ABallController* b = SpawnSplitHalf(modelB, splitPosition, 1.0f);
    if (b == nullptr)
        return;

    const Config::BallGameCoreConfig& config = remoteConfigsManager->BallGameCoreConfig();
    const float speedX = config.SplitXValue * config.InitialBallForce;
    const float speedY = config.SplitYValue * config.InitialBallForce;
    // A half that would start across a wall goes the other way, marked so the wall rule lets it back in.
    float velocityXA = -speedX;
    // The view is used without a test, because SpawnSplitHalf returns no half without one. A half
    // at x = -4.0 with a radius of 0.8 reaches -4.8, past the wall at -4.5, and is sent right.
    if (a->GetTransform().GetPosition().x - a->View->GetScaledRadius() < -FieldHalfWidth)
    {
        velocityXA = speedX;
        a->Model().IsMovingOffScreen = true;
    }
    float velocityXB = speedX;
    if (b->GetTransform().GetPosition().x + b->View->GetScaledRadius() > FieldHalfWidth)
    {
        velocityXB = -speedX;
        b->Model().IsMovingOffScreen = true;
    }
    a->SetInitialVelocity({velocityXA, speedY});
    b->SetInitialVelocity({velocityXB, speedY});

    const std::array<ABallController*, 2> halves{a, b};
    // The span points into a local array, so a handler must not keep it after the call.
    signalHub->Get<Signals::BallSplittedSignal>().Dispatch(std::span<ABallController* const>(halves));
}

ABallController* BallSpawnManager::SpawnSplitHalf(const BallModel& model, Vector3 splitPosition, float side)
{
    ABallController* half = BallPools::Pop(pools.BallPool(), splitPosition, ballRoot.Get());
    if (half == nullptr)
        return nullptr;
    half->Init(model, GetBallLevelSortingOffset(model.Level));
    if (half->View == nullptr)
    {
        Platform::Log::Error("[BallSpawnManager] the ball template has no view; the split is dropped");
        BallPools::Return(half->GetSceneObject());
        return nullptr;
    }
    // Each half moves half a radius to its side, so with a radius of 0.8 the centres stand 0.8
    // apart and the halves overlap at first. The shift waits for Init and the view, since it needs
    // the radius.
    const Vector3 position = splitPosition + Vector3{side * half->View->GetScaledRadius() * 0.5f, 0.0f, 0.0f};
    half->GetTransform().SetPosition(position);
    // Listed after the view test, so the failure above can return the ball without taking it off
    // the list.
    balls.push_back(half);
    Platform::Random& random = Platform::Random::Default();
    const float torque = RandomTorque(random);
    half->SetInitialTorque(random.Fraction() < 0.5f ? torque : -torque);
    half->Model().SpawnPosition = Vector2(position);
    return half;
}

// Adds a ball that is bouncing from the start, at the given place. It has no slide-in, is left out
// of the spawned counts and sends no BallSpawnedSignal.
void BallSpawnManager::SpawnBallFromBoss(Vector3 position, std::int32_t ballLevel)
{
    const Levels::LevelModel* level = Level();
    if (level == nullptr)
        return;
    Platform::Random& random = Platform::Random::Default();
    const std::int64_t value = BallValueRules::GetBossBallValue(*level, Power(), levelManager->ValueMultiplierShuffleBag(), random);
    const BallModel model = BallModelFactory::CreateNormalBall(BallType::Normal, BallState::Normal, ballLevel, value);
    ABallController* ball = BallPools::Pop(pools.BallPool(), position, ballRoot.Get());
    if (ball == nullptr)
        return;
    ball->Init(model, GetBallLevelSortingOffset(ballLevel));
    const float force = remoteConfigsManager->BallGameCoreConfig().InitialBallForce;
    const float side = random.IntBetween(0, 2) == 1 ? 1.0f : -1.0f;
    // Equal parts sideways and upwards throw the ball out at 45 degrees, left or right with even
    // odds, and the spin takes its sign from the same side.
    ball->SetInitialVelocity({side * force, force});
    ball->SetInitialTorque(side * RandomTorque(random));
    balls.push_back(ball);
}

// ---- Leaving play and the level's end ----

void BallSpawnManager::DestroyBall(Platform::SceneObject* object)
{
    ABallController* ball = object != nullptr ? object->GetComponent<ABallController>() : nullptr;
    if (ball == nullptr || std::find(balls.begin(), balls.end(), ball) == balls.end())
    {
        // Already out of play (cleared with the field, or reported twice): counting it again would count
        // a burst ball twice and give one pooled object to two owners.
        Platform::Log::Warning("[BallSpawnManager] a ball that is not in play was reported destroyed; ignored");
        return;
    }
    // Read while the ball still stands where it burst; once returned, its object may be moved or
    // reused.
    const Vector3 position = object->GetTransform().GetPosition();
    BallModel& model = ball->Model();
    const BallType type = model.BallType;
    Levels::LevelModel* level = Level();
    // A power-up ball just frees its slot. Other balls count as blasted at level 0 alone, because
    // a larger one carries on as its halves.
    if (type == BallType::PowerUp)
        isPowerUpBallSpawned = false;
    else if (model.Level == 0 && level != nullptr)
        level->BlastedBallCount = SaturatingIncrement(level->BlastedBallCount);
    const bool wasBoss = bossBall.Get() == object;
    if (wasBoss)
        bossBall.Reset();

    // Off both lists before the return and the signal: handlers find the ball gone, and a second
    // report of it is stopped by the test above. The slide needs no kill here, since Return ends
    // the ball's tweens.
    RemoveFromBalls(ball);
    ForgetAppearing(model.Id, false);
    BallPools::Return(*object);
    signalHub->Get<Signals::BallDestroyedSignal>().Dispatch(position, &model);
    if (level == nullptr)
        return;

    if (level->IsBossLevel())
    {
        // Under the one-hit developer switch the boss bursts before its health counter runs out; its burst
        // still ends the level.
        const bool isBossBeaten = level->CurrentBossHealth <= 0 || (wasBoss && configManager->Configs().ONE_KILL);
        // The bursting of a normal ball cannot end the level, even if the boss's health is already
        // at zero.
        if (isBossBeaten && type != BallType::Normal)
            EndBossLevel(position);
        return;
    }
    if (!IsPresetMode())
    {
        // Sizes are counted in smallest balls, so the number of burst level-0 balls can be held
        // against the size target: a ball of level 2 splits into two and then four, and adds 4
        // once all of them have burst.
        if (level->BlastedBallCount < level->TargetTotalBallSize)
        {
            // With few balls left, the restart brings the next check at once instead of after the
            // rest of the wait. It happens only while the routine runs, so a ball that bursts
            // outside play does not start the spawning.
            if (static_cast<float>(balls.size()) < LowerVisibleLimit(*level) && IsSpawnRoutineRunning())
                StartSpawning();
            return;
        }
        // What is left on the field, such as a power-up ball, goes before the level is completed.
        ClearBalls();
        levelManager->CompleteLevel();
        return;
    }
    if (isLastBalls && balls.empty())
        levelManager->CompleteLevel();
}

void BallSpawnManager::EndBossLevel(Vector3 bossPosition)
{
    // A handler of the signals below may destroy a ball and so lead back here. The flag turns that
    // inner call away, so the coins, the completion and the popup come once.
    if (isEndingBossLevel)
        return;
    // The destructor lowers the flag on each way out, also when a handler throws, so the next boss
    // level can end as well.
    struct EndingScope
    {
        bool& Flag;
        explicit EndingScope(bool& flag) : Flag(flag) { Flag = true; }
        ~EndingScope() { Flag = false; }
        EndingScope(const EndingScope&) = delete;
        EndingScope& operator=(const EndingScope&) = delete;
    } ending(isEndingBossLevel);
    // The last balls burst with the boss: their drops and effects come from their destroyed signal. A
    // handler may take balls out of play meanwhile, so the walk is over a copy.
    ballsSnapshot.assign(balls.begin(), balls.end());
    // These balls are announced without passing through DestroyBall, so they are not counted as
    // blasted. They are still on the field here, which gives handlers their real positions.
    for (ABallController* ball : ballsSnapshot)
        signalHub->Get<Signals::BallDestroyedSignal>().Dispatch(ball->GetTransform().GetPosition(), &ball->Model());
    ballsSnapshot.clear();
    ClearBalls();
    signalHub->Get<Signals::ShakeCameraSignal>().Dispatch(BossShakeDuration, BossShakePower);
    if (dropManager != nullptr)
        dropManager->SpawnBossCoins(bossPosition, BossCoinsMultiplier);
    levelManager->CompleteLevel();
    if (fxManager != nullptr)
        fxManager->DestroyBossFx(bossPosition);
    if (bossChestPopup != nullptr)
        bossChestPopup->OpenBossChestPopup(bossPosition, BossChestPopupDelay);
}

// On a boss level without a boss in play, for instance during the entry delay, it returns false
// and changes nothing. Otherwise it gives the boss's coins, effect and popup and clears the field,
// but leaves completing the level to its caller.
bool BallSpawnManager::TrySkipLevel()
{
    const Levels::LevelModel* level = Level();
    if (level != nullptr && level->IsBossLevel())
    {
        const Platform::SceneObject* boss = bossBall.Get();
        if (boss == nullptr)
            return false;
        // Copied now, because ClearBalls below sends the boss back to its pool.
        const Vector3 bossPosition = boss->GetTransform().GetPosition();
        if (dropManager != nullptr)
            dropManager->SpawnBossCoins(bossPosition, BossCoinsMultiplier);
        if (fxManager != nullptr)
            fxManager->DestroyBossFx(bossPosition);
        if (bossChestPopup != nullptr)
            bossChestPopup->OpenBossChestPopup(bossPosition, BossChestPopupDelay);
    }
    ClearBalls();
    return true;
}

// Empties the field without sending destroyed signals or counting burst balls. The flags and
// sorting counters tied to balls in play start afresh, while the preset flags are left alone;
// OnGameStateChanged resets those.
void BallSpawnManager::ClearBalls()
{
    bossBall.Reset();
    isPowerUpBallSpawned = false;
    isBossSpawned = false;
    spawnedBallCountLayer.fill(0);
    // A boss still waiting to enter must not arrive on a cleared field.
    if (bossRoutine.IsValid())
        StopRoutine(bossRoutine);
    bossRoutine = {};
    // One at a time from the list itself: returning a ball deactivates it, and whatever that sets off
    // sees a list that no longer holds it.
    while (!balls.empty())
    {
        ABallController* ball = balls.front();
        balls.erase(balls.begin());
        BallPools::Return(ball->GetSceneObject());
    }
    // Return has already killed each ball's tweens, so just the records are dropped here.
    appearingBalls.clear();
}

void BallSpawnManager::SetLastBalls() { isLastBalls = true; }

// ---- Theme ----

void BallSpawnManager::OnThemeChanged()
{
    // Balls in play stay on the field and in the list; the new templates apply to balls spawned
    // from now on.
    pools.Dispose();
    pools.Create(themeManager->Theme());
}

void BallSpawnManager::ForgetAppearing(std::uint64_t modelId, bool killSlideIn)
{
    const auto found = std::find_if(appearingBalls.begin(), appearingBalls.end(),
                                    [modelId](const AppearingBall& entry) { return entry.ModelId == modelId; });
    // A ball that has finished its slide has no entry any more, so callers need not ask first.
    if (found == appearingBalls.end())
        return;
    // The handle is copied because the erase invalidates `found`. The kill comes after the erase,
    // so whatever it sets off no longer finds the entry.
    const Platform::Tween slide = found->SlideIn;
    appearingBalls.erase(found);
    if (killSlideIn)
        slide.Kill();
}

void BallSpawnManager::RemoveFromBalls(const ABallController* ball)
{
    const auto found = std::find(balls.begin(), balls.end(), ball);
    if (found != balls.end())
        balls.erase(found);
}

// ---- Counting ----

std::int32_t BallSpawnManager::CountSizeOfBalls() const
{
    // Summed in 64 bits and saturated at the end. Balls of levels 3, 1 and 0 give 8 + 2 + 1 = 11;
    // power-up balls and a boss count by their level too.
    std::int64_t total = 0;
    for (const ABallController* ball : balls)
        total += TableSizeOfLevel(ball->Model().Level);
    return Platform::Mathf::SaturateToInt32(total);
}

std::int32_t BallSpawnManager::GetVisibleTotalBallSize() const
{
    // Adds up what each model reports as contained, not the table by level. The spawn limits do
    // not use this sum.
    std::int64_t total = 0;
    for (const ABallController* ball : balls)
        total += ball->Model().GetContainedBallSize();
    return Platform::Mathf::SaturateToInt32(total);
}

const std::vector<ABallController*>& BallSpawnManager::GetBalls() const { return balls; }

// Each call uses up a place in the level's layer, so it must be called once per new ball and not
// merely to look up an order.
std::int32_t BallSpawnManager::GetBallLevelSortingOffset(std::int32_t level)
{
    // Levels outside the four ball sizes share the nearest size's counter.
    const std::size_t layer = static_cast<std::size_t>(std::clamp(level, 0, DifferentBallsSizeCount - 1));
    // The level sets the base, 4000 for level 0 down to 1000 for level 3, so the smaller sizes
    // start higher. The third ball of level 2 gets 2 * SORTING_ORDER_STEP + 2000.
    const std::int64_t offset =
        std::int64_t{spawnedBallCountLayer[layer]} * SORTING_ORDER_STEP - std::int64_t{level} * 1000 + 4000;
    spawnedBallCountLayer[layer] = SaturatingIncrement(spawnedBallCountLayer[layer]);
    return Platform::Mathf::SaturateToInt32(offset);
}

// ---- Readings ----

// Null also before the injection pass: a spawner that never started has no level to spawn into.
Levels::LevelModel* BallSpawnManager::Level() const { return levelManager != nullptr ? levelManager->GetLevelModel() : nullptr; }

BallValueRules::PlayerPower BallSpawnManager::Power() const
{
    return {.Attack = playerStatsManager->GetPlayerAttack(), .FireSpeed = playerStatsManager->GetPlayerFireSpeed()};
}

bool BallSpawnManager::IsPresetMode() const { return remoteConfigsManager->LevelsPresetsConfig().IsFeatureEnabled; }

float BallSpawnManager::UpperVisibleLimit(const Levels::LevelModel& level) const
{
    // Held against the summed size of the balls. The cannon's config is set in Init, so neither
    // limit can be asked for earlier.
    return level.MaxVisibleBallCount + static_cast<float>(cannonHealthConfig->AdditionalMaxVisibleBallsCount);
}

float BallSpawnManager::LowerVisibleLimit(const Levels::LevelModel& level) const
{
    // Held against the number of balls, not their summed size: one ball of level 3 counts as 1
    // here and as 8 for the upper limit.
    return level.MinVisibleBallCount + static_cast<float>(cannonHealthConfig->AdditionalMinVisibleBallsCount);
}

}  // namespace Game::Spawn
