#include "src/core/config/RemoteConfigsManager.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"

#include <stdexcept>
#include <string>

namespace Game::Config
{
namespace
{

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
    gameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::GameCoreConfig>();
    ballGameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::BallGameCoreConfig>();
    levelGameCoreConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::LevelGameCoreConfig>();
    uiConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::UIConfig>();
    levelsPresetsConfig = &RemoteConfigs::GetItemOrDefault<::Game::Config::LevelsPresetsConfig>();
}

GameCoreConfig& RemoteConfigsManager::GameCoreConfig() const { return Require(gameCoreConfig, "GameCoreConfig"); }

BallGameCoreConfig& RemoteConfigsManager::BallGameCoreConfig() const { return Require(ballGameCoreConfig, "BallGameCoreConfig"); }

LevelGameCoreConfig& RemoteConfigsManager::LevelGameCoreConfig() const
{
    return Require(levelGameCoreConfig, "LevelGameCoreConfig");
}

UIConfig& RemoteConfigsManager::UIConfig() const { return Require(uiConfig, "UIConfig"); }

LevelsPresetsConfig& RemoteConfigsManager::LevelsPresetsConfig() const
{
    return Require(levelsPresetsConfig, "LevelsPresetsConfig");
}

}  // namespace Game::Config
