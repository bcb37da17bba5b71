/*
 * Runs tweens on a test canvas frame by frame and checks where slides, fades, fills and colour
 * changes end, and how they stop early. The fixture joins a TweenManager to the runtime that
 * drives the frames, so a test starts a tween through UiTweens, lets frames pass and reads the
 * element back. Early stops come in two forms: killing the key that the tweens share, and
 * destroying the element itself.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "tests/platform/ui/UiFixture.h"

#include <cmath>

namespace Platform::UI
{
namespace
{
struct UiTweensFixture : Testing::UiFixture
{
    TweenManager tweens{runtime};
    SceneObject* canvas = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        canvas = &MakeCanvas();
    }
};

TEST_F(UiTweensFixture, ASnappedSlideLandsOnWholeUnitsAtEveryStep)
{
    RectTransform& sheet = MakeRect(*canvas, "Sheet", {0, -500}, {400, 500});
    // Snapping rounds the fractional target (0.4, 0.6) to (0, 1), which is what the sheet must
    // read once the slide is over.
    UiTweens::AnchorPos(sheet, {0.4f, 0.6f}, 0.5f, true).SetEase(Ease::Linear);
    for (int frame = 0; frame < 40; ++frame)
    {
        Frames();
        const Vector2 at = sheet.GetAnchoredPosition();
        EXPECT_EQ(at.x, std::round(at.x));
        EXPECT_EQ(at.y, std::round(at.y));
    }
    EXPECT_EQ(sheet.GetAnchoredPosition(), (Vector2{0, 1}));

    UiTweens::AnchorPosY(sheet, -300.0f, 0.25f);
    Frames(20);
    EXPECT_FLOAT_EQ(sheet.GetAnchoredPosition().y, -300.0f);
}

TEST_F(UiTweensFixture, FadesAndFillsReachTheirEnds)
{
    AlphaGroup& group = canvas->AddComponent<AlphaGroup>();
    Image& bar = MakeImage(*canvas, "Bar", {0, 0}, {300, 20});
    bar.SetType(ImageType::Filled);
    bar.SetFillAmount(0.0f);
    UiTweens::Fade(group, 0.0f, 0.5f);
    UiTweens::FillAmount(bar, 0.75f, 0.5f);
    UiTweens::Color(bar, {1, 0, 0, 1}, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(bar.GetFillAmount(), 0.75f);
    EXPECT_EQ(bar.GetColor(), (Color{1, 0, 0, 1}));

    // This fade starts from the red that the colour tween left and may change the alpha alone.
    UiTweens::Fade(bar, 0.25f, 0.5f);
    Frames(40);
    EXPECT_EQ(bar.GetColor(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(UiTweensFixture, KillingTheTransformsTweensEndsSlidesAndScalesTogether)
{
    RectTransform& panel = MakeRect(*canvas, "Panel", {-400, 0}, {400, 400});
    UiTweens::AnchorPos(panel, {0, 0}, 1.0f);
    TransformTweens::Scale(panel.GetTransform(), 2.0f, 1.0f);
    Frames(5);
    // Slide and scale sit under one key, the panel's, so a single call ends both and returns 2.
    EXPECT_EQ(tweens.KillTarget(UiTweens::KeyOf(panel)), 2);
    const Vector2 stopped = panel.GetAnchoredPosition();
    Frames(5);
    EXPECT_EQ(panel.GetAnchoredPosition(), stopped);
}

TEST_F(UiTweensFixture, ATweenOfADestroyedElementDiesQuietly)
{
    Image& icon = MakeImage(*canvas, "Icon", {0, 0}, {50, 50});
    UiTweens::AnchorPosX(icon.GetRectTransform(), 300.0f, 1.0f);
    UiTweens::Fade(icon, 0.0f, 1.0f);
    Frames(2);
    runtime.DestroyImmediate(icon.GetSceneObject());
    Frames(5);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace Platform::UI
