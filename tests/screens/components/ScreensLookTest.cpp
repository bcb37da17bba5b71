#include "tests/screens/components/TestScreens.h"
#include "tests/support/PictureChecks.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelModel.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace UI::Components::Testing
{
namespace
{

using Look = InterfaceLook;

/// Draws screens built on the bases through the game's path (the frame's canvas, the interface pass of a
/// frame renderer, the real fonts) into an off-screen 1080x1920 target, and keeps each picture as
/// screens-*.png in the test's temporary folder so a person can look at what the pixel checks read.
class ScreensLookTest : public ScreenBasesFixture
{
protected:
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};

    void SetUp() override
    {
        ScreenBasesFixture::SetUp();
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder,
                         [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        renderer.SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});

        // A level under way: level 4 of 5, two thirds of its balls blasted, the next one a boss.
        rig.translator.Texts["LEVEL_COMPLETED"] = "{0}% completed";
        rig.core.playerData.Get<Game::Data::LevelData>().Level = 4;
        rig.levels->InitNewLevel();
        Game::Levels::LevelModel& model = *rig.levels->GetLevelModel();
        model.BlastedBallCount = model.TargetTotalBallSize * 2 / 3;
        rig.core.score.AddScore(12450);
        rig.theme.Info.IsScoreWhiteText = true;
        rig.core.publisher.SetRewardedVideoAvailable(true, false);
    }

    void Draw(const std::string& name)
    {
        rig.Frames();
        renderer.Render(device);
        ASSERT_TRUE(device.Target().WritePng(::testing::TempDir() + "screens-" + name + ".png"));
    }

    bool Near(int x, int y, Platform::Color expected, int tolerance = 6) const
    {
        return OrbBurst::Testing::PixelNear(device.Target(), x, y, expected, tolerance);
    }
    /// Pixels of a logical rect (y down) close to a colour.
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 40) const
    {
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, colour, tolerance);
    }
};

TEST_F(ScreensLookTest, AFullScreenStoreCoversTheMenu)
{
    frame->Open<MenuPanel>();
    frame->Open<StoreScreen>(StoreProperties("items"));
    Settle();
    Draw("fullscreen");

    struct Probe
    {
        const char* What;
        int X;
        int Y;
        Platform::Color Expected;
    };
    const Probe probes[] = {
        {"header", 20, 100, Look::Dusk},
        {"background, where the menu's play button would be", 540, 1420, Look::Night},
        {"level card", 80, 560, Look::Dusk},
        {"level card's rounded corner", 52, 482, Look::Night},
        {"video button, near its top where the shade is lightest", 250, 1562, Look::Video},
    };
    for (const Probe& probe : probes)
        EXPECT_TRUE(Near(probe.X, probe.Y, probe.Expected, 14)) << probe.What;
    // Two thirds of the level's balls (64 % after the integer share) fill the bar.
    EXPECT_GT(CountNear(240, 690, 600, 705, Look::Accent), 5000);
    EXPECT_EQ(CountNear(660, 690, 840, 705, Look::Accent, 20), 0);
    EXPECT_GE(CountNear(200, 330, 880, 440, Look::Snow), 2500) << "the score";
    EXPECT_GE(CountNear(890, 650, 990, 750, Look::Alert), 3000) << "the boss icon of level 5";
    EXPECT_GE(CountNear(270, 1600, 900, 1700, Look::Snow), 2000) << "the video button's label";
}

TEST_F(ScreensLookTest, APopupDimsTheScreenBeneath)
{
    frame->Open<MenuPanel>();
    frame->Open<RulesPopup>();
    Settle();
    Draw("popup");

    // The menu's sky under the blocker's 75 % black.
    const Platform::Color dimmed{Look::Night.r * 0.25f, Look::Night.g * 0.25f, Look::Night.b * 0.25f, 1.0f};
    EXPECT_TRUE(Near(30, 30, dimmed, 4));
    EXPECT_TRUE(Near(540, 500, Look::Paper, 4)) << "the panel";
    EXPECT_TRUE(Near(84, 374, dimmed, 4)) << "outside the panel's rounded corner";
    EXPECT_GE(CountNear(200, 440, 880, 540, Look::Ink), 3000) << "the title";
    EXPECT_GE(CountNear(200, 1300, 880, 1470, Look::Positive, 30), 50000) << "the claim button";
}

}  // namespace
}  // namespace UI::Components::Testing
