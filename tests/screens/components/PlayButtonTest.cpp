/*
 * Checks how a press on the start button leads to play, and how the swipe hand tracks the cannon.
 * The button tests begin in the Waiting state with an injected button filling the canvas. A press
 * moves on to StartPlay by itself, or through a FakeStartGate when one is in the scene. The hand
 * test builds its own rig, moves a cannon transform and reads the hand's anchored position after a
 * frame.
 */
#include "src/screens/components/PlayButton.h"
#include "src/screens/components/SwipeToStartHandComponent.h"

#include "src/core/states/GameState.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/ui/InvisibleGraphic.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

using Game::GameStates::GameState;

struct PlayButtonFixture : ::testing::Test
{
    Testing::ScreensRig rig;
    Platform::SceneObject* canvas = nullptr;

    void SetUp() override
    {
        rig.Start();
        rig.states.ChangeGameState(GameState::Waiting);
        canvas = &rig.MakeCanvas();
        Platform::SceneObject& button = rig.MakeInactive(*canvas, "PlayButton", {1080.0f, 1920.0f});
        button.AddComponent<Platform::UI::InvisibleGraphic>();
        button.AddComponent<PlayButton>();
        rig.InjectAndActivate(button);
        rig.Frames();
    }
    /// Only the press: play starts as the finger lands.
    void Press()
    {
        rig.ui.InjectPress(Platform::UI::UiSystem::TapFingerId, {540.0f, 900.0f});
        rig.Frames();
    }
};

TEST_F(PlayButtonFixture, WithoutAnOfflineGateAPressStartsPlay)
{
    Press();
    EXPECT_EQ(rig.states.GetActiveState(), GameState::StartPlay);
}

TEST_F(PlayButtonFixture, TheOfflineGateDecides)
{
    // The gate joins the scene after the button's first frames have run, so the button has to find
    // it later than its own start.
    Testing::FakeStartGate& gate = rig.scene->CreateObject("FlightMode").AddComponent<Testing::FakeStartGate>();
    gate.AllowStart = false;
    Press();
    EXPECT_EQ(gate.Requests, 1);
    EXPECT_EQ(rig.states.GetActiveState(), GameState::Waiting) << "refused: its popup shows instead";

    // Both presses use the same finger id, so the finger is lifted in between. The count going
    // from 1 to 2 shows that the release asks the gate for nothing.
    rig.ui.InjectRelease(Platform::UI::UiSystem::TapFingerId, {540.0f, 900.0f});
    gate.AllowStart = true;
    Press();
    EXPECT_EQ(gate.Requests, 2);
    EXPECT_EQ(rig.states.GetActiveState(), GameState::StartPlay);
}

TEST_F(PlayButtonFixture, AStartHeldByTheGateIsDroppedWithTheButton)
{
    Testing::FakeStartGate& gate = rig.scene->CreateObject("FlightMode").AddComponent<Testing::FakeStartGate>();
    gate.AllowStart = false;
    Press();
    // The button is the canvas's one child. The gate still keeps the start callback from the
    // press, so calling it after the button is gone must neither fail nor leave Waiting.
    rig.core.runtime.Destroy(canvas->GetChild(0));
    rig.Frames();
    ASSERT_TRUE(gate.Held);
    gate.Held();
    EXPECT_EQ(rig.states.GetActiveState(), GameState::Waiting);
}

TEST(SwipeToStartHandComponent, FollowsTheMainCannonAcrossItsTravel)
{
    Testing::ScreensRig rig;
    rig.Start();
    Platform::SceneObject& cannon = rig.scene->CreateObject("Cannon");
    Platform::SceneObject& hand = rig.MakeInactive(rig.MakeCanvas(), "Hand");
    hand.AddComponent<SwipeToStartHandComponent>();
    rig.InjectAndActivate(hand);
    Platform::UI::RectTransform& rect = *Platform::UI::RectTransform::Of(hand);
    rect.SetAnchoredPosition({-50.0f, 40.0f});
    rig.Frames();
    EXPECT_EQ(rect.GetAnchoredPosition(), (Platform::Vector2{-50.0f, 40.0f})) << "no cannon built yet";

    rig.cannon.Cannon = &cannon.GetTransform();
    struct Case
    {
        float CannonX;
        float HandX;
    };
    // Cannon x from -0.5 to 0.5 maps linearly to hand x from 0 to 330 and is clamped outside that:
    // 0.3 gives (0.3 + 0.5) * 330 = 264, and 4.0 stays at 330.
    for (const Case c : {Case{-2.0f, 0.0f}, Case{-0.5f, 0.0f}, Case{0.0f, 165.0f}, Case{0.3f, 264.0f}, Case{0.5f, 330.0f}, Case{4.0f, 330.0f}})
    {
        cannon.GetTransform().SetPosition({c.CannonX, 1.0f, 0.0f});
        rig.Frames();
        EXPECT_NEAR(rect.GetAnchoredPosition().x, c.HandX, 1e-3f) << c.CannonX;
        // The hand's y was 40 before a cannon existed; following the cannon sets it to 0.
        EXPECT_FLOAT_EQ(rect.GetAnchoredPosition().y, 0.0f);
    }
}

}  // namespace
}  // namespace UI::Components
