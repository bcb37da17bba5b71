#pragma once

#include "src/frameworks/injection/IInitializable.h"

#include "platform/core/Object.h"

#include <memory>

namespace Game::Items::Weapon::Config
{
class BulletsConfig;
class WeaponsConfig;
}  // namespace Game::Items::Weapon::Config

namespace Game::Ads
{
class AdsConfig;
class SkipitsConfig;
}  // namespace Game::Ads

namespace Game::Config
{

class BallGameCoreConfig;
class BoostersConfig;
class CannonHealthConfig;
class GameCoreConfig;
class LevelGameCoreConfig;
class LevelsPresetsConfig;
class PowerUpDropsConfig;
class UIConfig;

/// The remote records the game core and the play field read, fetched once at start-up. They are the very
/// instances RemoteConfigs::GetItemOrDefault hands out, so every reader sees the same values.
class RemoteConfigsManager final : public Platform::Object, public Kestrane::InjectionFramework::IInitializable
{
public:
    void Init() override;

    // Reading one before Init is a programming mistake and throws.
    ::Game::Config::GameCoreConfig& GameCoreConfig() const;
    ::Game::Config::BallGameCoreConfig& BallGameCoreConfig() const;
    ::Game::Config::LevelGameCoreConfig& LevelGameCoreConfig() const;
    ::Game::Ads::AdsConfig& AdsConfig() const;
    ::Game::Config::UIConfig& UIConfig() const;
    ::Game::Config::BoostersConfig& BoostersConfig() const;
    ::Game::Config::LevelsPresetsConfig& LevelsPresetsConfig() const;
    ::Game::Config::PowerUpDropsConfig& PowerUpDropsConfig() const;
    ::Game::Config::CannonHealthConfig& CannonHealthConfig() const;
    ::Game::Ads::SkipitsConfig& SkipitsConfig() const;
    /// The weapon and bullet tables are built in, never delivered: each manager has its own.
    ::Game::Items::Weapon::Config::WeaponsConfig& WeaponsConfig() const;
    ::Game::Items::Weapon::Config::BulletsConfig& BulletsConfig() const;

    RemoteConfigsManager();
    ~RemoteConfigsManager() override;

private:
    // Not owned: the records live in the process-wide cache.
    ::Game::Config::GameCoreConfig* gameCoreConfig = nullptr;
    ::Game::Config::BallGameCoreConfig* ballGameCoreConfig = nullptr;
    ::Game::Config::LevelGameCoreConfig* levelGameCoreConfig = nullptr;
    ::Game::Ads::AdsConfig* adsConfig = nullptr;
    ::Game::Config::UIConfig* uiConfig = nullptr;
    ::Game::Config::BoostersConfig* boostersConfig = nullptr;
    ::Game::Config::LevelsPresetsConfig* levelsPresetsConfig = nullptr;
    ::Game::Config::PowerUpDropsConfig* powerUpDropsConfig = nullptr;
    ::Game::Config::CannonHealthConfig* cannonHealthConfig = nullptr;
    ::Game::Ads::SkipitsConfig* skipitsConfig = nullptr;
    std::unique_ptr<::Game::Items::Weapon::Config::WeaponsConfig> weaponsConfig;
    std::unique_ptr<::Game::Items::Weapon::Config::BulletsConfig> bulletsConfig;
};

}  // namespace Game::Config
