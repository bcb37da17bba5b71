/*
 * Turns game signals and direct calls from other code into analytics events. Init subscribes to
 * the signals; a state change then leads to a start or finish event filled from the level, score,
 * inventory and upgrade managers, while smaller happenings go out as named custom events. Finished
 * adverts are counted in the key-value store and reported only at set milestones. Injection has to
 * fill the fields before Init runs. The optional sources may stay null, in which case events still
 * go out with default or empty values.
 */
#include "src/core/services/AnalyticsManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/services/IAnalyticsCannonSkinNames.h"
#include "src/core/services/IAnalyticsItemsSource.h"
#include "src/core/services/IAnalyticsLevelSource.h"
#include "src/core/services/IAnalyticsThemeNames.h"
#include "src/core/services/IAnalyticsTournamentsSource.h"
#include "src/core/services/ScoreManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/signals/catalogue/AdSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/core/Runtime.h"
#include "platform/os/Culture.h"
#include "platform/publisher/EngineAnalytics.h"
#include "platform/publisher/PublisherService.h"
#include "platform/storage/KeyValueStore.h"

#include <charconv>
#include <utility>

namespace Game::Stats
{
namespace
{

using Platform::AnalyticsProperties;
using Platform::AnalyticsProperty;

// 24 characters hold any 64-bit value, as the longest has 19 digits and a sign, so the error code
// needs no check. to_chars writes no terminator; result.ptr marks the end of the text.
std::string NumberText(std::int64_t value)
{
    char digits[24] = {};
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    return std::string(digits, result.ptr);
}

// The switch has no default label, so compilers that warn about unhandled enumerators can point
// out a new one. A value without a case is sent as its number instead of being dropped; the two
// functions below work the same way.
std::string AbilityTypeName(Items::Ability::AbilityType type)
{
    using Items::Ability::AbilityType;
    switch (type)
    {
    case AbilityType::None: return "None";
    case AbilityType::ShockWave: return "ShockWave";
    case AbilityType::Barrier: return "Barrier";
    case AbilityType::Laser: return "Laser";
    case AbilityType::Turret: return "Turret";
    }
    return NumberText(static_cast<std::int64_t>(type));
}

std::string InventoryTypeName(Data::InventoryType type)
{
    using Data::InventoryType;
    switch (type)
    {
    case InventoryType::None: return "None";
    case InventoryType::Coin: return "Coin";
    case InventoryType::Diamond: return "Diamond";
    case InventoryType::ExtraLife: return "ExtraLife";
    case InventoryType::Skipits: return "Skipits";
    case InventoryType::Cup: return "Cup";
    case InventoryType::Star: return "Star";
    case InventoryType::PiggyCoin: return "PiggyCoin";
    }
    return NumberText(static_cast<std::int64_t>(type));
}

std::string CurrencyName(AnalyticsManager::Currency currency)
{
    using Currency = AnalyticsManager::Currency;
    switch (currency)
    {
    case Currency::Coins: return "Coins";
    case Currency::Diamonds: return "Diamonds";
    case Currency::ExtraLife: return "ExtraLife";
    }
    return NumberText(static_cast<std::int64_t>(currency));
}

// Looks the service up on each call, so no reference to it is held between events.
Platform::PublisherService& Publisher() { return Platform::Runtime::Current().GetService<Platform::PublisherService>(); }

}  // namespace

// The advert milestones go to the publisher's analytics, the games-analytics service and install
// attribution: the last one is where advertising partners read how engaged an install is.
AnalyticsManager::AnalyticsManager()
    : analyticsProviders{Platform::AnalyticsProvider::Publisher, Platform::AnalyticsProvider::GamesAnalytics,
                         Platform::AnalyticsProvider::Attribution}
{
}

// Through the process-wide owner registry: safe whichever of this and the hub goes first.
AnalyticsManager::~AnalyticsManager()
{
    Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RemoveAllListeners(this);
}

// The required fields are used without a null test in this class. The four optional ones can be
// null, so new code that uses them must test first, as the existing methods do.
void AnalyticsManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(levelManager)
        .Inject(scoreManager)
        .Inject(playerDataManager)
        .Inject(configManager)
        .Inject(upgradeManager)
        .InjectOptional(itemsManager)
        .InjectOptional(tournamentsManager)
        .InjectOptional(themeNames)
        .InjectOptional(cannonSkinNames);
}

// Each listener is registered with this object as owner, and the destructor removes them by that
// same owner. The lambdas capture this, so a listener added without the owner could outlive the
// object it calls.
void AnalyticsManager::Init()
{
    signalHub->Get<Signals::GameStateChangedSignal>().AddListener(
        this, [this](GameStates::GameState pre, GameStates::GameState next) { OnGameStateChanged(pre, next); });
    signalHub->Get<Signals::SecondChanceUsedSignal>().AddListener(this, [this] { OnSecondChanceUsed(); });
    signalHub->Get<Signals::FinishInterstitial>().AddListener(this, [this] { ShowInterstitialComplete(); });
    signalHub->Get<Signals::FinishRewarded>().AddListener(this, [this] { ShowRewardedComplete(); });
    signalHub->Get<Signals::CannonSkinChangedSignal>().AddListener(
        this, [this](Cannon::CannonMeta* skin) { ChangeSkin(skin); });
    signalHub->Get<Signals::ThemeChangedSignal>().AddListener(
        this, [this](ThemeMeta* previous, ThemeMeta* selected) { ChangeBackground(previous, selected); });
}

void AnalyticsManager::OnGameStateChanged(GameStates::GameState /*pre*/, GameStates::GameState next)
{
    // Only these three states are reported; entering any other sends nothing.
    switch (next)
    {
    case GameStates::GameState::StartPlay: SendGameStart(); break;
    case GameStates::GameState::LevelComplete: SendLevelComplete(); break;
    case GameStates::GameState::GameOver: SendGameOver(); break;
    default: break;
    }
}

void AnalyticsManager::SendGameStart()
{
    // Read once, so the level in the event and the one tested against the tournament minimum are
    // the same.
    const std::int32_t level = Level();
    Platform::GameStartedEvent event{.Level = NumberText(level), .Properties = {}};
    AddAbilityAndUpgrades(event.Properties);
    // The null test has to come first, since the calls after it go through the pointer. The
    // minimum level itself counts: with a minimum of 5, level 5 is enabled and level 4 is not.
    const bool isTournamentEnabled = tournamentsManager != nullptr && tournamentsManager->IsFeatureEnabled()
                                     && level >= tournamentsManager->MinLevelToStartTournament();
    // Needs no null test of its own: isTournamentEnabled is true only with a tournament source
    // present, and the && stops before the calls otherwise.
    const bool isTournamentStarted =
        isTournamentEnabled && tournamentsManager->HasActiveTournament() && !tournamentsManager->IsActiveTournamentEnd();
    event.Properties.push_back({"tournament_enable", isTournamentEnabled});
    event.Properties.push_back({"tournament_started", isTournamentStarted});
    Publisher().SendGameStarted(event);
}

// The level manager saved the next level before this state was entered, so the completed one is one less.
void AnalyticsManager::SendLevelComplete()
{
    // If the level manager now reports 8, the event is about level 7. Calling this before the next
    // level is saved would report one level too low.
    const std::int32_t completedLevel = Level() - 1;
    const LevelAttemptFacts attempt = levelManager->GetLevelAttemptFacts();
    // RevivesByVideo is a flag taken from the last revive, not a count: three revives ending with
    // a rewarded video send RevivesUsed 3 and RevivesByVideo 1.
    Platform::GameFinishedEvent event{
        .IsLevelComplete = true,
        .Score = scoreManager->GetPlayScore(),
        .Level = NumberText(completedLevel),
        .RevivesUsed = attempt.RevivesCount,
        .RevivesByVideo = attempt.LastReviveMode == ReviveMode::RewardedVideo ? 1 : 0,
        .Properties = {
            {"Level", std::int64_t{completedLevel}},
            {"coins_earned", std::int64_t{attempt.CollectedCoins}},
            {"balance_coins", Balance(Data::InventoryType::Coin)},
            {"balance_diamond", Balance(Data::InventoryType::Diamond)},
            {"balance_extra_life", Balance(Data::InventoryType::ExtraLife)},
        }};
    // Appends to the list built above, so the balances come first and the ability and upgrade
    // entries follow.
    AddAbilityAndUpgrades(event.Properties);
    Publisher().SendGameFinished(event);
}

void AnalyticsManager::SendGameOver()
{
    // Used as it stands, without the minus one of SendLevelComplete, because a lost level has not
    // been passed.
    const std::int32_t level = Level();
    // Kept in a local so that the publisher event and the engine summary below carry the same
    // score.
    const std::int64_t score = scoreManager->GetPlayScore();
    const LevelAttemptFacts attempt = levelManager->GetLevelAttemptFacts();
    Publisher().SendGameFinished({
        .IsLevelComplete = false,
        .Score = score,
        .Level = NumberText(level),
        .RevivesUsed = attempt.RevivesCount,
        .RevivesByVideo = attempt.LastReviveMode == ReviveMode::RewardedVideo ? 1 : 0,
        .Properties = {{"Level", std::int64_t{level}}},
    });

    // A const copy, so ToLine resolves to the overload that leaves the legacy field alone. The
    // balance goes out as display text: 1500 coins read "1.5K", or "1,5K" where the culture's
    // separator is a comma. SendLevelComplete sends its balances as plain numbers instead.
    const Utils::SuperNumber coins = playerDataManager->Get<Data::InventorySuperData>().Get(Data::InventoryType::Coin);
    const AnalyticsProperties summary{
        {"score", score},
        {"coinBalance", coins.ToLine("0.#", Platform::Culture::Current().DecimalSeparator())},
        {"bulletFrequencyUpgradesBought", UpgradeLevel(Data::UpgradeType::FireSpeed)},
        {"bulletPowerUpgradesBought", UpgradeLevel(Data::UpgradeType::FirePower)},
        {"coinUpgradesBought", UpgradeLevel(Data::UpgradeType::CoinMultiplier)},
        {"offlineUpgradesBought", UpgradeLevel(Data::UpgradeType::OfflineCoinMultiplier)},
    };
    // A second report of the same game over, to the engine's analytics service and not to the
    // publisher.
    Platform::Runtime::Current().GetService<Platform::EngineAnalytics>().SendCustomEvent("gameOver", summary);
}

void AnalyticsManager::OnSecondChanceUsed() { SendCustomEvent("secondChance"); }

void AnalyticsManager::ShowInterstitialComplete()
{
    CountAdvert(configManager->Configs().INTERSTITIAL_PLAYER_PREFS_KEY(), "interstitial");
}

void AnalyticsManager::ShowRewardedComplete()
{
    CountAdvert(configManager->Configs().REWARDED_PLAYER_PREFS_KEY(), "rewarded");
}

// Each key has its own running total, so interstitials and rewarded videos reach their milestones
// separately. A key with nothing stored starts from 0, which means a different key in the
// configuration starts the count again.
void AnalyticsManager::CountAdvert(const std::string& key, std::string_view suffix)
{
    // Flushed at once, as every saved record is: a quit before the next save must not lose the count, or
    // a milestone would be reported twice.
    Platform::KeyValueStore& store = Platform::Runtime::Current().GetService<Platform::KeyValueStore>();
    const std::int32_t shown = store.GetInt(key, 0);
    store.SetInt(key, shown + 1);
    store.Flush();
    const char* milestone = nullptr;
    // Here shown is the total before this advert, so 9 means the tenth has just finished and the
    // stored value is now 10. The total grows by one per call and is matched exactly, so each
    // milestone is sent on a single call.
    switch (shown)
    {
    case 9: milestone = "10"; break;
    case 49: milestone = "50"; break;
    case 99: milestone = "100"; break;
    default: return;
    }
    Platform::CustomAnalyticsEvent event;
    // The tenth interstitial gives "show_10_interstitial" and the fiftieth rewarded video
    // "show_50_rewarded".
    event.Name = std::string("show_") + milestone + "_" + std::string(suffix);
    // The event is built here because the SendCustomEvent helper of this class leaves the provider
    // list untouched, and milestones need the three named in the constructor.
    event.Providers.assign(analyticsProviders.begin(), analyticsProviders.end());
    Publisher().SendCustomEvent(event);
}

void AnalyticsManager::SendItemTransaction(Platform::TransactionType transactionType, const Utils::SuperNumber& amount,
                                           const Utils::SuperNumber& balance, Platform::ItemType itemType,
                                           Data::InventoryType itemName, Inventory::ItemPlacement placement,
                                           Currency currency, const Platform::AnalyticsProperties* eventContextProperties)
{
    // Balance and Units lose their sign and anything past two decimals: an amount of -250 goes out
    // as 250. Whether items were gained or spent therefore has to come from the transaction type.
    Platform::ItemTransactionEvent event{
        .Level = NumberText(Level()),
        .Balance = Utils::SuperNumber::AnalyticsDecimalAbs(balance),
        .Units = Utils::SuperNumber::AnalyticsDecimalAbs(amount),
        .Currency = CurrencyName(currency),
        .Type = itemType,
        .ItemName = InventoryTypeName(itemName),
        .Placement = Inventory::ItemPlacementName(placement),
        .Transaction = transactionType,
        .Context = {},
    };
    // The context is optional, and null leaves it empty. It is copied, so the caller keeps its own
    // list.
    if (eventContextProperties != nullptr)
        event.Context = *eventContextProperties;
    Publisher().SendItemTransaction(event);
}

void AnalyticsManager::ChangeBackground(const ThemeMeta* prevLocation, const ThemeMeta* selectedLocation)
{
    // Gives an empty name when the theme is null or no name source was injected, so the event is
    // still sent with both location keys.
    const auto filename = [this](const ThemeMeta* theme) {
        return theme != nullptr && themeNames != nullptr ? themeNames->GetThemeFilename(theme) : std::string{};
    };
    SendCustomEvent("change_background", {{"Level", std::int64_t{Level()}},
                                          {"PreviousLocationName", filename(prevLocation)},
                                          {"SelectedLocationName", filename(selectedLocation)}});
}

void AnalyticsManager::ChangeSkin(const Cannon::CannonMeta* cannonMeta)
{
    std::string name;
    if (cannonMeta != nullptr && cannonSkinNames != nullptr)
        name = cannonSkinNames->GetTemplateName(cannonMeta);
    // The skin's template name travels under the key LocationName, and is empty when the skin or
    // the name source is null.
    SendCustomEvent("change_skin", {{"Level", std::int64_t{Level()}}, {"LocationName", std::move(name)}});
}

void AnalyticsManager::UpgradeItem(const Items::IItem* item, std::int32_t cost)
{
    // Without an item or an item source the default facts are used, and their Kind picks the
    // branch below.
    const AnalyticsItemFacts facts =
        item != nullptr && itemsManager != nullptr ? itemsManager->DescribeItem(item) : AnalyticsItemFacts{};
    // One event name covers every kind, but the keys differ: abilities send item_type and
    // ability_level, weapons send item_id and weapon_level. For Other the name goes out alone,
    // without level or cost.
    switch (facts.Kind)
    {
    case AnalyticsItemKind::Ability:
        SendCustomEvent("upgrade_item", {{"Level", std::int64_t{Level()}},
                                         {"item_type", AbilityTypeName(facts.AbilityType)},
                                         {"ability_level", std::int64_t{facts.Level}},
                                         {"cost", std::int64_t{cost}}});
        break;
    case AnalyticsItemKind::Weapon:
        SendCustomEvent("upgrade_item", {{"Level", std::int64_t{Level()}},
                                         {"item_id", std::int64_t{facts.WeaponId}},
                                         {"weapon_level", std::int64_t{facts.Level}},
                                         {"cost", std::int64_t{cost}}});
        break;
    case AnalyticsItemKind::Other: SendCustomEvent("upgrade_item"); break;
    }
}

void AnalyticsManager::ChangeLanguage(const std::string& languageKey)
{
    // The key is lower-case level here and in the tournament events, but Level in the theme, skin
    // and upgrade events. Keys are plain text, so changing the case of one makes it a different
    // key for whoever reads the events.
    SendCustomEvent("change_language", {{"level", std::int64_t{Level()}}, {"language_key", languageKey}});
}

void AnalyticsManager::TournamentStart() { SendCustomEvent("tournament_start", {{"level", std::int64_t{Level()}}}); }

void AnalyticsManager::TournamentFinish(bool isWon, std::int32_t playerPlace, std::int32_t starsCount,
                                        std::int32_t gamesPlayed, std::span<const float> botsMaxStars)
{
    // A table of fewer than four opponents sends 0 for the missing ones rather than reading past the list.
    const auto botStars = [botsMaxStars](std::size_t index) {
        return index < botsMaxStars.size() ? botsMaxStars[index] : 0.0f;
    };
    // The place comes in counted from 0, so a winner's 0 is sent as rank 1; it is widened before
    // the addition, which cannot overflow. Opponents are taken in the order of the list, without
    // sorting, and any past the fourth are left out.
    SendCustomEvent(isWon ? "tournament_win" : "tournament_lose",
                    {{"level", std::int64_t{Level()}},
                     {"player_rank", std::int64_t{playerPlace} + 1},
                     {"player_stars", std::int64_t{starsCount}},
                     {"games_count", std::int64_t{gamesPlayed}},
                     {"first_bot_max_stars", botStars(0)},
                     {"second_bot_max_stars", botStars(1)},
                     {"third_bot_max_stars", botStars(2)},
                     {"fourth_bot_max_stars", botStars(3)}});
}

void AnalyticsManager::AddAbilityAndUpgrades(Platform::AnalyticsProperties& properties) const
{
    AnalyticsItemFacts ability = itemsManager != nullptr ? itemsManager->GetEquippedAbility() : AnalyticsItemFacts{};
    // Facts about something other than an ability are replaced with defaults, so that another
    // item's level is not sent as ability_level.
    if (ability.Kind != AnalyticsItemKind::Ability)
        ability = AnalyticsItemFacts{};
    properties.push_back({"ability_type", AbilityTypeName(ability.AbilityType)});
    properties.push_back({"ability_level", std::int64_t{ability.Level}});
    properties.push_back({"fire_speed", UpgradeLevel(Data::UpgradeType::FireSpeed)});
    properties.push_back({"fire_damage", UpgradeLevel(Data::UpgradeType::FirePower)});
    properties.push_back({"health", UpgradeLevel(Data::UpgradeType::Health)});
    properties.push_back({"coin_multiplier", UpgradeLevel(Data::UpgradeType::CoinMultiplier)});
    properties.push_back({"offline_coin_multiplier", UpgradeLevel(Data::UpgradeType::OfflineCoinMultiplier)});
}

// Every custom event but the advert milestones goes to the default providers, untyped and without context.
void AnalyticsManager::SendCustomEvent(std::string name, Platform::AnalyticsProperties properties)
{
    // Both arguments were taken by value and are moved on, so a list written in the call is not
    // copied again here.
    Platform::CustomAnalyticsEvent event;
    event.Name = std::move(name);
    event.Properties = std::move(properties);
    Publisher().SendCustomEvent(event);
}

// Asks the level manager each time, so the answer depends on when it is called: on completion it
// is already the next level.
std::int32_t AnalyticsManager::Level() const { return levelManager->GetCurrentLevelNum(); }

std::int64_t AnalyticsManager::UpgradeLevel(Data::UpgradeType type) const { return upgradeManager->GetUpgradeLevel(type); }

double AnalyticsManager::Balance(Data::InventoryType type) const
{
    // Gives the full amount as a number: 1.5 at power 1 becomes 1500. The sign is dropped and
    // decimals past the second are cut.
    return Utils::SuperNumber::AnalyticsDecimalAbs(playerDataManager->Get<Data::InventorySuperData>().Get(type));
}

}  // namespace Game::Stats
