/*
 * Checks a spawner that fills the sky with drifting clouds when its object is enabled and clears
 * them when it is disabled. MakeSky() sets the spawner up and enables it, LiveClouds() gathers the
 * clouds that still exist, and the tests then run frames and watch their transforms. The drift is
 * driven by tweens, so the tests also count active tweens to see that none outlives its cloud.
 */
#include "src/core/camera/RandomCloudSpawner.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Game::Environment::Animations
{
namespace
{

struct CloudSky : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    // The build function adds nothing, since the tests look only at the clouds' transforms.
    Platform::Template cloudTemplate{"Environment/Cloud", "Cloud", [](Platform::SceneObject&) {}};
    Platform::SceneObject* sky = nullptr;
    RandomCloudSpawner* spawner = nullptr;

    // Made inactive, so the spawner's fields are set before it first enables, as a scene builder does.
    void MakeSky(int count, const Platform::Template* cloud)
    {
        sky = &runtime.Scenes().GetPersistentScene().CreateObject("Clouds");
        sky->SetActive(false);
        spawner = &sky->AddComponent<RandomCloudSpawner>();
        spawner->Count = count;
        spawner->CloudTemplate = cloud;
        sky->SetActive(true);
    }
    std::vector<Platform::SceneObject*> LiveClouds() const
    {
        std::vector<Platform::SceneObject*> result;
        for (const auto& cloud : spawner->Clouds())
            if (cloud.Get() != nullptr)
                result.push_back(cloud.Get());
        return result;
    }
};

void ExpectInRange(float value, float low, float high, const char* what)
{
    EXPECT_GE(value, low) << what;
    EXPECT_LE(value, high) << what;
}

TEST_F(CloudSky, SpreadsItsCloudsOverTheSkyOnEnabling)
{
    MakeSky(12, &cloudTemplate);
    const std::vector<Platform::SceneObject*> clouds = LiveClouds();
    ASSERT_EQ(clouds.size(), 12u);
    for (Platform::SceneObject* cloud : clouds)
    {
        // Being children of the sky ties the clouds to it, and the rebuild test counts them
        // through it.
        EXPECT_EQ(cloud->GetTransform().GetParent(), &sky->GetTransform());
        const Platform::Vector3 at = cloud->GetTransform().GetPosition();
        ExpectInRange(at.x, -7.5f, 4.5f, "x");
        ExpectInRange(at.y, 0.0f, 10.0f, "y");
        EXPECT_EQ(at.z, 0.0f);
        const Platform::Vector3 scale = cloud->GetTransform().GetLocalScale();
        ExpectInRange(scale.x, 1.0f, 1.5f, "scale");
        EXPECT_EQ(scale.y, scale.x);
        EXPECT_EQ(scale.z, scale.x);
    }
}

TEST_F(CloudSky, CloudsDriftRightSteadilyOnRealTimeAndComeRoundFromTheLeft)
{
    MakeSky(1, &cloudTemplate);
    // With game time stopped, any movement seen below must come from real time.
    runtime.GetClock().SetTimeScale(0.0f);
    Platform::Transform& cloud = LiveClouds().at(0)->GetTransform();
    runtime.RunFrame();  // the drift starts moving in the tween step of the first frame

    float previous = cloud.GetPosition().x;
    // Negative means not measured yet; a real step is positive because clouds drift right.
    float step = -1.0f;
    bool cameRound = false;
    // At most 60 seconds of frames. The slowest cloud, at 0.3 units a second, crosses the 15 units
    // from -7.5 to 7.5 in 50 seconds, so the limit leaves room to spare.
    for (int frame = 0; frame < 60 * 60 && !cameRound; ++frame)
    {
        const float y = cloud.GetPosition().y;
        runtime.RunFrame();
        const float x = cloud.GetPosition().x;
        if (x < previous)
        {
            cameRound = true;
            // Coming round is a jump back to the left edge, where height and size are drawn anew;
            // until then the height must not change.
            EXPECT_NEAR(x, -7.5f, 1e-5f);
            ExpectInRange(cloud.GetPosition().y, 0.0f, 10.0f, "new y");
            ExpectInRange(cloud.GetLocalScale().x, 1.0f, 1.5f, "new scale");
            break;
        }
        EXPECT_EQ(cloud.GetPosition().y, y);
        const float moved = x - previous;
        // The step that reaches the right edge may be cut short there, so it is left out of the
        // steady-speed check.
        if (x < 7.5f - 1e-4f)
        {
            if (step < 0.0f)
                step = moved;
            EXPECT_NEAR(moved, step, 1e-4f) << "linear";
        }
        previous = x;
    }
    ASSERT_TRUE(cameRound);
    // At 60 frames a second, a step of 0.005 units is a speed of 0.3.
    ExpectInRange(step * 60.0f, 0.3f - 1e-3f, 1.0f + 1e-3f, "speed");

    runtime.RunFrames(2);
    EXPECT_GT(cloud.GetPosition().x, -7.5f) << "drifts again";
}

TEST_F(CloudSky, DisablingClearsTheSkyAndEnablingRebuildsIt)
{
    MakeSky(4, &cloudTemplate);
    std::vector<Platform::SceneObject*> first = LiveClouds();
    // Weak references turn null once a cloud is destroyed, whereas the plain pointers in the first
    // list would dangle.
    std::vector<Platform::WeakRef<Platform::SceneObject>> old(first.begin(), first.end());
    runtime.RunFrames(3);

    sky->SetActive(false);
    EXPECT_TRUE(spawner->Clouds().empty());
    for (const auto& cloud : old)
        EXPECT_EQ(cloud.Get(), nullptr);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);

    sky->SetActive(true);
    EXPECT_EQ(LiveClouds().size(), 4u);
    // Four children, not eight: the old clouds must have left the parent.
    EXPECT_EQ(sky->GetChildCount(), 4);
}

TEST_F(CloudSky, DestroyingTheSkyTakesItsCloudsWithIt)
{
    MakeSky(3, &cloudTemplate);
    runtime.RunFrames(2);
    runtime.Destroy(*sky);
    runtime.RunFrames(2);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(CloudSky, WithoutATemplateTheSkyStaysEmpty)
{
    // Capture starts before MakeSky() because the warning is logged while the sky is being
    // enabled.
    Platform::LogCapture log;
    MakeSky(5, nullptr);
    EXPECT_TRUE(spawner->Clouds().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "RandomCloudSpawner on Clouds has no cloud template"));
}

}  // namespace
}  // namespace Game::Environment::Animations
