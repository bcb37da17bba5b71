/*
 * Checks which currency counters each HUD generation has on screen, how their texts follow the
 * inventory, and how long a counter brought in by a change stays. The tests open the HUD in the
 * menu, drive it with state changes, inventory changes and whole frames, then read the counters
 * back through the fixture. GoogleTest makes a new fixture object for each test and parameter, so
 * balances and fake services do not carry over between tests. Inside a test they do, and the table
 * rows build on what earlier rows left behind.
 */
#include "tests/screens/hud/HudFixture.h"

#include "src/core/config/RemoteConfigs.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::GameStates::GameState;

// The order is a contract with StateCase: index i here is matched with index i of its Classic and
// New arrays, so reordering one means reordering the others.
constexpr std::array<InventoryType, 5> Currencies{InventoryType::Coin, InventoryType::Diamond, InventoryType::ExtraLife,
                                                   InventoryType::Skipits, InventoryType::Cup};

struct StateCase
{
    const char* Name;
    std::vector<GameState> Path;  // entered one after the other, from the menu
    // Copied into the fake league. The stars stay at 5 in all rows, so the switch alone decides
    // about the cup counter.
    bool LeagueOn;
    // Revives already used when the offer comes up. With 0 the diamonds stay away at the revive
    // offer, with 1 they join extra lives and Skipits.
    int Revives;
    // On screen once settled, in the order coins, diamonds, extra lives, Skipits, cups.
    std::array<bool, 5> Classic;
    std::array<bool, 5> New;
};

// The balances and stars are given before the HUD opens because the cup counter stays away without
// cups. With 5 cups and 5 stars, a missing cup in the table comes from the state or the league
// switch and not from an empty wallet.
TEST_P(HudBothGenerations, EachStateShowsItsCounters)
{
    Add(InventoryType::Skipits, 1);
    Add(InventoryType::Cup, 5);
    league.Stars = 5;
    OpenInMenu();

    // The two generations differ in the last three rows. At game over, for example, the classic
    // HUD has coins, diamonds and cups, while the new one adds extra lives and Skipits. Without
    // the league both lose the cups and nothing else.
    const StateCase cases[] = {
        {"menu", {}, true, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"menu without the league", {}, false, 0, {1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}},
        {"start of play changes nothing", {GameState::StartPlay}, true, 0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"play", {GameState::Playing}, true, 0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"first revive offer", {GameState::Playing, GameState::SecondChance}, true, 0, {0, 0, 1, 1, 0}, {0, 0, 1, 1, 0}},
        {"second revive offer costs diamonds", {GameState::Playing, GameState::SecondChance}, true, 1, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}},
        {"a pause changes nothing", {GameState::Playing, GameState::SecondChance, GameState::Paused}, true, 0, {0, 0, 1, 1, 0},
         {0, 0, 1, 1, 0}},
        {"game over", {GameState::Playing, GameState::SecondChance, GameState::GameOver}, true, 1, {1, 1, 0, 0, 1}, {1, 1, 1, 1, 1}},
        {"game over without the league", {GameState::Playing, GameState::GameOver}, false, 0, {1, 1, 0, 0, 0}, {1, 1, 1, 1, 0}},
        {"level won", {GameState::Playing, GameState::LevelComplete}, true, 0, {1, 1, 0, 1, 1}, {1, 1, 1, 1, 1}},
    };
    for (const StateCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The fake's fields are plain data and notify nobody, so they are set before the state
        // changes below, which make the HUD look at them again.
        league.Enabled = c.LeagueOn;
        rig.levels->TotalRevivesCount = c.Revives;
        // From play back to the menu: every case starts from the menu's counters.
        Enter(GameState::Playing);
        Enter(GameState::Waiting);
        for (const GameState state : c.Path)
            Enter(state);
        // 60 frames let the slides and fades finish, since IsOnScreen is false for a counter still
        // on its way.
        Seconds(1.0);
        const std::array<bool, 5>& expected = GetParam() == Generation::New ? c.New : c.Classic;
        for (std::size_t i = 0; i < Currencies.size(); ++i)
            EXPECT_EQ(IsOnScreen(Currencies[i]), expected[i]) << "currency " << static_cast<int>(Currencies[i]);
    }
}

// Texts are read straight after each change with no frame in between, so the counter has to
// refresh inside the inventory's own notification.
TEST_P(HudBothGenerations, CountersFollowTheWallet)
{
    OpenInMenu();
    for (const InventoryType type : Currencies)
        EXPECT_EQ(Counter(type).text->GetText(), "0");

    struct Step
    {
        InventoryType Type;
        double Add;
        const char* Text;  // whole up to 999, then the mantissa with one decimal and the suffix
    };
    // The amounts are changes, not totals, so the order of the rows matters. Coins run 250, then
    // 250 + 749 = 999, the last whole number shown, then 999 + 11501 = 12500 as "12.5K", and back
    // to 0.
    const Step steps[] = {
        {InventoryType::Coin, 250, "250"},     {InventoryType::Coin, 749, "999"},  {InventoryType::Coin, 11501, "12.5K"},
        {InventoryType::Coin, -12500, "0"},    {InventoryType::Diamond, 40, "40"}, {InventoryType::ExtraLife, 2, "2"},
        {InventoryType::Skipits, 3, "3"},      {InventoryType::Cup, 1500000, "1.5M"},
    };
    for (const Step& step : steps)
    {
        Add(step.Type, step.Add);
        EXPECT_EQ(Counter(step.Type).text->GetText(), step.Text) << step.Add;
        // The text is rounded, so the number behind it is compared with the inventory as well.
        // Both go through double for a plain comparison.
        EXPECT_EQ(static_cast<double>(Counter(step.Type).CurrentValue()), static_cast<double>(rig.core.inventory.Get(step.Type)));
    }
    // A change of one currency leaves the others alone.
    EXPECT_EQ(Counter(InventoryType::Diamond).text->GetText(), "40");
}

TEST_P(HudBothGenerations, ACoinInPlayShowsItsCounterForThreeSeconds)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Seconds(1.0);
    // An assertion, because the rest proves nothing if the menu's coin counter had not left yet.
    ASSERT_FALSE(IsOnScreen(InventoryType::Coin));

    Add(InventoryType::Coin, 5);
    Seconds(0.6);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));
    EXPECT_FALSE(IsOnScreen(InventoryType::Diamond)) << "only the counter of the currency that changed";
    Seconds(2.2);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));
    Seconds(0.6);
    EXPECT_FALSE(IsOnScreen(InventoryType::Coin));
    // Being off screen is not enough: the counter's own flag or activity must be cleared too,
    // otherwise a later show could take it for shown.
    EXPECT_FALSE(CountsAsShown(InventoryType::Coin));
}

// The second coin comes 1.5 s into the first one's three seconds. The 6 s that follow outlast any
// timer started by either coin, so a counter still on screen is there to stay.
TEST_P(HudBothGenerations, ASecondCoinDuringTheThreeSecondsKeepsTheCounterForTheRestOfPlay)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Add(InventoryType::Coin, 5);
    Seconds(1.5);
    Add(InventoryType::Coin, 5);
    EXPECT_FALSE(Counter(InventoryType::Coin).IsTempShowRunning()) << "stopped, and no new one started";
    Seconds(6.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));

    // The next entry to play hides it.
    Enter(GameState::SecondChance);
    Enter(GameState::Playing);
    Seconds(1.0);
    EXPECT_FALSE(IsOnScreen(InventoryType::Coin));
}

// At time scale 0 the frames still advance real time, so the counter comes in, but its
// three-second wait stands still for the whole 5 s. Back at scale 1 the 3.5 s cover the full wait
// and the way out.
TEST_P(HudBothGenerations, TheCounterSlidesOnRealTimeButWaitsOnGameTime)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Seconds(1.0);
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    Add(InventoryType::Diamond, 1);
    Seconds(5.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Diamond)) << "in while paused, and kept there";
    rig.core.runtime.GetClock().SetTimeScale(1.0f);
    Seconds(3.5);
    EXPECT_FALSE(IsOnScreen(InventoryType::Diamond));
}

TEST_P(HudBothGenerations, ACupWonAtTheEndOfALevelStaysForTheLevelCompleteScreen)
{
    league.Stars = 5;
    OpenInMenu();
    Enter(GameState::Playing);
    Seconds(1.0);

    // Within play the cup comes and goes like a coin.
    Add(InventoryType::Cup, 1);
    Seconds(0.6);
    EXPECT_TRUE(IsOnScreen(InventoryType::Cup));
    Seconds(3.0);
    EXPECT_FALSE(IsOnScreen(InventoryType::Cup));

    // This cup's temporary show is still running when the level ends a second later. The 5 s after
    // that go past its three seconds, so an old timer that still hid the counter would fail the
    // test.
    Add(InventoryType::Cup, 1);
    Seconds(1.0);
    Enter(GameState::LevelComplete);
    Seconds(5.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Cup));
}

TEST_P(HudBothGenerations, WithSkipitsOffAndNoTicketsTheTicketCounterWaitsForATicket)
{
    // Switched off after the screens are made but before the HUD opens, so the counters start with
    // the setting in place.
    Game::Config::RemoteConfigs::GetItemOrDefault<Game::Ads::SkipitsConfig>().SkipitsEnabled = false;
    OpenInMenu();
    BaseInventoryTypePanel& tickets = Counter(InventoryType::Skipits);
    EXPECT_FALSE(tickets.GetSceneObject().IsActiveSelf());
    // Even a direct Show is refused while there is no ticket to count, and the object stays
    // inactive.
    tickets.Show();
    Seconds(0.5);
    EXPECT_FALSE(tickets.GetSceneObject().IsActiveSelf());

    Add(InventoryType::Skipits, 1);
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Skipits));
    EXPECT_EQ(tickets.text->GetText(), "1");

    // Spent again: the counter goes with the last ticket.
    Add(InventoryType::Skipits, -1);
    // No frames run first: the object goes inactive within the change itself, without an
    // animation.
    EXPECT_FALSE(tickets.GetSceneObject().IsActiveSelf());
}

// The league is on and has stars, so the empty cup balance is the one thing holding the counter
// back. The coin check shows that the return to the menu did bring counters in.
TEST_P(HudBothGenerations, TheCupCounterNeverComesInWithoutCups)
{
    league.Stars = 5;
    OpenInMenu();
    Enter(GameState::Playing);
    Enter(GameState::Waiting);
    Seconds(1.0);
    EXPECT_FALSE(IsOnScreen(InventoryType::Cup));
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));
}

TEST_P(HudBothGenerations, AnExtraLifeWonAfterALevel)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Enter(GameState::LevelComplete);
    Seconds(1.0);
    const bool isNew = GetParam() == Generation::New;
    EXPECT_EQ(IsOnScreen(InventoryType::ExtraLife), isNew) << "the new HUD shows extra lives on the level-complete screen";

    Add(InventoryType::ExtraLife, 1);
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::ExtraLife));
    // With the second before it this makes 4 s since the extra life, past the classic counter's
    // three seconds.
    Seconds(3.0);
    EXPECT_EQ(IsOnScreen(InventoryType::ExtraLife), isNew) << "the classic HUD shows it for three seconds only";
}

TEST_P(HudBothGenerations, NothingChangesDuringACrossPromotionMatch)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Seconds(1.0);
    // Set once play has cleared the screen, so that neither the coin nor the game-over state can
    // bring in a counter they would otherwise show.
    rig.match.Active = true;
    Add(InventoryType::Coin, 5);
    Enter(GameState::GameOver);
    Seconds(1.0);
    for (const InventoryType type : Currencies)
        EXPECT_FALSE(IsOnScreen(type)) << static_cast<int>(type);
    EXPECT_EQ(Counter(InventoryType::Coin).text->GetText(), "5") << "the counters still count";

    // The match over, the menu shows them again.
    rig.match.Active = false;
    Enter(GameState::Waiting);
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));
}

// Runs each test above once per generation, with "Classic" or "New" at the end of its name.
INSTANTIATE_TEST_SUITE_P(CurrencyHud, HudBothGenerations, ::testing::Values(Generation::Classic, Generation::New), GenerationName);

}  // namespace
}  // namespace UI::Panels::Testing
