/*
 * Checks the line of text that gives a level's progress as a whole percentage. The fixture starts
 * a level, the tests write counts straight into its model and compare the finished string. Writing
 * to the model alone does not change the text: a direct refresh, a game state change or a score
 * has to follow.
 */
#include "src/screens/components/LevelProgressTextView.h"

#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/states/GameState.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

struct LevelProgressTextViewFixture : ::testing::Test
{
    Testing::ScreensRig rig;
    LevelProgressTextView* view = nullptr;
    Platform::UI::Text* text = nullptr;

    void SetUp() override
    {
        rig.Start();
        rig.translator.Texts["LEVEL_COMPLETED"] = "{0}% COMPLETED";
    }
    void Show()
    {
        Platform::SceneObject& holder = rig.MakeInactive(rig.MakeCanvas(), "Percent");
        text = &holder.AddComponent<Platform::UI::Text>();
        // A marker: while it survives, the view has not written to its label.
        text->SetText("before");
        view = &holder.AddComponent<LevelProgressTextView>();
        view->Text = text;
        rig.InjectAndActivate(holder);
        rig.Frames();
    }
    Game::Levels::LevelModel& StartLevel(int level)
    {
        // The level number goes in first because InitNewLevel starts the level it names; the model
        // is fetched only after that.
        rig.core.playerData.Get<Game::Data::LevelData>().Level = level;
        rig.levels->InitNewLevel();
        return *rig.levels->GetLevelModel();
    }
};

TEST_F(LevelProgressTextViewFixture, FloorsTheShareOfBallsOrOfTheBossHealth)
{
    struct Case
    {
        const char* What;
        int Level;
        int Blasted;
        int Target;
        int InitialHealth;
        int CurrentHealth;
        const char* Expected;
    };
    // 2 / 3 is 66.67 percent and is cut to 66. On the boss levels, 5 and 10, the balls do not
    // count: 40 of 80 health left gives 50, and 5 of 5 balls against an unhurt boss still gives 0.
    // A target of 0 reads as 0 instead of dividing by zero.
    const Case cases[] = {
        {"two of three balls", 3, 2, 3, 0, 0, "66% COMPLETED"},
        {"all balls", 3, 7, 7, 0, 0, "100% COMPLETED"},
        {"boss at half health", 5, 0, 3, 80, 40, "50% COMPLETED"},
        {"boss untouched", 10, 5, 5, 90, 90, "0% COMPLETED"},
        {"a level without a total", 3, 4, 0, 0, 0, "0% COMPLETED"},
    };
    Show();
    for (const Case& c : cases)
    {
        Game::Levels::LevelModel& model = StartLevel(c.Level);
        model.BlastedBallCount = c.Blasted;
        model.TargetTotalBallSize = c.Target;
        model.InitialBossHealth = c.InitialHealth;
        model.CurrentBossHealth = c.CurrentHealth;
        view->Refresh();
        EXPECT_EQ(text->GetText(), c.Expected) << c.What;
    }
}

TEST_F(LevelProgressTextViewFixture, RefreshesOnStateChangesAndScoresAndNotWithoutALevel)
{
    Show();
    EXPECT_EQ(text->GetText(), "before");

    Game::Levels::LevelModel& model = StartLevel(3);
    model.TargetTotalBallSize = 4;
    model.BlastedBallCount = 1;
    // Neither of these checks calls Refresh: 1 / 4 reaches the text with the state change, 3 / 4
    // with the score.
    rig.states.ChangeGameState(Game::GameStates::GameState::Paused);
    EXPECT_EQ(text->GetText(), "25% COMPLETED");
    model.BlastedBallCount = 3;
    rig.core.score.AddScore(10);
    EXPECT_EQ(text->GetText(), "75% COMPLETED");
}

}  // namespace
}  // namespace UI::Components
