#include "platform/net/CurlWebClient.h"

#include "platform/core/Log.h"
#include "platform/net/NetWorkers.h"
#include "tests/platform/net/LoopbackServer.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace Platform
{
namespace
{
using namespace std::chrono_literals;
using Testing::LoopbackServer;

// The whole request as the server saw it: the head, then as many body bytes as Content-Length announced.
std::string ReadRequest(int socket)
{
    // May already hold part of the body, since recv returns whatever has arrived. The loop below
    // therefore measures the whole string instead of counting body bytes from zero.
    std::string request = LoopbackServer::ReadRequestHead(socket);
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos)
        return request;
    // Stays 0 when no length is announced, as with a GET, so the request then ends with its head.
    std::size_t length = 0;
    for (std::string_view key : {"Content-Length: ", "content-length: "})
        if (const std::size_t at = request.find(key); at != std::string::npos)
            length = std::stoul(request.substr(at + key.size()));
    char buffer[1024];
    // The 4 is the blank line's "\r\n\r\n". For the 12-byte body {"score":12} the loop ends once
    // the string holds headEnd + 16 bytes.
    while (request.size() < headEnd + 4 + length)
    {
        const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
        // The peer closed or the read failed; what has arrived so far is returned.
        if (n <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    return request;
}

// Answers one request with `response` and keeps what was asked for the test to read afterwards.
struct RecordingServer
{
    // The handler captures `this`, so the object must stay where it was built; the LoopbackServer
    // member, which cannot be copied, rules out copies and moves.
    explicit RecordingServer(std::string response)
        : server([this, response = std::move(response)](int socket, const std::atomic<bool>&) {
              // The request is stored before the answer is sent, so a test that has seen the reply
              // finds Received() already filled.
              std::string request = ReadRequest(socket);
              {
                  // The inner scope frees the lock before SendAll, so Received() does not have to
                  // wait for socket work.
                  std::lock_guard<std::mutex> lock(mutex);
                  received = std::move(request);
              }
              LoopbackServer::SendAll(socket, response);
          })
    {
    }
    std::string Received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(server.Port()) + path; }

    // Guards `received`, which the server's thread writes and the test thread reads.
    std::mutex mutex;
    std::string received;
    LoopbackServer server;  // last: its thread must stop before the fields it writes go
};

class CurlWebClientTest : public ::testing::Test
{
protected:
    // Frames run until the reply is in, with real waits between them for the worker's socket work.
    void RunUntilDone(const WebTransfer& transfer)
    {
        // Longer than the 3000 ms that Make sets, so a transfer that times out finishes with its
        // own error before this loop gives up.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!transfer.IsDone() && std::chrono::steady_clock::now() < deadline)
        {
            m_runtime.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        // A failed ASSERT leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(transfer.IsDone());
    }

    static std::shared_ptr<WebTransfer> Make(WebMethod method, std::string url, std::string body = {})
    {
        auto transfer = WebTransfer::Create(method, std::move(url), std::move(body));
        transfer->SetTimeouts(1000ms, 3000ms);
        return transfer;
    }

    // Each member is built from the ones above it, and destruction in reverse order stops the
    // workers before the token source and the runtime go.
    Runtime m_runtime;
    CancellationSource m_quit;
    NetWorkers m_workers{m_runtime, m_quit.Token()};
    CurlWebClient m_client{m_workers};
};

TEST_F(CurlWebClientTest, EachMethodSendsItsLineBodyAndHeaders)
{
    struct Case
    {
        WebMethod Method;
        const char* Body;
        const char* ExpectedLine;
        bool ExpectsJson;
    };
    const Case cases[] = {
        {WebMethod::Get, "", "GET /items HTTP/1.1", false},
        {WebMethod::Put, "{\"name\":\"Zoë\"}", "PUT /items HTTP/1.1", true},
        {WebMethod::Post, "{\"score\":12}", "POST /items HTTP/1.1", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ExpectedLine);
        // A fresh server for each case, because one serves a single connection.
        RecordingServer server("HTTP/1.1 201 Created\r\nContent-Length: 7\r\nConnection: close\r\n\r\ncreated");
        auto transfer = Make(c.Method, server.Url("/items"), c.Body);
        ASSERT_TRUE(transfer->SetRequestHeader("X-Build", "Test 42"));
        m_client.Send(transfer, nullptr);
        RunUntilDone(*transfer);

        const std::string request = server.Received();
        EXPECT_TRUE(request.starts_with(c.ExpectedLine)) << request;
        // The line breaks on both sides pin the whole header line, so extra text before or after
        // it would not match.
        EXPECT_NE(request.find("\r\nX-Build: Test 42\r\n"), std::string::npos) << request;
        EXPECT_EQ(request.find("Content-Type: application/json") != std::string::npos, c.ExpectsJson) << request;
        // The body must follow the blank line byte for byte; with GET's empty body the request has
        // to end at the blank line itself. The "ë" takes more than one byte in UTF-8, so the
        // announced length must count bytes, not characters.
        EXPECT_TRUE(request.ends_with("\r\n\r\n" + std::string(c.Body))) << request;
        EXPECT_EQ(transfer->ResponseCode(), 201);
        EXPECT_EQ(transfer->ResponseText(), "created");
        EXPECT_EQ(transfer->Error(), "");
    }
}

TEST_F(CurlWebClientTest, FailuresCarryTheirCodeAndErrorText)
{
    RecordingServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\nnope");
    auto notFound = Make(WebMethod::Post, missing.Url(), "{}");
    m_client.Send(notFound, nullptr);
    RunUntilDone(*notFound);
    EXPECT_EQ(notFound->ResponseCode(), 404);
    EXPECT_EQ(notFound->Error(), "HTTP status 404");
    // An error status does not discard the body, so a caller can still read what the server said.
    EXPECT_EQ(notFound->ResponseText(), "nope");

    // A port nobody listens on: the server is gone before the request is made.
    std::string closedUrl;
    {
        RecordingServer gone("");
        closedUrl = gone.Url();
    }
    auto refused = Make(WebMethod::Get, closedUrl);
    m_client.Send(refused, nullptr);
    RunUntilDone(*refused);
    // No HTTP answer came, so there is no status to report and the error text alone tells of the
    // failure.
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_FALSE(refused->Error().empty());

    auto wrongScheme = Make(WebMethod::Get, "file:///etc/hostname");
    m_client.Send(wrongScheme, nullptr);
    RunUntilDone(*wrongScheme);
    EXPECT_FALSE(wrongScheme->Error().empty());
    EXPECT_TRUE(wrongScheme->ResponseText().empty());
}

TEST_F(CurlWebClientTest, ARedirectComesBackAsItIsWithoutResendingTheBody)
{
    // Had the client followed the Location header, the result would be that of the second request,
    // not 302. Unlike a 404, a redirect status leaves Error empty.
    RecordingServer server("HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/elsewhere\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    auto transfer = Make(WebMethod::Post, server.Url(), "{\"secret\":1}");
    m_client.Send(transfer, nullptr);
    RunUntilDone(*transfer);
    EXPECT_EQ(transfer->ResponseCode(), 302);
    EXPECT_EQ(transfer->Error(), "");
}

TEST_F(CurlWebClientTest, ALongReplyIsCutOffAsAnError)
{
    RecordingServer server("HTTP/1.1 200 OK\r\nContent-Length: 3000\r\nConnection: close\r\n\r\n" + std::string(3000, 'x'));
    auto transfer = Make(WebMethod::Get, server.Url());
    // 3000 bytes are offered against this limit of 1000, and the part that did fit is not handed
    // out as text.
    transfer->SetMaxReplyBytes(1000);
    m_client.Send(transfer, nullptr);
    RunUntilDone(*transfer);
    EXPECT_EQ(transfer->Error(), "Response body is longer than 1000 bytes");
    EXPECT_TRUE(transfer->ResponseText().empty());
}

TEST_F(CurlWebClientTest, TheCallbackRunsOnTheMainThreadAndAFaultyOneIsLogged)
{
    RecordingServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    auto transfer = Make(WebMethod::Get, server.Url());
    std::thread::id calledOn;
    // Has to exist before the callback throws in order to catch the log entry.
    LogCapture log;
    // The transfer already counts as done when the callback gets it. The exception must not escape
    // from RunFrame, or it would end the test inside RunUntilDone.
    m_client.Send(transfer, [&calledOn](WebTransfer& done) {
        calledOn = std::this_thread::get_id();
        EXPECT_TRUE(done.IsDone());
        throw std::runtime_error("handler broke");
    });
    RunUntilDone(*transfer);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
    // A transfer can be sent once; a second Send throws to its caller straight away.
    EXPECT_THROW(m_client.Send(transfer, nullptr), std::logic_error);
}

// `operation` is taken by value so that it is kept in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first suspension. `result` points to a local of the
// test, which outlives the pumping.
Routine AwaitReply(WebOperation operation, std::shared_ptr<WebTransfer>* result)
{
    *result = co_await operation;
}

TEST_F(CurlWebClientTest, TheAwaitableFormResumesARoutineWithTheFinishedTransfer)
{
    RecordingServer server("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
    auto transfer = Make(WebMethod::Get, server.Url());
    std::shared_ptr<WebTransfer> result;
    m_runtime.Routines().Start(AwaitReply(m_client.SendAsync(transfer), &result));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // `result` stays null until the routine resumes, so it doubles as the signal that the reply is
    // in.
    while (!result && std::chrono::steady_clock::now() < deadline)
    {
        m_runtime.RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    // Compares pointers: the routine gets the very transfer that was sent, not a copy.
    ASSERT_EQ(result, transfer);
    EXPECT_EQ(result->ResponseText(), "hi");
}

TEST(WebTransfer, RefusesHeadersThatCouldInjectLines)
{
    struct Case
    {
        const char* Name;
        const char* Value;
        bool Accepted;
    };
    // A CR or LF in a value would end the header line early, so "a\r\nHost: elsewhere" would put a
    // second Host line on the wire. An empty value is accepted, but a name may not be empty or
    // contain a space or a colon.
    const Case cases[] = {
        {"Authorization", "Bearer abc", true},
        {"X-Empty", "", true},
        {"X-Evil", "a\r\nHost: elsewhere", false},
        {"X-Evil", "a\nb", false},
        {"Bad Name", "v", false},
        {"Bad:Name", "v", false},
        {"", "v", false},
    };
    for (const Case& c : cases)
    {
        WebTransfer transfer(WebMethod::Get, "http://127.0.0.1/");
        EXPECT_EQ(transfer.SetRequestHeader(c.Name, c.Value), c.Accepted) << c.Name << " / " << c.Value;
        // A refused header must leave nothing behind in the transfer.
        EXPECT_EQ(transfer.FindRequestHeader(c.Name) != nullptr, c.Accepted);
    }
    WebTransfer transfer(WebMethod::Get, "http://127.0.0.1/");
    transfer.SetRequestHeader("X-Key", "1");
    // Names compare without regard to case, so this replaces the first value instead of adding a
    // second header: one entry remains, holding "2".
    transfer.SetRequestHeader("x-key", "2");
    EXPECT_EQ(transfer.Message().Headers.size(), 1u);
    EXPECT_EQ(*transfer.FindRequestHeader("X-KEY"), "2");
}

}  // namespace
}  // namespace Platform
