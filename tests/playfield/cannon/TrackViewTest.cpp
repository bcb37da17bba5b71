/*
 * Checks a tread's lap against hand-worked geometry, then checks that driving turns the real
 * treads and wheels. The fixture tests build a bare TrackView and WheelView with round sizes, feed
 * UpdateRotation a step by hand and read offset, link positions and angles back. The CannonTreads
 * tests steer the complete cannon through presses instead and let the frames do the calling. Steps
 * follow one sign rule: a negative one means the cannon went right, and it raises the offset.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/views/TrackView.h"
#include "src/playfield/cannon/views/WheelView.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game::Cannon
{
namespace
{

using Platform::Mathf::Pi;

class TrackViewTest : public ::testing::Test
{
protected:
    // With radius 1 and distance 4 the lap is two straight runs of 4, from x = -2 to x = 2 at y =
    // 1 and y = -1, joined by half circles of length pi.
    TrackViewTest()
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        Platform::Scene& scene = runtime.Scenes().LoadScene("Play");
        Platform::SceneObject& object = scene.CreateObject("Treads");
        track = &object.AddComponent<TrackView>();
        track->Radius = 1.0f;
        track->Distance = 4.0f;
        for (int i = 0; i < 4; ++i)
            track->Items.push_back(&object.CreateChild("Link").GetTransform());
        wheel = &scene.CreateObject("Wheel").AddComponent<WheelView>();
        wheel->TransformToRotate = &wheel->GetTransform();
    }

    Platform::Runtime runtime;
    TrackView* track = nullptr;
    WheelView* wheel = nullptr;
};

TEST_F(TrackViewTest, PointsOfTheLapRunClockwiseRoundTheStadium)
{
    const float length = 2.0f * Pi + 8.0f;
    EXPECT_NEAR(track->GetTotalLength(), length, 1e-4f);
    struct Case
    {
        float P;
        float X, Y, Rotation;
    };
    // P is a fraction of the lap, so distances are divided by the length. For 0.6, half a lap ends
    // at the bottom run's right end, x = 2, and the remaining 0.1 of about 14.283 leads left to x
    // = 0.572. The zeros in the last two rows are not compared.
    const Case cases[] = {
        {0.0f, -2.0f, 1.0f, 0.0f},                                   // the left end of the top run
        {2.0f / length, 0.0f, 1.0f, 0.0f},                           // the top's middle
        {(4.0f + Pi * 0.5f) / length, 3.0f, 0.0f, 90.0f},            // the right end's outermost point
        {0.6f, 2.0f - 0.1f * length, -1.0f, 180.0f},                 // on the bottom run, running left
        {(8.0f + Pi * 1.5f) / length, -3.0f, 0.0f, 270.0f},          // the left end's outermost point
        {1.25f, 0.0f, 0.0f, 0.0f},                                   // a lap and a quarter: as a quarter
        {-0.75f, 0.0f, 0.0f, 0.0f},                                  // three quarters back: as a quarter
    };
    const CannonTrackPosInfo quarter = track->GetPositionInfo(0.25f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.P);
        const CannonTrackPosInfo info = track->GetPositionInfo(c.P);
        const bool asQuarter = c.P == 1.25f || c.P == -0.75f;
        EXPECT_NEAR(info.X, asQuarter ? quarter.X : c.X, 1e-4f);
        EXPECT_NEAR(info.Y, asQuarter ? quarter.Y : c.Y, 1e-4f);
        EXPECT_NEAR(info.Rotation, asQuarter ? quarter.Rotation : c.Rotation, 1e-3f);
    }
}

TEST_F(TrackViewTest, DrivingRightRunsTheLinksClockwiseAndTurnsTheWheelsClockwise)
{
    // A zero step still lays the links out on the lap; without it the position read next would be
    // the one the children were created with.
    track->UpdateRotation(0.0f);
    const Platform::Vector3 before = track->Items[0]->GetPosition();
    track->UpdateRotation(-1.0f);  // the cannon moved 1 to the right
    EXPECT_NEAR(track->Offset(), 1.0f / track->GetTotalLength(), 1e-5f);
    // Link 0 was at the top run's left end: one unit further along it.
    EXPECT_NEAR(track->Items[0]->GetPosition().x, before.x + 1.0f, 1e-4f);
    EXPECT_NEAR(track->Items[0]->GetPosition().y, before.y, 1e-4f);

    wheel->WheelRadius = 1.0f;
    // Rolling 1 unit on a radius of 1 turns the wheel by one radian, 57.2958 degrees. DeltaAngle
    // folds an angle such as 302.7 into -57.3, so the sign can be checked.
    wheel->UpdateRotation(-1.0f);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0.0f, wheel->GetTransform().GetLocalEulerAngles().z), -57.2958f, 1e-2f);
}

TEST_F(TrackViewTest, TheLapScalesWithTheTread)
{
    track->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(track->GetScaledRadius(), 0.5f, 1e-6f);
    EXPECT_NEAR(track->GetScaledDistance(), 2.0f, 1e-6f);
    EXPECT_NEAR(track->GetTotalLength(), Pi + 4.0f, 1e-4f);
}

TEST(CannonTreads, TheRealCannonsTreadsAndWheelsRollAsItDrives)
{
    Testing::CannonViewsRig cannon;
    CannonInputController& input = *cannon.Main().CannonInputController;
    ASSERT_EQ(input.tracks.size(), 1u);
    ASSERT_EQ(input.wheels.size(), 4u);
    const float offset = input.tracks.front()->Offset();
    const Platform::Quaternion wheel = input.wheels.front()->GetTransform().GetLocalRotation();
    cannon.Main().EnableUserControl();
    cannon.rig.Press(700.0f);  // right of the middle: under half a lap of the links
    cannon.RunSeconds(0.5);
    EXPECT_GT(cannon.rig.X(cannon.Main()), 1.0f);
    EXPECT_GT(input.tracks.front()->Offset(), offset) << "driving right runs the links clockwise";
    EXPECT_NE(input.wheels.front()->GetTransform().GetLocalRotation(), wheel);
}

TEST(CannonTreads, AWarmFrameOfDrivingAllocatesNothing)
{
    Testing::CannonViewsRig cannon;
    cannon.Main().ActivateShield();
    cannon.Main().EnableUserControl();
    cannon.rig.Press(300.0f);
    cannon.RunSeconds(1.0);
    // A distant new target keeps the cannon driving while frames are counted, and the five frames
    // before the count take up whatever the turn allocates the first time.
    cannon.rig.MoveTo(800.0f);
    cannon.Frames(5);
    // Treads, wheels and the spinning shield, frame after frame.
    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count([&cannon] { cannon.Frames(10); }), 0u);
}

}  // namespace
}  // namespace Game::Cannon
