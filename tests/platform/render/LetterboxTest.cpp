/*
 * Checks how a logical picture is scaled and centred in an output of another shape, and that
 * points map there and back.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

struct Case
{
    const char* Name;
    int OutputWidth;
    int OutputHeight;
    float Scale;
    IntRect Viewport;
};

TEST(Letterbox, FitsTheLogicalTargetWholeAndCentred)
{
    const Vector2 logical{1080.0f, 1920.0f};
    // The smaller of the two axis ratios wins. For 1920x1080 that is 1080 / 1920 = 0.5625; the
    // width 607.5 becomes 608 whole pixels, leaving (1920 - 608) / 2 = 656 on the left.
    const Case cases[] = {
        {"default window, same aspect", 540, 960, 0.5f, {0, 0, 540, 960}},
        {"wide window gets side bars", 1920, 1080, 0.5625f, {656, 0, 608, 1080}},
        {"tall window gets top and bottom bars", 1080, 2400, 1.0f, {0, 240, 1080, 1920}},
        {"larger than logical scales up", 2160, 3840, 2.0f, {0, 0, 2160, 3840}},
    };
    for (const Case& c : cases)
    {
        const Letterbox box = Letterbox::Fit(logical, c.OutputWidth, c.OutputHeight);
        EXPECT_FLOAT_EQ(box.Scale, c.Scale) << c.Name;
        EXPECT_EQ(box.Viewport, c.Viewport) << c.Name;
        // The mapping round-trips, and the logical corners land on the viewport's corners.
        const Vector2 corner = box.ToOutput(logical);
        // The viewport is in whole pixels while the mapping is not, so 607.5 against 608 needs
        // half a pixel of tolerance.
        EXPECT_NEAR(corner.x, static_cast<float>(c.Viewport.X + c.Viewport.Width), 0.5f) << c.Name;
        EXPECT_NEAR(corner.y, static_cast<float>(c.Viewport.Y + c.Viewport.Height), 0.5f) << c.Name;
        const Vector2 back = box.ToLogical(box.ToOutput({123.0f, 456.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3f) << c.Name;
        EXPECT_NEAR(back.y, 456.0f, 1e-3f) << c.Name;
    }
}

TEST(Letterbox, OutputWithoutAreaKeepsMappingFinite)
{
    // Fitting to nothing would give a scale of 0, and mapping back would divide by it; the scale
    // is 1 instead.
    const Letterbox box = Letterbox::Fit({1080.0f, 1920.0f}, 0, 0);
    EXPECT_EQ(box.Scale, 1.0f);
    EXPECT_TRUE(box.Viewport.IsEmpty());
    EXPECT_TRUE(std::isfinite(box.ToLogical({10.0f, 10.0f}).x));
}

}  // namespace
}  // namespace Platform
