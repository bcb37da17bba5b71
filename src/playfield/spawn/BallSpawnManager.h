#pragma once

#include "src/playfield/balls/BallType.h"
#include "src/playfield/spawn/BallPools.h"
#include "src/playfield/spawn/BallValueRules.h"

#include "src/core/levels/ILevelSpawner.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Platform
{
class SceneObject;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game
{
class ICurrentTheme;
}
namespace Game::Ball
{
class ABallController;
class BallModel;
}  // namespace Game::Ball
namespace Game::Ball::Boss
{
class BossManager;
}
namespace Game::Config
{
class CannonHealthConfig;
class ConfigManager;
struct LevelPreset;
class RemoteConfigsManager;
}  // namespace Game::Config
namespace Game::Environment
{
class CameraPositionController;
}
namespace Game::GameStates
{
enum class GameState : int;
}
namespace Game::Levels
{
class LevelManager;
struct LevelModel;
}  // namespace Game::Levels
namespace Game::PlayerStats
{
class PlayerStatsManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::Spawn
{

class IBossChestPopupOpener;
class IBossCoinsSpawner;
class IBossDestroyFx;
class IFinalBallVignette;
class IGameplayTextAlertOpener;

/// Puts every ball into play and takes it out again: numbered balls from the side walls (classic quota
/// spawning or preset spawning, by remote configuration), power-up balls by chance, the boss on boss
/// levels, the halves of a split. It owns the list of balls in play and decides when a level is won.
/// Every ball object comes from a pool and goes back to it.
///
/// The collaborators of higher layers are optional; without them: no final-ball flash, no text alert,
/// no boss coins, no boss burst effect, no boss chest popup. The level is still won in each case.
class BallSpawnManager final : public Platform::Component,
                               public Kestrane::InjectionFramework::IInjectable,
                               public Kestrane::InjectionFramework::IInitializable,
                               public Levels::ILevelSpawner
{
public:
    static constexpr std::int32_t SORTING_ORDER_STEP = 12;
    static constexpr int BALL_POOL_SIZE = BallPools::BallPoolSize;
    static constexpr int DifferentBallsSizeCount = 4;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Creates "BallRoot" in this scene, the ball pools of the current theme and the subscriptions.
    void Init() override;
    void Update() override;

    void StartSpawning();
    void StopSpawning();
    void SpawnBallFromAnEdge(Ball::BallType ballType, std::int32_t ballLevel, std::int64_t ballValue, bool isPreset);
    void SpawnBallsFromSplit(Platform::Vector3 splitPosition, Ball::BallModel* ballToSplit);
    /// A normal ball thrown out by a boss.
    void SpawnBallFromBoss(Platform::Vector3 position, std::int32_t ballLevel);
    void DestroyBall(Platform::SceneObject* ball);
    void TrySpawnPowerUpBall();
    /// Nothing while a power-up ball is in play: there is never more than one.
    void ForceSpawnPowerUpBall();
    bool TrySkipLevel() override;
    void ClearBalls();
    std::int32_t CountSizeOfBalls() const;
    /// 2^Level summed over every ball in play, the boss included.
    std::int32_t GetVisibleTotalBallSize() const;
    /// The balls in play in order of entry. Walk a copy when the walk can hurt a ball: a split or a burst
    /// during the walk adds to and removes from this list.
    const std::vector<Ball::ABallController*>& GetBalls() const;
    /// Drawing order for a new ball of that level; every call takes the next slot.
    std::int32_t GetBallLevelSortingOffset(std::int32_t level);
    void SetLastBalls() override;

    // Read by tests and the developer aids.
    bool IsPowerUpBallSpawned() const { return isPowerUpBallSpawned; }
    bool IsBossSpawned() const { return isBossSpawned; }
    bool IsCurrentPresetEnd() const { return isCurrentPresetEnd; }
    bool IsLastBalls() const { return isLastBalls; }
    bool IsSpawnRoutineRunning() const;
    float BallAppearingSpeed() const { return ballAppearingSpeed; }
    Platform::SceneObject* BossBall() const { return bossBall.Get(); }
    const BallValueRules& ValueRules() const { return valueRules; }

private:
    struct AppearingBall
    {
        std::uint64_t ModelId = 0;
        Platform::Tween SlideIn;
    };

    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    void OnThemeChanged();

    Platform::Routine ClassicSpawnRoutine();
    Platform::Routine PresetSpawnRoutine();
    Platform::Routine BossSpawnRoutine();
    void SpawnBoss();

    void CheckSpawn();
    void CheckSpawnBallFromPreset();
    void CheckStartSpawnNewPreset();
    std::int32_t GetPresetBallSize(Config::LevelPreset& preset);
    Ball::ABallController* SpawnFromEdge(Ball::BallType ballType, std::int32_t ballLevel, std::int64_t ballValue,
                                         bool isPreset);
    bool IsRightSpawnSide(bool isPreset);
    float GetRandomSpawnHeight(float x) const;
    bool IsSpawnPointTaken(Platform::Vector3 point) const;
    void SlideIn(Ball::ABallController& ball, bool fromRight, float radius);
    void OnBallAppeared(Ball::ABallController& ball, float direction);
    void ShowFinalBallAlerts();
    /// One half of a split beside the split point (`side` -1 left, +1 right), or null (logged).
    Ball::ABallController* SpawnSplitHalf(const Ball::BallModel& model, Platform::Vector3 splitPosition, float side);

    void ForgetAppearing(std::uint64_t modelId, bool killSlideIn);
    void RemoveFromBalls(const Ball::ABallController* ball);
    void EndBossLevel(Platform::Vector3 bossPosition);

    Levels::LevelModel* Level() const;
    BallValueRules::PlayerPower Power() const;
    bool IsPresetMode() const;
    float UpperVisibleLimit(const Levels::LevelModel& level) const;
    float LowerVisibleLimit(const Levels::LevelModel& level) const;

    // Injected; the scene's services outlive this component.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Config::ConfigManager* configManager = nullptr;
    ICurrentTheme* themeManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Environment::CameraPositionController* cameraPositionController = nullptr;
    Ball::Boss::BossManager* bossManager = nullptr;
    PlayerStats::PlayerStatsManager* playerStatsManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    // Optional (higher layers or later builds); see the class comment.
    IFinalBallVignette* vignetteComponent = nullptr;
    IGameplayTextAlertOpener* gameplayTextAlert = nullptr;
    IBossCoinsSpawner* dropManager = nullptr;
    IBossDestroyFx* fxManager = nullptr;
    IBossChestPopupOpener* bossChestPopup = nullptr;
    const Config::CannonHealthConfig* cannonHealthConfig = nullptr;  // the run's cached remote record

    std::vector<AppearingBall> appearingBalls;  // the slide-in of each ball still entering from a wall
    std::vector<Ball::ABallController*> balls;
    std::vector<Ball::ABallController*> ballsSnapshot;  // reused by the walks that change `balls`
    Platform::RoutineHandle spawnRoutine;
    Platform::RoutineHandle bossRoutine;
    bool isPowerUpBallSpawned = false;
    bool isBossSpawned = false;
    std::array<std::int32_t, DifferentBallsSizeCount> spawnedBallCountLayer{};
    Platform::WeakRef<Platform::SceneObject> ballRoot;
    BallPools pools;  // the theme's normal and power-up ball pools
    Platform::WeakRef<Platform::SceneObject> bossBall;
    float ballAppearingSpeed = 1.0f;
    BallValueRules valueRules;
    bool isCurrentPresetEnd = false;
    bool isLastBalls = false;
    bool isEndingBossLevel = false;  // the boss's burst is being handled; a nested one must not end the level again
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::Spawn
