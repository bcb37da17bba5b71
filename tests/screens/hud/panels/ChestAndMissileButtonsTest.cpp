/*
 * Checks the chest button and the missile button against the fixture's fakes. A test sets the
 * fake's fields, opens the panel through the frame, then lets time pass, dispatches a signal or
 * taps, and compares the elements on screen with what the fake recorded. Changing a fake alone
 * shows nothing: the chest button catches up at its next poll or on the server time signal, the
 * missile button on opening or on its update signal.
 */
#include "tests/screens/hud/panels/PanelsFixture.h"

#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/popups/MissilePopup.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"

#include "platform/render/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::FreeChestState;

struct ChestButtonTest : PanelsFixture
{
    std::string AnimatorState() { return Screen<ChestButtonPanel>()._animator.Get()->GetCurrentStateName(); }
};

TEST_F(ChestButtonTest, ShowsTheCooldownOrThatTheChestIsFree)
{
    struct Case
    {
        const char* What;
        FreeChestState State;
        const char* Animation;
        const char* Text;
        bool BackEffect;
    };
    // Both cases run with the same display time, so the ready one also proves that "Free!"
    // replaces a countdown the service still reports.
    const Case cases[] = {
        {"cooling down", FreeChestState::Cooldown, "ButtonWait", "01:02:03", false},
        {"ready", FreeChestState::ReadyToClaim, "ButtonFull", "Free!", true},
    };
    chest.DisplayTime = "01:02:03";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        chest.State = c.State;
        frame->Open<ChestButtonPanel>();
        EXPECT_EQ(Screen<ChestButtonPanel>().LastRefreshedState(), c.State);
        EXPECT_EQ(AnimatorState(), c.Animation);
        EXPECT_EQ(TextOf("TimeLeft"), c.Text);
        EXPECT_EQ(chestScene.BackEffect, c.BackEffect);
        EXPECT_TRUE(chestScene.Rendering);
        EXPECT_EQ(Screen<ChestButtonPanel>().chestImage.Get()->GetTexture(), chestScene.Texture);
        frame->Close<ChestButtonPanel>();
        // Closing has to stop the chest scene's rendering, and the next case opens the same panel
        // again from that state.
        EXPECT_FALSE(chestScene.Rendering);
    }
}

TEST_F(ChestButtonTest, AChestThatReportsNoStateLeavesTheButtonAsItWas)
{
    frame->Open<ChestButtonPanel>();
    // The fake's state is still None here. 1.5 s spans at least one poll, so neither opening nor
    // polling may take None for a state to show.
    Seconds(1.5);
    EXPECT_EQ(Screen<ChestButtonPanel>().LastRefreshedState(), FreeChestState::Invalid);
    EXPECT_EQ(TextOf("TimeLeft"), "");
    EXPECT_TRUE(Tap("ChestButton"));
    EXPECT_EQ(chest.PopupsOpened, 0);
}

TEST_F(ChestButtonTest, PollsTheChestAboutOnceASecondOfGameTime)
{
    chest.State = FreeChestState::Cooldown;
    chest.DisplayTime = "00:00:02";
    frame->Open<ChestButtonPanel>();
    Frames();
    chest.DisplayTime = "00:00:01";
    // With the single frame above this makes 1 + 54 = 55 frames, still under a second. The 12
    // frames that follow bring it to 67, about 1.12 s, and the poll has happened.
    Seconds(0.9);
    EXPECT_EQ(TextOf("TimeLeft"), "00:00:02");
    Seconds(0.2);
    EXPECT_EQ(TextOf("TimeLeft"), "00:00:01");

    chest.State = FreeChestState::ReadyToClaim;
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    Seconds(3.0);
    EXPECT_EQ(TextOf("TimeLeft"), "00:00:01") << "paused, the poll waits";
    rig.core.hub.Get<Game::Signals::OnGetTimeFromServerSignal>().Dispatch();
    EXPECT_EQ(TextOf("TimeLeft"), "Free!") << "network time refreshes at once";
}

TEST_F(ChestButtonTest, AClickOpensTheChestOnlyWhenItWasReady)
{
    chest.State = FreeChestState::Cooldown;
    // The tournament button must be there to be hidden. Its count is read after three taps and has
    // to be 1, so the two taps that open nothing must leave it alone.
    cashTournament.Enabled = true;
    frame->Open<ChestButtonPanel>();
    Frames();
    EXPECT_TRUE(Tap("ChestButton"));
    EXPECT_EQ(chest.PopupsOpened, 0);

    // Ready now, but the button has not heard yet: the last refreshed state decides.
    chest.State = FreeChestState::ReadyToClaim;
    EXPECT_TRUE(Tap("ChestButton"));
    EXPECT_EQ(chest.PopupsOpened, 0);

    Seconds(1.1);
    // Read before the tap, so the comparison uses the place at the click whatever the tap sets
    // moving.
    const Platform::Vector3 imageAtClick = Screen<ChestButtonPanel>().chestImage.Get()->GetTransform().GetPosition();
    // This taps through the rig because the fixture's Tap also runs a frame. The popup is checked
    // before any frame passes, the chest sequence after one.
    EXPECT_TRUE(rig.ui.Tap("ChestButton").HitElement);
    EXPECT_EQ(chest.PopupsOpened, 1);
    EXPECT_EQ(chest.OpenedAt, imageAtClick) << "the popup's chest starts from the button's";
    Frames();
    EXPECT_TRUE(chest.GiftAnimationPlaying);
    EXPECT_EQ(AnimatorState(), "ChestSequencePlaying");
    EXPECT_EQ(cashTournament.Hidden, 1);
}

TEST_F(ChestButtonTest, ClosesItselfWhenPlayStarts)
{
    frame->Open<ChestButtonPanel>();
    // StartPlay alone must not close the button; only the change to Playing does.
    rig.states.ChangeGameState(Game::GameStates::GameState::StartPlay);
    EXPECT_TRUE(frame->IsVisible<ChestButtonPanel>());
    rig.states.ChangeGameState(Game::GameStates::GameState::Playing);
    EXPECT_FALSE(frame->IsVisible<ChestButtonPanel>());
}

TEST_F(PanelsFixture, TheMissileButtonShowsTheWinStreakAndAnnouncesItsChanges)
{
    struct Case
    {
        int Streak;
        const char* Picture;
    };
    // The picture number is the streak held within 0 to 3: 7 shows MissileStreak3 and -1 shows
    // MissileStreak0.
    const Case cases[] = {{0, "MissileStreak0"}, {2, "MissileStreak2"}, {3, "MissileStreak3"}, {7, "MissileStreak3"}, {-1, "MissileStreak0"}};
    std::vector<Platform::Vector3> announced;
    rig.core.hub.Get<Game::Signals::ShowMissilePowerUpUI>().AddListener(this, [&announced](Platform::Vector3 at) { announced.push_back(at); });
    // Kept from the loop and read again after the panel is reopened, so the test relies on the
    // frame reusing the same panel object.
    const Platform::UI::Image* icon = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Streak);
        missiles.Streak = c.Streak;
        frame->Open<MissileButtonPanel>();
        icon = Screen<MissileButtonPanel>().Icon.Get();
        EXPECT_EQ(icon->GetPicture(), c.Picture);
        frame->Close<MissileButtonPanel>();
    }

    missiles.Streak = 1;
    frame->Open<MissileButtonPanel>();
    missiles.Streak = 2;
    rig.core.hub.Get<Game::Signals::MissileUpdate>().Dispatch();
    EXPECT_EQ(icon->GetPicture(), "MissileStreak2");
    // The panel has been opened six times by now, so a single entry means that opening does not
    // announce and the update signal does.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced.front(), icon->GetTransform().GetPosition());

    frame->Close<MissileButtonPanel>();
    rig.core.hub.Get<Game::Signals::MissileUpdate>().Dispatch();
    EXPECT_EQ(announced.size(), 1u) << "closed, it no longer listens";
    // The listener writes to a local vector, so it has to be gone before the test returns.
    rig.core.hub.RemoveAllListeners(this);
}

TEST_F(PanelsFixture, TheMissileButtonOpensTheMissilePopup)
{
    frame->Open<MissileButtonPanel>();
    EXPECT_TRUE(Tap("MissileButton"));
    EXPECT_TRUE(frame->IsVisible<UI::Popups::MissilePopup>());
}

}  // namespace
}  // namespace UI::Panels::Testing
