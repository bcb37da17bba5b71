/*
 * Checks how developer web requests are sent, reported to handlers or awaited, and refused when
 * they are switched off. Requests go through the static WebRequest functions into a client that
 * only stores them; a test then answers one by index, which finishes the transfer and runs the
 * handler within that same call. The shared header, the pending entries and the developer switch
 * are static state, so the fixture resets them around each test.
 */
#include "src/frameworks/devtools/WebRequest.h"

#include "src/frameworks/devtools/AbstractWebRequestHandler.h"
#include "src/frameworks/devtools/DeveloperAids.h"
#include "src/frameworks/devtools/SlackWebHook.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/WebClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Pelacor::Store
{
namespace
{

/// Keeps what was sent; the test answers each request by hand, as the network would frames later.
class HeldWebClient final : public Platform::WebClient
{
public:
    std::vector<std::shared_ptr<Platform::WebTransfer>> Sent;

    // The index is the order of sending, and at() throws if no such request was sent. A non-empty
    // error is what makes a request count as failed in these tests.
    void Answer(std::size_t index, long code, std::string text, std::string error = {})
    {
        Sent.at(index)->Finish({.ResponseCode = code, .Text = std::move(text), .Error = std::move(error)});
    }

protected:
    void Perform(std::shared_ptr<Platform::WebTransfer> transfer) override { Sent.push_back(std::move(transfer)); }
};

class RecordingHandler final : public AbstractWebRequestHandler
{
public:
    std::vector<std::string> Calls;
    // Starts at a value no test reaches, so a callback that never ran cannot be mistaken for a
    // count of zero.
    std::size_t PendingDuringCall = 99;

    void OnSuccess(Platform::WebTransfer& request) override
    {
        // Read inside the callback, because a count taken afterwards could not tell whether the
        // entry was dropped before or after the handler ran.
        PendingDuringCall = WebRequest::PendingCount();
        Calls.push_back("success " + std::to_string(request.ResponseCode()) + " " + request.ResponseText());
    }
    void OnError(Platform::WebTransfer& request) override
    {
        Calls.push_back("error " + request.Error());
        // Passes the failure on to the base class, whose log report one of the tests looks for.
        AbstractWebRequestHandler::OnError(request);
    }
};

struct SlackMessage
{
    std::string text;

    // Self is a template parameter so that one field list can serve both const and mutable
    // messages. The name given to visit becomes the JSON key.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("text", self.text);
    }
};

struct WebRequestFixture : ::testing::Test
{
    Platform::Runtime runtime;
    HeldWebClient client;
    Platform::LogCapture log;
    std::shared_ptr<RecordingHandler> handler = std::make_shared<RecordingHandler>();

    void SetUp() override
    {
        // Clears what an earlier test may have left in the static state before this one sends
        // anything.
        WebRequest::ResetForTests();
        DeveloperAids::SetEnabled(true);
        runtime.SetService<Platform::WebClient>(&client);
    }
    void TearDown() override
    {
        WebRequest::ResetForTests();
        DeveloperAids::SetEnabled(false);
    }
};

TEST_F(WebRequestFixture, TheSharedHeaderIsAppliedOnlyWhenItsValueIsLettersDigitsAndSpaces)
{
    struct Case
    {
        const char* Value;
        bool IsApplied;
    };
    // One character outside the set rejects the whole value, a tab does not pass for a space, and
    // an empty value is not applied either.
    const Case cases[] = {
        {"Build 42 beta", true}, {"abc", true}, {"a/b", false}, {"a-b", false}, {"", false}, {"tab\there", false},
    };
    for (const Case& c : cases)
    {
        WebRequest::SetSharedHeader("X-Tester", c.Value);
        // The request goes out in each row, applied header or not; only the header differs.
        WebRequest::Get("http://dev.example/ping", handler);
        const Platform::WebTransfer& sent = *client.Sent.back();
        EXPECT_EQ(sent.FindRequestHeader("X-Tester") != nullptr, c.IsApplied) << c.Value;
    }
}

TEST_F(WebRequestFixture, TheHandlerHearsOfTheFinishedRequestAndItsEntryIsDropped)
{
    WebRequest::Post("http://dev.example/scores", "{\"score\":3}", handler);
    WebRequest::Put("http://dev.example/scores/1", "{\"score\":4}", handler);
    ASSERT_EQ(client.Sent.size(), 2u);
    EXPECT_EQ(client.Sent[0]->Method(), Platform::WebMethod::Post);
    EXPECT_EQ(client.Sent[0]->Message().Body, "{\"score\":3}");
    EXPECT_EQ(client.Sent[1]->Method(), Platform::WebMethod::Put);
    EXPECT_EQ(WebRequest::PendingCount(), 2u);
    EXPECT_TRUE(handler->Calls.empty());

    client.Answer(0, 201, "stored");
    // Two requests were pending and the answered one is already gone when its handler runs, which
    // leaves 1.
    EXPECT_EQ(handler->PendingDuringCall, 1u);
    client.Answer(1, 404, "", "HTTP status 404");
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
    EXPECT_EQ(handler->Calls, (std::vector<std::string>{"success 201 stored", "error HTTP status 404"}));
    // The default failure report: address and code on one line, the error text on the next.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Web request to http://dev.example/scores/1 failed with response code 404\nHTTP status 404"));
}

TEST_F(WebRequestFixture, OutsideDeveloperRunsNothingIsSentAndTheRequestFailsAtOnce)
{
    DeveloperAids::SetEnabled(false);
    WebRequest::Get("http://dev.example/ping", handler);
    // The awaitable form returns an operation that is already done, with response code 0, so a
    // caller waiting on it does not hang.
    const Platform::WebOperation awaited = WebRequest::PostAsync("http://dev.example/ping", "{}");
    EXPECT_TRUE(client.Sent.empty());
    EXPECT_EQ(handler->Calls, (std::vector<std::string>{"error Developer web requests are off: start the game with --dev-keys"}));
    EXPECT_TRUE(awaited.IsDone());
    EXPECT_EQ(awaited.Transfer()->ResponseCode(), 0);
    EXPECT_EQ(WebRequest::PendingCount(), 0u);

    DeveloperAids::SetEnabled(true);
    // With the switch on but no client, the request fails at once in the same way, only with
    // another message.
    runtime.SetService<Platform::WebClient>(nullptr);
    WebRequest::Get("http://dev.example/ping", handler);
    EXPECT_EQ(handler->Calls.back(), "error No web client is set up");
}

TEST_F(WebRequestFixture, AwaitableFormsCompleteWhenFinishedWhateverTheOutcome)
{
    const Platform::WebOperation got = WebRequest::GetAsync("http://dev.example/a");
    const Platform::WebOperation put = WebRequest::PutAsync("http://dev.example/b", "{}");
    EXPECT_FALSE(got.IsDone());
    client.Answer(0, 200, "fine");
    // Code 0 with an error text stands for a request that got no response. It still completes the
    // operation, so callers must look at the error and not just at IsDone.
    client.Answer(1, 0, "", "Could not connect");
    EXPECT_TRUE(got.IsDone());
    EXPECT_EQ(got.Transfer()->ResponseText(), "fine");
    EXPECT_TRUE(put.IsDone());
    EXPECT_EQ(put.Transfer()->Error(), "Could not connect");
    EXPECT_EQ(WebRequest::PendingCount(), 0u);  // awaitable forms keep no handler
}

TEST_F(WebRequestFixture, SlackPostsJsonWithoutTheSlashedSharedHeader)
{
    // Set first to show that posting to Slack replaces the shared header, name and value both.
    WebRequest::SetSharedHeader("Team", "Orb Burst");
    const Platform::WebOperation posted = SlackWebHook::PostToSlack("https://hooks.example/T1", SlackMessage{.text = "Build 7 is up"});
    ASSERT_EQ(client.Sent.size(), 1u);
    const Platform::WebTransfer& sent = *client.Sent[0];
    EXPECT_EQ(sent.Method(), Platform::WebMethod::Post);
    EXPECT_EQ(sent.Url(), "https://hooks.example/T1");
    EXPECT_EQ(sent.Message().Body, "{\"text\":\"Build 7 is up\"}");
    // The slash in application/json fails the letters, digits and spaces rule, so the header is
    // stored as the shared one but not put on the request.
    EXPECT_TRUE(sent.Message().Headers.empty());
    EXPECT_EQ(WebRequest::SharedHeader(), (std::pair<std::string, std::string>{"Content-Type", "application/json"}));
    client.Answer(0, 200, "ok");
    EXPECT_TRUE(posted.IsDone());
}

TEST_F(WebRequestFixture, AThrowingHandlerIsLoggedAndLeavesNoEntry)
{
    class Throwing final : public AbstractWebRequestHandler
    {
    public:
        void OnSuccess(Platform::WebTransfer&) override { throw std::runtime_error("handler broke"); }
    };
    WebRequest::Get("http://dev.example/a", std::make_shared<Throwing>());
    // The exception must not escape from this call, or the test would end here. It is caught on
    // the way and logged, and the entry is dropped all the same.
    client.Answer(0, 200, "");
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "handler broke"));
}

}  // namespace
}  // namespace Pelacor::Store
