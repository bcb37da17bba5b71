/*
 * Checks the recording render device, which keeps counters and text records instead of pixels. A
 * test opens a frame, submits shapes, clips or text, and then reads the counters, the recorded
 * texts and lines, or the clip handed to the backend. Records build up within a frame and start
 * empty at the next BeginFrame, so the checks run before another frame begins. The plain tests use
 * a device with no font library, while the fixture supplies one so that lines get real positions.
 */
#include "platform/render/NullRenderDevice.h"

#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Platform
{
namespace
{

TEST(NullRenderDevice, CountsWhatWasSubmittedWithoutFonts)
{
    NullRenderDevice device;
    device.BeginFrame();
    device.Clear(Color::Black());
    device.FillCircle({100, 100}, 20, Color::White());
    device.FillRoundedRect({0, 0, 100, 50}, 10, Color::White());
    TextStyle style;
    style.Size = 52;
    const TextDrawInfo info = device.DrawText("Play", {0, 0, 300, 100}, style);
    device.FillRect({0, 0, 10, 10}, Color::White());
    device.EndFrame();

    // The circle, the rounded rectangle and the rectangle make three shapes; Clear has its own
    // counter. The text sits between the second and third shape, so the batch is cut there and two
    // geometry calls result.
    EXPECT_EQ(device.Stats().Shapes, 3);
    EXPECT_EQ(device.Stats().GeometryCalls, 2);
    EXPECT_EQ(device.Stats().TextDraws, 1);
    EXPECT_EQ(info.ResolvedSize, 52);
    ASSERT_EQ(device.Texts().size(), 1u);
    EXPECT_EQ(device.Texts()[0].Text, "Play");
    ASSERT_EQ(device.Lines().size(), 1u);
    EXPECT_EQ(device.Lines()[0].Text, "Play");
    EXPECT_EQ(device.Clears(), 1);
    EXPECT_EQ(device.FramesEnded(), 1);

    device.BeginFrame();
    EXPECT_TRUE(device.Texts().empty()) << "records are per frame";
    EXPECT_EQ(device.Stats().Shapes, 0);
}

TEST(NullRenderDevice, ClipReachesTheBackendInOutputPixels)
{
    NullRenderDevice device({200, 100});
    device.BeginFrame();
    EXPECT_EQ(device.BackendClip(), (IntRect{0, 0, 200, 100}));
    device.PushClipRect({150.4f, -20, 100, 50});
    // The x range 150.4 to 250.4 is cut at the output width of 200 and starts at pixel 150,
    // leaving 50. The y range -20 to 30 is cut at 0, leaving 30.
    EXPECT_EQ(device.BackendClip(), (IntRect{150, 0, 50, 30}));
    device.PopClipRect();
    EXPECT_EQ(device.BackendClip(), (IntRect{0, 0, 200, 100}));
    EXPECT_EQ(device.ClipDepth(), 0);
    EXPECT_THROW(device.PopClipRect(), std::logic_error);

    device.PushClipRect({std::nanf(""), 0, 10, 10});
    device.FillRect({0, 0, 200, 100}, Color::White());
    EXPECT_EQ(device.Stats().Shapes, 0) << "a NaN clip hides everything";
}

class NullRenderDeviceText : public ::testing::Test
{
protected:
    FontLibrary fonts;
    NullRenderDevice device{{1080, 1920}, &fonts};
};

TEST_F(NullRenderDeviceText, PlacesLinesByAlignment)
{
    const PixelRect box{100, 200, 400, 300};
    struct Case
    {
        TextAlign Align;
        TextVerticalAlign Vertical;
        float AnchorX;
        float TopOffset;  // share of the free height above the block
    };
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 100.0f, 0.0f},
        {TextAlign::Center, TextVerticalAlign::Middle, 300.0f, 0.5f},
        {TextAlign::Right, TextVerticalAlign::Bottom, 500.0f, 1.0f},
    };
    for (const Case& c : cases)
    {
        TextStyle style;
        style.Size = 40;
        style.Align = c.Align;
        style.VerticalAlign = c.Vertical;
        device.BeginFrame();
        const TextDrawInfo info = device.DrawText("one\ntwo", box, style);
        ASSERT_EQ(device.Lines().size(), 2u);
        // Free height is the box height minus the laid-out block, so 0.5 centres the two lines as
        // one block and 1.0 puts the block's end on the box bottom.
        const float top = box.Y + (box.Height - info.Size.y) * c.TopOffset;
        EXPECT_FLOAT_EQ(device.Lines()[0].Anchor.x, c.AnchorX);
        EXPECT_FLOAT_EQ(device.Lines()[0].Anchor.y, top);
        EXPECT_GT(device.Lines()[1].Anchor.y, top + 30.0f);
        EXPECT_EQ(device.Lines()[1].Text, "two");
        EXPECT_EQ(device.Lines()[1].Align, c.Align);
    }
}

TEST_F(NullRenderDeviceText, SkipsLinesOutsideTheClipAndInvisibleText)
{
    TextStyle style;
    style.Size = 40;
    device.BeginFrame();
    device.PushClipRect({0, 0, 1080, 30});
    // The clip ends at y 30, above where the second line of 40 px text starts, so one line is
    // recorded while the layout still counts three.
    const TextDrawInfo info = device.DrawText("first\nsecond\nthird", {0, 0, 1080, 1000}, style);
    device.PopClipRect();
    EXPECT_EQ(info.LineCount, 3);
    ASSERT_EQ(device.Lines().size(), 1u);
    EXPECT_EQ(device.Lines()[0].Text, "first");

    style.TextColor = Color::White().WithAlpha(0.0f);
    const TextDrawInfo hidden = device.DrawText("faded out", {0, 0, 1080, 100}, style);
    // Still the same frame, so the one line recorded earlier remains and the zero-alpha text adds
    // none, although it does add a text record.
    EXPECT_EQ(device.Lines().size(), 1u);
    EXPECT_EQ(hidden.LineCount, 1) << "layout is still reported";
    EXPECT_EQ(device.Texts().size(), 2u);
}

}  // namespace
}  // namespace Platform
