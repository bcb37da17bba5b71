/*
 * Checks what AnalyticsManager sends when the game changes state, an advert finishes, an item
 * changes hands or a tournament starts or ends. The first fixture drives the manager through
 * signals on the rig's hub or by direct calls, scripts its sources with fakes, and reads the
 * results from a recording publisher and a recording engine sink. The second puts the local
 * publisher and engine sink in their place and reads the events back as JSON lines from a file.
 * Both start the rig, inject the manager and then call Init before dispatching. Sources are asked
 * when an event happens, so a test sets the fakes' fields just before it.
 */
#include "src/core/services/AnalyticsManager.h"

#include "src/core/data/InventorySuperData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/services/IAnalyticsCannonSkinNames.h"
#include "src/core/services/IAnalyticsItemsSource.h"
#include "src/core/services/IAnalyticsLevelSource.h"
#include "src/core/services/IAnalyticsThemeNames.h"
#include "src/core/services/IAnalyticsTournamentsSource.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/AdSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "tests/core/services/ServicesRig.h"

#include "platform/os/Culture.h"
#include "platform/publisher/AnalyticsLog.h"
#include "platform/publisher/LocalEngineAnalytics.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/publisher/RecordingEngineAnalytics.h"
#include "platform/storage/Json.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Stats
{
namespace
{

using GameStates::GameState;
using Items::Ability::AbilityType;
using Platform::AnalyticsProperties;
using Platform::AnalyticsValue;

// Public fields stand behind the level interface, so a test can move the level on between two
// events without touching the manager.
class FakeLevels final : public Platform::Object, public IAnalyticsLevelSource
{
public:
    std::int32_t GetCurrentLevelNum() const override { return Level; }
    LevelAttemptFacts GetLevelAttemptFacts() const override { return Attempt; }
    std::int32_t Level = 1;
    LevelAttemptFacts Attempt;
};

// Items, themes and skins live in higher layers; tests only ever pass these objects' addresses.
class FakeItems final : public Platform::Object, public IAnalyticsItemsSource
{
public:
    AnalyticsItemFacts GetEquippedAbility() const override { return Equipped; }
    // Uses at(), so an item the test did not script throws std::out_of_range instead of passing as
    // an item with empty facts.
    AnalyticsItemFacts DescribeItem(const Items::IItem* item) const override { return Described.at(item); }
    AnalyticsItemFacts Equipped;
    // Keyed by address alone; the items are never dereferenced, which is what lets FakeEntry
    // pointers serve as keys.
    std::map<const Items::IItem*, AnalyticsItemFacts> Described;
};

// By default the feature is on from level 10 with no tournament running. FakeLevels starts at
// level 1, so a test must raise the level as well before the tournament counts as enabled.
class FakeTournaments final : public Platform::Object, public IAnalyticsTournamentsSource
{
public:
    bool IsFeatureEnabled() const override { return IsOn; }
    std::int32_t MinLevelToStartTournament() const override { return MinLevel; }
    bool HasActiveTournament() const override { return IsActive; }
    bool IsActiveTournamentEnd() const override { return IsOver; }
    bool IsOn = true;
    std::int32_t MinLevel = 10;
    bool IsActive = false;
    bool IsOver = false;
};

// One object answers for both themes and skins. The map is keyed by const void* because the two
// pointer types are unrelated, and an unknown address throws from at().
class FakeNames final : public Platform::Object, public IAnalyticsThemeNames, public IAnalyticsCannonSkinNames
{
public:
    std::string GetThemeFilename(const ThemeMeta* theme) const override { return Names.at(theme); }
    std::string GetTemplateName(const Cannon::CannonMeta* skin) const override { return Names.at(skin); }
    std::map<const void*, std::string> Names;
};

// Makes a typed pointer out of the address of an int. The result is good only for comparing and
// for map lookup: no T lives there, so it must never be dereferenced. Going through void* keeps
// the address unchanged, so the pointer finds the same map entry as &storage does.
template <class T>
T* FakeEntry(int& storage)
{
    return static_cast<T*>(static_cast<void*>(&storage));
}

// Keeps order and duplicates, so comparing two results checks the order of the properties as well
// as their names.
std::vector<std::string> Keys(const AnalyticsProperties& properties)
{
    std::vector<std::string> keys;
    for (const Platform::AnalyticsProperty& property : properties)
        keys.push_back(property.Key);
    return keys;
}

/// Same keys in the same order, with the same values.
void ExpectProperties(const AnalyticsProperties& actual, const AnalyticsProperties& expected, const std::string& context)
{
    // A fatal failure here leaves this helper before the loop, which would otherwise index actual
    // beyond its end when it is the shorter list. The calling test carries on.
    ASSERT_EQ(Keys(actual), Keys(expected)) << context;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i].Value, expected[i].Value) << context << " " << expected[i].Key;
}

// Returns a reference into the given properties, valid only as long as they are. The first match
// wins, and a missing key throws, so an absent property can't be mistaken for one with a wrong
// value.
const AnalyticsValue& ValueOf(const AnalyticsProperties& properties, const std::string& key)
{
    for (const Platform::AnalyticsProperty& property : properties)
        if (property.Key == key)
            return property.Value;
    throw std::out_of_range("no property " + key);
}

// The manager is declared last and so destroyed first, while the rig and the fakes it was injected
// with still exist.
struct AnalyticsFixture : ::testing::Test
{
    Testing::ServicesRig rig;
    Platform::RecordingEngineAnalytics engine;
    FakeLevels levels;
    FakeItems items;
    FakeTournaments tournaments;
    FakeNames names;
    AnalyticsManager manager;

    // Called from the test body instead of SetUp, which leaves room to fill the store or switch
    // the culture before the manager is initialised.
    void Start(bool withHigherLayers = true)
    {
        rig.runtime.SetService<Platform::EngineAnalytics>(&engine);
        rig.Start();
        using Kestrane::InjectionFramework::ContainerRegistry;
        rig.container.RegisterInstance(ContainerRegistry(levels));
        // Passing false leaves items, tournaments and names out of the container, so the manager
        // has to work with those sources absent.
        if (withHigherLayers)
        {
            rig.container.RegisterInstance(ContainerRegistry(items));
            rig.container.RegisterInstance(ContainerRegistry(tournaments));
            rig.container.RegisterInstance(ContainerRegistry(names));
        }
        rig.container.RegisterInstance(ContainerRegistry(manager));
        // Injection comes before Init, so the manager has its sources and services by the time it
        // is initialised.
        rig.container.Inject(&manager);
        manager.Init();
    }

    // The argument order follows the order of the upgrade properties in the game started event:
    // speed, damage, health, coins, offline coins.
    void SetUpgrades(int fireSpeed, int firePower, int health, int coins, int offline)
    {
        Data::UpgradeData& upgrades = rig.playerData.Get<Data::UpgradeData>();
        upgrades.Set(Data::UpgradeType::FireSpeed, fireSpeed);
        upgrades.Set(Data::UpgradeType::FirePower, firePower);
        upgrades.Set(Data::UpgradeType::Health, health);
        upgrades.Set(Data::UpgradeType::CoinMultiplier, coins);
        upgrades.Set(Data::UpgradeType::OfflineCoinMultiplier, offline);
    }
    void SetBalance(Data::InventoryType type, double amount)
    {
        rig.playerData.Get<Data::InventorySuperData>().Set(type, Utils::SuperNumber::ConvertToSuperNumber(amount));
    }
    // The previous state is Playing in every case; only the state being entered varies between
    // tests.
    void Enter(GameState next) { rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::Playing, next); }
    // Needs at least one custom event, since back() on an empty vector is undefined. Callers check
    // the count first.
    const Platform::CustomAnalyticsEvent& LastCustom() const { return rig.publisher.CustomEvents().back(); }
};

// Each number differs from the others (level 12, ability 3, upgrades 4 to 8), so two swapped
// properties would show up as wrong values.
TEST_F(AnalyticsFixture, GameStartedCarriesTheAbilityUpgradesAndTournamentInOrder)
{
    Start();
    levels.Level = 12;
    items.Equipped = {.Kind = AnalyticsItemKind::Ability, .AbilityType = AbilityType::Barrier, .WeaponId = 0, .Level = 3};
    tournaments.IsActive = true;
    SetUpgrades(4, 5, 6, 7, 8);
    Enter(GameState::StartPlay);

    ASSERT_EQ(rig.publisher.GameStartedEvents().size(), 1u);
    const Platform::GameStartedEvent& event = rig.publisher.GameStartedEvents().back();
    // The level travels as text in the event's own field, while the upgrade levels in the
    // properties are 64-bit integers.
    EXPECT_EQ(event.Level, "12");
    ExpectProperties(event.Properties,
                     {{"ability_type", std::string("Barrier")},
                      {"ability_level", std::int64_t{3}},
                      {"fire_speed", std::int64_t{4}},
                      {"fire_damage", std::int64_t{5}},
                      {"health", std::int64_t{6}},
                      {"coin_multiplier", std::int64_t{7}},
                      {"offline_coin_multiplier", std::int64_t{8}},
                      {"tournament_enable", true},
                      {"tournament_started", true}},
                     "game started");
}

TEST_F(AnalyticsFixture, TournamentFlagsNeedTheFeatureTheLevelAndARunningTournament)
{
    Start();
    struct Case
    {
        bool IsOn;
        std::int32_t Level;
        bool IsActive;
        bool IsOver;
        bool Enabled;
        bool Started;
    };
    // Enabled needs the feature on and the level at or above the minimum of 10: level 10 passes, 9
    // fails, and level 30 fails with the feature off. Started also needs a tournament that is
    // active and not over, so the fourth row (none active) and the fifth (active but ended) are
    // enabled but not started.
    const Case cases[] = {
        {true, 10, true, false, true, true},    {true, 9, true, false, false, false},
        {false, 30, true, false, false, false}, {true, 10, false, false, true, false},
        {true, 10, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        tournaments.IsOn = c.IsOn;
        tournaments.IsActive = c.IsActive;
        tournaments.IsOver = c.IsOver;
        levels.Level = c.Level;
        Enter(GameState::StartPlay);
        // Each pass adds another event to the same recorder, so the latest is fetched again after
        // every dispatch instead of keeping a reference from an earlier pass.
        const AnalyticsProperties& properties = rig.publisher.GameStartedEvents().back().Properties;
        EXPECT_EQ(ValueOf(properties, "tournament_enable"), AnalyticsValue(c.Enabled)) << c.Level;
        EXPECT_EQ(ValueOf(properties, "tournament_started"), AnalyticsValue(c.Started)) << c.Level;
    }
}

TEST_F(AnalyticsFixture, WithoutItemsOrTournamentsNoAbilityAndNoTournamentAreReported)
{
    Start(false);
    // Level 50 is well above the fake's minimum of 10, so the false flags below come from the
    // absent tournament source and not from a low level.
    levels.Level = 50;
    Enter(GameState::StartPlay);
    const AnalyticsProperties& properties = rig.publisher.GameStartedEvents().back().Properties;
    // The keys are still sent when the sources are absent, with neutral values; a dropped key
    // would make ValueOf throw.
    EXPECT_EQ(ValueOf(properties, "ability_type"), AnalyticsValue(std::string("None")));
    EXPECT_EQ(ValueOf(properties, "ability_level"), AnalyticsValue(std::int64_t{0}));
    EXPECT_EQ(ValueOf(properties, "tournament_enable"), AnalyticsValue(false));
    EXPECT_EQ(ValueOf(properties, "tournament_started"), AnalyticsValue(false));
}

TEST_F(AnalyticsFixture, LevelCompleteReportsTheLevelJustPlayed)
{
    Start();
    // The source says 8 when the state is entered, so the event must step back by one and report
    // 7, both as the text level and in the properties.
    levels.Level = 8;  // already the next level
    levels.Attempt = {.CollectedCoins = 42, .RevivesCount = 1, .LastReviveMode = ReviveMode::RewardedVideo};
    SetBalance(Data::InventoryType::Coin, 1500);
    // Balances are reported to two decimals: 12.345 is expected as 12.34, not 12.35.
    SetBalance(Data::InventoryType::Diamond, 12.345);
    SetBalance(Data::InventoryType::ExtraLife, 2);
    SetUpgrades(1, 2, 3, 4, 5);
    rig.score.AddScore(640);
    Enter(GameState::LevelComplete);

    ASSERT_EQ(rig.publisher.GameFinishedEvents().size(), 1u);
    const Platform::GameFinishedEvent& event = rig.publisher.GameFinishedEvents().back();
    EXPECT_TRUE(event.IsLevelComplete);
    EXPECT_EQ(event.Score, 640);
    EXPECT_EQ(event.Level, "7");
    EXPECT_EQ(event.RevivesUsed, 1);
    // The attempt facts hold a revive count and only the last revive's mode. One revive with the
    // last by rewarded video gives 1 here; in the game over test two revives ending with diamonds
    // give 0.
    EXPECT_EQ(event.RevivesByVideo, 1);
    // A completed level carries earnings, balances, ability and upgrades, but none of the
    // tournament flags that the start event has.
    EXPECT_EQ(Keys(event.Properties),
              (std::vector<std::string>{"Level", "coins_earned", "balance_coins", "balance_diamond", "balance_extra_life",
                                        "ability_type", "ability_level", "fire_speed", "fire_damage", "health",
                                        "coin_multiplier", "offline_coin_multiplier"}));
    EXPECT_EQ(ValueOf(event.Properties, "Level"), AnalyticsValue(std::int64_t{7}));
    EXPECT_EQ(ValueOf(event.Properties, "coins_earned"), AnalyticsValue(std::int64_t{42}));
    EXPECT_EQ(ValueOf(event.Properties, "balance_coins"), AnalyticsValue(1500.0));
    EXPECT_EQ(ValueOf(event.Properties, "balance_diamond"), AnalyticsValue(12.34));
    EXPECT_EQ(ValueOf(event.Properties, "balance_extra_life"), AnalyticsValue(2.0));
    EXPECT_EQ(ValueOf(event.Properties, "health"), AnalyticsValue(std::int64_t{3}));
    // The engine summary belongs to game over alone, so completing a level must leave the engine
    // sink empty.
    EXPECT_TRUE(engine.Events().empty());
}

TEST_F(AnalyticsFixture, GameOverReportsTheRunAndTheEngineSummary)
{
    // A culture with a comma as decimal sign proves that the coin balance text follows the current
    // culture: 1500 becomes 1,5K below.
    const Platform::Culture comma("de", ",", ".", "-");
    Platform::Culture::SetCurrent(comma);
    Start();
    levels.Level = 8;
    levels.Attempt = {.CollectedCoins = 3, .RevivesCount = 2, .LastReviveMode = ReviveMode::Diamonds};
    SetBalance(Data::InventoryType::Coin, 1500);
    SetUpgrades(9, 8, 7, 6, 5);
    rig.score.AddScore(900);
    Enter(GameState::GameOver);
    // Put back before the first assertion. The culture is global, and a failing ASSERT returns at
    // once, which would otherwise leave the comma culture set for later tests.
    Platform::Culture::SetCurrent(Platform::Culture::Invariant());

    ASSERT_EQ(rig.publisher.GameFinishedEvents().size(), 1u);
    const Platform::GameFinishedEvent& finished = rig.publisher.GameFinishedEvents().back();
    EXPECT_FALSE(finished.IsLevelComplete);
    EXPECT_EQ(finished.Score, 900);  // the score manager heard the change first and still holds the run
    // A lost run reports the source's level as it stands, without the step back that a completed
    // level gets.
    EXPECT_EQ(finished.Level, "8");
    EXPECT_EQ(finished.RevivesUsed, 2);
    EXPECT_EQ(finished.RevivesByVideo, 0);
    EXPECT_EQ(Keys(finished.Properties), (std::vector<std::string>{"Level"}));
    EXPECT_EQ(finished.Properties[0].Value, AnalyticsValue(std::int64_t{8}));

    ASSERT_EQ(engine.Events().size(), 1u);
    EXPECT_EQ(engine.Events()[0].Name, "gameOver");
    // Speed 9, power 8, coins 6 and offline 5 come through under the engine's own key names. The
    // health upgrade, set to 7, has no entry in this summary.
    ExpectProperties(engine.Events()[0].Values,
                     {{"score", std::int64_t{900}},
                      {"coinBalance", std::string("1,5K")},
                      {"bulletFrequencyUpgradesBought", std::int64_t{9}},
                      {"bulletPowerUpgradesBought", std::int64_t{8}},
                      {"coinUpgradesBought", std::int64_t{6}},
                      {"offlineUpgradesBought", std::int64_t{5}}},
                     "gameOver");
    // The engine summary goes to the engine alone.
    EXPECT_TRUE(rig.publisher.CustomEvents().empty());
}

TEST_F(AnalyticsFixture, OtherStatesSendNoGameEvents)
{
    Start();
    // Includes Playing to Playing, as Enter uses Playing for the previous state.
    for (GameState state : {GameState::Waiting, GameState::Playing, GameState::Paused, GameState::SecondChance})
        Enter(state);
    EXPECT_TRUE(rig.publisher.GameStartedEvents().empty());
    EXPECT_TRUE(rig.publisher.GameFinishedEvents().empty());
    EXPECT_TRUE(engine.Events().empty());
}

TEST_F(AnalyticsFixture, AdvertCountsReportThe10th50thAnd100th)
{
    Start();
    struct Case
    {
        const char* Key;
        const char* Kind;
        std::function<void()> Finish;
    };
    const Case cases[] = {
        {"show_interstitial", "interstitial", [this] { rig.hub.Get<Signals::FinishInterstitial>().Dispatch(); }},
        {"show_rewarded", "rewarded", [this] { rig.hub.Get<Signals::FinishRewarded>().Dispatch(); }},
    };
    for (const Case& c : cases)
    {
        // Copied from the manager's own list so it can be compared with the providers on each
        // milestone event, which are named explicitly here, unlike on the other custom events.
        const std::vector<Platform::AnalyticsProvider> providers(manager.AnalyticsProviders().begin(),
                                                                 manager.AnalyticsProviders().end());
        // Maps the advert count at which an event was sent to that event's name. Comparing the
        // whole map also catches an event sent at a count that is no milestone.
        std::map<int, std::string> sentAt;
        // Runs on to 120 to show that nothing more is sent after 100, though the stored count
        // keeps rising.
        for (int shown = 1; shown <= 120; ++shown)
        {
            const std::size_t before = rig.publisher.CustomEvents().size();
            c.Finish();
            if (rig.publisher.CustomEvents().size() != before)
            {
                sentAt[shown] = LastCustom().Name;
                EXPECT_EQ(LastCustom().Providers, providers);
                EXPECT_TRUE(LastCustom().Properties.empty());
            }
        }
        const std::string kind = c.Kind;
        const std::map<int, std::string> milestones{
            {10, "show_10_" + kind}, {50, "show_50_" + kind}, {100, "show_100_" + kind}};
        EXPECT_EQ(sentAt, milestones);
        EXPECT_EQ(rig.store.GetInt(c.Key), 120);
    }
    EXPECT_EQ(manager.AnalyticsProviders().size(), 3u);
}

TEST_F(AnalyticsFixture, AdvertCountsAreFlushedWhenWritten)
{
    Start();
    // One count goes from 9 to 10, a milestone, and the other from 0 to 1, which is none. Both
    // must survive the drop, so the flush can't depend on an event being sent.
    rig.store.SetInt("show_interstitial", 9);
    rig.store.Flush();
    rig.hub.Get<Signals::FinishInterstitial>().Dispatch();
    rig.hub.Get<Signals::FinishRewarded>().Dispatch();

    rig.store.DropUnflushed();  // what a quit before the next save would keep

    EXPECT_EQ(rig.store.GetInt("show_interstitial"), 10);
    EXPECT_EQ(rig.store.GetInt("show_rewarded"), 1);
}

TEST_F(AnalyticsFixture, TheCountContinuesFromTheStore)
{
    // Written before Start, as if left by an earlier session. The next advert is then the 10th and
    // sends the milestone; the one after it is the 11th and sends nothing.
    rig.store.SetInt("show_interstitial", 9);
    Start();
    rig.hub.Get<Signals::FinishInterstitial>().Dispatch();
    ASSERT_EQ(rig.publisher.CustomEvents().size(), 1u);
    EXPECT_EQ(LastCustom().Name, "show_10_interstitial");
    rig.hub.Get<Signals::FinishInterstitial>().Dispatch();
    EXPECT_EQ(rig.publisher.CustomEvents().size(), 1u);
}

TEST_F(AnalyticsFixture, ItemTransactionFillsThePublisherRecord)
{
    Start();
    levels.Level = 5;
    const AnalyticsProperties context{{"offline_earnings_percent", std::string("150_percent")}};
    // Only the amount is negative; the balance of 1500 must still arrive untouched, and the
    // context is passed by pointer so that it can be left out, as in the second call.
    manager.SendItemTransaction(Platform::TransactionType::In, Utils::SuperNumber::ConvertToSuperNumber(-30.129),
                                Utils::SuperNumber::ConvertToSuperNumber(1500.0), Platform::ItemType::SoftCurrency,
                                Data::InventoryType::Coin, Inventory::ItemPlacement::offline,
                                AnalyticsManager::Currency::Coins, &context);
    manager.SendItemTransaction(Platform::TransactionType::Out, Utils::SuperNumber::ConvertToSuperNumber(1.0),
                                Utils::SuperNumber::ConvertToSuperNumber(0.0), Platform::ItemType::HardCurrency,
                                Data::InventoryType::ExtraLife, Inventory::ItemPlacement::second_chance,
                                AnalyticsManager::Currency::ExtraLife, nullptr);

    ASSERT_EQ(rig.publisher.ItemTransactions().size(), 2u);
    const Platform::ItemTransactionEvent& offline = rig.publisher.ItemTransactions()[0];
    // The level is not an argument of the call; the manager asks the level source for it.
    EXPECT_EQ(offline.Level, "5");
    EXPECT_EQ(offline.Balance, 1500.0);
    EXPECT_EQ(offline.Units, 0.0);  // a negative amount normalises to zero
    EXPECT_EQ(offline.Currency, "Coins");
    EXPECT_EQ(offline.Type, Platform::ItemType::SoftCurrency);
    EXPECT_EQ(offline.ItemName, "Coin");
    EXPECT_EQ(offline.Placement, "offline");
    EXPECT_EQ(offline.Transaction, Platform::TransactionType::In);
    ASSERT_EQ(offline.Context.size(), 1u);
    EXPECT_EQ(offline.Context[0].Key, "offline_earnings_percent");

    const Platform::ItemTransactionEvent& life = rig.publisher.ItemTransactions()[1];
    EXPECT_EQ(life.Units, 1.0);
    EXPECT_EQ(life.Currency, "ExtraLife");
    EXPECT_EQ(life.ItemName, "ExtraLife");
    EXPECT_EQ(life.Placement, "second_chance");
    EXPECT_EQ(life.Transaction, Platform::TransactionType::Out);
    // A null context is recorded as an empty list.
    EXPECT_TRUE(life.Context.empty());
}

TEST_F(AnalyticsFixture, CustomEventsCarryTheirPropertiesInOrder)
{
    Start();
    levels.Level = 21;
    // These ints exist only to give distinct addresses. They must stay in scope until the last
    // call that uses a pointer made from them.
    int themeA = 0, themeB = 0, skin = 0, ability = 0, weapon = 0, other = 0;
    names.Names = {{&themeA, "ThemeMountain"}, {&themeB, "ThemeDesert"}, {&skin, "CannonGold"}};
    items.Described = {
        {FakeEntry<const Items::IItem>(ability),
         {.Kind = AnalyticsItemKind::Ability, .AbilityType = AbilityType::Laser, .Level = 4}},
        {FakeEntry<const Items::IItem>(weapon), {.Kind = AnalyticsItemKind::Weapon, .WeaponId = 7, .Level = 2}},
        {FakeEntry<const Items::IItem>(other), {}},
    };
    // Five opponents, though only four have a property: the fifth value, 0.5, must not appear in
    // the event.
    const std::vector<float> bots{12.5f, 9.0f, 4.0f, 1.0f, 0.5f};

    rig.hub.Get<Signals::SecondChanceUsedSignal>().Dispatch();
    rig.hub.Get<Signals::ThemeChangedSignal>().Dispatch(FakeEntry<ThemeMeta>(themeA), FakeEntry<ThemeMeta>(themeB));
    rig.hub.Get<Signals::CannonSkinChangedSignal>().Dispatch(FakeEntry<Cannon::CannonMeta>(skin));
    manager.UpgradeItem(FakeEntry<const Items::IItem>(ability), 300);
    manager.UpgradeItem(FakeEntry<const Items::IItem>(weapon), 150);
    // This item is neither ability nor weapon. The event is still sent, but with no properties at
    // all, so the level and the cost of 99 are missing too.
    manager.UpgradeItem(FakeEntry<const Items::IItem>(other), 99);
    static_cast<Data::ILanguageChangeReporter&>(manager).ChangeLanguage("DE");
    manager.TournamentStart();
    // The rank passed in counts from zero and is reported from one: 0 becomes player_rank 1 here,
    // and 3 becomes 4 in the next call.
    manager.TournamentFinish(true, 0, 30, 4, bots);
    manager.TournamentFinish(false, 3, 2, 1, std::vector<float>{5.0f, 3.0f});

    struct Expected
    {
        std::string Name;
        AnalyticsProperties Properties;
    };
    const std::int64_t level = 21;
    // Listed in the order of the calls above. The level key is spelled Level for backgrounds,
    // skins and items but level for language and tournaments, and the comparison is exact.
    const std::vector<Expected> expected{
        {"secondChance", {}},
        {"change_background",
         {{"Level", level},
          {"PreviousLocationName", std::string("ThemeMountain")},
          {"SelectedLocationName", std::string("ThemeDesert")}}},
        {"change_skin", {{"Level", level}, {"LocationName", std::string("CannonGold")}}},
        {"upgrade_item",
         {{"Level", level}, {"item_type", std::string("Laser")}, {"ability_level", std::int64_t{4}}, {"cost", std::int64_t{300}}}},
        {"upgrade_item",
         {{"Level", level}, {"item_id", std::int64_t{7}}, {"weapon_level", std::int64_t{2}}, {"cost", std::int64_t{150}}}},
        {"upgrade_item", {}},
        {"change_language", {{"level", level}, {"language_key", std::string("DE")}}},
        {"tournament_start", {{"level", level}}},
        {"tournament_win",
         {{"level", level},
          {"player_rank", std::int64_t{1}},
          {"player_stars", std::int64_t{30}},
          {"games_count", std::int64_t{4}},
          {"first_bot_max_stars", 12.5f},
          {"second_bot_max_stars", 9.0f},
          {"third_bot_max_stars", 4.0f},
          {"fourth_bot_max_stars", 1.0f}}},
        // Two opponents only: the missing ones read as 0 rather than past the list.
        {"tournament_lose",
         {{"level", level},
          {"player_rank", std::int64_t{4}},
          {"player_stars", std::int64_t{2}},
          {"games_count", std::int64_t{1}},
          {"first_bot_max_stars", 5.0f},
          {"second_bot_max_stars", 3.0f},
          {"third_bot_max_stars", 0.0f},
          {"fourth_bot_max_stars", 0.0f}}},
    };
    const std::vector<Platform::CustomAnalyticsEvent>& sent = rig.publisher.CustomEvents();
    // Fatal, because the loop below indexes sent by the length of expected.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(sent[i].Name, expected[i].Name);
        ExpectProperties(sent[i].Properties, expected[i].Properties, expected[i].Name);
        // Default providers, untyped, no context.
        EXPECT_TRUE(sent[i].Providers.empty()) << expected[i].Name;
        EXPECT_EQ(sent[i].Type, Platform::AnalyticsEventType::None);
        EXPECT_TRUE(sent[i].Context.empty());
    }
}

// The real publisher stand-in and engine sink writing analytics.jsonl in a fresh folder, the wallet
// reporting to the real manager, and a level source scripted as the level manager will move.
struct AnalyticsLogFixture : ::testing::Test
{
    // The process id and the test name keep runs at the same time from sharing a folder. The name
    // is available here because the test framework sets the current test before it constructs the
    // fixture.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("orbburst-analytics-" + std::to_string(::getpid()) + "-" +
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Testing::ServicesRig rig;
    std::unique_ptr<Platform::AnalyticsLog> log;
    std::unique_ptr<Platform::LocalPublisher> publisher;
    std::unique_ptr<Platform::LocalEngineAnalytics> engine;
    FakeLevels levels;
    AnalyticsManager manager;

    void SetUp() override
    {
        // Clears whatever an aborted run may have left under the same name, so the line count
        // starts from nothing.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "remote_config");
        log = std::make_unique<Platform::AnalyticsLog>(folder, &rig.clock);
        publisher = std::make_unique<Platform::LocalPublisher>(
            Platform::LocalPublisherOptions{.DataFolder = folder, .RemoteConfigFolder = folder / "remote_config"}, *log);
        engine = std::make_unique<Platform::LocalEngineAnalytics>(*log);
        // Both services are replaced before the rig starts and the manager is injected, so the
        // events go to the log instead of the recorders.
        rig.runtime.SetService<Platform::PublisherService>(publisher.get());
        rig.runtime.SetService<Platform::EngineAnalytics>(engine.get());
        // From here wallet changes made through the inventory and upgrades are reported to the
        // manager. Only its address is taken now; it is injected and initialised further down.
        rig.itemTransactionReporter = &manager;
        rig.AddOptional(levels);
        rig.Start();
        rig.container.Inject(&manager);
        manager.Init();
    }
    void TearDown() override
    {
        // The rig's recording publisher goes back in first, so the runtime doesn't keep a pointer
        // to the local one when it is destroyed on the next line.
        rig.runtime.SetService<Platform::PublisherService>(&rig.publisher);
        // The publisher was built on a reference to the log, so it goes before the log does.
        publisher.reset();
        log.reset();
        std::filesystem::remove_all(folder);
    }

    // Reads the file while the log object is still alive, so each event must already be on disk
    // when it has been sent. A missing file gives an empty list.
    std::vector<Platform::JsonValue> Lines() const
    {
        std::ifstream file(folder / Platform::AnalyticsLog::FileName);
        std::vector<Platform::JsonValue> lines;
        for (std::string line; std::getline(file, line);)
        {
            Platform::JsonResult<Platform::JsonValue> parsed = Platform::Json::Parse(line);
            // Not fatal: a line that fails to parse is still added, which keeps the line count and
            // the indexes of later lines right.
            EXPECT_TRUE(parsed.HasValue()) << line;
            lines.push_back(parsed.Value);
        }
        return lines;
    }
    void Enter(GameState next) { rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::Playing, next); }
};

TEST_F(AnalyticsLogFixture, GameAndWalletEventsLandInTheAnalyticsLog)
{
    // Setting data directly is not a transaction and writes no line. Only the six events below do:
    // start, spend, gain, two finishes and the engine summary.
    rig.playerData.Get<Data::InventorySuperData>().Set(Data::InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(100.0));
    rig.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::FireSpeed, 2);
    levels.Level = 7;
    Enter(GameState::StartPlay);
    // Costs 7 of the 100 coins, leaving 93, and takes fire speed from 2 to 3. The start line was
    // written before this and still shows 2.
    ASSERT_TRUE(rig.upgrades.Upgrade(Data::UpgradeType::FireSpeed, 1));  // 7 coins
    rig.inventory.Add(Data::InventoryType::Diamond, Utils::SuperNumber::ConvertToSuperNumber(5.0), Inventory::ItemPlacement::game);
    rig.score.AddScore(640);
    levels.Level = 8;  // the level manager saves the next level before the state is entered
    levels.Attempt = {.CollectedCoins = 42, .RevivesCount = 0, .LastReviveMode = ReviveMode::None};
    Enter(GameState::LevelComplete);
    // Follows straight on from the completed level with nothing reset, so it still sees score 640,
    // but reports level 8 as it stands.
    Enter(GameState::GameOver);

    const std::vector<Platform::JsonValue> lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    // Returns the value as JSON text with any quotes kept, hence the raw strings below. This tells
    // the text "7" from the number 7.
    const auto field = [&](std::size_t line, const char* key) { return lines[line].at(key).dump(); };
    // The rig's clock is not advanced in this test, so all lines share one time.
    for (const Platform::JsonValue& line : lines)
        EXPECT_EQ(line.at("utc"), rig.clock.UtcNow().UnixMilliseconds());

    EXPECT_EQ(field(0, "event"), R"("game_started")");
    EXPECT_EQ(field(0, "level"), R"("7")");
    EXPECT_EQ(lines[0].at("properties").at("fire_speed"), 2);

    EXPECT_EQ(field(1, "event"), R"("item_transaction")");
    EXPECT_EQ(field(1, "transaction"), R"("out")");
    EXPECT_EQ(field(1, "item_type"), R"("soft_currency")");
    EXPECT_EQ(field(1, "item_name"), R"("Coin")");
    EXPECT_EQ(field(1, "placement"), R"("upgrade_fire_speed")");
    EXPECT_EQ(field(1, "currency"), R"("Coins")");
    EXPECT_EQ(lines[1].at("units"), 7.0);
    // The balance is the one after the spend, 100 - 7 = 93.
    EXPECT_EQ(lines[1].at("balance"), 93.0);
    EXPECT_EQ(field(1, "level"), R"("7")");

    EXPECT_EQ(field(2, "event"), R"("item_transaction")");
    EXPECT_EQ(field(2, "transaction"), R"("in")");
    EXPECT_EQ(field(2, "item_type"), R"("hard_currency")");
    EXPECT_EQ(field(2, "currency"), R"("Diamonds")");
    EXPECT_EQ(field(2, "placement"), R"("game")");
    EXPECT_EQ(lines[2].at("units"), 5.0);

    EXPECT_EQ(field(3, "event"), R"("game_finished")");
    EXPECT_EQ(lines[3].at("level_complete"), true);
    EXPECT_EQ(field(3, "level"), R"("7")");
    EXPECT_EQ(lines[3].at("score"), 640);
    EXPECT_EQ(lines[3].at("properties").at("Level"), 7);
    EXPECT_EQ(lines[3].at("properties").at("coins_earned"), 42);
    EXPECT_EQ(lines[3].at("properties").at("balance_coins"), 93.0);

    EXPECT_EQ(field(4, "event"), R"("game_finished")");
    EXPECT_EQ(lines[4].at("level_complete"), false);
    EXPECT_EQ(field(4, "level"), R"("8")");
    // Compares the whole object, so any further property on a lost run would fail here.
    EXPECT_EQ(lines[4].at("properties").dump(), R"({"Level":8})");

    // The engine summary has its own shape in the shared file: it is told apart by source and
    // carries its title under name.
    EXPECT_EQ(field(5, "source"), R"("engine")");
    EXPECT_EQ(field(5, "name"), R"("gameOver")");
    EXPECT_EQ(lines[5].at("properties").at("score"), 640);
    EXPECT_EQ(lines[5].at("properties").at("bulletFrequencyUpgradesBought"), 3);
}

TEST_F(AnalyticsFixture, ADestroyedManagerNoLongerListens)
{
    rig.runtime.SetService<Platform::EngineAnalytics>(&engine);
    rig.Start();
    rig.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(levels));
    {
        // Only this manager is injected and initialised; the fixture's own stays idle, so it can't
        // send anything that would blur the result. Leaving the block destroys the local one,
        // which must drop its signal handlers by then.
        AnalyticsManager local;
        rig.container.Inject(&local);
        local.Init();
    }
    // A handler left on the hub would now be called on a destroyed object. One custom event signal
    // and one state change cover two separate subscriptions.
    rig.hub.Get<Signals::SecondChanceUsedSignal>().Dispatch();
    Enter(GameState::StartPlay);
    EXPECT_TRUE(rig.publisher.CustomEvents().empty());
    EXPECT_TRUE(rig.publisher.GameStartedEvents().empty());
}

}  // namespace
}  // namespace Game::Stats
