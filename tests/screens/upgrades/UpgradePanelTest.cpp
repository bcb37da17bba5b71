/*
 * Drives the tabbed upgrade screen the way a player does and reads the result back from its tabs,
 * cards and buttons. A test first sets switches, levels, coins, offer and video, then builds the
 * frame, opens the screen, presses something and lets frames pass before it checks. The levels,
 * wallet and offer live in the rig, so a change made there can show on a screen that is already
 * open. Tests that walk a table of cases reuse one frame, which is why each case sets again what
 * an earlier one may have changed.
 */
#include "tests/screens/upgrades/UpgradeScreensFixture.h"

#include "src/screens/upgrades/UpgradeBurstEffect.h"
#include "src/screens/upgrades/UpgradeLook.h"

#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"

#include <algorithm>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

// The live bursts below a card.
int BurstsOn(const UpgradeTypePanel& card)
{
    // A burst that has been taken back is no longer counted here, which is how the tests see it
    // go.
    std::vector<UpgradeBurstEffect*> bursts;
    card.GetSceneObject().GetComponentsInChildren(bursts, false);
    return static_cast<int>(bursts.size());
}

TEST_F(UpgradeScreensFixture, BuyingFromTheScreenRaisesTheLevelAndTakesThePrice)
{
    BuildFrame();
    SetCoins(100);
    Open();
    UpgradeTypePanel& card = Card(UpgradeType::FireSpeed);
    ASSERT_EQ(CostOf(card), "1");

    // Levels 0, 1 and 2 ask for 1, 3 and 7 coins, so the two purchases take the wallet from 100 to
    // 99 and then to 96.
    PressBuy(card);
    EXPECT_EQ(Level(UpgradeType::FireSpeed), 1);
    EXPECT_EQ(Coins(), 99);
    EXPECT_EQ(CostOf(card), "3");
    PressBuy(card);
    EXPECT_EQ(Level(UpgradeType::FireSpeed), 2);
    EXPECT_EQ(Coins(), 96);
    EXPECT_EQ(CostOf(card), "7");
    EXPECT_EQ(rig.Plays("Upgrade"), 2u);
}

TEST_F(UpgradeScreensFixture, AnUnaffordableUpgradeCannotBeBought)
{
    BuildFrame();
    SetCoins(2);
    SetLevel(UpgradeType::FireSpeed, 1);  // costs 3
    Open();
    UpgradeTypePanel& card = Card(UpgradeType::FireSpeed);
    // Too few coins leave the buy button in place but unusable; only the cap or the free offer
    // hides it.
    EXPECT_TRUE(BuyShown(card));
    EXPECT_FALSE(BuyUsable(card));
    EXPECT_FALSE(card.IsShaking());

    // The press still goes to the button, so this checks that an unusable one passes nothing on to
    // the upgrade.
    PressBuy(card);
    EXPECT_EQ(Level(UpgradeType::FireSpeed), 1);
    EXPECT_EQ(Coins(), 2);

    // Coins arriving make it usable at once, and it starts nudging the player.
    SetCoins(3);
    EXPECT_TRUE(BuyUsable(card));
    EXPECT_TRUE(card.IsShaking());
}

// Which of the three buttons a card shows, for the wallet, the cap, the free offer and video availability.
TEST_F(UpgradeScreensFixture, ButtonsFollowTheWalletTheCapAndTheFreeOffer)
{
    // One row: the state to set, then what each button must show. Buy and BuyUsable are separate
    // because a price the player cannot pay is shown on a button that does not answer.
    struct Case
    {
        const char* What;
        UpgradeType Type;
        int Level;
        int Coins;
        UpgradeType Offered;
        bool Video;
        bool Buy;
        bool BuyUsable;
        bool Free;
        bool Maxed;
        const char* Cost;
    };
    // The caps are 490 for fire power and 197 for fire speed. The rows with a million coins show
    // that the cap, not the wallet, removes the buy button, and the capped type on offer shows
    // that the cap also wins over the free video. Health at 490 still sells, at the same price as
    // fire power there.
    const Case cases[] = {
        {"no coins", UpgradeType::FireSpeed, 0, 0, UpgradeType::None, true, true, false, false, false, "1"},
        {"just enough", UpgradeType::FireSpeed, 0, 1, UpgradeType::None, true, true, true, false, false, "1"},
        {"fire power at its cap", UpgradeType::FirePower, 490, 1000000, UpgradeType::None, true, false, false, false, true, "239.2aa"},
        {"fire speed at its cap", UpgradeType::FireSpeed, 197, 1000000, UpgradeType::None, true, false, false, false, true, "38.5M"},
        {"a capped type on offer shows the cap", UpgradeType::FirePower, 490, 0, UpgradeType::FirePower, true, false, false, false, true,
         "239.2aa"},
        {"health has no cap", UpgradeType::Health, 490, 0, UpgradeType::None, true, true, false, false, false, "239.2aa"},
        // The buy button keeps the paid price; the video takes the offer.
        {"on offer with a video", UpgradeType::FirePower, 1, 0, UpgradeType::FirePower, true, false, false, true, false, "3"},
        {"on offer without a video", UpgradeType::FirePower, 1, 5, UpgradeType::FirePower, false, true, true, false, false, "3"},
        {"another type on offer", UpgradeType::CoinMultiplier, 1, 5, UpgradeType::FirePower, true, true, true, false, false, "3"},
    };
    // Set before the frame is built, since one row needs the health card.
    SetHealthUpgrades(true);
    BuildFrame();
    Open();
    for (const Case& test : cases)
    {
        // The rows share one screen, so level, coins, offer and video are all set each time and
        // nothing carries over from the row before.
        SetLevel(test.Type, test.Level);
        SetCoins(test.Coins);
        Offer(test.Offered);
        SetVideo(test.Video);
        UpgradeTypePanel& card = Card(test.Type);
        // The card is refreshed by hand, so the checks do not depend on each of the four changes
        // above reaching it by itself.
        card.Refresh();
        EXPECT_EQ(BuyShown(card), test.Buy) << test.What;
        EXPECT_EQ(BuyUsable(card), test.BuyUsable) << test.What;
        EXPECT_EQ(FreeShown(card), test.Free) << test.What;
        EXPECT_EQ(MaxedShown(card), test.Maxed) << test.What;
        // The maxed button is only a label: it must not be usable even in the rows that show it.
        EXPECT_FALSE(card.MaxedUpgradeButton->GetInteractableFlag()) << test.What;
        EXPECT_EQ(CostOf(card), test.Cost) << test.What;
    }
}

TEST_F(UpgradeScreensFixture, ShowsTitleValueAndPriceOfEachUpgrade)
{
    struct Case
    {
        UpgradeType Type;
        int Level;
        const char* Title;
        const char* Status;
        const char* Cost;
    };
    // Fire speed gains one shot a second per level, 3 at level 0 and 5 at level 2. The percentages
    // gain ten points a level, so fire power at level 3 reads 130% and coins at level 1 read 110%.
    const Case cases[] = {
        {UpgradeType::FireSpeed, 0, "Fire speed", "3 shots/s", "1"},
        {UpgradeType::FireSpeed, 2, "Fire speed", "5 shots/s", "7"},
        {UpgradeType::FirePower, 3, "Fire power", "130%", "8"},
        {UpgradeType::CoinMultiplier, 1, "Coins", "110%", "3"},
        {UpgradeType::OfflineCoinMultiplier, 0, "Offline earnings", "100%", "1"},
        {UpgradeType::Health, 1, "Health", "4 HP", "3"},
    };
    SetHealthUpgrades(true);
    BuildFrame();
    SetCoins(1000);
    // The last row of each type wins here, leaving fire speed at 2, fire power at 3, and coins and
    // health at 1. That opens the whole chain, including offline earnings, which are still at
    // level 0.
    for (const Case& test : cases)
        SetLevel(test.Type, test.Level);
    Open();
    for (const Case& test : cases)
    {
        // Set again because fire speed has two rows: the loop above left it at 2 while the first
        // row wants 0.
        SetLevel(test.Type, test.Level);
        UpgradeTypePanel& card = Card(test.Type);
        // Each card is checked while its own tab is the shown one.
        Panel().OnTabPressed(Tab(test.Type));
        rig.Frames();
        EXPECT_EQ(card.TitleText->GetText(), test.Title);
        EXPECT_EQ(card.StatusText->GetText(), test.Status) << test.Title << " at level " << test.Level;
        EXPECT_EQ(CostOf(card), test.Cost) << test.Title << " at level " << test.Level;
    }

    // A new language reaches the value on show.
    rig.translator.Texts["HEALTH_POINT"] = "{0} PV";
    // The signal makes the card read its text again: health is still at level 1, so the same 4 now
    // goes into the new pattern.
    rig.core.hub.Get<Game::Signals::ChangeLanguage>().Dispatch();
    EXPECT_EQ(Card(UpgradeType::Health).StatusText->GetText(), "4 PV");
    EXPECT_EQ(Card(UpgradeType::Health).UpgradeButton->GetSceneObject().FindChild("Caption")->GetComponent<Platform::UI::Text>()->GetText(),
              "Upgrade");
}

TEST_F(UpgradeScreensFixture, TheFreeUpgradeIsTakenThroughACompletedVideo)
{
    // A case gives the outcome of the video, then the fire power level and the offer expected
    // afterwards.
    struct Case
    {
        const char* What;
        bool Watched;
        int Level;
        UpgradeType OfferAfter;
    };
    for (const Case test : {Case{"watched", true, 2, UpgradeType::None}, Case{"skipped", false, 1, UpgradeType::FirePower}})
    {
        SCOPED_TRACE(test.What);
        // The second case reuses the frame of the first, so levels, coins, offer and the
        // publisher's outcome are all set afresh below.
        if (frame == nullptr)
            BuildFrame();
        SetLevel(UpgradeType::FireSpeed, 1);
        SetLevel(UpgradeType::FirePower, 1);
        SetCoins(50);
        Offer(UpgradeType::FirePower);
        SetVideo(true);
        rig.core.publisher.SetRewardedVideoOutcome(test.Watched);
        // Calls logged by the case before must go, or the count of one video below would not hold.
        rig.core.publisher.ClearCalls();
        // Opening comes after the offer is set, as the offer decides which tab is shown first.
        Open();
        ASSERT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FirePower)) << "the offered upgrade's tab opens first";
        EXPECT_EQ(rig.Plays("Tab"), 0u) << "without the tab sound";
        UpgradeTypePanel& card = Card(UpgradeType::FirePower);
        ASSERT_TRUE(FreeShown(card));
        ASSERT_FALSE(BuyShown(card));

        PressFree(card);
        const std::vector<Platform::PublisherCall>& calls = rig.core.publisher.Calls();
        // The publisher may have logged other calls as well, so the video is searched for by name
        // rather than expected in first place.
        const auto shown = std::find_if(calls.begin(), calls.end(),
                                        [](const Platform::PublisherCall& call) { return call.Name == "ShowRewardedVideo"; });
        ASSERT_NE(shown, calls.end());
        EXPECT_EQ(shown->Arguments, std::vector<std::string>{"FreeUpgrade"});
        EXPECT_EQ(rig.core.publisher.CallCount("ShowRewardedVideo"), 1u);
        EXPECT_EQ(Level(UpgradeType::FirePower), test.Level);
        EXPECT_EQ(Coins(), 50) << "a free upgrade costs nothing";
        EXPECT_EQ(rig.core.upgrades.GetFreeUpgradeType(), test.OfferAfter);
        // A skipped video keeps the offer, so the free button stays and the level remains 1. A
        // watched one raises the level to 2, uses up the offer and brings the buy button back.
        EXPECT_EQ(FreeShown(card), !test.Watched);
        EXPECT_EQ(BuyShown(card), test.Watched);
        // Closed so that the next case opens the screen anew and picks its first tab again.
        Close();
    }
}

// A new player starts on fire speed alone; each purchase opens the next step of the chain.
class UpgradeUnlockChainTest : public UpgradeScreensFixture, public ::testing::WithParamInterface<bool>
{
};

// Runs with health upgrades on and off, buying one level at a time and checking which tabs answer
// after each purchase.
TEST_P(UpgradeUnlockChainTest, EachPurchaseOpensTheNextTab)
{
    const bool healthActive = GetParam();
    SetHealthUpgrades(healthActive);
    BuildFrame();
    SetCoins(1000);
    Open();
    const auto usable = [this](UpgradeType type) { return Tab(type).Button->GetInteractableFlag(); };
    EXPECT_TRUE(usable(UpgradeType::FireSpeed));
    for (const UpgradeType type : {UpgradeType::FirePower, UpgradeType::Health, UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier})
        EXPECT_FALSE(usable(type));
    // Switched off, the health tab is not there at all; switched on, it is there but locked like
    // the others.
    EXPECT_EQ(Tab(UpgradeType::Health).GetSceneObject().IsActiveSelf(), healthActive);
    EXPECT_EQ(Tab(UpgradeType::FirePower).MainImage->GetColor(), UpgradeLook::DisabledButton);

    PressBuy(Card(UpgradeType::FireSpeed));
    EXPECT_TRUE(usable(UpgradeType::FirePower));
    EXPECT_EQ(Tab(UpgradeType::FirePower).MainImage->GetColor(), UpgradeLook::TypeColor(UpgradeType::FirePower));
    // Health waits for fire power, which is still at level 0.
    EXPECT_FALSE(usable(UpgradeType::Health));

    Panel().OnTabPressed(Tab(UpgradeType::FirePower));
    rig.Frames();  // the card starts listening to its buttons once shown
    PressBuy(Card(UpgradeType::FirePower));
    EXPECT_TRUE(usable(UpgradeType::Health));
    // With health off, the chain leaves that step out and the fire power purchase opens coins
    // directly. With health on, coins stay locked until health has a level.
    EXPECT_EQ(usable(UpgradeType::CoinMultiplier), !healthActive);
    EXPECT_FALSE(usable(UpgradeType::OfflineCoinMultiplier));
}

INSTANTIATE_TEST_SUITE_P(HealthUpgrades, UpgradeUnlockChainTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Active" : "Off"; });

// Asks the unlock rule directly, with levels and the health switch passed in, so neither a frame
// nor an open screen is needed.
TEST_F(UpgradeScreensFixture, UnlockChainByLevels)
{
    struct Case
    {
        UpgradeType Type;
        int FireSpeed;
        int FirePower;
        int Health;
        int Coins;
        int Offline;
        bool HealthActive;
        bool Unlocked;
    };
    using T = UpgradeType;
    // A type opens when the step before it has a level, or when it has a level of its own, as
    // offline earnings at 2 with all else at 0. For coins the step before is health when health is
    // active and fire power otherwise: 1/1/0 is locked with health on and open with it off. None
    // stays locked even with every level at 5.
    const Case cases[] = {
        {T::FireSpeed, 0, 0, 0, 0, 0, false, true},
        {T::FirePower, 0, 0, 0, 0, 0, false, false},
        {T::FirePower, 1, 0, 0, 0, 0, false, true},
        {T::Health, 1, 0, 0, 0, 0, true, false},
        {T::Health, 1, 1, 0, 0, 0, true, true},
        {T::CoinMultiplier, 1, 1, 0, 0, 0, true, false},
        {T::CoinMultiplier, 1, 1, 1, 0, 0, true, true},
        {T::CoinMultiplier, 1, 1, 0, 0, 0, false, true},
        {T::CoinMultiplier, 0, 0, 0, 3, 0, true, true},  // bought before: stays open
        {T::OfflineCoinMultiplier, 1, 1, 1, 0, 0, true, false},
        {T::OfflineCoinMultiplier, 1, 1, 1, 1, 0, true, true},
        {T::OfflineCoinMultiplier, 0, 0, 0, 0, 2, false, true},
        {T::None, 5, 5, 5, 5, 5, true, false},
    };
    for (const Case& test : cases)
    {
        // Every level is written for every row, zeros too, since levels set by the row before
        // would otherwise still open types.
        SetLevel(T::FireSpeed, test.FireSpeed);
        SetLevel(T::FirePower, test.FirePower);
        SetLevel(T::Health, test.Health);
        SetLevel(T::CoinMultiplier, test.Coins);
        SetLevel(T::OfflineCoinMultiplier, test.Offline);
        EXPECT_EQ(UpgradePanelTab::IsUnlocked(test.Type, rig.core.upgrades, test.HealthActive), test.Unlocked)
            << "type " << static_cast<int>(test.Type) << " at " << test.FireSpeed << "/" << test.FirePower << "/" << test.Health << "/"
            << test.Coins << "/" << test.Offline;
    }
}

TEST_F(UpgradeScreensFixture, ATabPressShowsItsPanelWithSoundAndSendsItsColour)
{
    BuildFrame();
    SetCoins(100);
    // One level of fire speed opens the fire power tab that is pressed below.
    SetLevel(UpgradeType::FireSpeed, 1);
    std::vector<Platform::Color> sent;
    // Listening starts before the screen opens, so the single colour expected later also shows
    // that opening sends none.
    rig.core.hub.Get<Game::Signals::UpgradeTabChangedSignal>().AddListener(this, [&sent](Platform::Color colour) { sent.push_back(colour); });
    Open();
    ASSERT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FireSpeed));

    // Pressed through its button instead of calling the panel, so the whole way from button to
    // sound and signal is covered.
    Tab(UpgradeType::FirePower).Button->Press();
    rig.Frames();
    EXPECT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FirePower));
    EXPECT_FALSE(Card(UpgradeType::FireSpeed).GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Tab(UpgradeType::FirePower).SelectedMark->IsActiveSelf());
    EXPECT_FALSE(Tab(UpgradeType::FireSpeed).SelectedMark->IsActiveSelf());
    EXPECT_EQ(sent, std::vector<Platform::Color>{UpgradeLook::TypeColor(UpgradeType::FirePower)});
    EXPECT_EQ(rig.Plays("Tab"), 1u);

    // A locked tab does not answer.
    Tab(UpgradeType::OfflineCoinMultiplier).Button->Press();
    rig.Frames();
    EXPECT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FirePower));
    EXPECT_EQ(sent.size(), 1u);
    // The listener holds a reference to the local list, so it is removed before that list goes out
    // of scope.
    rig.core.hub.RemoveAllListeners(this);
}

TEST_F(UpgradeScreensFixture, ShinesMarkTheUpgradesThatCanBeBought)
{
    BuildFrame();
    SetCoins(2);
    Open();
    const auto shines = [this](UpgradeType type) { return Tab(type).ShineAnimationObject->IsActiveSelf(); };
    // Two coins cover the first fire speed level, which costs 1. Fire power would cost 1 as well,
    // but it is locked, and a locked tab does not shine.
    EXPECT_TRUE(shines(UpgradeType::FireSpeed));
    EXPECT_FALSE(shines(UpgradeType::FirePower)) << "locked";

    PressBuy(Card(UpgradeType::FireSpeed));  // 1 coin left; fire speed now costs 3, fire power 1
    EXPECT_FALSE(shines(UpgradeType::FireSpeed));
    EXPECT_TRUE(shines(UpgradeType::FirePower));
}

TEST_F(UpgradeScreensFixture, OpeningManyTimesThenUpgradingOnceShowsOneEffect)
{
    BuildFrame();
    SetCoins(100);
    // Were each opening to leave a listener behind, the one purchase after these four rounds would
    // be answered five times.
    for (int i = 0; i < 4; ++i)
    {
        Open();
        Close();
    }
    Open();
    UpgradeTypePanel& card = Card(UpgradeType::FireSpeed);
    PressBuy(card);
    EXPECT_EQ(Panel().CountEffectsOnShow(), 1);
    EXPECT_EQ(BurstsOn(card), 1);

    // A tab change takes the effects back at once; one left alone goes back when it has played.
    SetLevel(UpgradeType::FireSpeed, 1);
    Panel().OnTabPressed(Tab(UpgradeType::FirePower));
    EXPECT_EQ(Panel().CountEffectsOnShow(), 0);
    EXPECT_EQ(BurstsOn(card), 0);
    UpgradeTypePanel& power = Card(UpgradeType::FirePower);
    // The card must have been shown for some frames before it listens to its buttons; without them
    // the press would buy nothing.
    rig.Frames();
    PressBuy(power);
    ASSERT_EQ(BurstsOn(power), 1);
    // The duration becomes a number of frames at 60 a second, and two more cover the fraction that
    // the cast drops.
    rig.Frames(static_cast<int>(UpgradeBurstEffect::Duration * 60.0f) + 2);
    EXPECT_EQ(BurstsOn(power), 0);
    EXPECT_EQ(Panel().CountEffectsOnShow(), 0);
}

TEST_F(UpgradeScreensFixture, TheHealthTabFollowsItsSwitch)
{
    SetHealthUpgrades(true);
    BuildFrame();
    // Opens the health tab, which waits for fire power.
    SetLevel(UpgradeType::FirePower, 1);
    Open();
    Panel().OnTabPressed(Tab(UpgradeType::Health));
    ASSERT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::Health));

    Panel().OnCannonHealthUpgradeStateChanged(false);
    EXPECT_FALSE(Tab(UpgradeType::Health).GetSceneObject().IsActiveSelf());
    // The shown tab has gone, so the panel falls back to fire speed, the start of the chain and
    // open at any level.
    EXPECT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FireSpeed));

    Panel().OnCannonHealthUpgradeStateChanged(true);
    EXPECT_TRUE(Tab(UpgradeType::Health).GetSceneObject().IsActiveSelf());
    // The health tab returns to the row, but the player stays on the tab now shown.
    EXPECT_EQ(Panel().GetShownTab(), &Tab(UpgradeType::FireSpeed));
}

TEST_F(UpgradeScreensFixture, TheShakeStopsWhileTheCardIsHidden)
{
    BuildFrame();
    SetCoins(100);
    // At level 1 the next level costs 3, which 100 coins cover, so the card shakes. The level also
    // opens the other tab used here.
    SetLevel(UpgradeType::FireSpeed, 1);
    Open();
    UpgradeTypePanel& speed = Card(UpgradeType::FireSpeed);
    ASSERT_TRUE(speed.IsShaking());
    // Lets the shake run for a while first, so that finding the button upright later means it was
    // put back.
    rig.Frames(20);
    Panel().OnTabPressed(Tab(UpgradeType::FirePower));
    EXPECT_FALSE(speed.IsShaking());
    EXPECT_EQ(speed.UpgradeButton->GetTransform().GetLocalRotation(), Platform::Quaternion::Identity()) << "left upright";
    Panel().OnTabPressed(Tab(UpgradeType::FireSpeed));
    // Coming back starts the shake again without any change to coins or level.
    EXPECT_TRUE(speed.IsShaking());
}

}  // namespace
}  // namespace UI::Panels::Testing
