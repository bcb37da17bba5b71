/*
 * Checks that the missile popup draws the current win streak as lit icons and bars, follows
 * changes while open and makes its sounds at the right times. The tests write the streak into a
 * fake and then open the popup or dispatch a missile signal, which makes it read the value. Lights
 * turns the pictures into a short string, so a whole display is compared at once.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/MissilePopup.h"
#include "src/screens/popups/PopupTemplates.h"

#include "src/frameworks/signals/catalogue/MissileSignals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

class MissilePopupTest : public PopupsFixture
{
protected:
    /// "+" for a lit picture, "-" for a dark one: icons, then bars.
    static std::string Lights(const MissilePopup& popup)
    {
        // Three icons, a space and two bars give strings such as "++- +-". Anything other than the
        // lit picture counts as dark, including a wrong picture.
        std::string lights;
        for (const auto& icon : popup.Icons)
            lights += icon->GetPicture() == PopupTemplates::MissileOnPicture ? "+" : "-";
        lights += " ";
        for (const auto& bar : popup.Bars)
            lights += bar->GetPicture() == PopupTemplates::StreakBarOnPicture ? "+" : "-";
        return lights;
    }
};

TEST_F(MissilePopupTest, LightsOneIconPerArmedLauncherAndTheBarsBetweenThem)
{
    struct Case
    {
        int Streak;
        const char* Lights;
    };
    // A bar joins two neighbouring icons, so it lights only when both do: streak 1 lights no bar,
    // streak 2 lights the first and streak 3 lights both.
    const Case cases[] = {{0, "--- --"}, {1, "+-- --"}, {2, "++- +-"}, {3, "+++ ++"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Streak);
        // Set before opening, because no signal is sent here and the popup must take the value as
        // it opens.
        winStreak.Streak = c.Streak;
        MissilePopup& popup = Open<MissilePopup>();
        EXPECT_EQ(Lights(popup), c.Lights);
        frame->Close<MissilePopup>();
        Settle();
    }
}

TEST_F(MissilePopupTest, FollowsTheStreakOnlyWhileOpen)
{
    winStreak.Streak = 1;
    MissilePopup& popup = Open<MissilePopup>();
    winStreak.Streak = 2;
    // The signal carries no number, so the fake has to hold the new streak before the dispatch.
    rig.core.hub.Get<Game::Signals::MissileUpdate>().Dispatch();
    EXPECT_EQ(Lights(popup), "++- +-");
    winStreak.Streak = 0;
    rig.core.hub.Get<Game::Signals::MissileResetSignal>().Dispatch();
    EXPECT_EQ(Lights(popup), "--- --");

    Tap(popup.OkButton.Get());
    Settle();
    // The closed popup object still exists and can be read. If it were still listening, a streak
    // of 3 would turn its display into "+++ ++".
    winStreak.Streak = 3;
    rig.core.hub.Get<Game::Signals::MissileUpdate>().Dispatch();
    EXPECT_EQ(Lights(popup), "--- --") << "closed: no longer listening";
}

TEST_F(MissilePopupTest, PlaysTheDialogSoundsAndGivesTheOverlayBackOnceClosed)
{
    for (const bool byBackground : {false, true})
    {
        SCOPED_TRACE(byBackground ? "background" : "ok");
        // The publisher's calls are cleared per round because they are compared with an absolute
        // 1, while the sounds and offers use baselines.
        rig.core.publisher.ClearCalls();
        const std::size_t opens = Plays("DialogOpen");
        const std::size_t buttons = Plays("Button");
        const std::size_t closes = Plays("DialogClose");
        const int offers = rig.crossPromo.Calls;
        MissilePopup& popup = Open<MissilePopup>();
        EXPECT_EQ(Plays("DialogOpen") - opens, 1u);
        EXPECT_EQ(rig.core.publisher.CallCount("HideCrossPromotion"), 1u);
        Tap(byBackground ? popup.backgroundButton.Get() : popup.OkButton.Get());
        // Checked right after the tap, before any frame has run: the offer may return only when
        // the closing has finished, which Settle brings about below.
        EXPECT_EQ(rig.crossPromo.Calls, offers) << "not while the popup still shows";
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_EQ(Plays("Button") - buttons, 1u);
        EXPECT_EQ(Plays("DialogClose") - closes, 1u);
        EXPECT_EQ(rig.crossPromo.Calls - offers, 1);
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
