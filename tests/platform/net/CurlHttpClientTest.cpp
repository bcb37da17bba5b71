/*
 * Runs the libcurl HTTP client against a LoopbackServer, so requests cross real sockets but get
 * canned replies. All tests but the last call the blocking CurlHttpClient::Fetch on the test
 * thread and inspect the HttpResponse it returns. The last one uses Get, where a worker does the
 * transfer and a Runtime frame hands the response to the callback. Respond builds the server's
 * side of an exchange and Loopback the client's, with short timeouts so that a stuck transfer ends
 * soon.
 */
#include "platform/net/CurlHttpClient.h"

#include "platform/core/DateTime.h"
#include "platform/net/NetWorkers.h"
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

// The request is read before the answer goes out, because closing a socket with unread input can
// reset the connection and cost the client its reply. The response is moved into the closure,
// which runs later on the server's thread.
LoopbackServer::Serve Respond(std::string response)
{
    return [response = std::move(response)](int socket, const std::atomic<bool>&) {
        LoopbackServer::ReadRequestHead(socket);
        LoopbackServer::SendAll(socket, response);
    };
}

HttpRequest Loopback(std::uint16_t port, std::string path = "/")
{
    return {.Url = "http://127.0.0.1:" + std::to_string(port) + path, .ConnectTimeout = 1000ms, .Timeout = 2000ms};
}

class CurlHttpClientTest : public ::testing::Test
{
protected:
    // Runs the transfer on the calling thread. The context carries the fixture's quit token, which
    // none of these tests cancels.
    HttpResponse Fetch(const HttpRequest& request) { return CurlHttpClient::Fetch(request, NetJobContext(m_quit.Token(), {})); }

    // Order matters: the workers are built from the runtime and the token, the client from the
    // workers, and destruction runs the other way round.
    Runtime m_runtime;
    CancellationSource m_quit;
    NetWorkers m_workers{m_runtime, m_quit.Token()};
    CurlHttpClient m_client{m_workers};  // sets libcurl up before the first transfer
};

TEST_F(CurlHttpClientTest, ExposesTheResponseHeadersInAnyCase)
{
    LoopbackServer server(Respond("HTTP/1.1 200 OK\r\nDate: Sun, 14 May 2023 10:20:30 GMT\r\nX-Padded:   spaced value  \r\n"
                                  "Content-Length: 2\r\nConnection: close\r\n\r\nok"));
    const HttpResponse response = Fetch(Loopback(server.Port()));
    ASSERT_TRUE(response.IsOk) << response.Error;
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.Body, "ok");
    ASSERT_NE(response.FindHeader("date"), nullptr);
    EXPECT_EQ(*response.FindHeader("date"), "Sun, 14 May 2023 10:20:30 GMT");
    EXPECT_EQ(*response.FindHeader("DATE"), "Sun, 14 May 2023 10:20:30 GMT");
    // The padding on both sides of the value is trimmed, while the space inside it stays.
    EXPECT_EQ(*response.FindHeader("x-padded"), "spaced value");
    // A name has to match as a whole; the prefix "dat" does not find "Date".
    EXPECT_EQ(response.FindHeader("dat"), nullptr);
    EXPECT_EQ(*DateTime::ParseHttpDate(*response.FindHeader("date")), *DateTime::FromParts(2023, 5, 14, 10, 20, 30));
}

TEST_F(CurlHttpClientTest, KeepsOnlyTheHeadersOfTheFinalResponseAfterARedirect)
{
    // The handler needs the server's own port for the Location header, but the port exists only
    // once the server does. The pointer is filled in before Fetch makes the first connection, so
    // the handler does not see it null.
    LoopbackServer* self = nullptr;
    LoopbackServer server(
        [&self](int socket, const std::atomic<bool>&) {
            const std::string head = LoopbackServer::ReadRequestHead(socket);
            // Each answer closes its connection, so the redirect takes two of them: "/old" gets
            // the 301 and "/new" the 200. That is why the server is allowed two connections.
            if (head.starts_with("GET /old"))
                LoopbackServer::SendAll(socket, "HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:" + std::to_string(self->Port()) +
                                                    "/new\r\nX-First: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            else
                LoopbackServer::SendAll(socket, "HTTP/1.1 200 OK\r\nDate: Mon, 15 May 2023 00:00:00 GMT\r\nContent-Length: 0\r\n"
                                                "Connection: close\r\n\r\n");
        },
        2);
    self = &server;
    const HttpResponse response = Fetch(Loopback(server.Port(), "/old"));
    ASSERT_TRUE(response.IsOk) << response.Error;
    EXPECT_EQ(response.FindHeader("x-first"), nullptr);
    ASSERT_NE(response.FindHeader("date"), nullptr);
    EXPECT_EQ(*response.FindHeader("date"), "Mon, 15 May 2023 00:00:00 GMT");
}

TEST_F(CurlHttpClientTest, AnErrorStatusIsAFailureThatStillShowsItsCode)
{
    LoopbackServer server(Respond("HTTP/1.1 503 Busy\r\nDate: Sun, 14 May 2023 10:20:30 GMT\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"));
    const HttpResponse response = Fetch(Loopback(server.Port()));
    EXPECT_FALSE(response.IsOk);
    EXPECT_EQ(response.StatusCode, 503);
    EXPECT_EQ(response.Error, "HTTP status 503");
}

TEST_F(CurlHttpClientTest, RefusesABodyPastTheCapAndTimesOutOnSilence)
{
    LoopbackServer large(Respond("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\nConnection: close\r\n\r\n" + std::string(5000, 'x')));
    HttpRequest request = Loopback(large.Port());
    // 5000 bytes are offered against a cap of 1000. The body then comes back empty, not cut to its
    // first 1000 bytes.
    request.MaxBodyBytes = 1000;
    const HttpResponse tooLong = Fetch(request);
    EXPECT_FALSE(tooLong.IsOk);
    EXPECT_TRUE(tooLong.Body.empty());
    EXPECT_EQ(tooLong.Error, "Response body is longer than 1000 bytes");

    // Accepts the connection but sends nothing for up to 5 seconds, so only the client's own 300
    // ms timeout can end the transfer early. No status line arrives, which leaves StatusCode at 0.
    LoopbackServer silent([](int, const std::atomic<bool>& stopping) { LoopbackServer::StaySilent(stopping, 5.0); });
    HttpRequest quick = Loopback(silent.Port());
    quick.Timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse timedOut = Fetch(quick);
    EXPECT_FALSE(timedOut.IsOk);
    EXPECT_EQ(timedOut.StatusCode, 0);
    // The 3 s bound lies well above the timeout but below the server's 5 s of silence, so a client
    // that waited for the server to hang up would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(CurlHttpClientTest, RefusesSchemesOtherThanHttp)
{
    // A client that accepted this scheme could return the contents of a local file as the body.
    const HttpResponse response = Fetch({.Url = "file:///etc/hostname"});
    EXPECT_FALSE(response.IsOk);
    EXPECT_TRUE(response.Body.empty());
}

TEST_F(CurlHttpClientTest, DeliversOnTheMainThreadThroughTheWorkers)
{
    LoopbackServer server(Respond("HTTP/1.1 204 No Content\r\nDate: Sun, 14 May 2023 10:20:30 GMT\r\nConnection: close\r\n\r\n"));
    std::optional<HttpResponse> received;
    std::thread::id deliveredOn;
    // The callback writes to locals of this test without a lock, which works because it runs
    // inside RunFrame on this same thread; the last expectation checks that.
    m_client.Get(Loopback(server.Port()), [&](HttpResponse response) {
        deliveredOn = std::this_thread::get_id();
        received = std::move(response);
    });
    // Longer than the request's 2000 ms timeout, so a failed transfer is still delivered and can
    // be examined.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!received && std::chrono::steady_clock::now() < deadline)
    {
        m_runtime.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->StatusCode, 204);
    EXPECT_NE(received->FindHeader("Date"), nullptr);
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Platform
