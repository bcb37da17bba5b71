/*
 * Renders both generations of the currency HUD, and the classic copy used over the store, and
 * judges them by the pixels. Start builds a HUD with known amounts and opens it over the menu,
 * Draw renders the current state into the off-screen target, and the checks then sample icon
 * centres or count pixels near a colour. The samplers read whatever was rendered last, so Draw has
 * to follow each change before anything is checked.
 */
#include "tests/screens/hud/HudFixture.h"
#include "tests/support/PictureChecks.h"

#include "src/screens/components/InterfaceLook.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Look = UI::Components::InterfaceLook;

/// Draws the HUD over the menu through the game's interface pass into an off-screen 1080x1920 target.
/// With ORBBURST_SNAPSHOT_DIR set each picture is also kept there as <screen>.png.
class CurrencyHudLookTest : public HudFixture
{
protected:
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};

    void Start(Generation chosen)
    {
        // Gives all five currencies an amount, so that the tests can expect five capsules.
        Build(chosen, [this] {
            Add(InventoryType::Coin, 12500);
            Add(InventoryType::Diamond, 340);
            Add(InventoryType::ExtraLife, 3);
            Add(InventoryType::Skipits, 2);
            Add(InventoryType::Cup, 45);
        });
        // The classic cup counter is on show only with tournament stars, and without it the column
        // would be a capsule short.
        league.Stars = 45;
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder,
                         [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        renderer.SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
        OpenInMenu();
    }

    void Draw(const std::string& screen)
    {
        // Runs a frame first, so that changes made since the last one reach the interface before
        // it is drawn.
        rig.Frames();
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), screen + ".png"));
    }

    /// The icon's centre in the picture (rows from the top).
    Platform::Color32 IconCentre(InventoryType type) const { return IconCentre(Counter(type)); }
    // Takes the counter itself, so the store copy's counters can be sampled as well as the HUD's
    // own.
    Platform::Color32 IconCentre(const BaseInventoryTypePanel& counter) const
    {
        const Platform::UI::RectTransform& icon = *Platform::UI::RectTransform::Of(*counter.CoinAnchor());
        Platform::Vector3 corners[4];
        icon.GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their average is the icon's middle wherever
        // its pivot lies.
        const Platform::Vector2 screen = icon.WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        return device.Target().PixelAt(static_cast<int>(std::lround(screen.x)), 1920 - static_cast<int>(std::lround(screen.y)));
    }
    /// Pixels of a logical rect (y down) close to a colour.
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 40) const
    {
        // The tolerance sets how strict a check is: the counts that must be zero pass 6, so that
        // only pixels very close to the capsule colour can fail them.
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, colour, tolerance);
    }
};

TEST_F(CurrencyHudLookTest, TheNewHudIsARowOverAStripAtTheTopOfTheMenu)
{
    Start(Generation::New);
    Draw("InventoryNewHudPanel");

    const Platform::Color32 coin = IconCentre(InventoryType::Coin);
    EXPECT_TRUE(coin.R > 200 && coin.G > 120 && coin.B < 80) << "a gold coin";
    const Platform::Color32 heart = IconCentre(InventoryType::ExtraLife);
    EXPECT_TRUE(heart.R > 200 && heart.G < 120) << "a red heart";
    // Five capsules side by side in the strip, amounts in white on them.
    EXPECT_GT(CountNear(30, 40, 1050, 130, Look::Dusk, 20), 5 * 9000);
    // The wider tolerance of 60 also takes in glyph edges, which blend into the capsule behind
    // them.
    EXPECT_GT(CountNear(30, 40, 1050, 130, Look::Snow, 60), 2500);
    // Below the strip the menu shows through untouched.
    const Platform::Color32 sky = device.Target().PixelAt(540, 400);
    // Look colours run from 0 to 1 and pixels from 0 to 255, hence the scaling; 3 steps are
    // allowed for rounding and blending.
    EXPECT_TRUE(std::abs(sky.B - static_cast<int>(std::lround(Look::Night.b * 255.0f))) <= 3);
}

TEST_F(CurrencyHudLookTest, TheClassicHudIsAColumnAtTheTopRight)
{
    Start(Generation::Classic);
    Draw("InventoryHudPanel");

    const Platform::Color32 diamond = IconCentre(InventoryType::Diamond);
    EXPECT_TRUE(diamond.B > 200 && diamond.R < 160) << "a blue diamond";
    EXPECT_GT(CountNear(800, 36, 1056, 520, Look::Dusk, 20), 5 * 11000) << "five capsules down the right edge";
    EXPECT_EQ(CountNear(0, 36, 780, 600, Look::Dusk, 6), 0) << "nothing of the HUD on the left";

    // In play they have slid off the screen.
    Enter(Game::GameStates::GameState::Playing);
    // Gives the slide time to finish, since a capsule still on its way out would be counted.
    Seconds(1.0);
    Draw("InventoryHudPanel-play");
    // Reaches to the right edge of the picture, further than the 1056 used above, so a capsule
    // stopped part of the way out is caught too.
    EXPECT_EQ(CountNear(780, 36, 1080, 600, Look::Dusk, 6), 0);
}

TEST_F(CurrencyHudLookTest, TheClassicStoreCopyStandsOverTheStore)
{
    Start(Generation::Classic);
    // The store is opened before its HUD, as the test is about the copy being drawn on top of a
    // screen already there.
    frame->Open<Components::Testing::StoreScreen>(Components::Testing::StoreProperties("shop"));
    controller.OpenStoreHud();
    Seconds(1.0);
    Draw("InventoryHudPanelStore");
    std::vector<InventoryTypePanel*> counters;
    // Looks among the copy's own children, because Counter() would not lead to them; inactive ones
    // are included, and the first is expected to be the coin counter.
    frame->GetScreen<InventoryHudPanelStore>()->GetSceneObject().GetComponentsInChildren<InventoryTypePanel>(counters, true);
    ASSERT_FALSE(counters.empty());
    const Platform::Color32 coin = IconCentre(*counters.front());
    EXPECT_TRUE(coin.R > 200 && coin.G > 120 && coin.B < 80) << "the copy's gold coin over the store's header";
}

}  // namespace
}  // namespace UI::Panels::Testing
