#include "tests/screens/bursts/BurstsFixture.h"
#include "tests/support/PictureChecks.h"

#include "src/core/camera/OverlayCamera.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Game::Fx::Testing
{
namespace
{

using Data::InventoryType;

const Platform::Color CoinGold{0.965f, 0.765f, 0.165f, 1.0f};
const Platform::Color HeartRed{0.91f, 0.19f, 0.25f, 1.0f};
const Platform::Color Ice{0.91f, 0.97f, 1.0f, 1.0f};

/// The play field's pass and the interface pass, as the game draws them, into an off-screen 1080x1920
/// target. With ORBBURST_SNAPSHOT_DIR set each picture is also kept there.
class BurstsLookTest : public BurstsFixture
{
protected:
    Platform::FrameRenderer renderer;
    std::unique_ptr<Platform::SceneRenderer> scenePass;
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};

    void SetUp() override
    {
        Start();
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        scenePass = std::make_unique<Platform::SceneRenderer>(renderer);
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder,
                         [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        rig.camera->SetBackgroundColor({0.20f, 0.42f, 0.68f, 1.0f});  // a daytime sky behind the field
    }
    void TearDown() override { rig.core.runtime.SetService<Platform::FrameRenderer>(nullptr); }

    void Draw(const std::string& name)
    {
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 30) const
    {
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, colour, tolerance);
    }
    /// The pixel of a world point (rows from the top).
    Platform::Vector2 PixelOf(Platform::Vector3 world) const
    {
        const Platform::Vector3 screen = rig.camera->WorldToScreenPoint(world);
        return {screen.x, 1920.0f - screen.y};
    }
};

TEST_F(BurstsLookTest, CoinsBurstOverTheWholeField)
{
    manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 1000, InventoryType::Coin);
    Seconds(0.1);
    Draw("bursts-coins-opening");
    Seconds(0.3);
    Draw("bursts-coins-spread");
    // Spread from edge to edge and top to bottom: gold in each quarter of the field below the HUD strip.
    EXPECT_GT(CountNear(0, 200, 540, 1060, CoinGold), 400);
    EXPECT_GT(CountNear(540, 200, 1080, 1060, CoinGold), 400);
    EXPECT_GT(CountNear(0, 1060, 540, 1920, CoinGold), 400);
    EXPECT_GT(CountNear(540, 1060, 1080, 1920, CoinGold), 400);
}

TEST_F(BurstsLookTest, HeartsAndDiamondsBurstFromTheRewardPoint)
{
    manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 10, InventoryType::ExtraLife);
    manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 30, InventoryType::Diamond);
    Seconds(0.2);
    Draw("bursts-hearts-diamonds");
    EXPECT_GT(CountNear(0, 150, 1080, 1920, HeartRed), 2000);
}

TEST_F(BurstsLookTest, TheFreezeBurstSpraysCrystalsAndStarsFromTheCannon)
{
    manager->DoFreezeBurstEffect({0.0f, -1.5f, 0.0f}, 25);
    Seconds(0.25);
    Draw("bursts-freeze");
    EXPECT_GT(CountNear(0, 150, 1080, 1920, Ice, 20), 3000);
}

TEST_F(BurstsLookTest, CoinsStreamIntoTheirCounter)
{
    manager->CoinsOrDiamondsToInventory(InventoryType::Coin, {-1.5f, 2.0f, 0.0f}, 30);
    manager->CoinsOrDiamondsToInventory(InventoryType::Diamond, {1.5f, 2.0f, 0.0f}, 15);
    Seconds(0.3);
    Draw("bursts-flight-stream");
    Seconds(0.2);
    Draw("bursts-flight-landing");
    // Coins on their way between the start and the counter at the top.
    const Platform::Vector2 start = PixelOf({-1.5f, 2.0f, 0.0f});
    const Platform::Vector2 icon = PixelOf(IconPosition(InventoryType::Coin));
    EXPECT_GT(CountNear(0, static_cast<int>(icon.y) - 60, 1080, static_cast<int>(start.y) - 60, CoinGold), 300);
}

/// As the game draws them: the reward pictures on the overlay layer, seen by the overlay camera over the interface.
class BurstsOverInterfaceLookTest : public BurstsLookTest
{
protected:
    void SetUp() override
    {
        rig.core.runtime.GetResources().SetContentRoot(ORBBURST_CONTENT_DIR);  // the real layer table
        BurstsLookTest::SetUp();
        overlay = &Environment::OverlayCamera::AttachTo(*rig.camera);
    }
    Environment::OverlayCamera* overlay = nullptr;
};

TEST_F(BurstsOverInterfaceLookTest, CoinsFlyOverTheHudToTheirCounter)
{
    // From low on the field, so the last leg crosses the HUD strip before the counter.
    manager->CoinsOrDiamondsToInventory(InventoryType::Coin, {1.5f, -2.0f, 0.0f}, 30);
    Seconds(0.55);
    Draw("bursts-over-hud");
    // The strip's rows around the counter, where the landing coins sit over the interface.
    const Platform::Vector2 icon = PixelOf(IconPosition(InventoryType::Coin));
    const int top = std::max(0, static_cast<int>(icon.y) - 70);
    const int bottom = static_cast<int>(icon.y) + 70;
    std::vector<bool> goldOver;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 1080; ++x)
            goldOver.push_back(OrbBurst::Testing::PixelNear(device.Target(), x, y, CoinGold, 30));

    // The same frame with the main camera seeing the pictures instead: the strip hides what it covers.
    overlay->GetCamera()->SetEnabled(false);
    rig.camera->SetCullingMask(0xFFFFFFFFu);
    renderer.Render(device);
    int hiddenUnder = 0;
    std::size_t at = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < 1080; ++x)
            hiddenUnder += goldOver[at++] && !OrbBurst::Testing::PixelNear(device.Target(), x, y, CoinGold, 30) ? 1 : 0;
    EXPECT_GT(hiddenUnder, 1500) << "gold pixels on the strip that only the overlay camera shows";
}

}  // namespace
}  // namespace Game::Fx::Testing
