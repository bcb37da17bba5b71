#include "tests/screens/upgrades/UpgradeScreensFixture.h"
#include "tests/support/PictureChecks.h"

#include "src/screens/upgrades/UpgradeLook.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/UiRenderer.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace UI::Panels::Testing
{
namespace
{

/// Draws the upgrade screens through the interface pass into an off-screen 1080x1920 target; with
/// ORBBURST_SNAPSHOT_DIR set, the pictures are kept there for a person to look at.
class UpgradeScreensLookTest : public UpgradeScreensFixture
{
protected:
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};

    void SetUp() override
    {
        UpgradeScreensFixture::SetUp();
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder,
                         [](Platform::RenderDevice& target) { Platform::UI::UiRenderer(target).DrawAll(); });
        renderer.SetClearColor(Components::InterfaceLook::Night);
        // A player some way in: three upgrades bought, coins for some of them, fire power on free offer.
        SetLevel(UpgradeType::FireSpeed, 12);
        SetLevel(UpgradeType::FirePower, 8);
        SetLevel(UpgradeType::CoinMultiplier, 3);
        SetCoins(1234);
        SetVideo(true);
    }

    void Draw(const char* name)
    {
        rig.Frames();
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name));
    }

    bool Near(int x, int y, Platform::Color expected, int tolerance = 12) const
    {
        return OrbBurst::Testing::PixelNear(device.Target(), x, y, expected, tolerance);
    }
};

TEST_F(UpgradeScreensLookTest, TheTabbedScreen)
{
    BuildFrame();
    Open();
    Draw("upgrades-tabbed.png");
    EXPECT_TRUE(Near(540, 1900, Components::InterfaceLook::Night)) << "the screen leaves the bottom to the advert banner";
    EXPECT_TRUE(Near(300, 1740, Components::InterfaceLook::Dusk)) << "the card, left of and under the buy button";
    EXPECT_TRUE(Near(300, 1290, Components::InterfaceLook::Night)) << "the sheet starts under the floor line, clear of the cannon";
}

TEST_F(UpgradeScreensLookTest, TheTabbedScreenOnTheFreeOffer)
{
    Offer(UpgradeType::FirePower);
    BuildFrame();
    Open();
    Draw("upgrades-tabbed-free.png");
    EXPECT_TRUE(Near(700, 1590, Components::InterfaceLook::Video, 30)) << "the video button, near its top";
}

TEST_F(UpgradeScreensLookTest, TheTabbedScreenOfANewPlayerBurstsOnAPurchase)
{
    for (const UpgradeType type : {UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::CoinMultiplier})
        SetLevel(type, 0);
    SetCoins(5);
    BuildFrame();
    Open();
    PressBuy(Card(UpgradeType::FireSpeed));
    rig.Frames(8);
    Draw("upgrades-tabbed-new-player.png");
    // Fire power opened with the purchase; coins and offline earnings stay locked.
    EXPECT_TRUE(Near(620, 1390, UpgradeLook::DisabledButton)) << "the coins tab";
}

TEST_F(UpgradeScreensLookTest, TheNewerScreen)
{
    BuildFrame(true);
    Open();
    Draw("upgrades-new.png");
    EXPECT_TRUE(Near(30, 1300, Components::InterfaceLook::Dusk)) << "the first card";
}

}  // namespace
}  // namespace UI::Panels::Testing
