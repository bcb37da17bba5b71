#pragma once

#include "src/core/data/ILanguageChangeReporter.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/IItemTransactionReporter.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include "platform/core/Object.h"
#include "platform/publisher/AnalyticsEvents.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Config
{
class ConfigManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Items
{
class IItem;
}
namespace Game::Scores
{
class ScoreManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::Stats
{

class IAnalyticsCannonSkinNames;
class IAnalyticsItemsSource;
class IAnalyticsLevelSource;
class IAnalyticsThemeNames;
class IAnalyticsTournamentsSource;

/// The game's analytics events: game started and finished, item transactions and custom events go to the
/// publisher's service, the game-over summary "gameOver" to the engine's own analytics. Keeps no state but
/// the two advert counters in the key-value store.
class AnalyticsManager final : public Platform::Object,
                               public Kestrane::InjectionFramework::IInitializable,
                               public Kestrane::InjectionFramework::IInjectable,
                               public IItemTransactionReporter,
                               public Data::ILanguageChangeReporter
{
public:
    using Currency = IItemTransactionReporter::Currency;

    AnalyticsManager();
    ~AnalyticsManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    void OnGameStateChanged(GameStates::GameState pre, GameStates::GameState next);
    void SendGameStart();
    void OnSecondChanceUsed();
    void ShowInterstitialComplete();
    void ShowRewardedComplete();

    void SendItemTransaction(Platform::TransactionType transactionType, const Utils::SuperNumber& amount,
                             const Utils::SuperNumber& balance, Platform::ItemType itemType, Data::InventoryType itemName,
                             Inventory::ItemPlacement placement, Currency currency,
                             const Platform::AnalyticsProperties* eventContextProperties) override;

    void ChangeBackground(const ThemeMeta* prevLocation, const ThemeMeta* selectedLocation);
    void ChangeSkin(const Cannon::CannonMeta* cannonMeta);
    /// A null item counts as neither a weapon nor an ability.
    void UpgradeItem(const Items::IItem* item, std::int32_t cost);
    void ChangeLanguage(const std::string& languageKey) override;
    void TournamentStart();
    /// `botsMaxStars` holds one value per computer opponent; the first four are sent.
    void TournamentFinish(bool isWon, std::int32_t playerPlace, std::int32_t starsCount, std::int32_t gamesPlayed,
                          std::span<const float> botsMaxStars);

    /// Where the advert-count events go.
    std::span<const Platform::AnalyticsProvider> AnalyticsProviders() const { return analyticsProviders; }

private:
    void SendLevelComplete();
    void SendGameOver();
    /// Counts one more advert under `key` and reports the 10th, 50th and 100th.
    void CountAdvert(const std::string& key, std::string_view suffix);
    void AddAbilityAndUpgrades(Platform::AnalyticsProperties& properties) const;
    void SendCustomEvent(std::string name, Platform::AnalyticsProperties properties = {});
    std::int32_t Level() const;
    std::int64_t UpgradeLevel(Data::UpgradeType type) const;
    double Balance(Data::InventoryType type) const;

    // Injected; the scene's services and the project's hub outlive this manager.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    IAnalyticsLevelSource* levelManager = nullptr;
    Scores::ScoreManager* scoreManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    // Optional: these services sit above the core and a scene may bind none of them. Without them no
    // ability is equipped, no tournament runs, and no theme or skin change is ever announced.
    IAnalyticsItemsSource* itemsManager = nullptr;
    IAnalyticsTournamentsSource* tournamentsManager = nullptr;
    IAnalyticsThemeNames* themeNames = nullptr;
    IAnalyticsCannonSkinNames* cannonSkinNames = nullptr;

    std::array<Platform::AnalyticsProvider, 3> analyticsProviders;
};

}  // namespace Game::Stats
