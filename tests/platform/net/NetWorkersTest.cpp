/*
 * Tests NetWorkers, the scripted TCP and HTTP clients and the reachability sources without any
 * outside network. Worker jobs run on other threads, but their results are handed over on the main
 * thread inside Runtime::RunFrame, so nothing arrives unless a test runs frames. Where real
 * threads are involved, PumpUntil runs frames until a condition holds; the scripted clients count
 * frames instead, so their tests run an exact number. A runtime and a CancellationSource are set
 * up before the workers that are built from them.
 */
#include "platform/net/NetWorkers.h"

#include "platform/core/Log.h"
#include "platform/net/ManualReachability.h"
#include "platform/net/ProbeReachability.h"
#include "platform/net/ScriptedHttpClient.h"
#include "platform/net/ScriptedTcpClient.h"
#include "tests/platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Platform
{
namespace
{
using namespace std::chrono_literals;

// Pumps frames until `done` holds, with a wall-clock bound so a broken worker fails instead of hanging.
bool PumpUntil(Runtime& runtime, const std::function<bool()>& done)
{
    // `done` is called on this thread between frames, so it may read plain variables that
    // completion callbacks write.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < deadline)
    {
        runtime.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more, so a condition met in the last frame before the deadline still counts.
    return done();
}

TEST(NetWorkers, RunsJobsOffTheMainThreadAndCompletesThemAtTheInputPhase)
{
    Runtime runtime;
    CancellationSource quit;
    NetWorkers workers(runtime, quit.Token());
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because jobs write it from worker threads; `delivered` is a plain vector because only
    // completions on the main thread touch it.
    std::atomic<bool> ranOffMain{false};
    std::vector<int> delivered;

    // `i` is captured by value, since a job may run after the loop has moved on.
    for (int i = 1; i <= 3; ++i)
        workers.Run<int>(
            [&, i](const NetJobContext&) {
                ranOffMain = ranOffMain || std::this_thread::get_id() != mainThread;
                return i * 10;
            },
            [&](int value) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                delivered.push_back(value);
            });
    // Holds however fast the workers are, because no frame has run yet to deliver anything.
    EXPECT_TRUE(delivered.empty());
    // Waits for the number of results only; jobs on different threads may finish in any order.
    ASSERT_TRUE(PumpUntil(runtime, [&] { return delivered.size() == 3; }));
    EXPECT_TRUE(ranOffMain);
    EXPECT_EQ(workers.PendingCount(), 0u);
}

TEST(NetWorkers, AJobThatThrowsIsLoggedOnTheMainThread)
{
    LogCapture capture;
    Runtime runtime;
    CancellationSource quit;
    NetWorkers workers(runtime, quit.Token());
    bool completed = false;
    // The return type is spelled out because a lambda that only throws would be deduced as
    // returning void.
    workers.Run<int>([](const NetJobContext&) -> int { throw std::runtime_error("socket exploded"); }, [&](int) { completed = true; });
    // Waits for the pending count, as a failed job never calls its completion.
    ASSERT_TRUE(PumpUntil(runtime, [&] { return workers.PendingCount() == 0; }));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Network job failed: socket exploded"));
}

TEST(NetWorkers, QuittingDropsPendingJobsAndUndeliveredResults)
{
    Runtime runtime;
    CancellationSource quit;
    // With a single worker, the first job keeps it busy and the second has to wait in the queue.
    NetWorkers workers(runtime, quit.Token(), 1);
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    int delivered = 0;
    const auto job = [&](const NetJobContext& context) {
        ++started;
        while (!release && !context.IsCancelled())
            std::this_thread::sleep_for(1ms);
        return 1;
    };
    workers.Run<int>(job, [&](int) { ++delivered; });
    workers.Run<int>(job, [&](int) { ++delivered; });
    // Makes sure the first job is running before the cancel; otherwise both could be dropped and
    // `started` would be 0.
    while (started == 0)
        std::this_thread::sleep_for(1ms);
    quit.Cancel();
    ASSERT_TRUE(PumpUntil(runtime, [&] { return workers.PendingCount() == 0; }));
    EXPECT_EQ(started, 1);  // the second job never ran
    // The first job does return 1 after the cancel, but its result is no longer delivered.
    EXPECT_EQ(delivered, 0);
}

TEST(NetWorkers, ShutsDownPromptlyWhileAJobWaits)
{
    Runtime runtime;
    CancellationSource quit;
    // Taken outside the inner scope, so the measured time includes the destructor of the workers.
    const auto start = std::chrono::steady_clock::now();
    {
        NetWorkers workers(runtime, quit.Token());
        workers.Run<int>(
            [](const NetJobContext& context) {
                // `quit` is never cancelled in this test, so destroying the workers has to make
                // IsCancelled true, or the job would loop on.
                while (!context.IsCancelled())
                    std::this_thread::sleep_for(1ms);
                return 0;
            },
            [](int) {});
        // Gives a worker time to pick the job up, so that the destructor meets it running.
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(ScriptedTcpClient, RepliesInScriptOrderAfterTheScriptedFrames)
{
    Runtime runtime;
    ScriptedTcpClient client(runtime);
    // Replies are matched to requests in script order, but each arrives after its own delay. The
    // first request gets the slower reply, so the other two overtake it: after one frame only the
    // two errors are in, and "first" comes last.
    client.ScriptReply("first", 2);
    client.ScriptFailure("refused");
    std::vector<std::string> results;
    const auto record = [&](TcpReply reply) { results.push_back(reply.IsOk ? reply.Text : "error: " + reply.Error); };

    client.ReadAll({.Host = "time.test", .Port = 13}, record);
    client.ReadAll({.Host = "time.test", .Port = 13}, record);
    client.ReadAll({.Host = "time.test", .Port = 13}, record);  // past the script: the default
    EXPECT_TRUE(results.empty());
    runtime.RunFrame();
    EXPECT_EQ(results, (std::vector<std::string>{"error: refused", "error: Network disabled"}));
    runtime.RunFrames(2);
    EXPECT_EQ(results.back(), "first");
    ASSERT_EQ(client.Requests().size(), 3u);
    EXPECT_EQ(client.Requests()[0].Port, 13);
}

TEST(ScriptedHttpClient, DeliversScriptedHeadersAndFailures)
{
    Runtime runtime;
    ScriptedHttpClient client(runtime);
    client.ScriptHeaders({{"Date", "Sun, 14 May 2023 10:20:30 GMT"}});
    // The final 1 delays this reply by a frame, so the first frame delivers one response and the
    // second frame the other.
    client.ScriptFailure("HTTP status 500", 500, 1);
    std::vector<HttpResponse> responses;
    client.Get({.Url = "https://a.test"}, [&](HttpResponse response) { responses.push_back(std::move(response)); });
    client.Get({.Url = "https://b.test"}, [&](HttpResponse response) { responses.push_back(std::move(response)); });
    runtime.RunFrame();
    ASSERT_EQ(responses.size(), 1u);
    ASSERT_NE(responses[0].FindHeader("date"), nullptr);
    runtime.RunFrame();
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_FALSE(responses[1].IsOk);
    EXPECT_EQ(responses[1].StatusCode, 500);
    EXPECT_EQ(client.Requests()[1].Url, "https://b.test");
}

TEST(ProbeReachability, StaysUnreachableWithoutAConfiguredHost)
{
    Runtime runtime;
    CancellationSource quit;
    NetWorkers workers(runtime, quit.Token());
    // The empty settings name no host, so no probe is ever queued: the workers stay idle through
    // all ten frames.
    ProbeReachability reachability(runtime, workers, {});
    runtime.RunFrames(10);
    EXPECT_FALSE(reachability.IsReachable());
    EXPECT_EQ(reachability.CompletedProbes(), 0);
    EXPECT_EQ(workers.PendingCount(), 0u);
}

TEST(ProbeReachability, FollowsALoopbackListenerAndProbesAgainAfterTheInterval)
{
    // The handler does nothing, since a connection that opens is enough for the probe to succeed.
    // Two connections are allowed, one for each probe the test waits for.
    Testing::LoopbackServer server([](int, const std::atomic<bool>&) {}, 2);
    Runtime runtime;
    CancellationSource quit;
    NetWorkers workers(runtime, quit.Token());
    ProbeReachability reachability(runtime, workers, {.Host = "127.0.0.1", .Port = server.Port(), .IntervalSeconds = 0.5});
    ASSERT_TRUE(PumpUntil(runtime, [&] { return reachability.CompletedProbes() == 1; }));
    EXPECT_TRUE(reachability.IsReachable());
    runtime.RunFrames(10);  // well inside the interval of virtual time
    EXPECT_EQ(reachability.CompletedProbes(), 1);
    // Running more frames moves virtual time past the 0.5 s interval, which sets off the second
    // probe.
    ASSERT_TRUE(PumpUntil(runtime, [&] { return reachability.CompletedProbes() == 2; }));
}

TEST(ManualReachability, IsTheTestsToggle)
{
    // Needs neither a runtime nor workers: a change shows at the next query, without a frame in
    // between.
    ManualReachability reachability(false);
    EXPECT_FALSE(reachability.IsReachable());
    reachability.SetReachable(true);
    EXPECT_TRUE(reachability.IsReachable());
}

}  // namespace
}  // namespace Platform
