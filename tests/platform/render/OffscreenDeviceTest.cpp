/*
 * Draws into a 200 by 200 offscreen target and checks the resulting pixels and batching counters.
 * Tests usually go through the fixture's BeginFrame, which clears to a known background, then
 * draw, call EndFrame and probe single pixels or measure the area that changed. The device and its
 * fonts live for one test, so text textures made in one frame can be reused by later frames of
 * that test. Other tests cover clip nesting, drawing one device's texture with another, and
 * rejection of malformed triangle lists.
 */
#include "platform/render/OffscreenDevice.h"

#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Platform
{
namespace
{

constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color Green{0.0f, 1.0f, 0.0f, 1.0f};
// The blue of 0.25 becomes 0.25 * 255 = 63.75, which rounds to the 64 in Background32. The two
// constants must change together, because LitBounds compares against the integer one exactly.
constexpr Color Background{0.0f, 0.0f, 0.25f, 1.0f};
constexpr Color32 Red32{255, 0, 0, 255};
constexpr Color32 Green32{0, 255, 0, 255};
constexpr Color32 Background32{0, 0, 64, 255};

// Tolerance is the allowed difference per channel. Its default of 0 demands an exact match, which
// suits solid interiors; gradients and blends set a few steps to absorb rounding.
struct Probe
{
    int X;
    int Y;
    Color32 Expected;
    int Tolerance = 0;
};

// Alpha is compared like the colour channels, so a pixel with the right colour but the wrong
// opacity fails.
bool Near(Color32 actual, Color32 expected, int tolerance)
{
    return std::abs(actual.R - expected.R) <= tolerance && std::abs(actual.G - expected.G) <= tolerance &&
           std::abs(actual.B - expected.B) <= tolerance && std::abs(actual.A - expected.A) <= tolerance;
}

std::string Describe(Color32 c)
{
    return "(" + std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B) + "," +
           std::to_string(c.A) + ")";
}

// Both ends are inclusive: MaxX and MaxY name the last differing pixel, not the one after it.
struct Bounds
{
    int MinX;
    int MinY;
    int MaxX;
    int MaxY;
};

class OffscreenDeviceTest : public ::testing::Test
{
protected:
    // Hides nothing of the device but adds the clear that probes and LitBounds rely on. A test
    // that needs another starting colour calls device.BeginFrame itself.
    void BeginFrame()
    {
        device.BeginFrame();
        device.Clear(Background);
    }

    void ExpectProbes(const std::vector<Probe>& probes, const char* name)
    {
        for (const Probe& probe : probes)
        {
            const Color32 actual = device.Target().PixelAt(probe.X, probe.Y);
            EXPECT_TRUE(Near(actual, probe.Expected, probe.Tolerance))
                << name << " at " << probe.X << "," << probe.Y << ": " << Describe(actual) << " instead of "
                << Describe(probe.Expected);
        }
    }

    /// Bounds of the pixels that differ from the background; all -1 when there are none.
    Bounds LitBounds()
    {
        int minX = -1, minY = -1, maxX = -1, maxY = -1;
        for (int y = 0; y < device.Target().Height(); ++y)
        {
            for (int x = 0; x < device.Target().Width(); ++x)
            {
                if (device.Target().PixelAt(x, y) == Background32)
                    continue;
                // The minimum needs the test for -1, since std::min(-1, x) would stay at -1 for
                // good. The maximum can start from -1, because any real coordinate is larger.
                minX = minX < 0 ? x : std::min(minX, x);
                minY = minY < 0 ? y : std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
        return {minX, minY, maxX, maxY};
    }

    // Declared before the device, which takes it by reference, so it is constructed first and
    // destroyed last.
    FontLibrary fonts;
    OffscreenDevice device{fonts, 200, 200};
};

// Draw takes the RenderDevice interface, so a case can use just the shared drawing calls. Name
// appears in the failure message to tell the table rows apart.
struct ShapeCase
{
    const char* Name;
    std::function<void(RenderDevice&)> Draw;
    std::vector<Probe> Probes;
};

TEST_F(OffscreenDeviceTest, ShapesCoverTheirPixelsAndNoOthers)
{
    const Vector2 triangle[] = {{100.0f, 20.0f}, {180.0f, 180.0f}, {20.0f, 180.0f}};
    const ColoredVertex mixed[] = {{{0.0f, 0.0f}, Red}, {{200.0f, 0.0f}, Green}, {{0.0f, 200.0f}, {0, 0, 1, 1}}};
    // Probes sit just inside and just outside each edge. The circle of radius 40 covers (127,127),
    // about 38 px from the centre, but not (130,130), about 42 px away. The ring's 10 px band lies
    // inside its radius of 50: a pixel 45 px out is red, while those at 35 and 53 are background.
    // The corner probe (22,22) falls in the part that the 40 px rounding cuts off. With mixed
    // vertex colours, (66,66) is about a third of each corner, hence 255 / 3 = 85 per channel.
    const ShapeCase cases[] = {
        {"rect", [](RenderDevice& d) { d.FillRect({20, 30, 50, 40}, Red); },
         {{21, 31, Red32}, {68, 68, Red32}, {72, 50, Background32}, {45, 27, Background32}}},
        {"circle", [](RenderDevice& d) { d.FillCircle({100, 100}, 40, Red); },
         {{100, 100, Red32}, {100, 62, Red32}, {127, 127, Red32}, {100, 143, Background32}, {130, 130, Background32}}},
        {"vertical gradient", [](RenderDevice& d) { d.FillRectGradient({0, 0, 200, 200}, Color::Black(), Color::White(), GradientDirection::Vertical); },
         {{100, 0, {0, 0, 0, 255}, 3}, {100, 199, {255, 255, 255, 255}, 3}, {10, 100, {128, 128, 128, 255}, 4}}},
        {"horizontal gradient", [](RenderDevice& d) { d.FillRectGradient({0, 0, 200, 200}, Red, Green, GradientDirection::Horizontal); },
         {{0, 100, Red32, 3}, {199, 100, Green32, 3}, {100, 10, {128, 128, 0, 255}, 4}}},
        {"rounded rect", [](RenderDevice& d) { d.FillRoundedRect({20, 20, 160, 160}, 40, Red); },
         {{100, 100, Red32}, {100, 21, Red32}, {21, 100, Red32}, {22, 22, Background32}, {177, 177, Background32}}},
        {"ring", [](RenderDevice& d) { d.DrawRing({100, 100}, 50, 10, Red); },
         {{100, 100, Background32}, {100, 55, Red32}, {145, 100, Red32}, {100, 65, Background32}, {100, 153, Background32}}},
        {"thick line", [](RenderDevice& d) { d.DrawLine({20, 100}, {180, 100}, 10, Red); },
         {{100, 100, Red32}, {100, 96, Red32}, {100, 107, Background32}, {15, 100, Background32}}},
        {"convex polygon", [&](RenderDevice& d) { d.FillConvexPolygon(triangle, Red); },
         {{100, 150, Red32}, {30, 30, Background32}}},
        {"per-vertex colours", [&](RenderDevice& d) { d.FillTriangles(mixed); },
         {{1, 1, Red32, 6}, {66, 66, {85, 85, 85, 255}, 6}}},
        {"transform places and scales shapes", [](RenderDevice& d) {
             // The scale applies first and the translation second, so the 10 px square becomes 20
             // px and covers 50 to 70. In the opposite order the offset would be doubled too and
             // the square would start at 100.
             d.SetTransform(Affine2D::Translation({50, 50}) * Affine2D::Scale({2, 2}));
             d.FillRect({0, 0, 10, 10}, Red);
         },
         {{60, 60, Red32}, {51, 69, Red32}, {75, 75, Background32}, {45, 45, Background32}}},
        {"half alpha blends", [](RenderDevice& d) { d.FillRect({0, 0, 200, 200}, Color::White().WithAlpha(0.5f)); },
         {{100, 100, {128, 128, 160, 255}, 2}}},
        {"degenerate sizes draw nothing", [](RenderDevice& d) {
             // A negative radius, a NaN width and a line of zero length must each leave the
             // background untouched rather than throw or smear pixels.
             d.FillCircle({100, 100}, -5, Red);
             d.FillRect({10, 10, std::nanf(""), 10}, Red);
             d.DrawLine({50, 50}, {50, 50}, 4, Red);
         },
         {{100, 100, Background32}, {12, 12, Background32}, {50, 50, Background32}}},
    };
    for (const ShapeCase& c : cases)
    {
        // A fresh cleared frame per case keeps one shape from satisfying another's probes. Probing
        // waits for EndFrame because batched shapes need not have reached the target earlier. The
        // half-alpha case shows the blend over this clear: red and green give 0.5 * 255, about
        // 128, and blue gives 0.5 * 255 + 0.5 * 64, about 160.
        BeginFrame();
        c.Draw(device);
        device.EndFrame();
        ExpectProbes(c.Probes, c.Name);
    }
}

TEST_F(OffscreenDeviceTest, ClearWithTransparentLeavesTransparentPixels)
{
    // Calls the device directly, as the fixture's BeginFrame would first fill the target with the
    // opaque background.
    device.BeginFrame();
    device.Clear(Color::Clear());
    device.EndFrame();
    EXPECT_EQ(device.Target().PixelAt(5, 5), (Color32{0, 0, 0, 0}));
}

TEST_F(OffscreenDeviceTest, ClipRectanglesNestAndRestore)
{
    BeginFrame();
    device.PushClipRect({0, 0, 100, 100});
    // Nested clips intersect: 0 to 100 and 50 to 150 leave 50 to 100 on both axes. The probe at
    // (120,120) lies in the inner rectangle alone and must stay background.
    device.PushClipRect({50, 50, 100, 100});
    device.FillRect({0, 0, 200, 200}, Red);
    device.PopClipRect();
    // This square lies outside the inner clip but inside the outer one, so it shows only if the
    // pop brought the outer clip back.
    device.FillRect({0, 0, 20, 20}, Green);
    device.PopClipRect();
    device.FillRect({180, 180, 20, 20}, Green);
    device.EndFrame();
    ExpectProbes({{75, 75, Red32}, {51, 51, Red32}, {98, 98, Red32}, {120, 120, Background32}, {25, 25, Background32},
                  {75, 120, Background32}, {10, 10, Green32}, {190, 190, Green32}},
                 "nested clips");
    EXPECT_THROW(device.PopClipRect(), std::logic_error);
}

TEST_F(OffscreenDeviceTest, EmptyClipDrawsNothingAtAll)
{
    BeginFrame();
    // The rectangle lies wholly beyond the 200 px target, so the effective clip is empty. Shapes
    // and text are then dropped before they are counted, not merely hidden.
    device.PushClipRect({300, 300, 10, 10});
    device.FillCircle({100, 100}, 50, Red);
    device.DrawText("hidden", {0, 0, 200, 200}, {});
    device.PopClipRect();
    device.EndFrame();
    EXPECT_EQ(device.Stats().Shapes, 0);
    EXPECT_EQ(device.Stats().TextDraws, 0);
    EXPECT_EQ(device.Target().PixelAt(100, 100), Background32);
}

TEST_F(OffscreenDeviceTest, ManyShapesGoOutInOneGeometryCall)
{
    BeginFrame();
    // Twenty circles per row give 25 rows, the last circle being centred at (190,192). With no
    // text, texture or clip change between them they share one batch.
    for (int i = 0; i < 500; ++i)
        device.FillCircle({static_cast<float>(i % 20) * 10.0f, static_cast<float>(i / 20) * 8.0f}, 4.0f, Red);
    device.EndFrame();
    EXPECT_EQ(device.Stats().Shapes, 500);
    EXPECT_EQ(device.Stats().GeometryCalls, 1);

    // Text, a texture or a clip change must keep drawing order, so each splits the batch once.
    RenderTexture picture(4, 4);
    BeginFrame();
    device.FillCircle({10, 10}, 5, Red);
    device.DrawText("1", {0, 0, 50, 50}, {});
    device.FillCircle({20, 20}, 5, Red);
    device.PushClipRect({0, 0, 100, 100});
    device.FillCircle({30, 30}, 5, Red);
    device.PushClipRect({0, 0, 100, 100});  // the same clip again changes nothing
    device.FillCircle({40, 40}, 5, Red);
    device.DrawTexture(picture, {0, 0, 4, 4});
    device.FillCircle({50, 50}, 5, Red);
    device.PopClipRect();
    device.PopClipRect();
    device.EndFrame();
    // The batches are the circle before the text, the one before the clip, the two at 30 and 40
    // together, and the one after the texture. The repeated clip and its pop leave the effective
    // clip as it was, so neither cuts a batch nor counts as a change.
    EXPECT_EQ(device.Stats().GeometryCalls, 4);
    EXPECT_EQ(device.Stats().ClipChanges, 2) << "into the clip and back out";
    EXPECT_EQ(device.Stats().TextDraws, 1);
    EXPECT_EQ(device.Stats().TextureDraws, 1);
}

TEST_F(OffscreenDeviceTest, TextDrawsInsideItsBoxAsAligned)
{
    // The box spans x 10 to 190 and y 20 to 80. The limits below leave a few pixels for the blank
    // margin beside a glyph: 16 on the left, 182 on the right, and 4 either way around the centre
    // at 100.
    const PixelRect box{10, 20, 180, 60};
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    for (const TextAlign align : aligns)
    {
        TextStyle style;
        style.Size = 32;
        style.Align = align;
        BeginFrame();
        device.DrawText("Hi", box, style);
        device.EndFrame();
        const Bounds lit = LitBounds();
        // Stops here on an empty picture, because bounds of -1 would pass the upper limits that
        // follow.
        ASSERT_GE(lit.MinX, 0) << "nothing drawn";
        EXPECT_GE(lit.MinY, 20);
        EXPECT_LE(lit.MaxY, 80);
        if (align == TextAlign::Left)
        {
            EXPECT_LE(lit.MinX, 16);
        }
        else if (align == TextAlign::Right)
        {
            EXPECT_GE(lit.MaxX, 182);
        }
        else
        {
            EXPECT_NEAR((lit.MinX + lit.MaxX) * 0.5f, 100.0f, 4.0f);
        }
    }
}

TEST_F(OffscreenDeviceTest, SameTextIsRenderedOnceWhateverItsColour)
{
    TextStyle style;
    style.Size = 24;
    BeginFrame();
    device.DrawText("Score 100", {0, 0, 200, 50}, style);
    device.EndFrame();
    // This counter runs on across frames, unlike the per-frame Stats, so later checks compare
    // against the value saved here.
    const std::uint64_t afterFirst = device.TextTexturesCreated();
    EXPECT_EQ(afterFirst, 1u);

    // Changing the colour and position must reuse the first texture, so neither may be part of
    // what identifies a rendered text.
    style.TextColor = Red;
    BeginFrame();
    device.DrawText("Score 100", {20, 60, 200, 50}, style);
    device.DrawText("Score 100", {20, 120, 200, 50}, style);
    device.EndFrame();
    EXPECT_EQ(device.TextTexturesCreated(), afterFirst);
    EXPECT_EQ(device.Target().PixelAt(0, 0), Background32) << "the first frame's text is gone";

    BeginFrame();
    // One changed character is a different text and costs exactly one new texture.
    device.DrawText("Score 101", {0, 0, 200, 50}, style);
    device.EndFrame();
    EXPECT_EQ(device.TextTexturesCreated(), afterFirst + 1);
}

TEST_F(OffscreenDeviceTest, BestFitReportsTheSizeItDrewAt)
{
    TextStyle style;
    // Text this long cannot fit a 120 by 40 box at 60, so best fit has to settle on a size between
    // MinSize and Size and report that one.
    style.Size = 60;
    style.MinSize = 8;
    style.BestFit = true;
    BeginFrame();
    const TextDrawInfo info = device.DrawText("A rather long caption", {0, 0, 120, 40}, style);
    device.EndFrame();
    EXPECT_LT(info.ResolvedSize, 60);
    EXPECT_GE(info.ResolvedSize, 8);
    EXPECT_LE(info.Size.x, 120.0f);
    EXPECT_LE(LitBounds().MaxX, 121);
}

TEST_F(OffscreenDeviceTest, DrawsRenderTexturesAndTheirLaterFrames)
{
    RenderTexture picture(20, 20);
    // This device renders into a texture owned by the test, which the fixture's device then uses
    // as a source. The texture is declared first so that it outlives the device drawing into it.
    OffscreenDevice pictureDevice(fonts, picture);
    pictureDevice.BeginFrame();
    pictureDevice.Clear(Red);
    pictureDevice.EndFrame();

    BeginFrame();
    device.DrawTexture(picture, {100, 100, 40, 40});
    device.EndFrame();
    ExpectProbes({{120, 120, Red32}, {95, 95, Background32}}, "first upload");

    // The same texture object gets new contents after it has already been drawn once. The second
    // draw must show green, so a copy kept from the first use may not be reused unchanged.
    pictureDevice.BeginFrame();
    pictureDevice.Clear(Green);
    pictureDevice.EndFrame();
    BeginFrame();
    // The source rectangle {0, 0, 1, 1} selects the whole texture, and a white tint leaves its
    // colours as they are.
    device.DrawTexture(picture, {100, 100, 40, 40}, {0, 0, 1, 1}, Color::White());
    device.EndFrame();
    ExpectProbes({{120, 120, Green32}}, "redrawn texture");
}

TEST_F(OffscreenDeviceTest, BadTriangleListsThrowEvenWhenClipped)
{
    // Two vertices do not make a whole triangle, and index 3 is one past the end of three
    // vertices.
    const ColoredVertex two[] = {{{0, 0}, Red}, {{1, 1}, Red}};
    const ColoredVertex three[] = {{{0, 0}, Red}, {{1, 1}, Red}, {{0, 1}, Red}};
    const int outOfRange[] = {0, 1, 3};
    BeginFrame();
    EXPECT_THROW(device.FillTriangles(two), std::invalid_argument);
    // A default rectangle is an empty clip. The index check must still run, so a bad mesh is
    // reported even when nothing of it would be visible.
    device.PushClipRect({});
    EXPECT_THROW(device.FillMesh(three, outOfRange), std::out_of_range);
    device.PopClipRect();
    device.EndFrame();
}

}  // namespace
}  // namespace Platform
