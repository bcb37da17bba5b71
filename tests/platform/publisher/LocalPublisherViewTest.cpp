#include "app/lib/LocalPublisherView.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/publisher/AnalyticsLog.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace OrbBurst
{
namespace
{
using Platform::PublisherOverlayKind;

struct LocalPublisherViewFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::AnalyticsLog log{{}};
    // As in a window: overlays stay until closed.
    Platform::LocalPublisher publisher{{.InteractiveOverlays = true, .AdvertisingStartSeconds = 0.0, .InterstitialSeconds = 2.0}, log};
    Platform::FontLibrary fonts;
    Platform::FrameRenderer renderer;
    Platform::OffscreenDevice device{fonts, 1080, 1920};
    LocalPublisherView view{renderer, publisher};

    void SetUp() override
    {
        renderer.SetClearColor({0.0f, 0.0f, 0.0f, 1.0f});
        publisher.Start();
        ASSERT_TRUE(runtime.RunUntil([&] { return publisher.IsAdvertisingInitialized(); }, 10));
    }

    /// Logical pixel, y down.
    Platform::Color32 PixelAt(int x, int y)
    {
        renderer.Render(device);
        return device.Target().PixelAt(x, y);
    }
    static bool IsNear(Platform::Color32 pixel, int r, int g, int b)
    {
        return std::abs(pixel.R - r) < 12 && std::abs(pixel.G - g) < 12 && std::abs(pixel.B - b) < 12;
    }
    /// The close button's centre as the game's input gives it: y up from the bottom.
    static Platform::Vector2 CloseButtonOnScreen()
    {
        const Platform::PixelRect close = LocalPublisherView::CloseButtonRect({1080.0f, 1920.0f});
        return {close.X + close.Width * 0.5f, 1920.0f - (close.Y + close.Height * 0.5f)};
    }
};

TEST_F(LocalPublisherViewFixture, TheBannerIsAStripAlongTheBottomWhileItShows)
{
    const int bannerTop = 1920 - static_cast<int>(LocalPublisherView::BannerHeight);
    EXPECT_TRUE(IsNear(PixelAt(20, 1910), 0, 0, 0));
    publisher.ShowBanner();
    EXPECT_TRUE(IsNear(PixelAt(20, 1910), 237, 237, 230));
    EXPECT_TRUE(IsNear(PixelAt(20, bannerTop + 10), 237, 237, 230));
    EXPECT_TRUE(IsNear(PixelAt(20, bannerTop - 10), 0, 0, 0));
    publisher.HideBanner();
    EXPECT_TRUE(IsNear(PixelAt(20, 1910), 0, 0, 0));
}

TEST_F(LocalPublisherViewFixture, AnAdvertCoversTheScreenAndShowsItsCloseButtonWhenItMayClose)
{
    publisher.ShowBanner();
    const Platform::PixelRect close = LocalPublisherView::CloseButtonRect({1080.0f, 1920.0f});
    const int closeX = static_cast<int>(close.X + close.Width * 0.5f) - 30;  // beside the cross's arms
    const int closeY = static_cast<int>(close.Y + close.Height * 0.5f);

    publisher.ShowInterstitial([] {});
    EXPECT_TRUE(IsNear(PixelAt(20, 1910), 8, 8, 15));  // over the banner too
    EXPECT_TRUE(IsNear(PixelAt(closeX, closeY), 8, 8, 15));  // an interstitial cannot be closed yet
    runtime.RunFrames(121);
    ASSERT_TRUE(publisher.CanCloseOverlay());
    EXPECT_TRUE(IsNear(PixelAt(closeX, closeY), 217, 51, 64));
}

TEST_F(LocalPublisherViewFixture, TheCloseButtonTakesTheTapAndTheGameGetsNone)
{
    EXPECT_FALSE(view.PointerDown(0, CloseButtonOnScreen()));  // nothing on screen: all for the game
    std::optional<bool> watched;
    publisher.ShowRewardedVideo("FreeUpgrade", [&](bool result) { watched = result; });

    EXPECT_TRUE(view.PointerDown(1, {540.0f, 960.0f}));   // a tap on the advert reaches no one
    EXPECT_FALSE(view.PointerUp(1, {540.0f, 960.0f}));    // its release goes on: the game never saw it go down
    EXPECT_FALSE(view.PointerUp(2, CloseButtonOnScreen()));  // a finger that went down before the advert
    EXPECT_TRUE(view.KeyDown(Platform::KeyCode::Space));
    EXPECT_TRUE(publisher.IsOverlayShowing());

    EXPECT_TRUE(view.PointerDown(0, CloseButtonOnScreen()));
    EXPECT_TRUE(view.PointerUp(0, CloseButtonOnScreen()));
    runtime.RunFrame();
    EXPECT_EQ(watched, std::optional<bool>(false));  // closed before its end
}

TEST_F(LocalPublisherViewFixture, ThePressMustEndOnTheButtonAndTheBackKeyClosesToo)
{
    publisher.ShowPrivacySettings();
    EXPECT_TRUE(view.KeyDown(Platform::KeyCode::Escape));
    EXPECT_FALSE(publisher.IsOverlayShowing());

    std::optional<bool> watched;
    publisher.ShowRewardedVideo("Retry", [&](bool result) { watched = result; });
    EXPECT_TRUE(view.PointerDown(0, CloseButtonOnScreen()));
    EXPECT_TRUE(view.PointerUp(0, {540.0f, 960.0f}));  // slid off: not a close
    runtime.RunFrame();
    EXPECT_FALSE(watched.has_value());
    EXPECT_TRUE(view.KeyDown(Platform::KeyCode::Escape));
    runtime.RunFrame();
    EXPECT_EQ(watched, std::optional<bool>(false));
    EXPECT_FALSE(view.KeyDown(Platform::KeyCode::Escape));
}

}  // namespace
}  // namespace OrbBurst
