/*
 * Checks two spinning components: one turns by degrees per second of game time, the other by a
 * fixed step each frame. The first test runs frames at normal speed and then with time stopped,
 * and the second turns a tilted transform directly to check which axes are used.
 */
#include "src/frameworks/devtools/LoadingRotation.h"
#include "src/frameworks/devtools/RotateLoop.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// For a turn about Z alone, z is sin(a/2) and w is cos(a/2), so twice their arctangent gives the
// angle. With other axes involved the result is not the full rotation.
float AngleZ(const Platform::Transform& transform)
{
    const Platform::Quaternion q = transform.GetLocalRotation();
    return 2.0f * std::atan2(q.z, q.w) * 180.0f / Platform::Mathf::Pi;
}

TEST(Spinners, LoadingRotationFollowsGameTimeAndRotateLoopTurnsEveryFrame)
{
    Platform::Runtime runtime;
    runtime.Scenes().RegisterScene("Loading", [](Platform::Scene&) {});
    Platform::Scene& scene = runtime.Scenes().LoadScene("Loading");
    auto& timed = scene.CreateObject("Timed").AddComponent<LoadingRotation>();
    timed.SetRotation({0.0f, 0.0f, 90.0f});  // a quarter turn per second of game time
    auto& stepped = scene.CreateObject("Stepped").AddComponent<RotateLoop>();
    stepped.SetRotation({0.0f, 0.0f, 2.0f});  // per frame

    runtime.RunFrames(30);
    // Thirty frames make half a second here, so 90 degrees per second gives 45, while 30 steps of
    // 2 degrees give 60.
    EXPECT_NEAR(AngleZ(timed.GetTransform()), 45.0f, 0.01f);
    EXPECT_NEAR(AngleZ(stepped.GetTransform()), 60.0f, 0.01f);

    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrame();  // the scale takes effect from the next frame's delta
    const float pausedAt = AngleZ(timed.GetTransform());
    runtime.RunFrames(15);
    EXPECT_NEAR(AngleZ(timed.GetTransform()), pausedAt, 1e-4f);
    // Frames count even with time stopped: 30 + 1 + 15 = 46 frames at 2 degrees make 92.
    EXPECT_NEAR(AngleZ(stepped.GetTransform()), 92.0f, 0.01f);
}

TEST(Spinners, TurnsAboutTheObjectsOwnAxes)
{
    Platform::Runtime runtime;
    runtime.Scenes().RegisterScene("Loading", [](Platform::Scene&) {});
    Platform::Transform& transform = runtime.Scenes().LoadScene("Loading").CreateObject("Spinner").GetTransform();
    transform.SetLocalRotation(Platform::Quaternion::Euler({90.0f, 0.0f, 0.0f}));
    LoadingRotation::TurnBy(transform, {0.0f, 0.0f, 90.0f});
    const Platform::Quaternion expected = Platform::Quaternion::Euler({90.0f, 0.0f, 0.0f}) * Platform::Quaternion::Euler({0.0f, 0.0f, 90.0f});
    const Platform::Quaternion actual = transform.GetLocalRotation();
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the components.
    EXPECT_NEAR(std::abs(actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w), 1.0f, 1e-5f);
}

}  // namespace
