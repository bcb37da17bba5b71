/*
 * Checks what the renderer sends out for a canvas, without a real graphics device. Text and shapes
 * go to a null device that keeps records and counts, while named pictures go to a painter that
 * logs its requests. A test builds objects, calls Draw and then inspects these records, which
 * cover one drawing pass. Expected positions are in logical pixels, with y running down from the
 * top of the screen, unlike the canvas.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/render/NullRenderDevice.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/IPicturePainter.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

namespace Platform::UI
{
namespace
{
/// Records what it was asked to paint, and paints nothing itself.
class RecordingPainter final : public IPicturePainter
{
public:
    struct Call
    {
        std::string Picture;
        int SpriteIndex = -1;
        Vector2 Size;
        Color Tint;
        int ClipDepth = 0;
        Vector2 TopLeft;  // where the box's origin lands, in logical pixels
    };

    // The clip depth and the transform are read during the call, because they belong to the
    // device's current state and say nothing about this picture once drawing moves on. The name is
    // copied into a string, so the record does not depend on the request.
    bool PaintPicture(RenderDevice& device, const PictureRequest& request) override
    {
        Calls.push_back({std::string(request.Picture), request.SpriteIndex, request.Size, request.Tint,
                         device.ClipDepth(), device.Transform().Apply({0, 0})});
        return true;
    }

    std::vector<Call> Calls;
};

struct RendererFixture : Testing::UiFixture
{
    // The renderer is built from a reference to the device, so the device must be declared before
    // it.
    NullRenderDevice device;
    UiRenderer renderer{device};
    RecordingPainter painter;
    SceneObject* canvas = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        renderer.SetPicturePainter(&painter);
        canvas = &MakeCanvas();
    }

    // The frame runs first so that changes made by the test are taken in before drawing. The
    // painter's log is the fixture's own and has to be emptied by hand, or calls from an earlier
    // pass would be counted again.
    void Draw()
    {
        Frames();
        device.BeginFrame();
        painter.Calls.clear();
        renderer.DrawAll();
    }
};

TEST_F(RendererFixture, TextIsDrawnLineByLineWithItsColourRunsAtTheirPlace)
{
    RectTransform& rect = MakeRect(*canvas, "Label", {0, 0}, {400, 100});
    Text& text = rect.GetSceneObject().AddComponent<Text>();
    text.SetFontSize(20);
    // The half alpha applies to the coloured run as well: red replaces the text's colour, but its
    // alpha of 1 is multiplied by 0.5.
    text.SetColor({1, 1, 1, 0.5f});
    text.SetText("Hi <color=red>there</color>");
    Draw();

    const auto& texts = device.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, "Hi ");
    EXPECT_EQ(texts[1].Text, "there");
    // The rect's top-left is screen (340, 1010): logical (340, 910). "Hi " is three code points of 10.
    EXPECT_FLOAT_EQ(texts[0].Box.X, 340.0f);
    EXPECT_FLOAT_EQ(texts[0].Box.Y, 910.0f);
    EXPECT_FLOAT_EQ(texts[1].Box.X, 370.0f);
    EXPECT_EQ(texts[0].Style.Size, 20);
    EXPECT_EQ(texts[0].Style.TextColor, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(texts[1].Style.TextColor, (Color{1, 0, 0, 0.5f}));
}

TEST_F(RendererFixture, PicturesArePaintedInTreeOrderWithGroupAlphaAndMaskClips)
{
    Image& back = MakeImage(*canvas, "Back", {0, 0}, {300, 300});
    back.SetPicture("Panel");
    RectTransform& list = MakeRect(*canvas, "List", {0, 0}, {200, 200});
    list.GetSceneObject().AddComponent<RectMask>();
    // The mask and the group alpha sit on the list, so they affect its children but not the panel,
    // which is a sibling.
    list.GetSceneObject().AddComponent<AlphaGroup>().SetAlpha(0.5f);
    Image& row = MakeImage(list.GetSceneObject(), "Row", {0, 50}, {200, 40});
    row.SetPicture("Row");
    row.SetColor({1, 0.5f, 0.25f, 0.8f});
    RectTransform& label = MakeRect(list.GetSceneObject(), "Price", {0, 0}, {200, 40});
    Text& price = label.GetSceneObject().AddComponent<Text>();
    price.SetFontSize(20);
    price.SetSpriteSheet("Icons");
    price.SetText("<sprite index=2>");
    Draw();

    ASSERT_EQ(painter.Calls.size(), 3u);
    EXPECT_EQ(painter.Calls[0].Picture, "Panel");
    EXPECT_EQ(painter.Calls[0].ClipDepth, 0);
    EXPECT_EQ(painter.Calls[0].Size, (Vector2{300, 300}));
    // The panel's top-left on screen is (540 - 150, 960 + 150), that is (390, 1110), and 1920 -
    // 1110 gives the logical y of 810.
    EXPECT_EQ(painter.Calls[0].TopLeft, (Vector2{390, 810}));
    EXPECT_EQ(painter.Calls[1].Picture, "Row");
    EXPECT_EQ(painter.Calls[1].ClipDepth, 1);
    // The row's own alpha of 0.8 times the group's 0.5 gives 0.4. Group alpha leaves the colour
    // channels alone.
    EXPECT_FLOAT_EQ(painter.Calls[1].Tint.a, 0.4f);
    EXPECT_FLOAT_EQ(painter.Calls[1].Tint.g, 0.5f);
    // The inline picture: a square as high as the line, where its placeholder is.
    EXPECT_EQ(painter.Calls[2].Picture, "Icons");
    EXPECT_EQ(painter.Calls[2].SpriteIndex, 2);
    // The side of 10 equals the width of one code point at font size 20.
    EXPECT_EQ(painter.Calls[2].Size, (Vector2{10, 10}));
    EXPECT_FLOAT_EQ(painter.Calls[2].Tint.a, 0.5f);
}

TEST_F(RendererFixture, HiddenThingsAreNotDrawn)
{
    Image& image = MakeImage(*canvas, "Plain", {0, 0}, {100, 100});
    Draw();
    EXPECT_EQ(device.Stats().Shapes, 1);  // no picture name: a plain rectangle, without the painter

    // Each step below undoes the previous way of hiding before it tries the next, so a count of
    // zero has a single cause.
    image.SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(device.Stats().Shapes, 0);

    image.SetAlpha(1.0f);
    canvas->AddComponent<AlphaGroup>().SetAlpha(0.0f);
    Draw();
    EXPECT_EQ(device.Stats().Shapes, 0);

    canvas->GetComponent<AlphaGroup>()->SetAlpha(1.0f);
    // The group alpha is back at 1 here, so only the disabled canvas can keep the image from being
    // drawn.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(device.Stats().Shapes, 0);
}

struct FillCase
{
    const char* Name;
    FillMethod Method;
    float Amount;
    // Radial fills are counted as separate triangles, three vertices each. A share of 0.9 sweeps
    // 324 degrees from the middle of an edge and passes the corners at 45, 135, 225 and 315
    // degrees, which makes five triangles and 15 vertices. The horizontal half is a single
    // rectangle of four.
    int ExpectedVertices;
};

TEST_F(RendererFixture, FilledImagesDrawOnlyTheirShare)
{
    // A quarter of a radial fill from the top, clockwise, passes one corner: two triangles.
    const FillCase cases[] = {
        {"empty", FillMethod::Radial360, 0.0f, 0},
        {"radial quarter", FillMethod::Radial360, 0.25f, 6},
        {"radial most", FillMethod::Radial360, 0.9f, 15},
        {"horizontal half", FillMethod::Horizontal, 0.5f, 4},
    };
    Image& image = MakeImage(*canvas, "Timer", {0, 0}, {100, 100});
    image.SetType(ImageType::Filled);
    image.SetFillOrigin(2);
    // The same image is reused, so method and amount are both set again before each pass.
    for (const FillCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        image.SetFillMethod(c.Method);
        image.SetFillAmount(c.Amount);
        Draw();
        EXPECT_EQ(device.Stats().Vertices, c.ExpectedVertices);
    }
}

}  // namespace
}  // namespace Platform::UI
