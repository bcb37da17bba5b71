/*
 * Checks that the notice shown in place of a missing advert video leaves by itself after about a
 * second, or at once on a tap or the back key. The first test reaches it through the advert gate,
 * the second opens it directly.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/RewardedVideoLoadingPopup.h"

#include <gtest/gtest.h>

#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using RewardedVideoLoadingPopupTest = PopupsFixture;

TEST_F(RewardedVideoLoadingPopupTest, TheAdvertGateOpensItWhenNoVideoIsReadyAndItGoesAwayOnRealTime)
{
    rig.core.runtime.GetClock().SetTimeScale(0.0f);  // a screen shown while play is stopped
    std::vector<bool> results;
    ads->TryShowRewardedVideo([&results](bool watched) { results.push_back(watched); }, "FreeUpgrade");
    // The gate answers false exactly once and before any frame has run, without waiting for the
    // notice to close.
    EXPECT_EQ(results, std::vector<bool>{false});
    Settle();
    RewardedVideoLoadingPopup& popup = *frame->GetScreen<RewardedVideoLoadingPopup>();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(Plays("DialogOpen"), 0u) << "a notice plays no sound";

    Seconds(0.8);
    EXPECT_TRUE(popup.IsShown());
    // 0.8 s is 48 frames and 0.3 s another 18, so the two checks lie on either side of the timer's
    // second.
    Seconds(0.3);
    Settle();
    EXPECT_FALSE(popup.IsVisible());
    EXPECT_TRUE(frame->GetMainCanvas()->IsPointerInputEnabled());
}

TEST_F(RewardedVideoLoadingPopupTest, ATapOrTheBackKeyClosesItAtOnce)
{
    for (const bool byBackKey : {false, true})
    {
        SCOPED_TRACE(byBackKey ? "back key" : "tap");
        RewardedVideoLoadingPopup& popup = Open<RewardedVideoLoadingPopup>();
        if (byBackKey)
            PressBack();
        else
            Tap(popup.backgroundButton.Get());
        Frames(14);  // the scale-out's 0.2 s, well before the timer's second
        EXPECT_FALSE(popup.IsVisible());
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
