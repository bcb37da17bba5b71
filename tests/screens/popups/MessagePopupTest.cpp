/*
 * Checks that a message popup closes itself after its duration in real time, and that a timer left
 * from a dismissed showing can't close the next one. Show builds the record with a fixed text, and
 * the tests step time to either side of the moment a timer is due.
 */
#include "tests/screens/popups/PopupsFixture.h"

#include "src/screens/popups/MessagePopup.h"

#include <gtest/gtest.h>

namespace UI::Popups::Testing
{
namespace
{

class MessagePopupTest : public PopupsFixture
{
protected:
    MessagePopup& Show(float duration)
    {
        MessagePopupProperties properties;
        properties.Message = "Items unlock at level 10";
        properties.Duration = duration;
        return Open<MessagePopup>(properties);
    }
};

TEST_F(MessagePopupTest, ShowsTheMessageForItsDurationOfRealTimeEvenWhilePlayIsStopped)
{
    // With the time scale at zero, a timer running on game time would never finish.
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    MessagePopup& popup = Show(2.5f);
    EXPECT_EQ(popup.text->GetText(), "Items unlock at level 10");
    EXPECT_EQ(Plays("DialogOpen") + Plays("Button"), 0u) << "a notice plays no sound";
    // 2.3 seconds is still short of 2.5; the next 0.3 brings the total to 2.6, past the end.
    Seconds(2.3);
    EXPECT_TRUE(popup.IsShown());
    Seconds(0.3);
    Settle();
    EXPECT_FALSE(popup.IsVisible());
}

TEST_F(MessagePopupTest, ATimerOfAnEarlierShowingNeverClosesTheNextOne)
{
    struct Case
    {
        const char* Dismissal;
        bool ByBackKey;
    };
    for (const Case c : {Case{"tap", false}, Case{"back key", true}})
    {
        SCOPED_TRACE(c.Dismissal);
        MessagePopup& popup = Show(2.0f);
        Seconds(1.0);
        if (c.ByBackKey)
            PressBack();
        else
            Tap(popup.backgroundButton.Get());
        Settle();
        ASSERT_FALSE(popup.IsVisible());

        Show(2.0f);
        // The first timer was due 2.0 seconds after its showing, and 1.0 + 1.5 = 2.5 have now
        // passed. The second has used only 1.5 of its own 2.0, and the 0.6 below takes it to 2.1.
        Seconds(1.5);  // past the moment the first showing's timer was due
        EXPECT_TRUE(popup.IsShown());
        Seconds(0.6);
        Settle();
        EXPECT_FALSE(popup.IsVisible());
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
