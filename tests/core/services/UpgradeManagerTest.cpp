/*
 * Checks prices, limits, purchases, the free offer, sounds and texts of the upgrade service on a
 * services rig. Tests write levels, coins and the offer straight into the player data after Start,
 * then call the service and look at what it left behind: the records, the UpgradedSignal, the
 * reported transactions and the sounds played. A purchase and a free upgrade both raise a level,
 * but coins pay for the first and the saved offer for the second. The offer comes from
 * CheckFreeUpgrades, which weighs ads, video, cooldown and current levels. Saved results are read
 * through a second PlayerDataManager once unflushed writes are dropped.
 */
#include "src/core/services/UpgradeManager.h"

#include "tests/core/services/ServicesRig.h"

#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/UpgradeData.h"

#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace Game::Upgrades
{
namespace
{

using Data::InventoryType;
using Data::UpgradeType;
using Inventory::ItemPlacement;
using Testing::At;
using Testing::ServicesRig;
using Utils::SuperNumber;

// Expected amounts take the same conversion as the coins put into the wallet, so an exact
// comparison is not upset by two ways of building the number.
SuperNumber N(double value) { return SuperNumber::ConvertToSuperNumber(value); }

// Writes the level past the service: no coins are charged, no signal is sent and no sound is
// played, so the checks that follow see just the call under test.
void SetLevel(ServicesRig& rig, UpgradeType type, int level) { rig.playerData.Get<Data::UpgradeData>().Set(type, level); }
void SetCoins(ServicesRig& rig, double coins) { rig.playerData.Get<Data::InventorySuperData>().Set(InventoryType::Coin, N(coins)); }
// Returns the live record by reference, so a test can place an offer or a cooldown start in it and
// later read what the service made of it.
Data::FreeUpgradeData& Offer(ServicesRig& rig) { return rig.playerData.Get<Data::FreeUpgradeData>(); }

TEST(UpgradeManager, PricesFollowTheCurveOfTheTuningAsset)
{
    ServicesRig rig;
    rig.Start();
    // Each price is for the step from that level to the next. Other tests build on these values:
    // levels 2, 3 and 4 cost 7, 8 and 9, and level 30 costs 100.
    const struct
    {
        int Level;
        double Price;
    } cases[] = {{0, 1}, {1, 3}, {2, 7}, {3, 8}, {4, 9}, {5, 11}, {10, 21}, {20, 46}, {30, 100}, {50, 470}, {100, 22057}};
    for (const auto& c : cases)
    {
        SetLevel(rig, UpgradeType::FirePower, c.Level);
        EXPECT_EQ(rig.upgrades.GetUpgradeCost(UpgradeType::FirePower), N(c.Price)) << "level " << c.Level;
    }
    // The factor stays at its end value once reached: from level 100 on each level costs 8 % more.
    const double at200 = static_cast<double>(UpgradeManager::CalculatePrice(5, 1.2f, 1.08f, 0.01f, 200));
    const double at201 = static_cast<double>(UpgradeManager::CalculatePrice(5, 1.2f, 1.08f, 0.01f, 201));
    // The ratio of two neighbouring prices gives the growth factor by itself. Were it still
    // falling after level 100, the ratio here would lie below 1.08. The tolerance leaves room for
    // the rounding of large prices.
    EXPECT_NEAR(at201 / at200, 1.08, 1e-4);
    EXPECT_EQ(UpgradeManager::CalculatePrice(5, 1.2f, 1.08f, 0.01f, 1'000'000'000), SuperNumber::MaxValue())
        << "a damaged level saturates instead of looping";
}

TEST(UpgradeManager, MaximaCapEveryTypeButHealth)
{
    // The levels next to each limit fix where it begins: fire speed is open at 196 and closed at
    // 197, fire power open at 489 and closed at 490. Health and None stay open even at 600.
    const struct
    {
        UpgradeType Type;
        int Level;
        bool IsMaxed;
    } cases[] = {
        {UpgradeType::FireSpeed, 196, false},      {UpgradeType::FireSpeed, 197, true},
        {UpgradeType::FirePower, 489, false},      {UpgradeType::FirePower, 490, true},
        {UpgradeType::CoinMultiplier, 490, true},  {UpgradeType::OfflineCoinMultiplier, 489, false},
        {UpgradeType::OfflineCoinMultiplier, 491, true}, {UpgradeType::Health, 600, false},
        {UpgradeType::None, 600, false},
    };
    ServicesRig rig;
    rig.Start();
    // Far more than any price in the table, so a refusal by CanUpgrade can come from the maximum
    // alone.
    SetCoins(rig, 1e30);
    for (const auto& c : cases)
    {
        SetLevel(rig, c.Type, c.Level);
        EXPECT_EQ(rig.upgrades.IsMaxed(c.Type), c.IsMaxed) << static_cast<int>(c.Type) << " at " << c.Level;
        EXPECT_EQ(rig.upgrades.CanUpgrade(c.Type), !c.IsMaxed);
    }
}

TEST(UpgradeManager, CanUpgradeNeedsThePriceInCoinsAlsoForTheTypeOnFreeOffer)
{
    ServicesRig rig;
    rig.Start();
    SetLevel(rig, UpgradeType::FireSpeed, 2);  // costs 7
    SetCoins(rig, 7);
    // A balance equal to the price is enough; one coin less is not.
    EXPECT_TRUE(rig.upgrades.CanUpgrade(UpgradeType::FireSpeed));
    SetCoins(rig, 6);
    EXPECT_FALSE(rig.upgrades.CanUpgrade(UpgradeType::FireSpeed));
    // The offer is taken through FreeUpgrade alone; bought, the offered type costs what it always does.
    SetCoins(rig, 0);
    // Puts the type on offer while the wallet is empty. If the offer made an ordinary purchase
    // free, the price, CanUpgrade or Upgrade below would show it.
    Offer(rig).SelectedUpgradeType = UpgradeType::FireSpeed;
    EXPECT_EQ(rig.upgrades.GetUpgradeCost(UpgradeType::FireSpeed), N(7));
    EXPECT_FALSE(rig.upgrades.CanUpgrade(UpgradeType::FireSpeed));
    EXPECT_FALSE(rig.upgrades.Upgrade(UpgradeType::FireSpeed, 1));
    EXPECT_EQ(rig.upgrades.GetUpgradeLevel(UpgradeType::FireSpeed), 2);
    EXPECT_EQ(rig.upgrades.GetFreeUpgradeType(), UpgradeType::FireSpeed) << "a refused purchase leaves the offer";
}

// One purchase attempt, shared by the accepted and the refused cases. Charged is the sum of the
// single level prices; the refused cases read neither it nor Placement, so the 0 there is a
// filler.
struct Purchase
{
    const char* Name;
    UpgradeType Type;
    int Level;
    int Amount;
    double Coins;
    double Charged;
    ItemPlacement Placement;
};

TEST(UpgradeManager, UpgradeChargesTheSumOfTheSuccessivePricesSavesAndAnnounces)
{
    // Each level is charged at its own price. Three levels from level 2 cost 7 + 8 + 9 = 24, where
    // three times the current price would be 21. With exactly 24 coins the purchase goes through
    // and leaves 0. From level 0 the same three steps cost 1 + 3 + 7 = 11.
    const Purchase cases[] = {
        {"one level", UpgradeType::FirePower, 2, 1, 100, 7, ItemPlacement::upgrade_fire_damage},
        {"three levels at their own prices", UpgradeType::FireSpeed, 2, 3, 100, 7 + 8 + 9, ItemPlacement::upgrade_fire_speed},
        {"exactly enough", UpgradeType::CoinMultiplier, 2, 3, 24, 24, ItemPlacement::upgrade_coins},
        {"the two cheap levels first", UpgradeType::OfflineCoinMultiplier, 0, 3, 100, 1 + 3 + 7, ItemPlacement::upgrade_offline},
        {"health", UpgradeType::Health, 30, 2, 1000, 100 + 108, ItemPlacement::upgrade_health},
    };
    for (const Purchase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.Start();
        SetLevel(rig, c.Type, c.Level);
        SetCoins(rig, c.Coins);
        std::vector<std::tuple<UpgradeType, int, int>> upgraded;
        rig.hub.Get<Signals::UpgradedSignal>().AddListener(
            &upgraded, [&](UpgradeType type, int previous, int next) { upgraded.emplace_back(type, previous, next); });

        EXPECT_TRUE(rig.upgrades.Upgrade(c.Type, c.Amount));

        EXPECT_EQ(rig.inventory.Get(InventoryType::Coin), N(c.Coins - c.Charged));
        EXPECT_EQ(rig.upgrades.GetUpgradeLevel(c.Type), c.Level + c.Amount);
        // One signal covers the whole purchase: three levels from 2 are announced as 2 to 5, not
        // as three steps.
        EXPECT_EQ(upgraded, (std::vector<std::tuple<UpgradeType, int, int>>{{c.Type, c.Level, c.Level + c.Amount}}));
        // Has to stop the test on failure, since the lines below read the first entry.
        ASSERT_EQ(rig.analytics.Sent.size(), 1u);
        EXPECT_EQ(rig.analytics.Sent[0].Placement, c.Placement);
        EXPECT_EQ(rig.analytics.Sent[0].Direction, Platform::TransactionType::Out);
        // The amount is sent as a negative number, so its size is compared here and its sign
        // separately below.
        EXPECT_EQ(SuperNumber::AnalyticsDecimalAbs(rig.analytics.Sent[0].Amount), c.Charged);
        EXPECT_LT(rig.analytics.Sent[0].Amount, 0.0) << "spent as a negated amount";
        EXPECT_EQ(UpgradeManager::GetTypePlacement(c.Type), c.Placement);
        EXPECT_EQ(rig.audioDevice.CountPlays("Button"), 1u);
        // Once for each purchase, however many levels it buys.
        EXPECT_EQ(rig.audioDevice.CountPlays("Upgrade"), 1u);
        rig.store.DropUnflushed();
        Data::PlayerDataManager restarted;
        // Level and balance are both read back from the store. Saving just one of them would let a
        // restart return the coins or lose the level.
        EXPECT_EQ(restarted.Get<Data::UpgradeData>().Get(c.Type), c.Level + c.Amount);
        EXPECT_EQ(restarted.Get<Data::InventorySuperData>().Get(InventoryType::Coin), N(c.Coins - c.Charged));
    }
    EXPECT_EQ(UpgradeManager::GetTypePlacement(UpgradeType::None), ItemPlacement::none);
}

TEST(UpgradeManager, AnUpgradeTheCoinsDoNotCoverIsRefusedAndChangesNothing)
{
    // A purchase is all or nothing: 23 coins would cover 7 + 8 but not 7 + 8 + 9, so no level is
    // bought at all. An amount of 0 or below is refused before it can charge nothing or pay coins
    // out. With two billion levels, adding up prices has to end once the sum passes the balance,
    // or the call would run through all of them.
    const Purchase cases[] = {
        {"one coin short", UpgradeType::FireSpeed, 2, 1, 6, 0, ItemPlacement::upgrade_fire_speed},
        {"enough for two of three levels", UpgradeType::FireSpeed, 2, 3, 23, 0, ItemPlacement::upgrade_fire_speed},
        {"no level at all", UpgradeType::FirePower, 2, 0, 100, 0, ItemPlacement::upgrade_fire_damage},
        {"a negative amount", UpgradeType::FirePower, 5, -3, 100, 0, ItemPlacement::upgrade_fire_damage},
        {"a damaged amount stops at the balance", UpgradeType::CoinMultiplier, 2, 2'000'000'000, 1e6, 0,
         ItemPlacement::upgrade_coins},
    };
    for (const Purchase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.Start();
        SetLevel(rig, c.Type, c.Level);
        SetCoins(rig, c.Coins);
        int upgraded = 0;
        rig.hub.Get<Signals::UpgradedSignal>().AddListener(&upgraded, [&](UpgradeType, int, int) { ++upgraded; });

        EXPECT_FALSE(rig.upgrades.Upgrade(c.Type, c.Amount));

        EXPECT_EQ(rig.inventory.Get(InventoryType::Coin), N(c.Coins));
        EXPECT_EQ(rig.upgrades.GetUpgradeLevel(c.Type), c.Level);
        EXPECT_EQ(upgraded, 0);
        EXPECT_TRUE(rig.analytics.Sent.empty());
        // Zero plays in total, so a refusal does not even give the button click.
        EXPECT_EQ(rig.audioDevice.GetTotalPlayCount(), 0u);
    }
}

TEST(UpgradeManager, FreeUpgradeGivesOneLevelEndsTheOfferAndRestartsItsCooldown)
{
    ServicesRig rig;
    rig.SetNow(At(2024, 3, 5, 12, 0, 0));
    rig.Start();
    SetLevel(rig, UpgradeType::FirePower, 4);
    SetCoins(rig, 50);
    // FreeUpgrade accepts only the type named here, and taking the offer sets it back to None.
    Offer(rig).SelectedUpgradeType = UpgradeType::FirePower;
    std::vector<std::tuple<UpgradeType, int, int>> upgraded;
    rig.hub.Get<Signals::UpgradedSignal>().AddListener(
        &upgraded, [&](UpgradeType type, int previous, int next) { upgraded.emplace_back(type, previous, next); });

    // Asking for the wrong type comes first on purpose: it must not use up the offer, or the next
    // call would fail. The third call finds the offer already gone.
    EXPECT_FALSE(rig.upgrades.FreeUpgrade(UpgradeType::FireSpeed)) << "not the type on offer";
    EXPECT_TRUE(rig.upgrades.FreeUpgrade(UpgradeType::FirePower));
    EXPECT_FALSE(rig.upgrades.FreeUpgrade(UpgradeType::FirePower)) << "the offer was taken";

    EXPECT_EQ(rig.upgrades.GetUpgradeLevel(UpgradeType::FirePower), 5);
    EXPECT_EQ(rig.upgrades.GetUpgradeLevel(UpgradeType::FireSpeed), 0);
    // The 50 coins are untouched, although the step from level 4 has a price of 9.
    EXPECT_EQ(rig.inventory.Get(InventoryType::Coin), N(50));
    EXPECT_EQ(upgraded, (std::vector<std::tuple<UpgradeType, int, int>>{{UpgradeType::FirePower, 4, 5}}));
    EXPECT_EQ(rig.audioDevice.CountPlays("Upgrade"), 1u);
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    const Data::FreeUpgradeData& saved = restarted.Get<Data::FreeUpgradeData>();
    EXPECT_EQ(saved.SelectedUpgradeType, UpgradeType::None);
    // The cooldown start is held in Unix seconds as a double, so the expected time is converted
    // the same way.
    EXPECT_EQ(saved.CooldownStartTime, static_cast<double>(At(2024, 3, 5, 12, 0, 0).UnixSeconds()));
    EXPECT_EQ(restarted.Get<Data::UpgradeData>().Get(UpgradeType::FirePower), 5);
}

TEST(UpgradeManager, SetUpgradeOverwritesTheLevelAndAnnounces)
{
    ServicesRig rig;
    rig.Start();
    SetLevel(rig, UpgradeType::Health, 3);
    std::vector<std::tuple<UpgradeType, int, int>> upgraded;
    rig.hub.Get<Signals::UpgradedSignal>().AddListener(
        &upgraded, [&](UpgradeType type, int previous, int next) { upgraded.emplace_back(type, previous, next); });

    // Sets the level outright, without a price or an offer. The signal still carries the old level
    // and the new one, 3 and 10, and the change is saved, but no upgrade sound is played.
    rig.upgrades.SetUpgrade(UpgradeType::Health, 10);

    EXPECT_EQ(upgraded, (std::vector<std::tuple<UpgradeType, int, int>>{{UpgradeType::Health, 3, 10}}));
    EXPECT_EQ(rig.audioDevice.CountPlays("Upgrade"), 0u);
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    EXPECT_EQ(restarted.Get<Data::UpgradeData>().Get(UpgradeType::Health), 10);
}

TEST(UpgradeManager, QuickUpgradesRaiseTheUpgradeSoundsPitchUpTo1Point3)
{
    // Each sound that follows the last one by less than 0.25 s is 0.03 higher, and a longer gap
    // goes back to 1.0. The gaps 0.1, 0.3 and 0.2 therefore give 1.0, 1.03, 1.0 and 1.03. The rise
    // ends after ten steps at 1 + 10 x 0.03 = 1.3, so the last case uses eleven gaps to see the
    // twelfth sound stay there. 0.25 has an exact binary form, so that case tests the limit
    // itself.
    const struct
    {
        const char* Name;
        std::vector<double> Gaps;  // real seconds before each upgrade after the first
        std::vector<float> Pitches;
    } cases[] = {
        {"three within 0.25 s", {0.1, 0.1}, {1.0f, 1.03f, 1.06f}},
        {"a pause starts over", {0.1, 0.3, 0.2}, {1.0f, 1.03f, 1.0f, 1.03f}},
        {"a gap of exactly 0.25 s breaks the combo", {0.25}, {1.0f, 1.0f}},
        {"the pitch stops rising at the tenth", std::vector<double>(11, 0.01),
         {1.0f, 1.03f, 1.06f, 1.09f, 1.12f, 1.15f, 1.18f, 1.21f, 1.24f, 1.27f, 1.3f, 1.3f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.Start();
        rig.AdvanceRealSeconds(5.0);  // well after start-up, as any upgrade is
        rig.upgrades.PlayUpgradeSound();
        for (double gap : c.Gaps)
        {
            // The gap is real time on the runtime's clock. The rig's wall clock, which dates the
            // cooldowns, stands still.
            rig.AdvanceRealSeconds(gap);
            rig.upgrades.PlayUpgradeSound();
        }
        std::vector<float> pitches;
        std::vector<std::string> order;
        for (const Platform::AudioPlayRecord& play : rig.audioDevice.GetPlays())
        {
            order.push_back(play.Clip);
            // Every call also plays the button clip, which has to be left out of the pitch list.
            if (play.Clip == "Upgrade")
                pitches.push_back(play.Pitch);
        }
        // Stops on a mismatch so that the loop cannot read past either list. Every case expects at
        // least two pitches, so the first two entries of the play order exist as well.
        ASSERT_EQ(pitches.size(), c.Pitches.size());
        for (std::size_t i = 0; i < pitches.size(); ++i)
            EXPECT_NEAR(pitches[i], c.Pitches[i], 1e-5f) << "upgrade " << i;
        EXPECT_EQ(order.front(), "Button");
        EXPECT_EQ(order[1], "Upgrade");
    }
}

// The state before one check of the free offer and what the check should leave.
// IsCooldownRestarted means that the start moves to now, and IsSaved that the result has to be
// found in the store too.
struct FreeOfferCase
{
    const char* Name;
    bool AreAdsOff;
    bool IsVideoAvailable;
    UpgradeType PendingOffer;
    double SecondsSinceCooldownStart;  // negative: the cooldown never started
    UpgradeType OfferAfter;
    bool IsCooldownRestarted;
    bool IsSaved;
};

TEST(UpgradeManager, CheckFreeUpgradesWithdrawsKeepsOrWaits)
{
    // A pending offer needs ads switched on and a video available. Losing either removes it, yet
    // the cooldown start stays 10 s back. With no offer pending, a cooldown that was never started
    // begins now and gives nothing yet. At 299 s of 300 it is still running, and after 10000 s a
    // missing video still holds the offer back.
    const FreeOfferCase cases[] = {
        {"ads switched off withdraw the offer", true, true, UpgradeType::FirePower, 10, UpgradeType::None, false, true},
        {"an offer stays while a video can be shown", false, true, UpgradeType::FirePower, 10, UpgradeType::FirePower, false, false},
        {"an offer lapses without a video", false, false, UpgradeType::FirePower, 10, UpgradeType::None, false, true},
        {"the first check starts the cooldown", false, true, UpgradeType::None, -1, UpgradeType::None, true, true},
        {"nothing before the cooldown has run out", false, true, UpgradeType::None, 299, UpgradeType::None, false, false},
        {"nothing without a video", false, false, UpgradeType::None, 10000, UpgradeType::None, false, false},
    };
    for (const FreeOfferCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ServicesRig rig;
        rig.SetNow(At(2024, 3, 5, 12, 0, 0));
        const double now = static_cast<double>(At(2024, 3, 5, 12, 0, 0).UnixSeconds());
        rig.Start();
        // Two types that could be offered, so None in the waiting cases comes from the cooldown or
        // the video and not from a lack of candidates.
        SetLevel(rig, UpgradeType::FireSpeed, 3);
        SetLevel(rig, UpgradeType::FirePower, 3);
        rig.publisher.SetAdsSwitchedOff(c.AreAdsOff);
        rig.publisher.SetRewardedVideoAvailable(c.IsVideoAvailable);
        // A stored start of 0 stands for a cooldown that has never begun.
        const double start = c.SecondsSinceCooldownStart < 0 ? 0.0 : now - c.SecondsSinceCooldownStart;
        Offer(rig).SelectedUpgradeType = c.PendingOffer;
        Offer(rig).CooldownStartTime = start;

        rig.upgrades.CheckFreeUpgrades();

        EXPECT_EQ(rig.upgrades.GetFreeUpgradeType(), c.OfferAfter);
        EXPECT_EQ(Offer(rig).CooldownStartTime, c.IsCooldownRestarted ? now : start);
        // No case here draws a new offer, so the duration keeps its default.
        EXPECT_EQ(Offer(rig).CooldownDurationInSeconds, 300.0);
        if (!c.IsSaved)
            continue;
        // Reads back the cases that change something. The others leave the record as it was, so no
        // save is asked of them.
        rig.store.DropUnflushed();
        Data::PlayerDataManager restarted;
        EXPECT_EQ(restarted.Get<Data::FreeUpgradeData>().SelectedUpgradeType, c.OfferAfter);
        EXPECT_EQ(restarted.Get<Data::FreeUpgradeData>().CooldownStartTime, Offer(rig).CooldownStartTime);
    }
}

TEST(UpgradeManager, ACooldownThatStartsAheadOfNowHasRunOut)
{
    // Saved while the device clock ran a day ahead; network time has since put the clock right. The offer
    // must not wait a day for the clock to catch up.
    ServicesRig rig;
    rig.SetNow(At(2024, 3, 5, 12, 0, 0));
    rig.Start();
    // The one type above level 0, which makes the drawn offer certain without a fixed seed.
    SetLevel(rig, UpgradeType::FireSpeed, 3);
    rig.publisher.SetRewardedVideoAvailable(true);
    // Elapsed time is now minus start, here -86400 s. Compared with 300 s alone, that would count
    // as still running for another day.
    Offer(rig).CooldownStartTime = static_cast<double>(At(2024, 3, 6, 12, 0, 0).UnixSeconds());

    rig.upgrades.CheckFreeUpgrades();

    EXPECT_EQ(rig.upgrades.GetFreeUpgradeType(), UpgradeType::FireSpeed);
    // The new offer puts the start back to the present, which also removes the wrong date from the
    // record.
    EXPECT_EQ(Offer(rig).CooldownStartTime, static_cast<double>(At(2024, 3, 5, 12, 0, 0).UnixSeconds()));
}

// What one draw left in the store: the offered type, the new cooldown's length in seconds and its
// start in Unix seconds.
struct OfferDraw
{
    UpgradeType Offered;
    double Cooldown;
    double Start;
};

/// Levels as {FireSpeed, FirePower, CoinMultiplier, OfflineCoinMultiplier, Health}; the cooldown has run out
/// and a video is available.
OfferDraw DrawOffer(const std::vector<int>& levels, bool isHealthActive, std::uint64_t seed)
{
    ServicesRig rig;
    // Has to be set before Start, which initialises the remote configuration.
    if (isHealthActive)
        rig.publisher.SetRemoteConfigText("CannonHealthConfig", R"({"HealthEnabled":true,"HealthUpgradeEnabled":true})");
    rig.SetNow(At(2024, 3, 5, 12, 0, 0));
    rig.Start();
    // The order has to match the level lists of the cases, which are assigned by position. A list
    // may hold five levels at most.
    const UpgradeType types[] = {UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::CoinMultiplier,
                                 UpgradeType::OfflineCoinMultiplier, UpgradeType::Health};
    for (std::size_t i = 0; i < levels.size(); ++i)
        SetLevel(rig, types[i], levels[i]);
    rig.publisher.SetRewardedVideoAvailable(true);
    // One hour back, well past the default 300 s, so the cooldown cannot hold the draw up.
    Offer(rig).CooldownStartTime = static_cast<double>(At(2024, 3, 5, 11, 0, 0).UnixSeconds());
    // Seeded right before the check, so that random numbers used during start-up cannot shift the
    // draw. The seed is set back to 0 afterwards, and later draws do not continue this sequence.
    Platform::Random::SetSeed(seed);
    rig.upgrades.CheckFreeUpgrades();
    Platform::Random::SetSeed(0);
    rig.store.DropUnflushed();
    Data::PlayerDataManager restarted;
    const Data::FreeUpgradeData& saved = restarted.Get<Data::FreeUpgradeData>();
    return {saved.SelectedUpgradeType, saved.CooldownDurationInSeconds, saved.CooldownStartTime};
}

TEST(UpgradeManager, ANewOfferIsDrawnAmongUpgradedTypesWithACooldownThatGrowsWithTheLevels)
{
    // A candidate has a level above 0 and is not at its maximum. The longest cooldown in each
    // drawing case equals 180 s plus 2 s for each level: 30 levels give 240, 20 give 220 and 810
    // give 1800. Fire speed at 197 is maxed and cannot be offered, but its levels still count
    // towards the 810. Health levels count and can be offered only while health upgrades are
    // switched on. Where there are no candidates, LongestCooldown is not read.
    const struct
    {
        const char* Name;
        std::vector<int> Levels;
        bool IsHealthActive;
        std::vector<UpgradeType> Candidates;
        double LongestCooldown;
    } cases[] = {
        {"levels summing to 30", {10, 10, 5, 5, 0}, false,
         {UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier}, 240},
        {"levels summing to 810", {197, 300, 300, 13, 0}, false,
         {UpgradeType::FirePower, UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier}, 1800},
        {"health counts only while its upgrades are active", {0, 0, 0, 0, 20}, true, {UpgradeType::Health}, 220},
        {"health upgrades inactive", {0, 0, 0, 0, 20}, false, {}, 0},
        {"nothing bought yet", {0, 0, 0, 0, 0}, true, {}, 0},
        {"maxed types are no candidates", {197, 0, 0, 0, 0}, false, {}, 0},
    };
    const double now = static_cast<double>(At(2024, 3, 5, 12, 0, 0).UnixSeconds());
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        std::vector<UpgradeType> offered;
        double longestDrawn = 0.0;
        // Fixed seeds keep the result the same on every run, and forty of them give each of up to
        // four candidates many chances to appear.
        for (std::uint64_t seed = 1; seed <= 40; ++seed)
        {
            const OfferDraw draw = DrawOffer(c.Levels, c.IsHealthActive, seed);
            if (c.Candidates.empty())
            {
                EXPECT_EQ(draw.Offered, UpgradeType::None);
                // Without a candidate the check leaves the record alone, so the default duration
                // is still there.
                EXPECT_EQ(draw.Cooldown, 300.0) << "nothing changes";
                continue;
            }
            EXPECT_NE(std::find(c.Candidates.begin(), c.Candidates.end(), draw.Offered), c.Candidates.end());
            EXPECT_GE(draw.Cooldown, 180.0);
            EXPECT_LE(draw.Cooldown, c.LongestCooldown);
            EXPECT_EQ(draw.Start, now);
            offered.push_back(draw.Offered);
            longestDrawn = std::max(longestDrawn, draw.Cooldown);
        }
        if (c.Candidates.empty())
            continue;
        // The range check above would also pass if one type were drawn every time; this asks that
        // each candidate came up at least once.
        for (UpgradeType candidate : c.Candidates)
            EXPECT_NE(std::find(offered.begin(), offered.end(), candidate), offered.end()) << "never drew " << static_cast<int>(candidate);
        // Guards against a range that is too short. For a top of 240 s at least one draw has to
        // exceed 180 + 60 x 0.8 = 228 s, and for 1800 s one has to exceed 1476 s.
        EXPECT_GT(longestDrawn, 180.0 + (c.LongestCooldown - 180.0) * 0.8) << "the draws reach the range's top";
    }
}

TEST(UpgradeManager, StatusTextsAndTitles)
{
    // The percentages are 100 plus 10 for each level: 130% at level 3, 220% at level 12. Health
    // multiplies the ratio by the level plus one and drops the fraction, so level 0 already shows
    // 2. None gives empty texts instead of failing.
    const struct
    {
        UpgradeType Type;
        int Level;
        const char* Status;
        const char* Title;
    } cases[] = {
        {UpgradeType::FireSpeed, 4, "7 per second", "Fire speed"},
        {UpgradeType::FirePower, 3, "130%", "Fire power"},
        {UpgradeType::CoinMultiplier, 0, "100%", "Coins"},
        {UpgradeType::OfflineCoinMultiplier, 12, "220%", "Offline earnings"},
        {UpgradeType::Health, 3, "HP 10", "Health"},  // floor(2.5 x 4)
        {UpgradeType::Health, 0, "HP 2", "Health"},   // floor(2.5 x 1)
        {UpgradeType::None, 5, "", ""},
    };
    ServicesRig rig;
    Testing::FakeTranslator translator;
    // Both texts hold {0}, which the service replaces with the value. The fake returns a key it
    // does not know unchanged, so just these two texts are translated.
    translator.Texts = {{"FIRE_FREQUENCE_VALUE", "{0} per second"}, {"HEALTH_POINT", "HP {0}"}};
    rig.AddOptional(translator);
    // A ratio with a fraction is needed to see the rounding down: 2.5 x 1 shows as 2. It has to be
    // in place before Start.
    rig.publisher.SetRemoteConfigText("CannonHealthConfig", R"({"UpgradeHealthRatio":2.5})");
    rig.Start();
    for (const auto& c : cases)
    {
        SetLevel(rig, c.Type, c.Level);
        EXPECT_EQ(rig.upgrades.GetStatusText(c.Type), c.Status) << static_cast<int>(c.Type) << " at " << c.Level;
        EXPECT_EQ(rig.upgrades.GetUpgradeTitle(c.Type), c.Title);
    }
}

TEST(UpgradeManager, WithoutALocalisationServiceTheKeyStandsForItsText)
{
    ServicesRig rig;
    rig.Start();
    // The bare key holds no {0}, so the value has nowhere to go and is left out. The percentage
    // needs no translated text and still shows 100% at level 0.
    EXPECT_EQ(rig.upgrades.GetStatusText(UpgradeType::FireSpeed), "FIRE_FREQUENCE_VALUE");
    EXPECT_EQ(rig.upgrades.GetStatusText(UpgradeType::FirePower), "100%");
}

}  // namespace
}  // namespace Game::Upgrades
