/*
 * Checks the progress bar between the current level's number and the next one's, in its two uses:
 * live during play, and as a finished copy on the level complete screen. The tests start a level,
 * change its model and then prompt the view by showing it, dispatching a signal, changing the
 * state or calling Refresh. What the bar measures depends on the level: balls in an ordinary one,
 * small balls in a preset one, health taken in a boss fight.
 */
#include "src/screens/components/LevelProgressView.h"

#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace UI::Components
{
namespace
{

using Game::GameStates::GameState;

struct LevelProgressViewFixture : ::testing::Test
{
    Testing::ScreensRig rig;
    Platform::SceneObject* holder = nullptr;
    LevelProgressView* view = nullptr;
    Platform::UI::Slider* slider = nullptr;

    void SetUp() override { rig.Start(); }

    // Everything is wired while the holder is inactive, ShowAsCompleted included, because the view
    // first acts on these settings when it is activated: a live view fills itself then if a level
    // exists, while a completed copy waits for Refresh.
    void Show(bool asCompleted)
    {
        holder = &rig.MakeInactive(rig.MakeCanvas(), "Progress");
        view = &holder->AddComponent<LevelProgressView>();
        view->ShowAsCompleted = asCompleted;
        slider = &holder->CreateChild("Slider").AddComponent<Platform::UI::Slider>();
        view->Slider = slider;
        view->CurrentLevelText = &holder->CreateChild("Current").AddComponent<Platform::UI::Text>();
        view->NextLevelText = &holder->CreateChild("Next").AddComponent<Platform::UI::Text>();
        view->CurrentLevelBossIcon = &holder->CreateChild("CurrentBoss");
        view->NextLevelBossIcon = &holder->CreateChild("NextBoss");
        rig.InjectAndActivate(*holder);
        rig.Frames();
    }
    Game::Levels::LevelModel& StartLevel(int level)
    {
        rig.core.playerData.Get<Game::Data::LevelData>().Level = level;
        rig.levels->InitNewLevel();
        return *rig.levels->GetLevelModel();
    }
    /// What each side shows: its number, or "boss".
    std::string Side(const Platform::WeakRef<Platform::UI::Text>& text, const Platform::WeakRef<Platform::SceneObject>& icon) const
    {
        // The number's visibility decides the answer; the icon is only checked to be its opposite.
        const bool number = text->GetSceneObject().IsActiveSelf();
        EXPECT_NE(number, icon->IsActiveSelf()) << "a number and its boss icon never show together";
        return number ? text->GetText() : "boss";
    }
    std::string Current() const { return Side(view->CurrentLevelText, view->CurrentLevelBossIcon); }
    std::string Next() const { return Side(view->NextLevelText, view->NextLevelBossIcon); }
};

TEST_F(LevelProgressViewFixture, ShowsTheShareOfTheLevelsBallsAndBothNumbers)
{
    Game::Levels::LevelModel& model = StartLevel(3);
    Show(false);
    EXPECT_EQ(Current(), "3");
    EXPECT_EQ(Next(), "4");
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);

    // Integer division leaves an odd total short of half, so the expected share is worked out from
    // the model again below.
    model.BlastedBallCount = model.TargetTotalBallSize / 2;
    // The new count reaches the slider through this signal; no Refresh is called here.
    rig.core.hub.Get<Game::Signals::BallDestroyedSignal>().Dispatch({}, nullptr);
    EXPECT_FLOAT_EQ(slider->GetValue(), static_cast<float>(model.BlastedBallCount) / static_cast<float>(model.TargetTotalBallSize));
}

TEST_F(LevelProgressViewFixture, PresetLevelsCountTheirSmallestBalls)
{
    // Switched on before the level starts, so that the level is set up with presets enabled.
    rig.core.remoteConfigs.LevelsPresetsConfig().IsFeatureEnabled = true;
    Game::Levels::LevelModel& model = StartLevel(2);
    // The count is the divisor below, so the test stops here if it is zero.
    ASSERT_GT(rig.levels->LevelTotalSmallBallsCount(), 0);
    model.BlastedBallCount = 3;
    Show(false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f / static_cast<float>(rig.levels->LevelTotalSmallBallsCount()));
}

TEST_F(LevelProgressViewFixture, ABossLevelShowsTheBossIconAndTheHealthTaken)
{
    Game::Levels::LevelModel& model = StartLevel(5);
    // With 80 health, for example, 20 would be left and the bar would stand at 1 - 20 / 80 = 0.75.
    model.CurrentBossHealth = model.InitialBossHealth / 4;
    Show(false);
    EXPECT_EQ(Current(), "boss");
    EXPECT_EQ(Next(), "6");
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f - static_cast<float>(model.CurrentBossHealth) / static_cast<float>(model.InitialBossHealth));
}

// The saved level is already 6, so the completed copy has to show the one before it: 5, a boss
// level, on the left and 6 on the right, with a full bar.
TEST_F(LevelProgressViewFixture, OnTheLevelCompleteScreenItShowsTheLevelJustWonAsFull)
{
    StartLevel(5);
    rig.core.playerData.Get<Game::Data::LevelData>().Level = 6;  // already moved on
    Show(true);
    EXPECT_EQ(view->CurrentLevelText->GetText(), "") << "the screen refreshes its copy when it opens";
    view->Refresh();
    EXPECT_EQ(Current(), "boss");
    EXPECT_EQ(Next(), "6");
    EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);

    // The completed copy does not follow play.
    slider->SetValue(0.3f);
    rig.core.hub.Get<Game::Signals::BallDestroyedSignal>().Dispatch({}, nullptr);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.3f);
}

TEST_F(LevelProgressViewFixture, RefreshesOnlyOnAChangeToPlaying)
{
    Game::Levels::LevelModel& model = StartLevel(3);
    Show(false);
    // Pausing leaves the bar at 0 although a ball has gone; the count shows only with the change
    // to Playing.
    model.BlastedBallCount = 1;
    rig.states.ChangeGameState(GameState::Paused);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    rig.states.ChangeGameState(GameState::Playing);
    EXPECT_GT(slider->GetValue(), 0.0f);
}

TEST_F(LevelProgressViewFixture, HidesDuringACrossPromotionMatchAndWithoutALevelShowsNothingNew)
{
    Show(false);
    EXPECT_EQ(view->CurrentLevelText->GetText(), "") << "no level model yet";

    StartLevel(3);
    rig.match.Active = true;
    // Refresh switches off the view's own object, so it also has to work while that object is
    // inactive: the second direct call is what brings it back.
    view->Refresh();
    EXPECT_FALSE(holder->IsActiveSelf());

    rig.match.Active = false;
    view->Refresh();
    EXPECT_TRUE(holder->IsActiveSelf());
    EXPECT_EQ(Current(), "3");
}

TEST_F(LevelProgressViewFixture, AModelWithoutATotalReadsAsNoProgress)
{
    Game::Levels::LevelModel& model = StartLevel(3);
    // 2 / 0 would be infinite; without a total the bar has to stay at 0 whatever the blasted count
    // says.
    model.TargetTotalBallSize = 0;
    model.BlastedBallCount = 2;
    Show(false);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
}

}  // namespace
}  // namespace UI::Components
