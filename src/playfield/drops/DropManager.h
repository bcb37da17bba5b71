#pragma once

#include "src/playfield/spawn/IBossCoinsSpawner.h"

#include "src/core/config/PowerUpType.h"
#include "src/core/levels/ILevelDrops.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/util/ShuffleBag.h"

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace Platform
{
class SceneObject;
struct Template;
}  // namespace Platform
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Kestrane::InjectionFramework
{
class DiContainer;
}
namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Ball
{
class BallModel;
}
namespace Game::Config
{
class CannonHealthConfig;
class ConfigManager;
class MultiplySpinnerConfig;
class PowerUpDropsConfig;
class RemoteConfigsManager;
}  // namespace Game::Config
namespace Game::Data
{
enum class InventoryType : int;
}
namespace Game::GameStates
{
enum class GameState : int;
}
namespace Game::Inventory
{
class InventoryManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Spawn
{
class BallSpawnManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::Drops
{

class ADrop;
class IEquippedWeaponSource;
class ILeagueCupDrops;
class IPowerUpStarter;
class ITournamentStarDrops;

/// Spawns the pick-ups of burst balls, beaten bosses and weapon hits, credits what the cannon collects,
/// and takes every drop back to its pool exactly once: when its flight to its counter ends (or at once for
/// power-ups and plain generic drops), when it times out, or when the field is cleared at the menu and at
/// the start of a level.
///
/// Collaborators of higher layers are optional, each absence with a defined result:
///  - no power-up manager: a collected power-up drop starts nothing (it is still counted and pooled);
///  - no items: power-up drops follow the main weight table;
///  - no league manager: no cups drop;
///  - no tournament manager: no stars drop, collected cups are booked as picked up in the game.
class DropManager final : public Platform::Object,
                          public Kestrane::InjectionFramework::IInitializable,
                          public Kestrane::InjectionFramework::IInjectable,
                          public Levels::ILevelDrops,
                          public Spawn::IBossCoinsSpawner
{
public:
    static constexpr const char* CoinDropPath = "Prefabs/CoinDrop";
    static constexpr const char* DiamondDropPath = "Prefabs/DiamondDrop";
    static constexpr const char* PowerUpDropPath = "Prefabs/PowerUpDrop";
    static constexpr const char* StarDropPath = "Prefabs/StarDrop";
    static constexpr const char* CupDropPath = "Prefabs/CupDrop";
    static constexpr const char* GenericDropsFolder = "Prefabs/GenericDrops";
    static constexpr const char* DropRootName = "DropRoot";
    /// A weight beyond this is read as this: the bag holds one entry per unit of weight.
    static constexpr std::int32_t MaxPowerUpWeight = 10000;

    DropManager();
    ~DropManager() override;
    DropManager(const DropManager&) = delete;
    DropManager& operator=(const DropManager&) = delete;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Pools, subscriptions and the power-up bag; once per scene.
    void Init() override;

    void ResetForNewLevel() override;
    bool HasAnyDrop() const;
    /// Drops in play (benchmarks keep a load of them).
    std::size_t DropCount() const;
    /// The level-end sweep: stars and cups are collected at once, coins, diamonds, generic drops and coin
    /// packs glide to the cannon, other power-ups stay where they lie.
    void SetAllDropsToPlayer();
    void SpawnBossCoins(Platform::Vector3 position, float multiplier) override;

    // Signal handlers, subscribed by Init with the manager as owner.
    void OnBallDestroyed(Platform::Vector3 position, Ball::BallModel* model);
    void OnLevelScoreAdded(std::int64_t score);
    void OnDropCollected(ADrop* drop);
    void OnDropTimeout(ADrop* drop);
    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    void OnGenericDropRequested(Platform::Vector3 position, const std::string& dropId);

    /// The drops on the field, in the order they appeared.
    const std::vector<Platform::WeakRef<ADrop>>& GetDrops() const { return drops; }
    double GetTotalCoinsNeeded() const { return totalCoinsNeeded; }
    double GetTotalCoinsCreated() const { return totalCoinsCreated; }
    std::int32_t GetCupsDroppedOnLevel() const { return cupsDroppedOnLevel; }
    std::int32_t GetStarsDroppedOnLevel() const { return starsDroppedOnLevel; }

private:
    void CreatePools();
    Kestrane::ObjectPooling::SceneObjectPool* CreatePool(const char* path, int count);
    void CreateGenericPools();
    void Subscribe();

    void CreateCoinDropsAfterOrbBurst(Platform::Vector3 position);
    void CreateCoinDrop(Platform::Vector3 position, std::int32_t value);
    void CreateDiamondDrop(Platform::Vector3 position);
    void CreatePowerUpDrop(Platform::Vector3 position);
    void CreateStarDrop(Platform::Vector3 position);
    void CreateCupDrop(Platform::Vector3 position);
    bool CreateProgressDropAtPosition(Data::InventoryType type, Platform::Vector3 position);
    float LevelProgress() const;
    void InitPowerUps();

    /// Pops, injects (once per instance) and lists a drop; null without a pool or a drop component.
    ADrop* SpawnDrop(Kestrane::ObjectPooling::SceneObjectPool* pool, Platform::Vector3 position,
                     Platform::Quaternion rotation, Platform::SceneObject* parent);
    void MoveDropToBar(ADrop& drop, const Platform::WeakRef<Platform::SceneObject>& target, float scaleFactor,
                       float durationFactor);
    void PlayCoinSound();
    void ClearAll();
    /// The one way back into a pool: only a listed drop goes, and leaves the list first.
    void ReturnToPool(ADrop& drop);
    bool IsListed(const ADrop& drop) const;
    bool Unlist(const ADrop& drop);

    // Injected; the scene's services outlive this manager. The interfaces below them are optional (see above).
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Inventory::InventoryManager* inventoryManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Spawn::BallSpawnManager* ballSpawnManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Kestrane::InjectionFramework::DiContainer* container = nullptr;
    IPowerUpStarter* powerUpManager = nullptr;
    IEquippedWeaponSource* itemsManager = nullptr;
    ILeagueCupDrops* leagueManager = nullptr;
    ITournamentStarDrops* tournamentsManager = nullptr;

    // Not owned: the records live in the process-wide remote-configuration cache.
    Config::MultiplySpinnerConfig* multiplySpinnerConfig = nullptr;
    Config::CannonHealthConfig* cannonHealthConfig = nullptr;
    Config::PowerUpDropsConfig* powerUpDropsConfig = nullptr;

    // Kept by the process-wide pool registry, which outlives every scene.
    Kestrane::ObjectPooling::SceneObjectPool* coinDropPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* diamondDropPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* powerUpDropPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* starDropPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* cupDropPool = nullptr;
    std::map<std::string, Kestrane::ObjectPooling::SceneObjectPool*, std::less<>> genericDropPools;
    // A pool may outlive an earlier scene's manager; its instances are injected anew for this one.
    std::unordered_set<std::uint64_t> injectedDrops;

    Platform::WeakRef<Platform::SceneObject> dropRoot;
    // Weak: a scene unload may destroy drops lying under the root before they come back.
    std::vector<Platform::WeakRef<ADrop>> drops;
    std::vector<Platform::WeakRef<ADrop>> dropsSnapshot;  // reused by the walks that may change `drops`
    Utils::ShuffleBag<PowerUps::PowerUpType> shuffleBagPowerUpTypes;
    std::int32_t coinCombo = 0;
    std::int32_t starsDroppedOnLevel = 0;
    std::int32_t cupsDroppedOnLevel = 0;
    double totalCoinsNeeded = 0.0;
    double totalCoinsCreated = 0.0;

    float dropMoveDuration = 1.0f;   // seconds of real time
    float dropScaleDuration = 0.9f;  // seconds of real time
    Platform::Vector3 dropAnimationScale{0.2f, 0.2f, 0.2f};
    Platform::Vector3 dropDefaultScale{0.44f, 0.44f, 0.44f};

    Kestrane::SignalHub::SignalScope listeners;  // last: released before the fields its handlers use
};

}  // namespace Game::Drops
