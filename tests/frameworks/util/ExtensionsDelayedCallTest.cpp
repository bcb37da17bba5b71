/*
 * Checks a delayed callback that runs as a routine on a host component. The fixture counts calls,
 * Schedule starts a wait and RunSeconds moves virtual time on in small frames. The tests cover
 * delays too short to wait for, the normal wait in game time, a frozen time scale and a host that
 * goes away.
 */
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

namespace Game::Utils
{
namespace
{
class Host final : public Platform::Component
{
};

struct DelayedCallFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::SceneObject* object = nullptr;
    Host* host = nullptr;
    int calls = 0;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        object = &runtime.Scenes().LoadScene("Play").CreateObject("Host");
        host = &object->AddComponent<Host>();
    }
    Platform::RoutineHandle Schedule(float delay)
    {
        return Extensions::DelayedCall(*host, [this] { ++calls; }, delay);
    }
    // The 1e-9 slack keeps rounding from adding a frame: ten steps of 0.1 sum to just under 1.0,
    // which would otherwise start an eleventh.
    void RunSeconds(double seconds, double step = 0.1)
    {
        for (double t = 0.0; t < seconds - 1e-9; t += step)
            runtime.RunFrame(step);
    }
};

TEST_F(DelayedCallFixture, BelowOneMillisecondItCallsBeforeReturningAndGivesNoHandle)
{
    for (float delay : {0.0f, 0.0009f, -1.0f})
    {
        calls = 0;
        const Platform::RoutineHandle handle = Schedule(delay);
        EXPECT_EQ(1, calls) << delay;
        EXPECT_FALSE(handle.IsValid()) << delay;
    }
    // An empty callback is accepted on the immediate path as well and gives no handle either.
    EXPECT_FALSE(Extensions::DelayedCall(*host, {}, 0.0f).IsValid());
}

TEST_F(DelayedCallFixture, CallsOnceAfterTheDelayOfGameTime)
{
    const Platform::RoutineHandle handle = Schedule(0.5f);
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(0, calls);

    RunSeconds(0.4);
    EXPECT_EQ(0, calls);
    RunSeconds(0.1);
    EXPECT_EQ(1, calls);
    RunSeconds(1.0);
    EXPECT_EQ(1, calls);
}

TEST_F(DelayedCallFixture, TheWaitStandsStillWhileTheTimeScaleIsZero)
{
    Schedule(0.5f);
    RunSeconds(0.3);
    runtime.GetClock().SetTimeScale(0.0f);
    // These five seconds of frames add no game time, so 0.2 s of the 0.5 s wait are still left
    // afterwards.
    RunSeconds(5.0);
    EXPECT_EQ(0, calls);

    runtime.GetClock().SetTimeScale(1.0f);
    RunSeconds(0.2);
    EXPECT_EQ(1, calls);
}

TEST_F(DelayedCallFixture, NeverCallsOnceTheHostIsDeactivatedOrDestroyed)
{
    Schedule(0.5f);
    RunSeconds(0.2);
    // No frame runs between the two calls, so the wait must end in the deactivation itself and not
    // at a later check of the active state.
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(1.0);
    EXPECT_EQ(0, calls) << "deactivation ends the wait for good";

    Schedule(0.5f);
    runtime.Destroy(*object);
    RunSeconds(1.0);
    EXPECT_EQ(0, calls);
}

}  // namespace
}  // namespace Game::Utils
