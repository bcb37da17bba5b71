#pragma once

#include "src/core/config/LevelParams.h"
#include "src/core/config/LevelPreset.h"
#include "src/core/data/ReviveMode.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/IAnalyticsLevelSource.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/util/ShuffleBag.h"

#include "platform/core/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Config
{
class RemoteConfigsManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::PlayerStats
{
class IAbilityBallMultiplier;
class PlayerStatsManager;
}
namespace Game::Stats
{
class StatManager;
}

namespace Game::Levels
{

class ICrossPromoMatch;
class ILevelDrops;
class ILevelSpawner;

/// Knows the level to play next, builds the model of each attempt (and, with preset spawning on, the
/// sequence of presets), ends or skips the level, and keeps the coins and gems of the current attempt.
///
/// The drops, the spawner, the ability manager and the cross-promotion match live above the core and are
/// optional, so the manager can be bound before they exist:
///  - no drop manager: there are no drops to reset when a level is built;
///  - no spawner: there are no balls on the field, so SkipLevel completes the level at once, and the end
///    of the last preset is told to nobody;
///  - no ability manager: the ability multiplier is 0;
///  - no match controller: no match is ever active (every fifth level is a boss level, no quota bonus).
class LevelManager final : public Platform::Component,
                           public Kestrane::InjectionFramework::IInitializable,
                           public Kestrane::InjectionFramework::IInjectable,
                           public Stats::IAnalyticsLevelSource
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Fills the two shuffle bags; once per scene.
    void Init() override;
    void Update() override;

    std::int32_t GetCurrentLevelNum() const override;
    Stats::LevelAttemptFacts GetLevelAttemptFacts() const override;
    /// Null in the menu. Points at the same storage for the life of the manager.
    LevelModel* GetLevelModel() { return levelModel ? &*levelModel : nullptr; }
    const LevelModel* GetLevelModel() const { return levelModel ? &*levelModel : nullptr; }

    void InitNewLevel();
    /// Saves the next level number before anything else, so a crash afterwards resumes there.
    void CompleteLevel();
    void SkipLevel();
    /// The spawner has released the current preset's last ball.
    void ChangePreset();
    void FinishDravikLevel();
    void Clear() { levelModel.reset(); }

    void AddCoins(int coins);
    void AddBonusCoins(const Utils::SuperNumber& coins);
    void AddBonusGems(int gems);
    Utils::SuperNumber GetAllCollectedCoinsBeforeDie() const;
    std::int32_t GetCollectedGemsBeforeDie() const { return bonusCollectedGemsBeforeDie; }
    void RefreshAfterPlayerDie();

    /// None when there is no model.
    ReviveMode LastReviveMode() const;

    /// The preset being spawned; the spawner drains its BallSizes. Null before the first preset.
    Config::LevelPreset* CurrentLevelPreset() { return currentPreset ? &*currentPreset : nullptr; }
    /// The presets still to play in this level, the current one first.
    const std::vector<Config::LevelPreset>& LevelPresets() const { return levelPresets; }
    std::int32_t LevelBallsCount() const { return levelBallsCount; }
    std::int32_t LevelTotalSmallBallsCount() const { return levelTotalSmallBallsCount; }
    float SpentCapacity() const { return spentCapacity; }
    Utils::ShuffleBag<int>& BallSizeShuffleBag() { return ballSizeShuffleBag; }
    Utils::ShuffleBag<float>& ValueMultiplierShuffleBag() { return valueMultiplierShuffleBag; }

    /// Revives since the run began in the menu; the play states reset and raise it.
    std::int32_t TotalRevivesCount = 0;

private:
    void ChooseLevelParams(std::int32_t level);
    void SetLevelPresets();
    void SetPresetAndSetUpBallSizes();

    // Injected; the scene's services outlive this component.
    Data::PlayerDataManager* playerDataManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    PlayerStats::PlayerStatsManager* playerStatsManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    // Optional, see above.
    ILevelDrops* dropManager = nullptr;
    ILevelSpawner* ballSpawnManager = nullptr;
    PlayerStats::IAbilityBallMultiplier* abilityManager = nullptr;
    ICrossPromoMatch* crossPromoMatch = nullptr;

    std::optional<LevelModel> levelModel;
    Utils::SuperNumber collectedCoinsBeforeDie;
    Utils::SuperNumber bonusCollectedCoinsBeforeDie;
    std::int32_t bonusCollectedGemsBeforeDie = 0;
    // Kept from level to level: a level no range covers plays with the last range's presets.
    std::optional<Config::LevelParams> levelParams;
    std::vector<Config::LevelPreset> levelPresets;
    std::optional<Config::LevelPreset> currentPreset;
    std::int32_t levelBallsCount = 0;
    std::int32_t levelTotalSmallBallsCount = 0;
    float spentCapacity = 0.0f;
    Utils::ShuffleBag<int> ballSizeShuffleBag;
    Utils::ShuffleBag<float> valueMultiplierShuffleBag;
};

}  // namespace Game::Levels
