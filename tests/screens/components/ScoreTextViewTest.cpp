/*
 * Checks the score label's colour, text and pulse. Colour comes from the theme, read when the
 * label is enabled and again on each theme signal, and the flag consulted depends on the kind of
 * screen. Text follows the score and the game state, with a different number of decimals for each.
 * A score change also starts a short scale pulse that ignores the game's time scale and does not
 * stack.
 */
#include "src/screens/components/ScoreTextView.h"

#include "src/core/config/Constants.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "tests/screens/components/ScreensRig.h"

#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

using Game::Config::Constants::Colors::Grey;
using Game::Config::Constants::Colors::White;
using Game::GameStates::GameState;

struct ScoreTextViewFixture : ::testing::Test
{
    Testing::ScreensRig rig;
    Platform::SceneObject* holder = nullptr;
    ScoreTextView* view = nullptr;
    Platform::UI::Text* text = nullptr;

    void SetUp() override { rig.Start(); }

    void Show(ScoreTextView::ScoreType type = ScoreTextView::ScoreType::Game)
    {
        holder = &rig.MakeInactive(rig.MakeCanvas(), "Score");
        text = &holder->AddComponent<Platform::UI::Text>();
        view = &holder->AddComponent<ScoreTextView>();
        view->Text = text;
        view->scoreType = type;
        rig.InjectAndActivate(*holder);
        rig.Frames();
    }
    float ScaleX() const { return holder->GetTransform().GetLocalScale().x; }
};

TEST_F(ScoreTextViewFixture, TakesTheThemesColourForItsKindOfScreen)
{
    struct Case
    {
        ScoreTextView::ScoreType Type;
        bool ScoreWhite;
        bool SwipeWhite;
        Platform::Color Expected;
    };
    using Type = ScoreTextView::ScoreType;
    // The first four rows give the two flags opposite values, so reading the wrong one fails. Game
    // follows the score flag and LevelComplete the swipe flag, while GameOver is white even with
    // both off.
    const Case cases[] = {
        {Type::Game, true, false, White},          {Type::Game, false, true, Grey},
        {Type::LevelComplete, true, false, Grey},  {Type::LevelComplete, false, true, White},
        {Type::GameOver, false, false, White},
    };
    Show();
    for (const Case& c : cases)
    {
        view->scoreType = c.Type;
        Game::ThemeInfo theme;
        theme.IsScoreWhiteText = c.ScoreWhite;
        theme.IsSwipeToStartWhiteText = c.SwipeWhite;
        view->SetTextColor(theme);
        EXPECT_EQ(text->GetColor(), c.Expected) << static_cast<int>(c.Type) << c.ScoreWhite << c.SwipeWhite;
    }
}

TEST_F(ScoreTextViewFixture, FollowsTheThemeOnShowAndOnChange)
{
    rig.theme.Info.IsScoreWhiteText = true;
    Show();
    EXPECT_EQ(text->GetColor(), White);

    Game::ThemeInfo dark;
    // The signal carries its own theme and leaves the rig's current theme alone, so the later
    // enable can be told apart: it has to read White from the rig, not keep the Grey sent here.
    rig.core.hub.Get<Game::Signals::ChangeThemeSignal>().Dispatch(&dark);
    EXPECT_EQ(text->GetColor(), Grey);

    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(text->GetColor(), White) << "enabling again reads the current theme";
}

TEST_F(ScoreTextViewFixture, ShowsThePlayScoreAndTheRunningTotalInTheirForms)
{
    rig.core.score.AddScore(12345);
    Show();
    // Showing the label and entering Playing use one decimal, and a score change uses two: 12346
    // reads 12.35k when added and 12.3k after the state change, with the score itself untouched.
    EXPECT_EQ(text->GetText(), "12.3k");

    rig.core.score.AddScore(1);  // 12346
    EXPECT_EQ(text->GetText(), "12.35k");

    rig.states.ChangeGameState(GameState::Playing);
    EXPECT_EQ(text->GetText(), "12.3k");
}

TEST_F(ScoreTextViewFixture, OnePulseAtATimeOnRealTime)
{
    Show();
    // Game time is stopped first, so a pulse that still grows must be running on unscaled time.
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    rig.core.score.AddScore(10);
    ASSERT_TRUE(view->IsPulsing());
    rig.Frames(2);
    const float grown = ScaleX();
    EXPECT_GT(grown, 1.0f) << "the pulse runs while play is stopped";

    rig.core.score.AddScore(5);
    EXPECT_EQ(text->GetText(), "15");
    rig.Frames();
    EXPECT_GT(ScaleX(), grown) << "a score added during the pulse does not restart it";

    rig.Frames(6);  // 0.05 s out and 0.05 s back
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_NEAR(ScaleX(), 1.0f, 1e-4f);
    // Once the scale is back at 1, the next score may start a new pulse; the guard lasts no longer
    // than the pulse itself.
    rig.core.score.AddScore(5);
    EXPECT_TRUE(view->IsPulsing());
}

TEST_F(ScoreTextViewFixture, LetsGoOfItsSignalsWhenDestroyed)
{
    Show();
    rig.core.runtime.Destroy(*holder);
    rig.Frames();
    // There is nothing left to assert on: score, state and theme are each sent once, and a
    // listener left behind would be called on a destroyed view.
    rig.core.score.AddScore(10);
    rig.states.ChangeGameState(GameState::Playing);
    Game::ThemeInfo theme;
    rig.core.hub.Get<Game::Signals::ChangeThemeSignal>().Dispatch(&theme);
}

}  // namespace
}  // namespace UI::Components
