#pragma once

#include "src/frameworks/injection/IInitializable.h"

#include "platform/core/Object.h"

namespace Game::Config
{

class BallGameCoreConfig;
class GameCoreConfig;
class LevelGameCoreConfig;
class LevelsPresetsConfig;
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
    ::Game::Config::UIConfig& UIConfig() const;
    ::Game::Config::LevelsPresetsConfig& LevelsPresetsConfig() const;

private:
    // Not owned: the records live in the process-wide cache.
    ::Game::Config::GameCoreConfig* gameCoreConfig = nullptr;
    ::Game::Config::BallGameCoreConfig* ballGameCoreConfig = nullptr;
    ::Game::Config::LevelGameCoreConfig* levelGameCoreConfig = nullptr;
    ::Game::Config::UIConfig* uiConfig = nullptr;
    ::Game::Config::LevelsPresetsConfig* levelsPresetsConfig = nullptr;
};

}  // namespace Game::Config
