/*
 * Draws the menu and the play panels into an off-screen picture and checks that the expected
 * colours turn up where each element belongs. A test sets data and fakes, opens the panels, calls
 * Draw and only then counts pixels, because the counts read the last picture drawn. The counts are
 * lower bounds in generous rectangles: they notice a missing, misplaced or wrongly coloured
 * element but allow small changes to its shape.
 */
#include "tests/screens/hud/panels/PanelsFixture.h"
#include "tests/support/PictureChecks.h"

#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/FinalBallVignette.h"
#include "src/screens/hud/panels/PlayPanelTemplates.h"
#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/hud/panels/GameplayTextAlert.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/hud/panels/TutorialPanel.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/StatType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/items/model/ItemType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace UI::Panels::Testing
{
namespace
{

using Look = UI::Components::InterfaceLook;

/// The menu and the play panels drawn as the game draws them; the pictures go to ORBBURST_SNAPSHOT_DIR.
class PanelsLookTest : public PanelsFixture
{
protected:
    // Built after the base's rig and before SetUp runs, so its renderer is already registered when
    // the services start.
    PanelsPicture picture{rig};

    // Without the navigation bar the store and items buttons are on screen, and TheMenu counts
    // both.
    void Configure() override { rig.core.publisher.SetRemoteConfigText("UIConfig", R"({"UseNavBar": false})"); }

    void Draw(const std::string& name)
    {
        // 12 frames are 0.2 s, twice the length of the fade, so the buttons have their final
        // colours when the picture is taken.
        Frames(12);  // button tints fade in over a tenth of a second
        picture.Draw(name);
    }
    /// Pixels of a logical rect (y down) close to a colour.
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 30) const
    {
        return OrbBurst::Testing::CountPixelsNear(picture.Target(), left, top, right, bottom, colour, tolerance);
    }
};

TEST_F(PanelsLookTest, TheMenu)
{
    rig.core.playerData.Get<Game::Data::LevelData>().Level = 12;
    rig.core.stats.SetStat(Game::Data::StatType::ScoreRecord, 48210);
    rig.core.playerData.Get<Game::Data::AbilityUnlockedPopupData>().UnlockedAbilityTypes = {Game::Items::Ability::AbilityType::Laser};
    Game::ThemeInfo whitePrompt;
    whitePrompt.IsSwipeToStartWhiteText = true;
    rig.core.hub.Get<Game::Signals::ChangeThemeSignal>().Dispatch(&whitePrompt);
    rig.core.hub.Get<Game::Signals::ItemUnlockedSignal>().Dispatch(Game::Items::ItemType::Accessory, 1);
    chest.State = Game::Data::FreeChestState::Cooldown;
    chest.DisplayTime = "03:41:27";
    chestScene.Texture = nullptr;  // no chest scene: the drawn chest shows
    missiles.Streak = 2;
    // The plus sign turns each lambda into a plain function pointer. All five then have one type,
    // which the braced list needs for the loop to compile.
    for (const auto open : {+[](Kestrane::UIFramework::UIFrame& f) { f.Open<LogoPanel>(); },
                            +[](Kestrane::UIFramework::UIFrame& f) { f.Open<SwipeToStartPanel>(); },
                            +[](Kestrane::UIFramework::UIFrame& f) { f.Open<HudButtonsPanel>(); },
                            +[](Kestrane::UIFramework::UIFrame& f) { f.Open<ChestButtonPanel>(); },
                            +[](Kestrane::UIFramework::UIFrame& f) { f.Open<MissileButtonPanel>(); }})
        open(*frame);
    Draw("menu-panels");

    EXPECT_GE(CountNear(200, 330, 880, 500, Look::Snow), 3000) << "the level in the logo area";
    // The rectangle is 170 by 170, 28,900 pixels, of which about a third must have the button's
    // colour. That leaves room for its icon and rounded edges.
    EXPECT_GE(CountNear(40, 700, 210, 870, Look::Accent), 10000) << "the store button, top left";
    EXPECT_GE(CountNear(40, 960, 210, 1130, Look::Positive), 10000) << "the items button under it";
    EXPECT_GE(CountNear(820, 700, 1040, 920, Look::Dusk), 8000) << "the chest button, top right";
    EXPECT_GE(CountNear(820, 1010, 1040, 1230, Look::Dusk), 8000) << "the missile button under it";
    EXPECT_GE(CountNear(100, 900, 980, 1010, Look::Snow), 2000) << "the white start prompt, between the side buttons";
}

TEST_F(PanelsLookTest, ThePlayPanels)
{
    rig.core.score.AddScore(12450);
    rig.states.ChangeGameState(Game::GameStates::GameState::Playing);
    rig.theme.Info.IsScoreWhiteText = true;
    frame->Open<ScorePanel>();
    frame->Open<PauseButtonPanel>();
    frame->Open<BossFightPanel>();
    // The key is one of the two that SetUp copies into the rig's translator, so the alert shows a
    // real text.
    frame->Open<GameplayTextAlert>(GameplayTextAlertPanelProperties("FINAL_BALL", 2.0f));
    // The vignette is not among the frame's screens, so it is created straight from its template
    // and started by hand.
    Platform::SceneObject& vignette =
        rig.core.runtime.Instantiate(*rig.core.runtime.GetResources().LoadTemplate(PlayPanelTemplates::ScreenVignettePath));
    Frames();
    vignette.GetComponent<FinalBallVignette>()->ShowFinalBallVignette();
    Draw("play-panels");

    EXPECT_GE(CountNear(40, 230, 180, 370, Look::Dusk), 12000) << "the pause button, top left";
    // The rectangle spans the full width of 1080 and is 150 high, 162,000 pixels; a bit over a
    // third of them must be the banner's colour.
    EXPECT_GE(CountNear(0, 470, 1080, 620, Look::Alert), 60000) << "the boss banner across the screen";
    EXPECT_GE(CountNear(100, 730, 980, 880, Look::Gold), 3000) << "the alert's word";
    // The point lies below the panels checked above, on the backdrop, whose 0.16 red and 0.36 blue
    // are about 41 and 92 of 255. Red above 70 therefore needs the vignette on top, while blue has
    // to stay near the backdrop's.
    const Platform::Color32 field = picture.PixelAt(540, 1500);
    EXPECT_GT(field.R, 70) << "the vignette's red over the play field";
    EXPECT_LT(field.B, 110);
}

TEST_F(PanelsLookTest, TheOtherPanels)
{
    rig.states.ChangeGameState(Game::GameStates::GameState::Paused);
    frame->Open<GamePausedPanel>();
    // No pixels are counted for this screen; the picture is for a person to look at.
    Draw("pause-screen");
    frame->Close<GamePausedPanel>();

    // Set before the panel opens, so that a video is on offer when the buttons first appear.
    rig.core.publisher.SetRewardedVideoAvailable(true);
    frame->Open<BoosterLevelStartPanel>(BoosterLevelStartPanelProperties([] {}));
    Draw("booster-offer");
    // The fake offers four boosters by default. The rectangle holds 780 by 840, 655,200 pixels,
    // and the bound comes to 37,500 for each button.
    EXPECT_GE(CountNear(150, 540, 930, 1380, Look::Video), 150000) << "four video buttons";
    frame->Close<BoosterLevelStartPanel>();

    frame->Open<TutorialPanel>();
    Draw("tutorial-hint");
    EXPECT_GE(CountNear(260, 1300, 820, 1440, Look::Paper), 30000) << "the hint's bubble";
}

}  // namespace
}  // namespace UI::Panels::Testing
