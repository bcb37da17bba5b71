/*
 * Renders the popups off-screen and reads pixels back to check their look. A test opens a popup,
 * then Draw() runs a frame and renders it into the device's target. Near() and CountNear() read
 * that same target, so they see what the last Draw() left there and mean nothing before it. Two
 * popups have their areas checked one by one; the others go through a table that asks just for a
 * panel.
 */
#include "tests/screens/popups/PopupsFixture.h"
#include "tests/support/PictureChecks.h"

#include "src/screens/popups/CannonItemPopup.h"
#include "src/screens/popups/ConfirmationPopup.h"
#include "src/screens/popups/ItemUnlockedPopup.h"
#include "src/screens/popups/MessagePopup.h"
#include "src/screens/popups/MissilePopup.h"
#include "src/screens/popups/RewardedVideoLoadingPopup.h"
#include "src/screens/popups/SkipitsPopup.h"
#include "src/screens/popups/ThemeLockedPopup.h"
#include "src/screens/popups/ThemeUnlockedPopup.h"
#include "src/screens/popups/WelcomeBackPopup.h"

#include "src/screens/components/InterfaceLook.h"

#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigsManager.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/ui/ShapePicturePainter.h"
#include "platform/ui/UiRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace UI::Popups::Testing
{
namespace
{

using Look = UI::Components::InterfaceLook;

/// Draws the popups through the game's path (the frame's canvas, the interface pass, the real fonts) into an
/// off-screen 1080x1920 target. With ORBBURST_SNAPSHOT_DIR set, each picture is kept there as <popup>.png.
class PopupsLookTest : public PopupsFixture
{
protected:
    Platform::FrameRenderer renderer;
    // The rig is a member of the base class and so is built before this one, which lets its fonts
    // be handed over here. The pixel positions in the tests rely on the 1080x1920 size.
    Platform::OffscreenDevice device{rig.fonts, 1080, 1920};
    Platform::UI::ShapePicturePainter painter;

    void SetUp() override
    {
        PopupsFixture::SetUp();
        rig.core.runtime.SetService<Platform::FrameRenderer>(&renderer);
        // Each render builds a new UiRenderer but lends it the same painter by pointer, so the
        // painter must live as long as the renderer draws.
        renderer.AddPass(Platform::UI::UiRenderer::PassOrder, [this](Platform::RenderDevice& target) {
            Platform::UI::UiRenderer pass(target);
            pass.SetPicturePainter(&painter);
            pass.DrawAll();
        });
        renderer.SetClearColor(Look::Night);
        rig.core.publisher.SetRewardedVideoAvailable(true, false);
    }

    // The frame run first lets the interface catch up before it is rendered. The snapshot helper
    // has to return true when no picture is asked for as well, or runs without the variable would
    // fail here.
    void Draw(const std::string& name)
    {
        Frames();
        renderer.Render(device);
        EXPECT_TRUE(OrbBurst::Testing::WriteSnapshotIfAsked(device.Target(), name + ".png"));
    }

    bool Near(int x, int y, Platform::Color expected, int tolerance) const
    {
        return OrbBurst::Testing::PixelNear(device.Target(), x, y, expected, tolerance);
    }
    /// Pixels of a logical rect (y down) close to a colour.
    int CountNear(int left, int top, int right, int bottom, Platform::Color colour, int tolerance = 40) const
    {
        return OrbBurst::Testing::CountPixelsNear(device.Target(), left, top, right, bottom, colour, tolerance);
    }
};

TEST_F(PopupsLookTest, TheItemCardShowsIconNameAndClaimButtonOnThePanel)
{
    for (const char* key : {"WEAPON_UNLOCKED_POPUP_HEADER", "WEAPON_2_NAME", "WEAPON_2_DESC"})
        UseEnglish(key);
    Open<ItemUnlockedPopup>(ItemUnlockedPopupProperties(Game::Items::ItemType::Weapon, 2));
    Draw("ItemUnlockedPopup");

    // The panel is 920 x 1160 in the middle: x 80..1000, y 380..1540.
    EXPECT_TRUE(Near(540, 400, Look::Paper, 4)) << "the panel";
    // x 40 is halfway between the screen's edge and the panel's left side at 80. The wide
    // tolerance accepts a nearly black field, not just pure black.
    EXPECT_TRUE(Near(40, 960, {0.0f, 0.0f, 0.0f, 1.0f}, 30)) << "the dimmed play field beside it";
    EXPECT_GE(CountNear(200, 440, 880, 550, Look::Ink), 3000) << "the header";
    EXPECT_GE(CountNear(400, 630, 680, 870, Look::Snow), 20000) << "the weapon's icon in its well";
    // The counts are lower bounds that leave room for what lies on top. This area is 480 x 180 =
    // 86400 pixels, and 50000 of them, about 58 %, must have the button's colour; the rest may be
    // label and rounded corners.
    EXPECT_GE(CountNear(300, 1290, 780, 1470, Look::Positive, 30), 50000) << "the claim button";
}

TEST_F(PopupsLookTest, TheWelcomeBackOfferShowsTheCoinsAndBothButtons)
{
    Game::Config::GameCoreConfig& config = rig.core.remoteConfigs.GameCoreConfig();
    config.OfflineBonusCoinsPerMinute = 2.5f;
    // 100 minutes at 2.5 coins give the 250 coins on offer.
    offline.DEBUG_SendClockBack(100);
    Open<WelcomeBackPopup>();
    Draw("WelcomeBackPopup");

    // The panel is 920 x 1120: y 400..1520.
    EXPECT_GE(CountNear(420, 780, 660, 960, Look::Gold), 4000) << "the coin";
    EXPECT_GE(CountNear(660, 780, 900, 960, Look::Ink), 3000) << "the amount";
    EXPECT_GE(CountNear(250, 1090, 830, 1250, Look::Video, 30), 40000) << "the video button";
    // Both button areas measure 580 x 160, with this one 200 pixels lower, so the two checks
    // cannot count the same pixels.
    EXPECT_GE(CountNear(250, 1290, 830, 1450, Look::Positive, 30), 40000) << "the claim button";
}

// Every other popup, drawn for a person to look at (ORBBURST_SNAPSHOT_DIR); each must at least show its panel.
TEST_F(PopupsLookTest, EveryPopupDrawsItsPanel)
{
    // The fake finds cards by the address of the meta, so the popups must be given this very
    // object; a copy would get an empty card. With 12 of 20 done the locked card is drawn partly
    // filled, at 0.6.
    const Game::ThemeMeta theme{.Id = 3, .Thumbnail = "Circle", .UnlockConditionTarget = 20};
    themeCards.Cards[&theme] = ThemeCard{.Thumbnail = "Circle", .Target = 20, .CurrentValue = 12, .InfoText = "Beat level 20"};
    winStreak.Streak = 2;
    UseEnglish("FREE_N_SKIPITS");
    struct Case
    {
        const char* Name;
        std::function<void()> Open;
        std::function<void()> Close;
    };
    const Case cases[] = {
        {"ConfirmationPopup",
         [&] { Open<ConfirmationPopup>(ConfirmationPopupProperties("Reminders", "Shall we let you know when your free chest is ready?", "Yes", [] {}, "No", [] {})); },
         [&] { frame->Close<ConfirmationPopup>(); }},
        {"MessagePopup",
         [&] {
             MessagePopupProperties properties;
             properties.Message = "Items unlock at level 10";
             Open<MessagePopup>(properties);
         },
         [&] { frame->Close<MessagePopup>(); }},
        {"ThemeLockedPopup", [&] { Open<ThemeLockedPopup>(ThemeLockedPopupProperties(theme)); }, [&] { frame->Close<ThemeLockedPopup>(); }},
        {"ThemeUnlockedPopup", [&] { Open<ThemeUnlockedPopup>(ThemeUnlockedPopupProperties(theme)); }, [&] { frame->Close<ThemeUnlockedPopup>(); }},
        {"CannonItemPopup", [&] { Open<CannonItemPopup>(CannonSkinItemPopupProperties(*cannons->GetCannonMeta(1))); },
         [&] { frame->Close<CannonItemPopup>(); }},
        {"MissilePopup", [&] { Open<MissilePopup>(); }, [&] { frame->Close<MissilePopup>(); }},
        {"RewardedVideoLoadingPopup", [&] { Open<RewardedVideoLoadingPopup>(); }, [&] { frame->Close<RewardedVideoLoadingPopup>(); }},
        {"SkipitsPopup", [&] { Open<SkipitsPopup>(); }, [&] { frame->Close<SkipitsPopup>(); }},
    };
    // Close() and Settle() end each round, so that no popup is still fading out in the next one's
    // picture.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        c.Open();
        Draw(c.Name);
        // This point is at half height, 100 pixels from the left edge. A centred panel covers it
        // if it is at least 1080 - 2 * 100 = 880 wide.
        EXPECT_TRUE(Near(100, 960, Look::Paper, 4)) << "the panel in the middle";
        c.Close();
        Settle();
    }
}

}  // namespace
}  // namespace UI::Popups::Testing
