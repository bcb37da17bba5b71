/*
 * Checks how cannons move: the main one after the finger or in its idle sway, satellites after the
 * cannon before them. Positions are compared with values worked out from the smoothing function,
 * frame by frame where the path matters and after a long run where only the end point does. The
 * finger events are counted alongside, because a touch moves the cannon and is reported only once
 * it has been taken up.
 */
#include "src/playfield/cannon/CannonInputController.h"

#include "src/playfield/cannon/CannonPointer.h"

#include "tests/playfield/cannon/CannonRig.h"

#include "platform/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Game::Cannon
{
namespace
{
using Testing::CannonRig;

// The frame time in seconds passed to the expected smoothing steps; it has to match the rig's
// frame, or the paths drift apart.
constexpr float Step = 1.0f / 60.0f;

// Counts the finger reports of an input controller. The listeners capture this, so an instance
// must not be moved.
struct FingerEvents
{
    explicit FingerEvents(CannonInputController& input)
    {
        input.OnMainCannonFingerDown.AddListener([this] { ++Downs; });
        input.OnMainCannonFingerUp.AddListener([this] { ++Ups; });
    }
    int Downs = 0;
    int Ups = 0;
};

TEST(CannonPointer, TheScreensWidthMapsOntoTheFieldClampedShortOfTheWalls)
{
    struct Case
    {
        float ScreenX;
        float Width;
        float FieldX;
    };
    // The width spans 9 units around the centre, limited to 4 on either side: 810 of 1080 is 0.75,
    // and (0.75 - 0.5) * 9 = 2.25. The left edge would give -4.5 and is held at -4. A width of 0
    // or a position that is not a number gives the centre.
    const Case cases[] = {
        {0, 1080, -4},  {1080, 1080, 4}, {540, 1080, 0},  {810, 1080, 2.25f},
        {180, 1080, -3}, {60, 1080, -4},  {540, 0, 0},     {std::numeric_limits<float>::quiet_NaN(), 1080, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ScreenX);
        EXPECT_FLOAT_EQ(CannonPointer::ToFieldX(c.ScreenX, c.Width), c.FieldX);
    }
}

TEST(CannonInputController, TheMainCannonFollowsTheFingerOneSmoothingStepAFrame)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonInputController& input = *rig.Main().CannonInputController;
    FingerEvents events(input);

    // The right edge: the target is +4. Defaults: 0.1 s smoothing, 500 units per second at most.
    rig.Press(CannonRig::ScreenWidth);
    float expected = 0.0f;
    float velocity = 0.0f;
    // Repeats the controller's smoothing next to it. SmoothDamp updates velocity by reference, so
    // the same variable has to be carried from frame to frame.
    for (int frame = 0; frame < 6; ++frame)
    {
        rig.Frames();
        expected = Platform::Mathf::SmoothDamp(expected, 4.0f, velocity, 0.1f, 500.0f, Step);
        // Stops at the first frame that differs, since the later ones would all be off as a
        // result.
        ASSERT_NEAR(rig.X(rig.Main()), expected, 1e-5f) << "frame " << frame;
    }
    // Makes sure the comparison was not between two cannons standing still.
    EXPECT_GT(expected, 1.0f);
    rig.RunSeconds(1.0);
    EXPECT_NEAR(rig.X(rig.Main()), 4.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig.Main().GetTransform().GetPosition().y, 0.0f);
    EXPECT_EQ(events.Downs, 1);
    EXPECT_EQ(events.Ups, 0);

    rig.Release();
    rig.Frames(3);
    EXPECT_EQ(events.Ups, 1);
    EXPECT_FALSE(input.IsTouching());
}

TEST(CannonInputController, ASpeedMultiplierDividesTheSmoothingTime)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonInputController& input = *rig.Main().CannonInputController;
    // Half the speed means twice the smoothing time: 1 / 0.5 = 2, so the default 0.1 s becomes the
    // 0.2 s expected below.
    input.SetSpeedMultiplier(0.5f);
    EXPECT_FLOAT_EQ(input.SmoothTimeMultiplier(), 2.0f);
    input.SetSpeedMultiplier(0.0f);  // refused
    EXPECT_FLOAT_EQ(input.SmoothTimeMultiplier(), 2.0f);

    rig.Press(CannonRig::ScreenWidth);
    rig.Frames();
    float velocity = 0.0f;
    EXPECT_NEAR(rig.X(rig.Main()), Platform::Mathf::SmoothDamp(0.0f, 4.0f, velocity, 0.2f, 500.0f, Step), 1e-5f);

    // Changing the multiplier in mid-motion must keep the current speed: the expected second step
    // goes on with the velocity left by the first, now with 0.1 s again.
    input.SetSpeedMultiplier(1.0f);
    const float from = rig.X(rig.Main());
    rig.Frames();
    EXPECT_NEAR(rig.X(rig.Main()), Platform::Mathf::SmoothDamp(from, 4.0f, velocity, 0.1f, 500.0f, Step), 1e-5f);
}

TEST(CannonInputController, InTheMenuTheMainCannonSwaysFromTheLeft)
{
    // The sway starts at its left end and reaches the right end after Pi / 1.75, about 1.8 s.
    EXPECT_FLOAT_EQ(CannonInputController::IdleSwayX(0.0f), -0.5f);
    EXPECT_NEAR(CannonInputController::IdleSwayX(Platform::Mathf::Pi / 1.75f), 0.5f, 1e-6f);

    CannonRig rig;
    rig.Start();
    rig.Press(CannonRig::ScreenWidth);  // ignored: no user control in the menu
    rig.Frames(20);
    // After a third of a second the sway is still well on the left, whereas following the pressed
    // right edge would have pulled the cannon to the right.
    EXPECT_LT(rig.X(rig.Main()), -0.2f);
    EXPECT_GE(rig.X(rig.Main()), -0.5f);
    EXPECT_FALSE(rig.Main().CannonInputController->IsTouching());
}

TEST(CannonInputController, ATouchThatBeganOnTheInterfaceIsTakenUpWhenItSlidesOff)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    rig.AddInterfacePad({270.0f, CannonRig::FingerY}, {300.0f, 300.0f});
    CannonInputController& input = *rig.Main().CannonInputController;
    FingerEvents events(input);

    rig.Press(270.0f);
    rig.Frames(10);
    EXPECT_EQ(events.Downs, 0);
    // While the touch rests on the pad it must not move the cannon at all, not even without an
    // event.
    EXPECT_FLOAT_EQ(rig.X(rig.Main()), 0.0f);

    rig.MoveTo(810.0f);
    rig.Frames();
    EXPECT_EQ(events.Downs, 1);
    EXPECT_TRUE(input.IsTouching());
    EXPECT_GT(rig.X(rig.Main()), 0.0f);
    // Once followed, the touch stays followed over the interface too.
    rig.MoveTo(270.0f);
    // Screen x 270 stands for field x -2.25, so half a second is enough to get past -2 if the
    // touch is still followed over the pad.
    rig.Frames(30);
    EXPECT_LT(rig.X(rig.Main()), -2.0f);
    EXPECT_EQ(events.Downs, 1);
}

TEST(CannonInputController, SatellitesFollowTheCannonBeforeThemOnTheirOwnSide)
{
    CannonRig rig;
    rig.Start(11);
    CannonController& first = *rig.manager->AddSatelliteCannon(false);
    CannonController& second = *rig.manager->AddSatelliteCannon(false);
    rig.Main().CannonInputController->SetEnabled(false);  // holds still where it is put
    rig.Main().GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    // The first starts left of the main cannon and stays on that side; the second tags along after it.
    first.GetTransform().SetPosition({-1.0f, 0.0f, 0.0f});
    second.GetTransform().SetPosition({-3.0f, 0.0f, 0.0f});
    // Long enough to settle half a unit from the cannon ahead: the first at 1 - 0.5 = 0.5, the
    // second at 0.5 - 0.5 = 0.
    rig.RunSeconds(3.0);
    EXPECT_NEAR(rig.X(first), 0.5f, 1e-3f);
    EXPECT_NEAR(rig.X(second), 0.0f, 1e-3f);

    // Exactly on the cannon it follows counts as its right.
    first.CannonInputController->SetEnabled(false);
    second.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    rig.RunSeconds(3.0);
    EXPECT_NEAR(rig.X(second), 1.0f, 1e-3f);
}

TEST(CannonInputController, AHitCannonNeitherMovesNorReportsTheFinger)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonInputController& input = *rig.Main().CannonInputController;
    FingerEvents events(input);
    // Set before the press, so the whole touch falls in the time when the cannon counts as hit.
    rig.Main().GetCannonModel()->IsHit = true;
    rig.Press(CannonRig::ScreenWidth);
    rig.Frames(10);
    EXPECT_FLOAT_EQ(rig.X(rig.Main()), 0.0f);
    EXPECT_EQ(events.Downs, 0);

    // Switching control off drops the touch silently.
    rig.Main().GetCannonModel()->IsHit = false;
    // The finger has been down all along; once the flag is cleared, the next frame takes up the
    // same touch without a new press.
    rig.Frames();
    EXPECT_EQ(events.Downs, 1);
    // The touch is dropped here, so the release that follows finds nothing to end and sends no up
    // event.
    rig.Main().DisableUserControl();
    rig.Release();
    rig.Frames(2);
    EXPECT_EQ(events.Ups, 0);
    EXPECT_FALSE(input.IsTouching());
}

}  // namespace
}  // namespace Game::Cannon
