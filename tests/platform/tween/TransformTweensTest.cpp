/*
 * Drives transforms with move, scale, rotate, punch and shake tweens and reads the result back
 * after a counted number of frames. A frame is 1/60 s, so durations are whole frame counts: 0.1 s
 * is 6 frames and 1 s is 60. The fixture tests share one object and its manager, while the seeded
 * shake test builds a fresh runtime and manager for each recording.
 */
#include "platform/tween/TransformTweens.h"

#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Callers rely on the angle being reported as a positive turn: a rotation of -45 degrees reads as
// 315.
float ZAngle(const Transform& t) { return t.GetLocalEulerAngles().z; }

TEST_F(TweenFixture, MovesAndScalesReachTheirEndValues)
{
    SceneObject& child = object->CreateChild("Child");
    // The parent stands away from the origin so that world and local positions differ. The child
    // has to end at world (1, 2, 3), not at 10 plus that.
    transform().SetPosition({10.0f, 0.0f, 0.0f});
    TransformTweens::Move(child.GetTransform(), {1.0f, 2.0f, 3.0f}, 0.1f);
    TransformTweens::Scale(child.GetTransform(), 2.0f, 0.1f);
    runtime.RunFrames(6);
    ExpectNear(child.GetTransform().GetPosition(), {1.0f, 2.0f, 3.0f});
    ExpectNear(child.GetTransform().GetLocalScale(), {2.0f, 2.0f, 2.0f});

    // Local zero is the parent's own position, so the world position must come out as (10, 0, 0).
    TransformTweens::MoveLocal(child.GetTransform(), {0.0f, 0.0f, 0.0f}, 0.1f);
    runtime.RunFrames(6);
    ExpectNear(child.GetTransform().GetPosition(), {10.0f, 0.0f, 0.0f});
}

TEST_F(TweenFixture, SingleAxisTweensLeaveTheOtherAxesToOthers)
{
    TransformTweens::MoveX(transform(), 4.0f, 0.1f).SetEase(Ease::Linear);
    // Twice as long as the x move. After 6 frames x has arrived at 4 while y is halfway to -2, at
    // -1, so neither tween may write back the other's axis.
    TransformTweens::MoveY(transform(), -2.0f, 0.2f).SetEase(Ease::Linear);
    TransformTweens::ScaleY(transform(), 3.0f, 0.1f);
    runtime.RunFrames(6);
    ExpectNear(transform().GetPosition(), {4.0f, -1.0f, 0.0f});
    ExpectNear(transform().GetLocalScale(), {1.0f, 3.0f, 1.0f});
    runtime.RunFrames(6);
    ExpectNear(transform().GetPosition(), {4.0f, -2.0f, 0.0f});
}

TEST_F(TweenFixture, RotationsGoTheShortestWayOrThroughTheAnglesAsGiven)
{
    // From 0 to 270 the short way is a quarter turn backwards, so halfway is at -45 rather than at
    // 135.
    TransformTweens::RotateLocal(transform(), {0.0f, 0.0f, 270.0f}, 0.2f).SetEase(Ease::Linear);
    runtime.RunFrames(6);
    EXPECT_NEAR(ZAngle(transform()), 315.0f, 1e-2f);  // -45: the short way round is backwards
    runtime.RunFrames(6);
    EXPECT_NEAR(ZAngle(transform()), 270.0f, 1e-2f);

    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // By the shortest way 360 is the same as 0 and nothing would turn. With full turns the halfway
    // point has to be 180.
    TransformTweens::RotateLocal(transform(), {0.0f, 0.0f, 360.0f}, 0.2f, RotateMode::FullTurns).SetEase(Ease::Linear);
    runtime.RunFrames(6);
    EXPECT_NEAR(ZAngle(transform()), 180.0f, 1e-2f);
    runtime.RunFrames(6);
    // A finished full turn may read as just above 0 or just below 360. Taking the smaller distance
    // accepts both: 359.995 gives 0.005.
    const float angle = ZAngle(transform());
    EXPECT_NEAR(std::min(angle, 360.0f - angle), 0.0f, 1e-2f);
}

TEST_F(TweenFixture, ARelativeRotationTurnsByTheAmount)
{
    transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    // Relative to the start of 30, so the end is 30 + 90 = 120.
    TransformTweens::Rotate(transform(), {0.0f, 0.0f, 90.0f}, 0.1f).SetRelative();
    runtime.RunFrames(6);
    EXPECT_NEAR(transform().GetEulerAngles().z, 120.0f, 1e-2f);
}

TEST_F(TweenFixture, APunchSwingsOutAndComesBackToWhereItStarted)
{
    transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // With 0 for both vibrato and elasticity there is a single swing. It peaks at half time, frame
    // 30 of 60, at 2 + 0.5 = 2.5, and z stays put because its punch is 0.
    TransformTweens::PunchScale(transform(), {0.5f, 0.5f, 0.0f}, 1.0f, 0, 0.0f);
    runtime.RunFrames(30);
    ExpectNear(transform().GetLocalScale(), {2.5f, 2.5f, 2.0f});
    runtime.RunFrames(30);
    ExpectNear(transform().GetLocalScale(), {2.0f, 2.0f, 2.0f}, 1e-6f);

    // With vibrato and elasticity it swings to the other side too.
    float lowest = 2.0f;
    TransformTweens::PunchScale(transform(), {0.5f, 0.0f, 0.0f}, 1.0f, 10, 1.0f).OnUpdate([&] {
        lowest = std::min(lowest, transform().GetLocalScale().x);
    });
    runtime.RunFrames(60);
    // More than 0.3 below the start of 2, which a swing to one side alone could not reach.
    EXPECT_LT(lowest, 1.7f);
    // Compared exactly: the last step has to restore the start value without rounding drift.
    EXPECT_EQ(transform().GetLocalScale().x, 2.0f);
}

TEST_F(TweenFixture, APunchOfTheRotationEndsOnTheStartRotation)
{
    transform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    float largest = 0.0f;
    // The peak is caught on each update instead of at a fixed frame. It should be the start plus
    // the punch, 10 + 20 = 30.
    TransformTweens::PunchRotation(transform(), {0.0f, 0.0f, 20.0f}, 0.5f, 0, 0.0f).OnUpdate([&] {
        largest = std::max(largest, ZAngle(transform()));
    });
    runtime.RunFrames(30);
    EXPECT_NEAR(largest, 30.0f, 0.1f);
    EXPECT_NEAR(ZAngle(transform()), 10.0f, 1e-3f);
}

// Plays one half-second shake and returns the local position after every update. The camera is
// newly made and its own manager holds the seed, so nothing from an earlier recording can
// influence the path, and the positions can be read as offsets from the origin.
std::vector<Vector3> RecordShake(std::uint64_t seed)
{
    Runtime runtime;
    TweenManager tweens(runtime, TweenSettings{.ShakeSeed = seed});
    auto camera = SceneObject::CreateDetached("Camera");
    Transform& t = camera->GetTransform();
    std::vector<Vector3> path;
    TransformTweens::ShakePosition(t, 0.5f, {1.0f, 1.0f, 0.0f}, 25, 90.0f, true).OnUpdate([&] {
        path.push_back(t.GetLocalPosition());
    });
    runtime.RunFrames(30);
    return path;
}

TEST(TransformTweensShake, TheSameSeedShakesTheSameWayWithinItsStrengthAndEndsAtTheStart)
{
    const std::vector<Vector3> first = RecordShake(7);
    const std::vector<Vector3> again = RecordShake(7);
    const std::vector<Vector3> other = RecordShake(8);
    // 0.5 s at 60 frames a second gives 30 updates. The check is fatal because the code below
    // reads the last element.
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // Largest offsets of the first 10 samples and of the remaining 20.
    float early = 0.0f;
    float late = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        // The strength bounds the length of the offset, not each axis by itself: (1, 1) would have
        // length 1.41 and fail here.
        EXPECT_LE(first[i].Magnitude(), 1.0f + 1e-4f);
        EXPECT_EQ(first[i].z, 0.0f);
        (i < 10 ? early : late) = std::max(i < 10 ? early : late, first[i].Magnitude());
    }
    EXPECT_GT(early, late);  // fading out
    EXPECT_EQ(first.back(), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(TweenFixture, AnEndlessShakeCompletedEndsAtTheStart)
{
    transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    Tween shake = TransformTweens::ShakePosition(transform(), 0.25f, {0.42f, 0.42f, 0.0f}, 160).SetLoops(-1);
    // One pass lasts 15 frames, so frame 40 falls inside the third pass, away from the rest
    // position.
    runtime.RunFrames(40);
    EXPECT_NE(transform().GetLocalPosition(), (Vector3{1.0f, 1.0f, 0.0f}));
    EXPECT_EQ(tweens.CompleteTarget(&transform()), 1);
    EXPECT_FALSE(shake.IsActive());
    ExpectNear(transform().GetLocalPosition(), {1.0f, 1.0f, 0.0f}, 1e-6f);
}

}  // namespace
}  // namespace Platform
