/*
 * Checks the offer of boosters before a level: which buttons it lists, and the ways it ends in a
 * level start. A press beside the buttons, the skip control or a booster's video each lead to the
 * callback passed in the properties, which the fixture counts in starts. The recurring rule is
 * that one offer starts the level once, whatever the order of taps, gate and video answers.
 * Booster starts are recorded separately, since a level may start without one.
 */
#include "tests/screens/hud/panels/PanelsFixture.h"

#include "src/screens/hud/panels/BoosterLevelStartButton.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/BoosterLevelStartPanelProperties.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

struct BoosterOfferTest : PanelsFixture
{
    // Raised by the offer's callback. It runs on over several offers in one test unless the test
    // resets it.
    int starts = 0;

    void OpenOffer()
    {
        frame->Open<BoosterLevelStartPanel>(BoosterLevelStartPanelProperties([this] { ++starts; }));
        Frames(2);  // the buttons' start hooks
    }
    // Throws when no button matches, so a missing booster shows up as a failed test and not as a
    // bad reference.
    BoosterLevelStartButton& ButtonFor(BoostersType type)
    {
        for (const auto& button : Screen<BoosterLevelStartPanel>().boosterButtons)
            if (button.Get()->BoosterType() == type)
                return *button.Get();
        throw std::logic_error("no button for the booster");
    }
    /// The offer's buttons in sibling order, shown ones only.
    std::vector<std::string> ShownBoosters()
    {
        std::vector<std::string> names;
        const Platform::SceneObject& list = *Find("Boosters");
        for (std::size_t i = 0; i < list.GetChildCount(); ++i)
            if (list.GetChild(i).IsActiveSelf())
                names.push_back(list.GetChild(i).GetName());
        return names;
    }
};

// The offer reads its list once, when the frame makes it.
struct ConfiguredOfferTest : BoosterOfferTest
{
    // Fast charge is in this list because the default one leaves it out, and the order differs
    // from the default too, so neither can pass by accident.
    void Configure() override { boosters.Offered = {BoostersType::Shield, BoostersType::FastCharge, BoostersType::SplitBullets}; }
};

TEST_F(ConfiguredOfferTest, ShowsTheConfiguredBoostersInTheConfiguredOrder)
{
    OpenOffer();
    EXPECT_EQ(ShownBoosters(), (std::vector<std::string>{"BoosterShield", "BoosterFastCharge", "BoosterSplitBullets"}));
}

TEST_F(BoosterOfferTest, TheDefaultListLeavesFastChargeOut)
{
    OpenOffer();
    EXPECT_EQ(ShownBoosters(),
              (std::vector<std::string>{"BoosterSplitBullets", "BoosterShield", "BoosterExtraCannon", "BoosterDoubleDamage"}));
}

TEST_F(BoosterOfferTest, TheFingerGoingDownBesideTheBoostersStartsTheLevel)
{
    OpenOffer();
    rig.ui.InjectPress(Platform::UI::UiSystem::TapFingerId, {540.0f, 150.0f});
    Frames();
    EXPECT_EQ(starts, 1) << "on the press, before any release";
    EXPECT_FALSE(frame->IsVisible<BoosterLevelStartPanel>());
    // The release arrives after the offer has closed on the press. It must not count as a second
    // start.
    rig.ui.InjectRelease(Platform::UI::UiSystem::TapFingerId, {540.0f, 150.0f});
    Frames();
    EXPECT_EQ(starts, 1);
}

TEST_F(BoosterOfferTest, TheOfflineGateMayHoldTheStart)
{
    // The gate is put into the scene before the offer opens, ready to be asked when the start is
    // requested.
    UI::Components::Testing::FakeStartGate& gate = rig.scene->CreateObject("Gate").AddComponent<UI::Components::Testing::FakeStartGate>();
    gate.AllowStart = false;
    OpenOffer();
    rig.ui.TapAt({540.0f, 150.0f});  // above the boosters
    Frames();
    EXPECT_EQ(gate.Requests, 1);
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(frame->IsVisible<BoosterLevelStartPanel>());
    // Runs the start the gate was holding, so the level starts now without another tap.
    gate.Held();
    EXPECT_EQ(starts, 1);
}

TEST_F(BoosterOfferTest, ABoosterStartsWithAWatchedVideoAndTheLevelStartsEitherWay)
{
    struct Case
    {
        const char* What;
        bool Available;
        bool Watched;
        bool Started;
    };
    // The last row would reward a watched video, but none is available, so availability alone must
    // keep the booster from starting.
    const Case cases[] = {
        {"watched", true, true, true},
        {"refused", true, false, false},
        {"none available", false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        // The rows share one rig, so the records of the previous row are cleared before the offer
        // opens again.
        boosters.Started.clear();
        starts = 0;
        rig.core.publisher.ClearCalls();
        rig.core.publisher.SetRewardedVideoAvailable(c.Available);
        rig.core.publisher.SetRewardedVideoOutcome(c.Watched);
        OpenOffer();
        // Calls the button's handler directly, so the result does not depend on where the button
        // lies.
        ButtonFor(BoostersType::Shield).OnRVButtonClicked();
        EXPECT_EQ(boosters.Started, c.Started ? std::vector<BoostersType>{BoostersType::Shield} : std::vector<BoostersType>{});
        EXPECT_EQ(starts, 1);
        EXPECT_FALSE(frame->IsVisible<BoosterLevelStartPanel>());
        if (c.Available)
        {
            ASSERT_EQ(rig.core.publisher.CallCount("ShowRewardedVideo"), 1u);
            // The placement passed to the publisher is the booster's own name, and showing the
            // video must be the last call made to it.
            EXPECT_EQ(rig.core.publisher.Calls().back().Arguments.front(), "BoosterShield");
        }
    }
}

TEST_F(BoosterOfferTest, AVideoEndingAfterThePlayerStartedDoesNotStartTheLevelAgain)
{
    rig.core.publisher.SetRewardedVideoAvailable(true);
    // The answer comes a frame later, which leaves room for the skip in between. With the two
    // frames run below, the video ends after the level has started: the booster is still granted,
    // but starts stays at 1.
    rig.core.publisher.SetRewardedVideoOutcome(true, Platform::ScriptedDelivery::NextFrame);
    OpenOffer();
    ButtonFor(BoostersType::SplitBullets).OnRVButtonClicked();
    Screen<BoosterLevelStartPanel>().Skip();  // the skip control, before the video's answer
    EXPECT_EQ(starts, 1);
    Frames(2);
    EXPECT_EQ(boosters.Started, std::vector<BoostersType>{BoostersType::SplitBullets}) << "the watched video still pays";
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace UI::Panels::Testing
