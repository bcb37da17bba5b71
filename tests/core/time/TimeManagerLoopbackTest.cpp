/*
 * Runs the time manager with real socket and HTTP clients against small servers on the local
 * machine. Each test opens a daytime and a web server, hands their ports to Start, and then pumps
 * frames until a time is cached. The tests follow the path of a request: the daytime server
 * answers first, the web Date header steps in when that reply is refused, and a new attempt
 * follows when both fail. Connection counts show which servers were asked.
 */
#include "src/core/time/TimeManager.h"

#include "src/frameworks/injection/CancellationRoot.h"
#include "tests/platform/net/LoopbackServer.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/ManualReachability.h"
#include "platform/net/NetWorkers.h"
#include "platform/net/SocketTcpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Game::Utils
{
namespace
{

using Kestrane::InjectionFramework::CancellationRoot;
using Platform::Testing::LoopbackServer;

Platform::DateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, second);
}

// Counted on arrival: the server's own count moves only after the socket is closed, which the client may
// already have seen.
LoopbackServer::Serve Say(std::string reply, std::atomic<int>& connections)
{
    // The reply is moved into the handler, but the counter is held by reference, so each test
    // declares its counters before the servers that use them.
    return [reply = std::move(reply), &connections](int socket, const std::atomic<bool>&) {
        ++connections;
        LoopbackServer::SendAll(socket, reply);
    };
}

// The real clients on the real network workers, against servers of this test on 127.0.0.1 only: the
// endpoints come from the settings asset, which names nothing else.
class TimeManagerLoopback : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset must come before Token(), so that the workers get the token of this test and
        // not one that an earlier test may have cancelled.
        CancellationRoot::ResetForTests();
        workers = std::make_unique<Platform::NetWorkers>(runtime, CancellationRoot::Token());
        tcp = std::make_unique<Platform::SocketTcpClient>(*workers);
        http = std::make_unique<Platform::CurlHttpClient>(*workers);
        // All services are in place before a test calls Start, which creates and starts the
        // manager that uses them.
        runtime.SetService<Platform::WallClock>(&deviceClock);
        runtime.SetService<Platform::Reachability>(&reachability);
        runtime.SetService<Platform::NetWorkers>(workers.get());
        runtime.SetService<Platform::TcpClient>(tcp.get());
        runtime.SetService<Platform::HttpClient>(http.get());
    }

    void TearDown() override
    {
        // Users go before what they use: first the manager, then the two clients built on the
        // workers, and the workers last.
        manager.reset();
        http.reset();
        tcp.reset();
        workers.reset();
        CancellationRoot::ResetForTests();
    }

    void Start(std::uint16_t daytimePort, std::uint16_t webPort)
    {
        // Both web entries point to one server and differ only in their path, so the request line
        // tells which entry was used.
        const std::string web = "http://127.0.0.1:" + std::to_string(webPort);
        // The settings text has to be registered before the manager starts, since the ports are
        // known only once the test's servers are open.
        runtime.GetResources().RegisterText("NetworkTimeSettings", R"({"NistServer":"127.0.0.1","NistPort":)" + std::to_string(daytimePort)
                                                                       + R"(,"TimeServers":[")" + web + R"(/first",")" + web + R"(/second"]})");
        manager = std::make_unique<TimeManager>();
        manager->Init();
    }

    // Frames on the virtual clock, with a wall-clock bound so a broken request fails instead of hanging.
    bool PumpUntilCached()
    {
        // The bound uses the steady clock because the device clock is fixed and frame time is
        // virtual, so neither measures how long a real socket takes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!manager->IsCached() && std::chrono::steady_clock::now() < deadline)
        {
            runtime.RunFrame();
            // Gives the network threads real time to work; without it the loop would race through
            // virtual frames while a reply is still on its way.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked again after the loop, so a time that arrives just at the deadline still counts,
        // and false means that the wait ran out.
        return manager->IsCached();
    }

    Platform::Runtime runtime;
    Platform::FixedWallClock deviceClock{At(2024, 1, 2, 3, 4, 5)};
    Platform::ManualReachability reachability{true};
    std::unique_ptr<Platform::NetWorkers> workers;
    std::unique_ptr<Platform::SocketTcpClient> tcp;
    std::unique_ptr<Platform::CurlHttpClient> http;
    std::unique_ptr<TimeManager> manager;
};

TEST_F(TimeManagerLoopback, TheDaytimeServersLineIsTheTime)
{
    std::atomic<int> daytimeConnections{0};
    std::atomic<int> webConnections{0};
    LoopbackServer daytime(Say("\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n", daytimeConnections));
    // An error reply without a date: this server could not supply the time, and the count of 0
    // below shows that it was not even asked.
    LoopbackServer web(Say("HTTP/1.1 500 Unused\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", webConnections));
    Start(daytime.Port(), web.Port());

    ASSERT_TRUE(PumpUntilCached());
    // A range of one second instead of equality leaves room for time that passes between the
    // server's reply and this check.
    EXPECT_LT(manager->DateTime().MillisecondsSince(At(2023, 5, 14, 10, 20, 30)), 1000);
    EXPECT_GE(manager->DateTime().MillisecondsSince(At(2023, 5, 14, 10, 20, 30)), 0);
    EXPECT_EQ(daytimeConnections, 1);
    EXPECT_EQ(webConnections, 0);
}

TEST_F(TimeManagerLoopback, AnOversizedDaytimeReplyFailsAndTheWebDateHeaderIsTheTime)
{
    // A valid line, then more than a daytime reply may hold: refused whole, not parsed from its start.
    std::atomic<int> daytimeConnections{0};
    LoopbackServer daytime(Say("\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n" + std::string(4096, '*'), daytimeConnections));
    // Guards the list of heads, which the server's handler fills while the test may be running.
    std::mutex mutex;
    std::vector<std::string> heads;
    LoopbackServer web([&](int socket, const std::atomic<bool>&) {
        const std::string head = LoopbackServer::ReadRequestHead(socket);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // Stored before the reply goes out, so once the client has the date, the request is
            // already in the list.
            heads.push_back(head);
        }
        LoopbackServer::SendAll(socket, "HTTP/1.1 200 OK\r\nDate: Mon, 15 May 2023 00:00:00 GMT\r\nContent-Length: 0\r\n"
                                        "Connection: close\r\n\r\n");
    });
    Start(daytime.Port(), web.Port());

    ASSERT_TRUE(PumpUntilCached());
    // The web server's date is a day later than the one in the daytime line, so the result shows
    // which reply was used.
    EXPECT_GE(manager->DateTime().MillisecondsSince(At(2023, 5, 15, 0, 0, 0)), 0);
    EXPECT_LT(manager->DateTime().MillisecondsSince(At(2023, 5, 15, 0, 0, 0)), 1000);
    EXPECT_EQ(daytimeConnections, 1);
    const std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(heads.size(), 1u);
    // The space after the path rules out a longer path that merely starts the same. The single
    // request went to the second entry of the settings.
    EXPECT_TRUE(heads[0].starts_with("GET /second ")) << heads[0];
}

TEST_F(TimeManagerLoopback, AWebReplyWithoutADateIsAFailedAttemptAndTheNextAttemptAnswers)
{
    std::atomic<int> daytimeConnections{0};
    std::atomic<int> webConnections{0};
    LoopbackServer daytime(
        [&daytimeConnections](int socket, const std::atomic<bool>&) {
            // Closed at once the first time, the time the second.
            if (++daytimeConnections == 2)
                LoopbackServer::SendAll(socket, "\n60135 23-05-14 10:20:30 50 0 0 706.4 UTC(NIST) * \n");
        },
        2);
    // A successful status but no Date header, so the web request can't rescue the first attempt.
    LoopbackServer web(Say("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", webConnections));
    // Capturing starts before the manager does, so the warning from the first attempt can't be
    // missed.
    Platform::LogCapture log;
    Start(daytime.Port(), web.Port());

    ASSERT_TRUE(PumpUntilCached());
    EXPECT_GE(manager->DateTime().MillisecondsSince(At(2023, 5, 14, 10, 20, 30)), 0);
    // Two daytime connections and one web connection: the first attempt tried both servers, and
    // the second ended with the daytime reply without asking the web server again.
    EXPECT_EQ(daytimeConnections, 2);
    EXPECT_EQ(webConnections, 1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "has no \"date\" header"));
}

}  // namespace
}  // namespace Game::Utils
