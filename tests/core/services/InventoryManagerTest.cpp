/*
 * Checks the wallet: how a change is clamped, saved, announced and reported to analytics, and when
 * saving is put off. Each test builds a ServicesRig and mostly goes through Add or Set, then
 * compares the balance in memory, the signals heard and the transactions sent. What was saved is
 * checked by dropping unflushed writes and loading the record into a second PlayerDataManager, as
 * a restart would. Play is simulated by dispatching state signals on the hub, with no state
 * manager involved.
 */
#include "src/core/services/InventoryManager.h"

#include "tests/core/services/ServicesRig.h"

#include "src/core/data/InventorySuperData.h"

#include "src/core/states/GameState.h"

#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Inventory
{
namespace
{

using Data::InventoryType;
using Testing::ServicesRig;
using Utils::SuperNumber;
using AnalyticsCurrency = Stats::IItemTransactionReporter::Currency;

SuperNumber N(double value) { return SuperNumber::ConvertToSuperNumber(value); }
// Converting normalises a negative value to 0; a spend is a negated amount, as the callers make it.
SuperNumber Signed(double value) { return value < 0 ? -N(-value) : N(value); }

// This is 2 to the power 60, which a double holds exactly, so comparing balances at the cap
// involves no rounding. The shift needs the 64-bit type, as an int is too narrow for it.
const double Cap = static_cast<double>(std::int64_t{1} << 60);

// Keeps copies, because the signal hands its numbers over by reference and they are compared after
// the dispatch has ended.
struct Change
{
    InventoryType Type;
    SuperNumber Before;
    SuperNumber After;
};

struct ExpectedReport
{
    Platform::TransactionType Direction;
    Platform::ItemType ItemType;
    AnalyticsCurrency Currency;
};

// An empty Report means that analytics must receive nothing at all for that case.
struct AddCase
{
    const char* Name;
    InventoryType Type;
    double Balance;
    double Amount;
    double Expected;
    std::optional<ExpectedReport> Report;
};

// The direction follows the balance and not the sign of the amount: In when it grew, Out when it
// fell or stayed the same. So adding 0 coins, or 50 diamonds at the cap, is reported as Out. Coins
// are reported only as Out, while cups, stars and tickets are not reported in these cases.
TEST(InventoryManager, AddClampsSavesAnnouncesAndReportsByCurrency)
{
    using Platform::ItemType;
    using Platform::TransactionType;
    const AddCase cases[] = {
        {"overspent coins stop at zero", InventoryType::Coin, 20, -30, 0,
         ExpectedReport{TransactionType::Out, ItemType::SoftCurrency, AnalyticsCurrency::Coins}},
        {"collected coins are not reported", InventoryType::Coin, 20, 5, 25, std::nullopt},
        {"coins that leave the balance as it was count as spent", InventoryType::Coin, 20, 0, 20,
         ExpectedReport{TransactionType::Out, ItemType::SoftCurrency, AnalyticsCurrency::Coins}},
        {"a collected diamond comes in", InventoryType::Diamond, 10, 1, 11,
         ExpectedReport{TransactionType::In, ItemType::HardCurrency, AnalyticsCurrency::Diamonds}},
        {"spent diamonds go out", InventoryType::Diamond, 10, -4, 6,
         ExpectedReport{TransactionType::Out, ItemType::HardCurrency, AnalyticsCurrency::Diamonds}},
        {"diamonds at the cap stay there", InventoryType::Diamond, Cap, 50, Cap,
         ExpectedReport{TransactionType::Out, ItemType::HardCurrency, AnalyticsCurrency::Diamonds}},
        {"a life comes in", InventoryType::ExtraLife, 0, 1, 1,
         ExpectedReport{TransactionType::In, ItemType::HardCurrency, AnalyticsCurrency::ExtraLife}},
        {"cups never reach analytics", InventoryType::Cup, 5, 3, 8, std::nullopt},
        {"stars taken back stop at zero, unreported", InventoryType::Star, 5, -10, 0, std::nullopt},
        {"tickets have no cap", InventoryType::Skipits, 1e30, 1e30, 2e30, std::nullopt},
    };
    for (const AddCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.Start();
        // The starting balance is written straight into the record, past the wallet, so it causes
        // no signal and no report that could be mistaken for the one under test.
        rig.playerData.Get<Data::InventorySuperData>().Set(c.Type, N(c.Balance));
        std::vector<Change> changes;
        std::vector<SuperNumber> readInHandler;
        // The address of changes serves as the listener's key. The handler also reads the wallet
        // back, to catch a signal sent before the balance was stored.
        rig.hub.Get<Signals::InventoryChangedSignal>().AddListener(
            &changes, [&](InventoryType type, const SuperNumber& before, const SuperNumber& after) {
                changes.push_back({type, before, after});
                readInHandler.push_back(rig.inventory.Get(type));
            });

        rig.inventory.Add(c.Type, Signed(c.Amount), ItemPlacement::upgrade_coins);

        EXPECT_EQ(rig.inventory.Get(c.Type), N(c.Expected));
        // Stops here unless exactly one change came in, since the checks below index the first
        // element of both vectors.
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].Type, c.Type);
        EXPECT_EQ(changes[0].Before, N(c.Balance));
        EXPECT_EQ(changes[0].After, N(c.Expected));
        EXPECT_EQ(readInHandler[0], N(c.Expected)) << "a listener already reads the new balance";

        rig.store.DropUnflushed();
        // A second manager reads the record from the store and owes nothing to the one in memory,
        // so it sees only what was flushed.
        Data::PlayerDataManager restarted;
        EXPECT_EQ(restarted.Get<Data::InventorySuperData>().Get(c.Type), N(c.Expected)) << "saved and flushed at once";

        if (!c.Report.has_value())
        {
            // Nothing was sent, so there is no transaction to look at and the case ends here.
            EXPECT_TRUE(rig.analytics.Sent.empty());
            continue;
        }
        ASSERT_EQ(rig.analytics.Sent.size(), 1u);
        const Testing::RecordedTransaction& sent = rig.analytics.Sent[0];
        EXPECT_EQ(sent.Direction, c.Report->Direction);
        EXPECT_EQ(sent.Type, c.Report->ItemType);
        EXPECT_EQ(sent.Currency, c.Report->Currency);
        EXPECT_EQ(sent.ItemName, c.Type);
        EXPECT_EQ(sent.Placement, ItemPlacement::upgrade_coins);
        // For 20 coins less 30, the balance falls by only 20, yet the report carries 30.
        EXPECT_EQ(SuperNumber::AnalyticsDecimalAbs(sent.Amount), std::abs(c.Amount)) << "the requested amount, not the change";
        EXPECT_EQ(sent.Balance, N(c.Expected));
        EXPECT_FALSE(sent.HasContext);
    }
}

TEST(InventoryManager, ASpendIsANegatedAmountAndAPlainNegativeNumberAddsNothing)
{
    ServicesRig rig;
    rig.Start();
    rig.playerData.Get<Data::InventorySuperData>().Set(InventoryType::Diamond, N(100));

    // Converting normalises: what reaches the wallet is 0, which changes nothing.
    rig.inventory.Add(InventoryType::Diamond, N(-30), ItemPlacement::second_chance);
    EXPECT_EQ(rig.inventory.Get(InventoryType::Diamond), N(100));

    // Negating after the conversion keeps the sign, so 100 becomes 70. This is the form a spend
    // has to take.
    rig.inventory.Add(InventoryType::Diamond, -N(30), ItemPlacement::second_chance);
    EXPECT_EQ(rig.inventory.Get(InventoryType::Diamond), N(70));
    ASSERT_EQ(rig.analytics.Sent.size(), 2u);
    EXPECT_EQ(rig.analytics.Sent[1].Direction, Platform::TransactionType::Out);
    EXPECT_EQ(SuperNumber::AnalyticsDecimalAbs(rig.analytics.Sent[1].Amount), 30.0);
}

TEST(InventoryManager, CapsComeFromTheTuningAsset)
{
    ServicesRig rig;
    rig.Start();
    // The caps are changed after Start() and still apply, so Add reads them when it is called.
    // From an empty wallet, 500 coins stop at 100 and 5 lives stop at 3.
    rig.configManager.Configs().MAX_COINS = 100;
    rig.configManager.Configs().MAX_EXTRALIFE = 3;

    rig.inventory.Add(InventoryType::Coin, N(500), ItemPlacement::game);
    rig.inventory.Add(InventoryType::ExtraLife, N(5), ItemPlacement::ads_rewarded);

    EXPECT_EQ(rig.inventory.Get(InventoryType::Coin), N(100));
    EXPECT_EQ(rig.inventory.Get(InventoryType::ExtraLife), N(3));
    // Diamonds keep their untouched limit here, while cups and piggy coins answer with the largest
    // number there is, which means no cap.
    EXPECT_EQ(rig.inventory.GetMaxValue(InventoryType::Diamond), N(Cap));
    EXPECT_EQ(rig.inventory.GetMaxValue(InventoryType::Cup), SuperNumber::MaxValue());
    EXPECT_EQ(rig.inventory.GetMaxValue(InventoryType::PiggyCoin), SuperNumber::MaxValue());
}

// The cap is lowered to 10 so that 25 would be cut if Set clamped as Add does. The value goes in
// whole, is announced once as 4 to 25, and is flushed at once.
TEST(InventoryManager, SetOverwritesWithoutClampOrAnalyticsAndAnnounces)
{
    ServicesRig rig;
    rig.Start();
    rig.configManager.Configs().MAX_DIAMONDS = 10;
    rig.playerData.Get<Data::InventorySuperData>().Set(InventoryType::Diamond, N(4));
    std::vector<Change> changes;
    rig.hub.Get<Signals::InventoryChangedSignal>().AddListener(
        &changes, [&](InventoryType type, const SuperNumber& before, const SuperNumber& after) { changes.push_back({type, before, after}); });

    rig.inventory.Set(InventoryType::Diamond, N(25));

    EXPECT_EQ(rig.inventory.Get(InventoryType::Diamond), N(25));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].Before, N(4));
    EXPECT_EQ(changes[0].After, N(25));
    EXPECT_TRUE(rig.analytics.Sent.empty());
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    EXPECT_EQ(restarted.Get<Data::InventorySuperData>().Get(InventoryType::Diamond), N(25));
}

// Returns the coins a restart would find. It also discards any write still waiting for a flush, so
// calling it changes the store, though the running wallet keeps its balance in memory.
SuperNumber SavedCoins(ServicesRig& rig)
{
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    return restarted.Get<Data::InventorySuperData>().Get(InventoryType::Coin);
}

// Ten coins are added before play and written at once. Three pickups of 5 then bring the balance
// to 25 in memory while the store stays at 10, until one of the four stops writes the rest.
TEST(InventoryManager, ChangesInPlayAreHeldInMemoryAndWrittenWhenPlayStops)
{
    using GameStates::GameState;
    const struct
    {
        const char* Name;
        // A plain function pointer is enough, because the lambdas capture nothing and get the rig
        // as an argument.
        void (*Stop)(ServicesRig&);
    } stops[] = {
        {"the level is lost",
         [](ServicesRig& rig) { rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::Playing, GameState::SecondChance); }},
        {"play is paused", [](ServicesRig& rig) { rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::Playing, GameState::Paused); }},
        {"the application goes to the background",
         [](ServicesRig& rig) { rig.hub.Get<Signals::ApplicationPauseStatusChangedSignal>().Dispatch(true); }},
        {"the game closes", [](ServicesRig& rig) { rig.inventory.Dispose(); }},
    };
    for (const auto& stop : stops)
    {
        SCOPED_TRACE(stop.Name);
        ServicesRig rig;
        rig.Start();
        rig.inventory.Add(InventoryType::Coin, N(10), ItemPlacement::game);
        rig.hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::StartPlay, GameState::Playing);
        // Listens only from here on, so the 10 coins added before play are not among the three
        // announcements.
        std::vector<SuperNumber> announced;
        rig.hub.Get<Signals::InventoryChangedSignal>().AddListener(
            &announced, [&](InventoryType, const SuperNumber&, const SuperNumber& after) { announced.push_back(after); });

        for (int pickup = 0; pickup < 3; ++pickup)
            rig.inventory.Add(InventoryType::Coin, N(5), ItemPlacement::game);

        EXPECT_EQ(rig.inventory.Get(InventoryType::Coin), N(25)) << "the balance is current in play";
        EXPECT_EQ(announced.size(), 3u) << "every pickup is announced at once";
        EXPECT_EQ(SavedCoins(rig), N(10)) << "nothing written while the level is in play";

        stop.Stop(rig);
        EXPECT_EQ(SavedCoins(rig), N(25));
    }
}

// Going back from Paused to Playing must hold writes again, so the 7 coins are not in the store
// yet. After the level ends and the menu is reached, 3 more are written at once, and the saved 10
// shows that the 7 were kept.
TEST(InventoryManager, AResumedLevelHoldsAgainAndTheMenuWritesAtOnce)
{
    using GameStates::GameState;
    ServicesRig rig;
    rig.Start();
    auto& states = rig.hub.Get<Signals::GameStateChangedSignal>();
    states.Dispatch(GameState::StartPlay, GameState::Playing);
    states.Dispatch(GameState::Playing, GameState::Paused);
    states.Dispatch(GameState::Paused, GameState::Playing);
    rig.inventory.Add(InventoryType::Coin, N(7), ItemPlacement::game);
    EXPECT_EQ(SavedCoins(rig), SuperNumber{});

    states.Dispatch(GameState::Playing, GameState::LevelComplete);
    states.Dispatch(GameState::LevelComplete, GameState::Waiting);
    rig.inventory.Add(InventoryType::Coin, N(3), ItemPlacement::game);
    EXPECT_EQ(SavedCoins(rig), N(10));
}

// A lookup must not create the entry it looks for, or reading alone would alter the saved record.
TEST(InventoryManager, AnAbsentCurrencyReadsAsZero)
{
    ServicesRig rig;
    rig.Start();
    EXPECT_EQ(rig.inventory.Get(InventoryType::PiggyCoin), SuperNumber{});
    EXPECT_FALSE(rig.playerData.Get<Data::InventorySuperData>().ContainsKey(InventoryType::PiggyCoin)) << "reading adds nothing";
}

// A value without a name of its own, such as 5, comes out as its number. The last two checks pin
// the numbers 29 and 30, so an entry slipped in ahead of them that shifts the values will fail
// here.
TEST(ItemPlacement, NamesAreTheAnalyticsPlacements)
{
    const struct
    {
        ItemPlacement Placement;
        const char* Name;
    } cases[] = {
        {ItemPlacement::none, "none"},
        {ItemPlacement::game, "game"},
        {ItemPlacement::upgrade_fire_damage, "upgrade_fire_damage"},
        {ItemPlacement::buy_life_for_diamonds, "buy_life_for_diamonds"},
        {ItemPlacement::tournament, "tournament"},
        {static_cast<ItemPlacement>(5), "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ItemPlacementName(c.Placement), c.Name);
    EXPECT_EQ(static_cast<int>(ItemPlacement::skipits_used), 29);
    EXPECT_EQ(static_cast<int>(ItemPlacement::ability_upgrade), 30);
}

}  // namespace
}  // namespace Game::Inventory
