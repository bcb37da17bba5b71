/*
 * Draws the end-of-level screens into a 1080 by 1920 offscreen target and checks the pictures by
 * colour and by the state of the objects on screen. A test first puts the wallet, level and
 * counters in place, then opens the screens through the frame, lets game time pass until the
 * animations have arrived, and calls Draw. Pixel counts read what the last Draw left in the
 * device, so they must follow the Draw they belong to. The spinner pictures need their own
 * fixture, because that switch has to be on before the frame is built.
 */
#include "tests/screens/level_end/LevelEndFixture.h"

#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/level_end/CoinMultiplierSpin.h"
#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonModel.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/ShapePicturePainter.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Look = UI::Components::InterfaceLook;

constexpr Platform::Color PlayFieldSky{0.55f, 0.74f, 0.90f, 1.0f};

/// The end screens drawn as the game draws them, with the panels the game shows beside them; the
/// pictures go to ORBBURST_SNAPSHOT_DIR.
class LevelEndLookTest : public LevelEndFixture
{
protected:
    Platform::FrameRenderer renderer;
    // Built from the rig's fonts, which exist by now because the base fixture's members are
    // constructed before these.
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};
    Platform::UI::ShapePicturePainter painter;

    void SetUp() override
    {
        LevelEndFixture::SetUp();
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        // A new UiRenderer is made for each render, while the painter is a member and carries over
        // between pictures. The lambda holds `this`, which is sound because the renderer lives in
        // the same fixture and goes with it.
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder, [this](Platform::RenderDevice& target) {
            Platform::UI::UiRenderer pass(target);
            pass.SetPicturePainter(&painter);
            pass.DrawAll();
        });
        renderer.SetClearColor(PlayFieldSky);  // a stand-in for the play field under the screens
    }

    void Draw(const std::string& name)
    {
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }
    // The box is in target pixels, as left, top, right, bottom. The limits in the tests sit far
    // below the box's area: 240..840 by 440..580 holds 84000 pixels, and 5000 of them are enough,
    // so small layout shifts don't fail a test but a lost button does.
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 30) const
    {
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, colour, tolerance);
    }
    /// The menu set the level-complete state opens around the screen when the spinner is off.
    void OpenMenuSet()
    {
        upgrades.Open();
        frame->Open<ChestButtonPanel>();
        frame->Open<MissileButtonPanel>();
        frame->Open<HudButtonsPanel>();
    }
    void OpenLevelComplete()
    {
        // The state changes before the panel opens, so the panel comes up with LevelComplete
        // already active.
        rig.states.ChangeGameState(Game::GameStates::GameState::LevelComplete);
        frame->Open<LevelCompletePanel>(LevelCompletePanelProperties(nullptr));
    }
};

TEST_F(LevelEndLookTest, LevelCompleteWithTheCoinMultiplier)
{
    WinLevel(11, 48);
    rig.core.stats.SetStat(Game::Data::StatType::WinStreakMissile, 2);
    missiles.Streak = 1;
    OpenMenuSet();
    OpenLevelComplete();
    // The waits add up: pictures are taken 3.6, 5.6 and 8.1 s after opening, and by the last one
    // the panel must allow skipping.
    Seconds(3.6);
    Draw("level-complete-multiplier");
    const LevelCompletePanel& panel = *frame->GetScreen<LevelCompletePanel>();
    const Platform::SceneObject* strip = panel.CoinMultiplierSpin.Get()->GetSceneObject().FindChild("Strip");
    // Reads the strip's position rather than pixels: a reel still turning would be off 660 by more
    // than the one unit allowed.
    EXPECT_NEAR(strip->GetComponent<Platform::UI::RectTransform>()->GetAnchoredPosition().y, 660.0f, 1.0f) << "the reel landed on its target";
    EXPECT_GT(CountNear(200, 560, 880, 720, Look::Gold), 500) << "the coin and the reel's multiplier";

    Seconds(2.0);
    Draw("level-complete-missiles");

    Seconds(2.5);
    // An ASSERT, since the taps below say nothing about handing over until the panel can be
    // skipped.
    ASSERT_TRUE(panel.CanSkip());
    Draw("level-complete-continue");

    // The menu panels keep their taps; a tap beside them hands over.
    EXPECT_TRUE(rig.ui.Tap("TabFirePower").HitElement);
    EXPECT_EQ(waitingChanges, 0);
    EXPECT_TRUE(rig.ui.Tap("TapToContinue").Found);
    EXPECT_EQ(waitingChanges, 1);
}

TEST_F(LevelEndLookTest, LevelCompleteOffersTheRepair)
{
    Health().HealthEnabled = true;
    Health().RepairButtonEnabled = true;
    // Leaves the main cannon at 3 of 10 health, so there is damage for the repair to be offered
    // on.
    cannons->GetMainCannon()->GetCannonModel()->SetFullHealth(10.0f);
    cannons->GetMainCannon()->GetCannonModel()->SetHealth(3.0f);
    WinLevel(6, 0);
    OpenMenuSet();
    OpenLevelComplete();
    Seconds(2.0);
    Draw("level-complete-repair");
    EXPECT_GT(CountNear(300, 790, 780, 920, Look::Video), 5000) << "the repair's video button";
}

TEST_F(LevelEndLookTest, SecondChanceBothForms)
{
    SetWallet(InventoryType::ExtraLife, 3.0);
    // The revive count chooses the form: 0 gives the first-revive form with its life button, 2
    // below gives the later one priced in diamonds.
    rig.levels->TotalRevivesCount = 0;
    frame->Open<SecondChancePanel>();
    Seconds(2.5);
    Draw("second-chance-first");
    EXPECT_GT(CountNear(220, 920, 860, 1050, Look::Positive), 5000) << "the spend-life button";
    frame->Close<SecondChancePanel>();
    // One frame between closing and opening again, so the second form starts from a closed panel.
    Frames();

    // A Sunday evening inside the weekend offer, 1:45:10 before it ends, so this picture can
    // include the countdown. The 250 diamonds set next cover the price of 200 for a second later
    // revive.
    rig.core.SetNow(Game::Testing::At(2024, 3, 10, 22, 14, 50));
    SetWallet(InventoryType::Diamond, 250.0);
    rig.levels->TotalRevivesCount = 2;
    frame->Open<SecondChancePanel>();
    Seconds(1.0);
    Draw("second-chance-later");
    EXPECT_GT(CountNear(220, 920, 860, 1050, Look::Accent), 5000) << "the spend-diamonds button";
}

TEST_F(LevelEndLookTest, GameOverWithTheBonusOffer)
{
    rig.core.stats.SetStat(Game::Data::StatType::ScoreRecord, 48210);
    rig.levels->AddCoins(36);
    frame->Open<GameOverPanel>();
    // Sent by hand after the panel is open, so the panel is already there to hear that no record
    // was made.
    rig.core.hub.Get<Game::Signals::NoRecordSignal>().Dispatch();
    Seconds(2.4);
    Draw("game-over-bonus");
    EXPECT_GT(CountNear(250, 990, 830, 1130, Look::Video), 5000) << "the claim button";
}

TEST_F(LevelEndLookTest, SkipLevelOffer)
{
    SetSavedLevel(7);
    rig.levels->InitNewLevel();
    frame->Open<SkipLevelPanel>();
    // Well inside the three seconds after which the offer closes itself.
    Seconds(0.5);
    Draw("skip-level");
    EXPECT_GT(CountNear(240, 440, 840, 580, Look::Video), 5000);
}

class LevelEndSpinnerLookTest : public LevelEndLookTest
{
protected:
    void Configure() override
    {
        // The switch is set here and not in the test body, because Configure runs before the frame
        // is built and a test body runs after it.
        LevelEndLookTest::Configure();
        Spinner().Enabled = true;
    }
};

TEST_F(LevelEndSpinnerLookTest, BothScreensWithTheSpinner)
{
    WinLevel(4, 64);
    OpenLevelComplete();
    Seconds(0.8);
    Draw("level-complete-spinner");
    frame->Close<LevelCompletePanel>();
    Frames();

    rig.levels->AddCoins(40);
    rig.levels->AddBonusGems(7);
    frame->Open<GameOverPanel>();
    Seconds(0.8);
    Draw("game-over-spinner");
    // Confirms that the game-over picture holds the spinner and not the plain form of the screen.
    EXPECT_TRUE(frame->GetScreen<GameOverPanel>()->spinnerWidget.Get()->IsShowing());
}

}  // namespace
}  // namespace UI::Panels::Testing
