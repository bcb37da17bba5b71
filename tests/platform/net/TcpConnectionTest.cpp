/*
 * Checks a blocking TCP read that collects a peer's reply until the peer closes, and its
 * asynchronous counterpart, which hands the reply to a callback. Each server here is a real
 * loopback socket whose behaviour is a lambda, given the socket and a stopping flag. Failures come
 * back as a TcpReply with IsOk false and an Error text, not as exceptions. The blocking tests call
 * ReadAll directly on the test thread, while the last one must pump Runtime frames before its
 * callback can run.
 */
#include "platform/net/TcpConnection.h"

#include "platform/core/DateTime.h"
#include "platform/net/NetWorkers.h"
#include "platform/net/SocketTcpClient.h"
#include "tests/platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Platform
{
namespace
{
using namespace std::chrono_literals;
using Testing::LoopbackServer;

// The leading newline counts in offsets: it is character 0, the first number fills 1 to 5, and the
// date and time start at 7 and run for 17 characters.
constexpr const char* DaytimeReply = "\n60000 23-05-14 10:20:30 50 0 0 812.5 UTC(NIST) * \n";

// The second token is made by default and has no source in these tests, so a test cancels through
// quit.
NetJobContext LiveContext(const CancellationSource& quit) { return NetJobContext(quit.Token(), CancellationToken()); }

// Tests that need another ReadTimeout change the returned copy. The 1024 byte cap also appears in
// an expected error text, so the two must change together.
TcpRequest Loopback(std::uint16_t port)
{
    return {.Host = "127.0.0.1", .Port = port, .ConnectTimeout = 1000ms, .ReadTimeout = 1000ms, .MaxReplyBytes = 1024};
}

TEST(TcpConnection, ReadsTheWholeReplyUntilThePeerCloses)
{
    LoopbackServer server([](int socket, const std::atomic<bool>&) {
        // In two pieces: the client must keep reading until the close, not stop at the first packet.
        LoopbackServer::SendAll(socket, "\n60000 23-05-14");
        ::usleep(20 * 1000);
        // The first piece is 15 characters long (newline, 5 digits, space, 8 for the date), so the
        // rest starts at 15, with the space before the time.
        LoopbackServer::SendAll(socket, std::string(DaytimeReply).substr(15));
    });
    CancellationSource quit;
    const TcpReply reply = TcpConnection::ReadAll(Loopback(server.Port()), LiveContext(quit));
    ASSERT_TRUE(reply.IsOk) << reply.Error;
    EXPECT_EQ(reply.Text, DaytimeReply);
    EXPECT_EQ(*DateTime::ParseDaytime(reply.Text.substr(7, 17)), *DateTime::FromParts(2023, 5, 14, 10, 20, 30));
}

TEST(TcpConnection, FailsWithoutTextWhenTheReplyPassesTheCap)
{
    // 4096 bytes is four times the cap, so the limit is passed before the peer closes. The bytes
    // read up to then are dropped, not returned as a partial reply.
    LoopbackServer server([](int socket, const std::atomic<bool>&) { LoopbackServer::SendAll(socket, std::string(4096, 'x')); });
    CancellationSource quit;
    const TcpReply reply = TcpConnection::ReadAll(Loopback(server.Port()), LiveContext(quit));
    EXPECT_FALSE(reply.IsOk);
    EXPECT_TRUE(reply.Text.empty());
    EXPECT_EQ(reply.Error, "Reply is longer than 1024 bytes");
}

TEST(TcpConnection, GivesUpOnASilentPeerAfterTheReadTimeout)
{
    LoopbackServer server([](int, const std::atomic<bool>& stopping) { LoopbackServer::StaySilent(stopping, 5.0); });
    CancellationSource quit;
    TcpRequest request = Loopback(server.Port());
    request.ReadTimeout = 200ms;
    const auto start = std::chrono::steady_clock::now();
    const TcpReply reply = TcpConnection::ReadAll(request, LiveContext(quit));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(reply.IsOk);
    EXPECT_EQ(reply.Error, "Timed out while reading");
    // The lower bound leaves 10ms of slack for timer rounding. The upper bound stays far below the
    // 5 seconds given to the server, so the client's own timeout must have ended the read.
    EXPECT_GE(elapsed, 190ms);
    EXPECT_LT(elapsed, 2s);
}

TEST(TcpConnection, StopsWaitingOnceCancelled)
{
    LoopbackServer server([](int, const std::atomic<bool>& stopping) { LoopbackServer::StaySilent(stopping, 5.0); });
    CancellationSource quit;
    // ReadAll blocks this thread, so the cancel has to come from another one. With a 5 second read
    // timeout, returning within 2 seconds can't be the timeout's doing.
    std::thread canceller([&] {
        std::this_thread::sleep_for(100ms);
        quit.Cancel();
    });
    TcpRequest request = Loopback(server.Port());
    request.ReadTimeout = 5000ms;
    const auto start = std::chrono::steady_clock::now();
    const TcpReply reply = TcpConnection::ReadAll(request, LiveContext(quit));
    // A std::thread must be joined before it is destroyed, or the program terminates; the lambda
    // also refers to quit, which has to outlive it.
    canceller.join();
    EXPECT_EQ(reply.Error, "Cancelled");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST(TcpConnection, ReportsARefusedConnection)
{
    // The inner scope destroys the server but keeps its port number, which then most likely has no
    // listener.
    std::uint16_t closedPort = 0;
    {
        LoopbackServer server([](int, const std::atomic<bool>&) {}, 0);
        closedPort = server.Port();
    }
    CancellationSource quit;
    const TcpReply reply = TcpConnection::ReadAll(Loopback(closedPort), LiveContext(quit));
    EXPECT_FALSE(reply.IsOk);
    EXPECT_NE(reply.Error.find("Could not connect to 127.0.0.1"), std::string::npos) << reply.Error;
    EXPECT_FALSE(TcpConnection::CanConnect("127.0.0.1", closedPort, 500ms, LiveContext(quit)));
    EXPECT_FALSE(TcpConnection::ReadAll({.Host = "", .Port = 13}, LiveContext(quit)).IsOk);
}

TEST(SocketTcpClient, DeliversTheReplyOnTheMainThreadAtAFrame)
{
    LoopbackServer server([](int socket, const std::atomic<bool>&) { LoopbackServer::SendAll(socket, DaytimeReply); });
    // Order matters: workers refers to runtime and client to workers, and destruction runs in
    // reverse, so each goes before what it uses.
    Runtime runtime;
    CancellationSource quit;
    NetWorkers workers(runtime, quit.Token());
    SocketTcpClient client(workers);

    std::optional<TcpReply> received;
    std::thread::id deliveredOn;
    client.ReadAll(Loopback(server.Port()), [&](TcpReply reply) {
        deliveredOn = std::this_thread::get_id();
        received = std::move(reply);
    });
    EXPECT_FALSE(received.has_value());  // never inside the call
    // The deadline turns a reply that never arrives into a failed assertion instead of an endless
    // loop. The callback runs inside RunFrame on this thread, so received needs no lock.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!received && std::chrono::steady_clock::now() < deadline)
    {
        runtime.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(received.has_value());
    EXPECT_TRUE(received->IsOk);
    EXPECT_EQ(received->Text, DaytimeReply);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(workers.PendingCount(), 0u);
}

}  // namespace
}  // namespace Platform
