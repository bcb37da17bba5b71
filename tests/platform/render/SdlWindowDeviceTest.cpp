/*
 * Runs the window device on SDL's dummy video driver and checks how a 1080x1920 logical target is
 * fitted into windows of different shapes. Points are converted both ways, and a presented frame
 * is read back pixel by pixel in window coordinates.
 */
#include "platform/render/SdlWindowDevice.h"

#include "platform/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace Platform
{
namespace
{

class SdlWindowDeviceTest : public ::testing::Test
{
protected:
    // The hint must be set before Create, because SDL picks its driver when video starts. A skip
    // raised here also keeps the test body from running, so tests can use the device without a
    // null check.
    void SetUp() override
    {
        // The dummy driver gives a real window and renderer without a display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        device = SdlWindowDevice::Create(fonts, {.VSync = false});
        if (device == nullptr)
            GTEST_SKIP() << "no video driver";
    }

    Color32 OutputPixel(int x, int y)
    {
        std::uint32_t pixel = 0;
        const SDL_Rect rect{x, y, 1, 1};
        // RGBA32 names the byte order in memory, so the bytes read as R, G, B, A on any
        // endianness.
        SDL_RenderReadPixels(SDL_GetRenderer(device->Window()), &rect, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixel);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }

    FontLibrary fonts;
    std::unique_ptr<SdlWindowDevice> device;
};

TEST_F(SdlWindowDeviceTest, MapsTheDefaultPortraitWindowOntoTheLogicalTarget)
{
    EXPECT_EQ(device->LogicalSize(), (Vector2{1080, 1920}));
    const Vector2 centre = device->WindowToLogical({270, 480});
    EXPECT_NEAR(centre.x, 540.0f, 0.01f);
    EXPECT_NEAR(centre.y, 960.0f, 0.01f);
    const Vector2 corner = device->LogicalToWindow({1080, 1920});
    EXPECT_NEAR(corner.x, 540.0f, 0.01f);
    EXPECT_NEAR(corner.y, 960.0f, 0.01f);
}

TEST_F(SdlWindowDeviceTest, WideWindowLetterboxesWithBlackBars)
{
    SDL_SetWindowSize(device->Window(), 1080, 960);
    // The scale is the smaller of 1080 / 1080 and 960 / 1920, so 0.5. The picture is 540 wide, and
    // the other 540 pixels split into two bars of 270.
    const Letterbox box = device->CurrentLetterbox();
    EXPECT_EQ(box.Viewport, (IntRect{270, 0, 540, 960}));
    const Vector2 origin = device->WindowToLogical({270, 0});
    EXPECT_NEAR(origin.x, 0.0f, 0.01f);
    EXPECT_NEAR(origin.y, 0.0f, 0.01f);
    EXPECT_LT(device->WindowToLogical({100, 100}).x, 0.0f) << "points in a bar lie outside the target";

    // The software renderer keeps the presented frame in the window surface, so it can be read back.
    device->BeginFrame();
    device->Clear({1, 0, 0, 1});
    // Unclipped, this would cover window x from 20 to 220 and turn the bar pixel at x = 100 white.
    device->FillRect({-500, 0, 400, 1920}, {1, 1, 1, 1});  // off the target: must not paint the bar
    device->FillRect({500, 900, 80, 120}, {0, 1, 0, 1});
    device->EndFrame();
    EXPECT_EQ(OutputPixel(540, 480), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(OutputPixel(300, 100), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(OutputPixel(100, 480), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(OutputPixel(1000, 480), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace Platform
