/*
 * Checks the offer to skip a level for a video: it closes itself after three seconds, and a
 * watched video completes the level while a refused one leaves the game paused with the offer
 * still up. The video answers a frame after the press, so the paused state in between can be seen.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/components/RVButton.h"

#include "src/core/states/GameState.h"

#include <gtest/gtest.h>

namespace UI::Panels::Testing
{
namespace
{

using Game::GameStates::GameState;

class SkipLevelPanelTest : public LevelEndFixture
{
protected:
    SkipLevelPanel& Open()
    {
        // Level 7 is stored before the new level is set up, so a completed skip shows as 8 and a
        // refused one as 7.
        SetSavedLevel(7);
        rig.levels->InitNewLevel();
        frame->Open<SkipLevelPanel>();
        Frames();
        return Screen<SkipLevelPanel>();
    }
    Platform::UI::Button* SkipButton() { return Screen<SkipLevelPanel>().SkipLevelButton.Get()->Button(); }
};

TEST_F(SkipLevelPanelTest, TheOfferGoesAwayAfterThreeSeconds)
{
    Open();
    Seconds(2.9);
    EXPECT_TRUE(frame->IsVisible<SkipLevelPanel>());
    Seconds(0.2);
    EXPECT_FALSE(frame->IsVisible<SkipLevelPanel>());
}

TEST_F(SkipLevelPanelTest, AWatchedVideoCompletesTheLevelAndARefusedOneLeavesTheGamePaused)
{
    struct Case
    {
        const char* What;
        bool Watched;
    };
    const Case cases[] = {{"watched", true}, {"refused", false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // The first round ends in LevelComplete, so each round goes back to Playing before the
        // offer opens.
        rig.states.ChangeGameState(GameState::Playing);
        rig.core.publisher.SetRewardedVideoOutcome(c.Watched, Platform::ScriptedDelivery::NextFrame);
        // Plays add up over both rounds, so the check compares with the count from before the
        // press.
        const std::size_t wins = rig.Plays("GameWin");
        Open();
        EXPECT_TRUE(Press(SkipButton()));
        EXPECT_EQ(rig.states.GetActiveState(), GameState::Paused);
        // A second skip while the video is still pending must not ask for another one.
        Screen<SkipLevelPanel>().Skip();
        EXPECT_EQ(VideoRequests("SkipLevel"), 1u) << "one video per skip";
        Frames(2);
        EXPECT_EQ(frame->IsVisible<SkipLevelPanel>(), !c.Watched);
        EXPECT_EQ(rig.core.playerData.Get<Game::Data::LevelData>().Level, c.Watched ? 8 : 7);
        EXPECT_EQ(rig.Plays("GameWin"), wins + (c.Watched ? 1u : 0u));
        EXPECT_EQ(rig.states.GetActiveState(), c.Watched ? GameState::LevelComplete : GameState::Paused)
            << "a skipped level is completed as if won";
        frame->Close<SkipLevelPanel>();
        Frames();
        rig.core.publisher.ClearCalls();
    }
}

}  // namespace
}  // namespace UI::Panels::Testing
