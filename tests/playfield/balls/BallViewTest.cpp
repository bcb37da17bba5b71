/*
 * Checks how a BallView turns a BallModel into a disc colour, a number, a root scale, sorting
 * orders and hit animations. The fixture builds a ball in the rig's scene and injects its view;
 * tests then call Show, which refills the fixture's model and runs Init. Later changes are written
 * straight into model.Value and appear after Refresh, because the view reads the model it was
 * given. Animations move on when the rig runs frames, so the expected times are worked out in
 * frames of 1/60 s.
 */
#include "src/playfield/balls/BallView.h"

#include "tests/playfield/balls/BallViewRig.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Game::Ball
{
namespace
{
using Platform::Color;
using Platform::Vector3;
using Testing::BallViewRig;

// Compares channel by channel with a small tolerance, because blended colours carry float
// rounding; what names the failing case.
void ExpectColorNear(const Color& actual, const Color& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// The pointers refer to components that live in the rig's scene. They go stale when root is
// destroyed, so a test that destroys it must call Build again before using them.
struct BallViewFixture : ::testing::Test
{
    BallViewRig rig;
    BallView* view = nullptr;
    Platform::SceneObject* root = nullptr;
    Platform::SpriteRenderer* disc = nullptr;
    Platform::SpriteRenderer* overlay = nullptr;
    Platform::WorldText* label = nullptr;
    // The view gets the address of this object, so tests can change Value here and call Refresh
    // without another Init.
    BallModel model;

    void SetUp() override { Build(512.0f, true); }

    /// The shape of the ball template: the view on the root, the disc and label on children, the overlay
    /// riding on the disc.
    void Build(float discWidth, bool withOverlay)
    {
        root = &rig.scene->CreateObject("Ball");
        auto& collider = root->AddComponent<Platform::CircleCollider>();
        collider.SetRadius(2.56f);
        view = &root->AddComponent<BallView>();
        Platform::SceneObject& discObject = root->CreateChild("Disc");
        disc = &discObject.AddComponent<Platform::SpriteRenderer>(Testing::PictureOfWidth(discWidth));
        // Null stands for a ball without an overlay, and the view is handed that null as it is.
        overlay = withOverlay ? &discObject.CreateChild("Gloss").AddComponent<Platform::SpriteRenderer>() : nullptr;
        label = &root->CreateChild("Label").AddComponent<Platform::WorldText>();
        view->CircleCollider2D = &collider;
        view->SpriteRenderer = disc;
        view->SpriteRendererExtra = overlay;
        view->Label = label;
        // Injection has to come before the first Init, which already needs the theme and the level
        // model to choose a colour.
        rig.Container().Inject(view);
    }

    void Show(std::int32_t level, std::int64_t value, std::int32_t order = 0)
    {
        // Assigns into the same object, so a second Show acts like a ball being reused: same view,
        // same model address, new contents.
        model = BallViewRig::Model(BallType::Normal, level, value);
        view->Init(&model, order);
    }

    Vector3 DiscScale() const { return disc->GetTransform().GetLocalScale(); }
};

// The share is the value over the rig's RedColorAfter of 100, and each quarter of it blends two
// neighbouring steps. For 99 that is (0.99 - 0.75) / 0.25 = 0.96 of the way from step 2 to step 1.
// Shares above one or below zero stay on the end colours.
TEST_F(BallViewFixture, DiscColourStepsDownTheFiveThemeColoursAsTheValueFalls)
{
    const ThemeInfo& t = rig.themeInfo;
    struct Case
    {
        std::int64_t Value;
        Color Expected;
        const char* What;
    };
    const Case cases[] = {
        {250, t.BallColorStep1, "above the reference"},
        {100, t.BallColorStep1, "at the reference"},
        {99, Color::Lerp(t.BallColorStep2, t.BallColorStep1, 0.96f), "just below the reference"},
        {75, t.BallColorStep2, "three quarters"},
        {60, Color::Lerp(t.BallColorStep3, t.BallColorStep2, 0.4f), "60 %: 40 % of the way from step 3 to step 2"},
        {50, t.BallColorStep3, "half"},
        {25, t.BallColorStep4, "a quarter"},
        {10, Color::Lerp(t.BallColorStep5, t.BallColorStep4, 0.4f), "10 %"},
        {0, t.BallColorStep5, "emptied"},
        {-7, t.BallColorStep5, "overkilled"},
    };
    for (const Case& c : cases)
    {
        Show(1, c.Value);
        ExpectColorNear(disc->GetColor(), c.Expected, c.What);
    }
}

TEST_F(BallViewFixture, RefreshFollowsTheValueAfterAHitAndShowsItsNumberInOpaqueWhite)
{
    Show(0, 100);
    EXPECT_EQ(label->GetText(), "100");
    view->AnimateCannonHit();
    rig.RunFrames(5);
    // Proves the blink had already tinted the label; otherwise the white expected after Refresh
    // would show nothing.
    ASSERT_NE(label->GetColor(), Color::White());

    model.Value = 1500;
    view->Refresh();
    EXPECT_EQ(label->GetText(), "1.5k");
    EXPECT_EQ(label->GetColor(), Color::White());
    EXPECT_FALSE(rig.tweens.HasTweensOf(label)) << "the blink stops";
    ExpectColorNear(disc->GetColor(), rig.themeInfo.BallColorStep1, "1500 against 100");
}

TEST_F(BallViewFixture, WithoutALevelModelAnyValueLeftCountsAsFullStrength)
{
    // Clearing the manager takes away the reference value, so no share can be computed: 3 gives
    // the first step and 0 the last, with no blend between.
    rig.levels->Clear();
    Show(0, 3);
    ExpectColorNear(disc->GetColor(), rig.themeInfo.BallColorStep1, "a value left");
    model.Value = 0;
    view->Refresh();
    ExpectColorNear(disc->GetColor(), rig.themeInfo.BallColorStep5, "nothing left");
}

TEST_F(BallViewFixture, ScaleFollowsTheLevelAgainstA512PixelDisc)
{
    struct Case
    {
        std::int32_t Level;
        float Scale;
    };
    // The scale stops growing at level 3; levels 4 and 7 keep 0.66. The scaled radius follows it,
    // so level 1 gives 2.56 * 0.33 = 0.8448.
    const Case cases[] = {{0, 0.22f}, {1, 0.33f}, {2, 0.495f}, {3, 0.66f}, {4, 0.66f}, {7, 0.66f}};
    for (const Case& c : cases)
    {
        Show(c.Level, 10);
        const Vector3 scale = root->GetTransform().GetLocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.Scale) << "level " << c.Level;
        EXPECT_FLOAT_EQ(scale.y, c.Scale) << "level " << c.Level;
        EXPECT_FLOAT_EQ(scale.z, c.Scale) << "level " << c.Level;
        EXPECT_NEAR(view->GetScaledRadius(), 2.56f * c.Scale, 1e-5f) << "level " << c.Level;
    }
}

TEST_F(BallViewFixture, ScaleDividesByTheDiscPicturesOwnWidth)
{
    // SetUp has already built a ball with a 512 pixel disc, so that one is removed before the
    // narrower one replaces it.
    rig.Runtime().DestroyImmediate(*root);
    Build(256.0f, false);
    Show(2, 10);
    // Half the width needs twice the scale to look the same size: 0.495 * 512 / 256 = 0.99.
    EXPECT_FLOAT_EQ(root->GetTransform().GetLocalScale().x, 0.99f);
}

TEST_F(BallViewFixture, LargerBallsDrawBehindSmallerOnesFromTheSameBase)
{
    struct Case
    {
        std::int32_t Level;
        std::int32_t Disc;
        std::int32_t Overlay;
        std::int32_t Label;
    };
    // Each ball takes three neighbouring orders: disc, overlay, label. A level lower starts three
    // higher, so with base 100 level 0 starts at 100 + 3 * 3 = 109 and level 3 at 100, and balls
    // of different levels never interleave.
    const Case cases[] = {{0, 109, 110, 111}, {1, 106, 107, 108}, {2, 103, 104, 105}, {3, 100, 101, 102}};
    for (const Case& c : cases)
    {
        Show(c.Level, 10, 100);
        EXPECT_EQ(disc->GetSortingOrder(), c.Disc) << "level " << c.Level;
        EXPECT_EQ(overlay->GetSortingOrder(), c.Overlay) << "level " << c.Level;
        EXPECT_EQ(label->GetSortingOrder(), c.Label) << "level " << c.Level;
    }
}

TEST_F(BallViewFixture, ABallWithoutOverlayOrdersDiscAndLabel)
{
    rig.Runtime().DestroyImmediate(*root);
    Build(512.0f, false);
    Show(3, 10, -20);
    // The disc lands on -20 and the label on -18. The overlay's slot, -19, stays empty rather than
    // being closed up.
    EXPECT_EQ(disc->GetSortingOrder(), -20 - 9 + 9);
    EXPECT_EQ(label->GetSortingOrder(), -20 - 9 + 11);
}

// A pulse is 0.055 s out and 0.055 s back: seven frames of 1/60 s. Hits land before every frame, so of
// twenty hits only those before frames 1, 8 and 15 find no pulse running.
TEST_F(BallViewFixture, TwentyHitsInARowPulseOnlyWhenNoPulseRunsAndEachEndsAtScaleOne)
{
    Show(1, 1000);
    int pulses = 0;
    float largest = 0.0f;
    for (int hit = 0; hit < 20; ++hit)
    {
        // Read before the hit, so a pulse counts as new only if this very hit started it.
        const bool wasPulsing = view->IsPulsing();
        view->ShakeOnHit();
        if (!wasPulsing && view->IsPulsing())
            ++pulses;
        std::vector<Platform::Tween> discTweens;
        rig.tweens.FindByTarget(&disc->GetTransform(), discTweens);
        // Holds for ignored hits too: a hit during a pulse must neither stack a second tween nor
        // leave the disc without one.
        EXPECT_EQ(discTweens.size(), 1u) << "hit " << hit;
        rig.RunFrames(1);
        largest = std::max(largest, DiscScale().x);
        if (!view->IsPulsing())
        {
            // Exact equality is meant: leftover rounding would otherwise build up from pulse to
            // pulse.
            EXPECT_EQ(DiscScale(), Vector3::One()) << "after hit " << hit;
        }
    }
    EXPECT_EQ(pulses, 3);
    EXPECT_GT(largest, 1.05f);
    EXPECT_LE(largest, 1.1f + 1e-5f);
    // The third pulse starts with hit 14 and is over by the end of the loop or just after; ten
    // frames outlast any pulse.
    rig.RunFrames(10);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(DiscScale(), Vector3::One());
    EXPECT_EQ(root->GetTransform().GetLocalScale().x, 0.33f) << "the ball's own size is untouched";
}

TEST_F(BallViewFixture, AReusedBallStartsWithItsDiscAtScaleOne)
{
    Show(1, 100);
    view->ShakeOnHit();
    // Three frames are 0.05 s, still inside the 0.055 s outward leg, so the disc is caught
    // enlarged.
    rig.RunFrames(3);
    ASSERT_GT(DiscScale().x, 1.0f);
    Show(2, 40);
    EXPECT_FALSE(view->IsPulsing());
    EXPECT_EQ(DiscScale(), Vector3::One());
    // Runs past a whole pulse to show that no leftover tween writes to the disc after the reuse.
    rig.RunFrames(10);
    EXPECT_EQ(DiscScale(), Vector3::One());
}

TEST_F(BallViewFixture, CannonHitBlinksTheLabelOnRealTimeThroughSlowMotion)
{
    Show(0, 10);
    // With game time stopped, the blink can only move on if it runs on unscaled time.
    rig.Runtime().GetClock().SetTimeScale(0.0f);
    view->AnimateCannonHit();
    rig.RunFrames(18);  // 0.3 s of real time: the first leg, out to red
    ExpectColorNear(label->GetColor(), Color{1.0f, 0.0f, 0.0f, 1.0f}, "red at the end of the first leg");
    rig.RunFrames(9);
    ExpectColorNear(label->GetColor(), Color{1.0f, 0.5f, 0.5f, 1.0f}, "half way back");
    // That is 154 more frames, 181 in all: one past the 180 that ten legs of 18 frames take.
    rig.RunFrames(10 * 18 - 27 + 1);  // ten legs in all
    EXPECT_FALSE(rig.tweens.HasTweensOf(label));
    ExpectColorNear(label->GetColor(), Color::White(), "ten legs end white");
}

TEST_F(BallViewFixture, DisablingTheBallStopsTheLabelBlink)
{
    Show(0, 10);
    view->AnimateCannonHit();
    rig.RunFrames(2);
    root->SetActive(false);
    EXPECT_FALSE(rig.tweens.HasTweensOf(label));
}

TEST_F(BallViewFixture, HitsInSteadyPlayAllocateNothing)
{
    Show(2, 900);  // below 1000 every hit writes a new number
    // Warm-up rounds let buffers that grow on first use do so before counting starts. Eight frames
    // outlast the seven-frame pulse, so each round starts a fresh one.
    for (int warm = 0; warm < 3; ++warm)
    {
        model.Value -= 7;
        view->Refresh();
        view->ShakeOnHit();
        view->AnimateCannonHit();
        rig.RunFrames(8);
    }
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        // With one frame per hit, pulses end and restart inside the counted stretch, so starting a
        // pulse is measured as well as ignoring a hit. The value falls from 879 to 489 and keeps
        // three digits.
        for (int hit = 0; hit < 30; ++hit)
        {
            model.Value -= 13;
            view->Refresh();
            view->ShakeOnHit();
            rig.RunFrames(1);
        }
        view->AnimateCannonHit();
        rig.RunFrames(5);
    });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Ball
