/*
 * Checks the offer of a revive after a lost run: what a request grants, what a retry ends, and how
 * revives and attempts are counted. A test enters the SecondChance state through the state
 * manager, then answers the offer by dispatching the same signals a screen would send. Results are
 * read from the level manager, the stats and two counters fed by signal listeners. Revive and
 * Retry act only on an offer that is open, so Lose has to come first.
 */
#include "src/core/gameflow/SecondChanceState.h"

#include "tests/core/gameflow/EndStatesRig.h"

#include "src/core/data/StatType.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/screens/level_end/SecondChancePanel.h"

namespace Game::GameStates::Testing
{
namespace
{

class SecondChanceStateTest : public EndStatesRig
{
protected:
    void SetUp() override
    {
        EndStatesRig::SetUp();
        // A fatal failure in the rig's SetUp only returns from that function, so without this
        // check the listeners could be attached through a hub that was never set.
        if (HasFatalFailure())
            return;
        listeners.Listen<Signals::SecondChanceUsedSignal>(*hub, [this] { ++revivesGranted; });
        listeners.Listen<Signals::CannonRestoreSignal>(*hub, [this] { ++restores; });
    }
    void TearDown() override
    {
        // Released before the rig is torn down, so the handlers, which write to this object's
        // counters, cannot run during the teardown.
        listeners.Release();
        EndStatesRig::TearDown();
    }

    void Lose() { states->ChangeGameState(GameState::SecondChance); }
    void Revive(ReviveMode mode) { hub->Get<Signals::SecondChanceRequestedSignal>().Dispatch(mode); }
    void Retry() { hub->Get<Signals::RetryRequestedSignal>().Dispatch(); }

    int revivesGranted = 0;
    int restores = 0;
    Kestrane::SignalHub::SignalScope listeners;
};

TEST_F(SecondChanceStateTest, EachOfferGrantsOneReviveAndTheRunCountsThemAll)
{
    StartLevel(3);
    Lose();
    EXPECT_TRUE(cannons->GetMainCannon()->IsExploded());
    EXPECT_FALSE(IsVisible<UI::Panels::SecondChancePanel>()) << "the offer waits for the break-up";
    RealSeconds(SecondChanceState::PanelOpenDelay);
    EXPECT_TRUE(IsVisible<UI::Panels::SecondChancePanel>());

    // A second request in the same offer (a double tap) finds no handler.
    Revive(ReviveMode::RewardedVideo);
    Revive(ReviveMode::RewardedVideo);
    EXPECT_EQ(states->GetActiveState(), GameState::Playing);
    EXPECT_EQ(levels->TotalRevivesCount, 1);
    EXPECT_EQ(levels->GetLevelModel()->RevivesCount, 1);
    EXPECT_EQ(revivesGranted, 1);
    RealSeconds(3.0);
    EXPECT_FALSE(cannons->GetMainCannon()->IsExploded());
    EXPECT_EQ(restores, 1);
    EXPECT_TRUE(cannons->GetMainCannon()->IsGhost()) << "a revived cannon is safe for a while";

    // A second loss in the same level goes on from the first: both counts go from 1 to 2, while
    // the mode is replaced by the latest one.
    Lose();
    Revive(ReviveMode::Lifes);
    EXPECT_EQ(levels->TotalRevivesCount, 2);
    EXPECT_EQ(levels->GetLevelModel()->RevivesCount, 2);
    EXPECT_EQ(levels->GetLevelModel()->LastReviveMode, ReviveMode::Lifes);
    EXPECT_EQ(revivesGranted, 2);
}

TEST_F(SecondChanceStateTest, RetryAfterAReviveEndsTheRunAndKeepsTheRevivesInTheModel)
{
    StartLevel(3);
    Lose();
    Revive(ReviveMode::Diamonds);
    Lose();
    Retry();
    EXPECT_EQ(states->GetActiveState(), GameState::GameOver);
    ASSERT_NE(levels->GetLevelModel(), nullptr);
    EXPECT_EQ(levels->GetLevelModel()->RevivesCount, 1);
    EXPECT_EQ(levels->GetLevelModel()->LastReviveMode, ReviveMode::Diamonds);
    EXPECT_EQ(levels->TotalRevivesCount, 1);

    // The offer is over: a late request is nobody's.
    Revive(ReviveMode::RewardedVideo);
    EXPECT_EQ(states->GetActiveState(), GameState::GameOver);
    EXPECT_EQ(levels->TotalRevivesCount, 1);
    // Long enough for a restore, as the first test shows. Zero covers the Diamonds revive as well,
    // because the second loss followed it before any time had passed.
    RealSeconds(3.0);
    EXPECT_EQ(restores, 0) << "a run given up keeps its cannon in pieces";
}

TEST_F(SecondChanceStateTest, ARequestAfterTheRunWasClearedIsIgnored)
{
    StartLevel(3);
    Lose();
    // The run is cleared while the offer is still open, so the request finds no level to revive
    // and the state stays where it is.
    levels->Clear();
    Revive(ReviveMode::RewardedVideo);
    EXPECT_EQ(states->GetActiveState(), GameState::SecondChance);
    EXPECT_EQ(levels->TotalRevivesCount, 0);
    EXPECT_EQ(revivesGranted, 0);
}

TEST_F(SecondChanceStateTest, EveryOfferCountsAnAttemptAndAWinStartsTheCountAgain)
{
    Stats().ResetStat(Data::StatType::LevelAttempts);
    StartLevel(3);
    Lose();
    EXPECT_EQ(Stats().GetStat(Data::StatType::LevelAttempts), 1);
    Revive(ReviveMode::RewardedVideo);
    Lose();
    EXPECT_EQ(Stats().GetStat(Data::StatType::LevelAttempts), 2);
    Revive(ReviveMode::RewardedVideo);
    // Reviving left the attempts at 2; only completing the level takes them back to 0, so the loss
    // on level 4 below counts as 1.
    levels->CompleteLevel();
    EXPECT_EQ(Stats().GetStat(Data::StatType::LevelAttempts), 0);

    states->ChangeGameState(GameState::Waiting);
    StartLevel(4);
    Lose();
    EXPECT_EQ(Stats().GetStat(Data::StatType::LevelAttempts), 1);
}

}  // namespace
}  // namespace Game::GameStates::Testing
