/*
 * Drives the panels seen during play through a UI frame: a test sets the game state or score,
 * opens a panel, taps objects by name, moves time on and reads back texts, visibility and state.
 * The text alert tests add an opener injected from the rig's container, so an alert is opened by
 * word and duration instead of by panel type. The vignette is the exception, since it is
 * instantiated from its template and never opened through the frame.
 */
#include "tests/screens/hud/panels/PanelsFixture.h"

#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/FinalBallVignette.h"
#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/hud/panels/GameplayTextAlert.h"
#include "src/screens/hud/panels/GameplayTextAlertOpener.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/hud/panels/PlayPanelTemplates.h"
#include "src/screens/hud/panels/ScorePanel.h"

#include "src/screens/components/VignetteComponent.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace UI::Panels::Testing
{
namespace
{

using Game::GameStates::GameState;

TEST_F(PanelsFixture, ThePauseButtonPausesAndThePauseScreenResumes)
{
    rig.states.ChangeGameState(GameState::Playing);
    frame->Open<PauseButtonPanel>();
    EXPECT_TRUE(Tap("PauseButton"));
    EXPECT_EQ(rig.states.GetActiveState(), GameState::Paused);

    rig.core.runtime.GetClock().SetTimeScale(0.0f);  // as the paused state stops time
    frame->Open<GamePausedPanel>();
    EXPECT_EQ(TextOf("PausedTitle"), "Paused");
    EXPECT_EQ(TextOf("PausedHint"), "Tap to resume");
    // The tap at 0.2 s lands but is ignored, while the one at 0.3 s resumes, so the panel's guard
    // has to end between the two. It must also count unscaled time, because the time scale is zero
    // here.
    Seconds(0.2);
    EXPECT_TRUE(Tap("BackgroundButton"));
    EXPECT_EQ(rig.states.GetActiveState(), GameState::Paused) << "the tap that paused must not resume at once";
    Seconds(0.1);
    EXPECT_TRUE(Tap("BackgroundButton"));
    EXPECT_EQ(rig.states.GetActiveState(), GameState::Playing);
}

TEST_F(PanelsFixture, TheScoreAndTheBossBannerOpenAndCloseThroughTheFrame)
{
    rig.core.score.AddScore(1500);
    frame->Open<ScorePanel>();
    // The frame has to pass before the state change below, or the score text would not yet be
    // started when the change tells it to show 1500 as "1.5k".
    Frames();  // the score text's start hook
    rig.states.ChangeGameState(GameState::Playing);  // the score text shows the play score on each change
    EXPECT_EQ(TextOf("Score"), "1.5k");
    frame->Open<BossFightPanel>();
    EXPECT_EQ(TextOf("BossTitle"), "Boss fight!");
    frame->Close<BossFightPanel>();
    frame->Close<ScorePanel>();
    EXPECT_FALSE(frame->IsVisible<BossFightPanel>());
    EXPECT_FALSE(frame->IsVisible<ScorePanel>());
}

struct TextAlertTest : PanelsFixture
{
    std::unique_ptr<GameplayTextAlertOpener> opener = std::make_unique<GameplayTextAlertOpener>();

    // The base set-up comes first because the injection draws on what the container holds by then.
    void SetUp() override
    {
        PanelsFixture::SetUp();
        rig.core.container.Inject(opener.get());
    }
};

TEST_F(TextAlertTest, TheSpawnersAlertShowsItsWordAndClosesOnRealTime)
{
    rig.core.runtime.GetClock().SetTimeScale(0.0f);  // real time: a stopped game still loses the alert
    opener->OpenGameplayTextAlert("FINAL_BALL", 2.0f);
    EXPECT_TRUE(frame->IsVisible<GameplayTextAlert>());
    EXPECT_EQ(TextOf("Text"), "Final ball!");
    EXPECT_EQ(TextOf("Shadow"), "Final ball!");
    // The two checks bracket the 2 s duration: still open at 1.9 s, gone at 2.1 s.
    Seconds(1.9);
    EXPECT_TRUE(frame->IsVisible<GameplayTextAlert>());
    Seconds(0.2);
    EXPECT_FALSE(frame->IsVisible<GameplayTextAlert>());
}

TEST_F(TextAlertTest, AnAlertClosedEarlyLeavesNoTimerForTheNextOne)
{
    opener->OpenGameplayTextAlert("BIG BLAAAASTING", 2.0f);
    // The first alert is closed 0.5 s before it is due. The check 1.0 s after the second opens
    // lies at 2.5 s, past the first one's end at 2.0 s but before the second one's at 3.5 s, so a
    // leftover timer would show.
    Seconds(1.5);
    frame->Close<GameplayTextAlert>();
    opener->OpenGameplayTextAlert("FINAL_BALL", 2.0f);
    EXPECT_EQ(TextOf("Text"), "Final ball!");
    Seconds(1.0);
    EXPECT_TRUE(frame->IsVisible<GameplayTextAlert>()) << "the first alert's timer would have closed it";
    Seconds(1.1);
    EXPECT_FALSE(frame->IsVisible<GameplayTextAlert>());
}

TEST_F(PanelsFixture, TheScreenVignetteFlashesForTheFinalBallWithoutTakingTheFinger)
{
    Platform::SceneObject& vignetteObject =
        rig.core.runtime.Instantiate(*rig.core.runtime.GetResources().LoadTemplate(PlayPanelTemplates::ScreenVignettePath), nullptr, {}, {});
    Frames();
    FinalBallVignette* vignette = vignetteObject.GetComponent<FinalBallVignette>();
    ASSERT_NE(vignette, nullptr);
    ASSERT_NE(vignetteObject.GetComponent<UI::Components::VignetteComponent>(), nullptr);
    Platform::UI::Image& edge = *vignetteObject.GetComponent<UI::Components::VignetteComponent>()->Image.Get();
    EXPECT_FALSE(edge.GetSceneObject().IsActiveSelf());

    static_cast<Game::Spawn::IFinalBallVignette&>(*vignette).ShowFinalBallVignette();
    EXPECT_TRUE(edge.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(edge.GetColor(), UI::Components::VignetteComponent::BossColor);
    EXPECT_FALSE(edge.IsPointerTarget());
    // A frame passes with the edge active, so the raycast sees the vignette as it stands on
    // screen; null means that nothing takes a pointer at that point.
    Frames();
    EXPECT_EQ(rig.ui.RaycastTopmost({540.0f, 960.0f}), nullptr);
    // Each loop lasts 0.8 s, and the extra 0.1 s lets the last one finish before the edge is
    // expected to be hidden again.
    Seconds(0.8 * UI::Components::VignetteComponent::FinalBallLoops + 0.1);
    EXPECT_FALSE(edge.GetSceneObject().IsActiveSelf());
}

}  // namespace
}  // namespace UI::Panels::Testing
