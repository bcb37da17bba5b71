/*
 * Runs coroutine routines on a Runtime and checks when they resume, in what order and what ends
 * them. Each routine writes to a trace, and the tests compare that trace after stepping frames by
 * hand. Routines start through a host component, which ties them to its object, or directly on the
 * scheduler, which needs no host. Starting runs the body at once up to its first wait; the frames
 * do the rest.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

// Adds nothing to Component; it only gives routines an owner that can be deactivated or destroyed.
class Host final : public Component
{
};

// The pointers refer to things the runtime owns. Routines hold a reference to the trace across
// frames, so it has to stay in place while they run.
struct RoutineFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;
    SceneObject* object = nullptr;
    Host* host = nullptr;
    std::vector<std::string> trace;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
        object = &scene->CreateObject("Host");
        host = &object->AddComponent<Host>();
    }
};

Routine Scaled(std::vector<std::string>& trace, double seconds)
{
    trace.push_back("start");
    co_await WaitSeconds(seconds);
    trace.push_back("scaled");
}

Routine Real(std::vector<std::string>& trace, double seconds)
{
    co_await WaitRealSeconds(seconds);
    trace.push_back("real");
}

TEST_F(RoutineFixture, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsRun)
{
    host->StartRoutine(Scaled(trace, 0.5));
    host->StartRoutine(Real(trace, 0.5));
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrames(60);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "real"}));

    runtime.GetClock().SetTimeScale(1.0f);
    // 0.5 s is 30 frames of 1/60 s; one more absorbs rounding in the summed time.
    runtime.RunFrames(31);
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "real", "scaled"}));
}

TEST_F(RoutineFixture, BodyRunsSynchronouslyUpToTheFirstWait)
{
    host->StartRoutine(Scaled(trace, 1.0));
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
}

TEST_F(RoutineFixture, WaitOfZeroOrLessStillYieldsOneFrame)
{
    for (double seconds : {0.0, -1.0})
    {
        trace.clear();
        host->StartRoutine(Scaled(trace, seconds));
        EXPECT_EQ(trace.size(), 1u) << seconds;
        runtime.RunFrame();
        EXPECT_EQ(trace.size(), 2u) << seconds;
    }
}

// The name is taken by value so that the coroutine keeps its own copy. The caller passes a
// temporary string that is gone by the time the routine resumes a frame later.
Routine Named(std::vector<std::string>& trace, std::string name)
{
    co_await NextFrame{};
    trace.push_back(name);
}

TEST_F(RoutineFixture, RoutinesDueTogetherResumeInStartOrder)
{
    for (const char* name : {"a", "b", "c", "d"})
        host->StartRoutine(Named(trace, name));
    runtime.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(RoutineFixture, DeactivatingTheHostStopsItsRoutinesForGood)
{
    host->StartRoutine(Scaled(trace, 0.1));
    object->SetActive(false);
    // Reactivating must not revive the routine; 20 frames are well past its 0.1 s wait.
    object->SetActive(true);
    runtime.RunFrames(20);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, DestroyingTheHostStopsItsRoutinesAndRaisesTheStoppedNotice)
{
    bool stopped = false;
    const RoutineHandle handle = host->StartRoutine(Scaled(trace, 0.1));
    runtime.Routines().OnStopped(handle, [&] { stopped = true; });
    runtime.Destroy(*object);
    runtime.RunFrames(20);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(trace, std::vector<std::string>{"start"});
}

TEST_F(RoutineFixture, StartingOnAnInactiveHostIsRefused)
{
    object->SetActive(false);
    LogCapture log;
    const RoutineHandle handle = host->StartRoutine(Scaled(trace, 0.1));
    EXPECT_FALSE(handle.IsValid());
    // Not even the part before the first wait ran, so calling a routine function only creates it
    // and starting it runs the body.
    EXPECT_TRUE(trace.empty());
}

Routine Inner(std::vector<std::string>& trace, int frames)
{
    trace.push_back("inner start");
    co_await WaitFrames{frames};
    trace.push_back("inner end");
}

Routine Outer(std::vector<std::string>& trace, int frames)
{
    trace.push_back("outer start");
    co_await Inner(trace, frames);
    trace.push_back("outer end");
}

TEST_F(RoutineFixture, NestedRoutineResumesTheAwaitingOneWhenItEnds)
{
    host->StartRoutine(Outer(trace, 2));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    runtime.RunFrames(2);
    // The outer routine goes on in the same frame in which the inner one ends; the nesting costs
    // no extra frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineFixture, StoppingTheOuterRoutineStopsTheNestedOne)
{
    const RoutineHandle handle = host->StartRoutine(Outer(trace, 2));
    // The handle names only the outer routine, which is suspended inside the inner one, so
    // stopping it must end both.
    runtime.Routines().Stop(handle);
    runtime.RunFrames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

// The co_return is what makes this function a coroutine, although it never waits.
Routine Immediate() { co_return; }

Routine AwaitImmediate(std::vector<std::string>& trace)
{
    co_await Immediate();
    trace.push_back("same frame");
}

TEST_F(RoutineFixture, AwaitingARoutineThatEndsAtOnceDoesNotYield)
{
    host->StartRoutine(AwaitImmediate(trace));
    EXPECT_EQ(trace, std::vector<std::string>{"same frame"});
}

Routine Throwing()
{
    // Waiting first makes the throw happen on a later resume, not inside the call that starts the
    // routine.
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Routine Catching(std::vector<std::string>& trace)
{
    try
    {
        co_await Throwing();
    }
    catch (const std::runtime_error& e)
    {
        trace.push_back(e.what());
    }
}

TEST_F(RoutineFixture, ExceptionOfANestedRoutineReachesTheAwaitingOne)
{
    host->StartRoutine(Catching(trace));
    runtime.RunFrame();
    EXPECT_EQ(trace, std::vector<std::string>{"boom"});
}

TEST_F(RoutineFixture, UnhandledExceptionIsLoggedAndTheLoopGoesOn)
{
    LogCapture log;
    runtime.Routines().Start(Throwing());
    // Started second and due in the same frame, so it resumes after the throw and shows that the
    // loop continued.
    host->StartRoutine(Scaled(trace, 0.0));
    runtime.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(trace.back(), "scaled");
}

Routine EndOfFrameThenNext(std::vector<std::string>& trace)
{
    co_await WaitEndOfFrame{};
    trace.push_back("end of frame");
    co_await WaitEndOfFrame{};
    trace.push_back("next end of frame");
}

// The second wait begins while the end of the frame is being processed. It must not be served in
// that same pass, or both entries would appear after one frame.
TEST_F(RoutineFixture, EndOfFrameWaitInsideTheEndOfFrameWaitsForTheNextFrame)
{
    runtime.Routines().Start(EndOfFrameThenNext(trace));
    runtime.RunFrame();
    EXPECT_EQ(trace, std::vector<std::string>{"end of frame"});
    runtime.RunFrame();
    EXPECT_EQ(trace.back(), "next end of frame");
}

Routine Until(std::vector<std::string>& trace, const bool& flag)
{
    // The condition is read through a reference on each test, so the flag must outlive the
    // routine.
    co_await WaitUntil([&flag] { return flag; });
    trace.push_back("until");
}

TEST_F(RoutineFixture, WaitUntilIsTestedOnceAFrame)
{
    // True from the start, yet the routine still suspends once before the condition is looked at.
    bool flag = true;
    runtime.Routines().Start(Until(trace, flag));
    EXPECT_TRUE(trace.empty());  // tested from the next frame on
    runtime.RunFrame();
    EXPECT_EQ(trace, std::vector<std::string>{"until"});
}

}  // namespace
}  // namespace Platform
