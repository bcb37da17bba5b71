/*
 * Gathers the configuration records at start-up and hands them out by reference. Init must run
 * before any accessor: it stores pointers to the records in the process-wide cache and builds the
 * weapon and bullet tables, which this object owns. Each accessor passes its stored pointer
 * through one shared check, so an early read throws instead of dereferencing null.
 */
#include "src/core/config/RemoteConfigsManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/weapons/BulletsConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/BoostersConfig.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"
#include "src/core/services/AdsConfig.h"
#include "src/core/services/SkipitsConfig.h"

#include <stdexcept>
#include <string>

namespace Game::Config
{
namespace
{

// Turns a stored pointer into a reference, or throws std::logic_error naming the accessor. Reading
// UIConfig too early, for example, gives "RemoteConfigsManager.UIConfig was read before Init".
template <class T>
T& Require(T* record, const char* name)
{
    if (record == nullptr)
        throw std::logic_error(std::string("RemoteConfigsManager.") + name + " was read before Init");
    return *record;
}

}  // namespace

// The fetch order is fixed; the records of other subsystems take their places as they are built:
// GeneralAbilityConfig, GameCoreConfig, CannonHealthConfig, BallGameCoreConfig, LevelGameCoreConfig,
// AdsConfig, UIConfig, BoostersConfig, MultiplySpinnerConfig, ProgressiveReviveConfig, SkipitsConfig;
// then WeaponsConfig and BulletsConfig made new from their constructors (never fetched); then
// LevelsPresetsConfig, TournamentsConfig, PowerUpDropsConfig, SpawnObjectsConfig, PiggyRaceConfig.
void RemoteConfigsManager::Init()
{
    // The first request for a class in the process fetches and caches it; a later one returns the
    // cached instance. A second manager, or a second Init, therefore ends up with the same
    // pointers for all the fetched records. The full qualification is needed because the accessors
    // have the same names as the classes and hide them inside this class.
    gameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::GameCoreConfig>();
    cannonHealthConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::CannonHealthConfig>();
    ballGameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::BallGameCoreConfig>();
    levelGameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::LevelGameCoreConfig>();
    adsConfig = &RemoteConfigs::GetItemOrDefault<::Game::Ads::AdsConfig>();
    uiConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::UIConfig>();
    boostersConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::BoostersConfig>();
    skipitsConfig = &RemoteConfigs::GetItemOrDefault<::Game::Ads::SkipitsConfig>();
    // Unlike the fetched records, these two are replaced if Init runs again, which destroys the
    // old tables and leaves references to them dangling.
    weaponsConfig = std::make_unique<::Game::Items::Weapon::Config::WeaponsConfig>();
    bulletsConfig = std::make_unique<::Game::Items::Weapon::Config::BulletsConfig>();
    levelsPresetsConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::LevelsPresetsConfig>();
    powerUpDropsConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::PowerUpDropsConfig>();
}

// Constructor and destructor are defined here because the header only forward-declares the weapon
// and bullet types, and unique_ptr needs the complete types to delete them.
RemoteConfigsManager::RemoteConfigsManager() = default;
RemoteConfigsManager::~RemoteConfigsManager() = default;

// Const covers only the manager's pointers: the returned record is mutable, and a change to it is
// seen by everyone who reads the cached instance.
CannonHealthConfig& RemoteConfigsManager::CannonHealthConfig() const
{
    return Require(cannonHealthConfig, "CannonHealthConfig");
}

// The manager keeps ownership, so the reference must not outlive it.
Items::Weapon::Config::WeaponsConfig& RemoteConfigsManager::WeaponsConfig() const
{
    return Require(weaponsConfig.get(), "WeaponsConfig");
}

Items::Weapon::Config::BulletsConfig& RemoteConfigsManager::BulletsConfig() const
{
    return Require(bulletsConfig.get(), "BulletsConfig");
}

GameCoreConfig& RemoteConfigsManager::GameCoreConfig() const { return Require(gameCoreConfig, "GameCoreConfig"); }

BallGameCoreConfig& RemoteConfigsManager::BallGameCoreConfig() const { return Require(ballGameCoreConfig, "BallGameCoreConfig"); }

LevelGameCoreConfig& RemoteConfigsManager::LevelGameCoreConfig() const
{
    return Require(levelGameCoreConfig, "LevelGameCoreConfig");
}

UIConfig& RemoteConfigsManager::UIConfig() const { return Require(uiConfig, "UIConfig"); }

BoostersConfig& RemoteConfigsManager::BoostersConfig() const { return Require(boostersConfig, "BoostersConfig"); }

Ads::AdsConfig& RemoteConfigsManager::AdsConfig() const { return Require(adsConfig, "AdsConfig"); }

Ads::SkipitsConfig& RemoteConfigsManager::SkipitsConfig() const { return Require(skipitsConfig, "SkipitsConfig"); }

LevelsPresetsConfig& RemoteConfigsManager::LevelsPresetsConfig() const
{
    return Require(levelsPresetsConfig, "LevelsPresetsConfig");
}

PowerUpDropsConfig& RemoteConfigsManager::PowerUpDropsConfig() const
{
    return Require(powerUpDropsConfig, "PowerUpDropsConfig");
}

}  // namespace Game::Config
