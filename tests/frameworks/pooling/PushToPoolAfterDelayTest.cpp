/*
 * Runs an object with a despawn timer through frames and checks that it goes back to its pool. The
 * fixture clears the static pool state, loads a scene and makes a pool whose template adds the
 * component with a delay of 0.5. The tests then pop or build an object and step the runtime by
 * hand to move game time.
 */
#include "src/frameworks/pooling/PushToPoolAfterDelay.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Kestrane::ObjectPooling
{
namespace
{
using Platform::Quaternion;
using Platform::Vector3;

struct PushToPoolAfterDelayFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Template floater{"Fx/Floater", "Floater",
                               [](Platform::SceneObject& root) { root.AddComponent<PushToPoolAfterDelay>().DespawnAfter = 0.5f; }};
    SceneObjectPool* pool = nullptr;

    void SetUp() override
    {
        SceneObjectPool::ResetForTests();
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Play");
        pool = &SceneObjectPool::CreatePool(floater);
    }
    void TearDown() override { SceneObjectPool::ResetForTests(); }
};

TEST_F(PushToPoolAfterDelayFixture, ReturnsItsObjectAfterTheDelayOfGameTimeSinceEachActivation)
{
    for (int round = 0; round < 2; ++round)
    {
        Platform::SceneObject& object = pool->Pop(Vector3::Zero(), Quaternion::Identity());
        runtime.RunFrame(0.25);
        runtime.RunFrame(0.2);
        // 0.25 + 0.2 makes 0.45, still short of the 0.5 delay; the next 0.1 makes 0.55 and passes
        // it. The second round repeats this, so the time counted in round one must not carry over.
        ASSERT_TRUE(object.IsActiveSelf()) << "round " << round;
        runtime.RunFrame(0.1);
        EXPECT_FALSE(object.IsActiveSelf()) << "round " << round;
        EXPECT_EQ(1u, pool->GetPooledCount());
    }
}

TEST_F(PushToPoolAfterDelayFixture, WaitsWhileTheTimeScaleIsZero)
{
    Platform::SceneObject& object = pool->Pop(Vector3::Zero(), Quaternion::Identity());
    runtime.GetClock().SetTimeScale(0.0f);
    for (int i = 0; i < 120; ++i)
        runtime.RunFrame();
    // Game time stood still for all 120 frames, so none of the delay is used up and the full 0.5
    // step below is still needed.
    EXPECT_TRUE(object.IsActiveSelf());

    runtime.GetClock().SetTimeScale(1.0f);
    runtime.RunFrame(0.5);
    EXPECT_FALSE(object.IsActiveSelf());
}

TEST_F(PushToPoolAfterDelayFixture, AnObjectFromNoPoolCannotBeDespawned)
{
    Platform::Scene& scene = *runtime.Scenes().GetActiveScene();
    PushToPoolAfterDelay& loose = scene.CreateObject("Loose").AddComponent<PushToPoolAfterDelay>();
    EXPECT_THROW(loose.Despawn(), std::logic_error);

    // Called directly, the failure throws; met by the timer inside a frame, it ends up in the log
    // and RunFrame returns normally.
    Platform::LogCapture log;
    runtime.RunFrame(1.0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "'Loose' was not made by a scene-object pool"));
}

}  // namespace
}  // namespace Kestrane::ObjectPooling
