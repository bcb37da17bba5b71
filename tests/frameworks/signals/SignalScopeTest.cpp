/*
 * Checks that a scope ties handlers to the lifetime of the object that holds it. A small listener
 * subscribes through its scope when constructed and writes to a shared log, so the log's contents
 * and order tell which listeners were subscribed at each dispatch.
 */
#include "src/frameworks/signals/SignalScope.h"

#include "tests/frameworks/signals/TestSignals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SignalTests
{
namespace
{

using Kestrane::SignalHub::SignalHub;
using Kestrane::SignalHub::SignalScope;

// A listener as game code writes one: its handler uses its fields, and the scope is declared last.
class Listener final
{
public:
    Listener(SignalHub& hub, std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name))
    {
        // The handler keeps a raw this, so it has to be unsubscribed before the fields it reads
        // are destroyed.
        _listeners.Listen<OneValueSignal>(hub, [this](int value) { _log.push_back(_name + std::to_string(value)); });
    }

    void GoQuiet() { _listeners.Release(); }
    void Listen(SignalHub& hub)
    {
        _listeners.Listen<NoPayloadSignal>(hub, [this] { _log.push_back(_name + " again"); });
    }

private:
    std::vector<std::string>& _log;
    std::string _name;
    // Members are destroyed in reverse order, so the scope lets go of the handlers while _name
    // still exists.
    SignalScope _listeners;
};

class SignalScopeTest : public SignalFixture
{
protected:
    std::vector<std::string> log;
};

TEST_F(SignalScopeTest, DestroyingTheScopeRemovesItsHandlersOnly)
{
    Listener kept(hub, log, "kept");
    {
        Listener gone(hub, log, "gone");
        hub.Get<OneValueSignal>().Dispatch(1);
    }
    hub.Get<OneValueSignal>().Dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"kept1", "gone1", "kept2"}));
}

TEST_F(SignalScopeTest, AListenerDestroyedByAnEarlierHandlerIsNotCalledInThatDispatch)
{
    std::unique_ptr<Listener> victim;
    // Added before the victim subscribes, so it runs ahead of the victim's handler in the same
    // dispatch.
    hub.Get<OneValueSignal>().AddListener(nullptr, [&](int) { log.push_back("destroy"); victim.reset(); });
    victim = std::make_unique<Listener>(hub, log, "victim");
    Listener bystander(hub, log, "bystander");

    // Calling the victim's handler now would touch its freed fields.
    hub.Get<OneValueSignal>().Dispatch(1);
    // The bystander's entry shows that the dispatch carries on past the removed handler to the one
    // behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"destroy", "bystander1"}));
}

TEST_F(SignalScopeTest, ReleaseSilencesAndListenSubscribesAgain)
{
    Listener listener(hub, log, "state");
    listener.GoQuiet();
    hub.Get<OneValueSignal>().Dispatch(1);
    EXPECT_TRUE(log.empty());

    listener.Listen(hub);
    hub.Get<NoPayloadSignal>().Dispatch();
    // The second release works only if the scope also took in the subscription made after the
    // first one.
    listener.GoQuiet();
    hub.Get<NoPayloadSignal>().Dispatch();
    EXPECT_EQ(log, (std::vector<std::string>{"state again"}));
}

TEST_F(SignalScopeTest, AScopeMayOutliveItsHub)
{
    auto shortLivedHub = std::make_unique<SignalHub>();
    auto listener = std::make_unique<Listener>(*shortLivedHub, log, "late");
    shortLivedHub.reset();
    listener.reset();  // releases through the process-wide registry, never through the dead hub
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace SignalTests
