#pragma once

#include "src/core/data/StatType.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Object.h"

#include <cstdint>

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game::GameStates
{
enum class GameState : int;
}

namespace Game::Items
{
enum class ItemType : int;
}

namespace Game::PlayerStats
{
class PlayerStatsManager;
}

namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::Utils
{
class GameTime;
}

namespace Game::Stats
{

/// The saved play statistics (StatData), each saved at once when it changes. Keeps the ones it owns: the
/// first start, the play days, the games played, the win streak and the attack at the last level complete.
class StatManager final : public Platform::Object,
                          public Kestrane::InjectionFramework::IInitializable,
                          public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// First-start and play-day bookkeeping, then the subscriptions.
    void Init() override;

    /// 0 when the statistic was never set.
    std::int64_t GetStat(Data::StatType type) const;
    void SetStat(Data::StatType type, std::int64_t value);
    void IncreaseStat(Data::StatType type, std::int64_t amount);
    void ResetStat(Data::StatType type) { SetStat(type, 0); }

    /// The play-day rule: clears the daily best on a new day and counts consecutive days (UTC dates).
    void RefreshForNewPlay();
    void OnGameStateChanged(GameStates::GameState pre, GameStates::GameState next);
    void ChangeItem(Items::ItemType itemType);

private:
    std::int64_t NowSeconds() const;

    // Injected; all live as long as the game scene.
    Data::PlayerDataManager* playerDataManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Utils::GameTime* gameTime = nullptr;
    PlayerStats::PlayerStatsManager* playerStatsManager = nullptr;

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Stats
