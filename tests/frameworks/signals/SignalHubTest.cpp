/*
 * Checks how a signal hub hands out signals and how the owner registry removes handlers on an
 * owner's behalf. Tests add handlers under an owner's address, remove them through the hub, and
 * then dispatch; a string or a counter shows which handlers still ran. Record counts are compared
 * alongside in some tests, because records and subscriptions are separate things and can part
 * ways, as the reset test shows. A second hub appears where per-hub state has to be told apart
 * from shared state.
 */
#include "src/frameworks/signals/SignalHub.h"

#include "tests/frameworks/signals/TestSignals.h"

#include <gtest/gtest.h>

#include <string>

namespace SignalTests
{
namespace
{

using Kestrane::SignalHub::ListenerToken;
using Kestrane::SignalHub::SignalHub;

class SignalHubTest : public SignalFixture
{
protected:
    // One handler of the owner on each of the four payload forms; each appends the owner's tag.
    void SubscribeEverywhere(const void* owner, std::string& log, const std::string& tag)
    {
        // The tag is copied because the parameter's reference ends with this call; the log is held
        // by reference and must outlive each dispatch that can still reach the handler.
        hub.Get<NoPayloadSignal>().AddListener(owner, [&log, tag] { log += tag; });
        hub.Get<OneValueSignal>().AddListener(owner, [&log, tag](int) { log += tag; });
        hub.Get<TwoValueSignal>().AddListener(owner, [&log, tag](int, const std::string&) { log += tag; });
        hub.Get<ThreeValueSignal>().AddListener(owner, [&log, tag](int, float, bool) { log += tag; });
    }

    // An owner still subscribed everywhere adds its tag once per signal, so one such owner leaves
    // four letters in the log.
    void DispatchEverywhere()
    {
        hub.Get<NoPayloadSignal>().Dispatch();
        hub.Get<OneValueSignal>().Dispatch(1);
        hub.Get<TwoValueSignal>().Dispatch(1, "two");
        hub.Get<ThreeValueSignal>().Dispatch(1, 2.0f, false);
    }

    // Only the addresses serve as owners; the values are not read.
    int ownerX = 0;
    int ownerY = 0;
};

TEST_F(SignalHubTest, GetReturnsOneInstancePerClassAndHub)
{
    auto& first = hub.Get<OneValueSignal>();
    EXPECT_EQ(&first, &hub.Get<OneValueSignal>());
    // The two signals have different types, so both addresses go through void* to be comparable.
    EXPECT_NE(static_cast<void*>(&first), static_cast<void*>(&hub.Get<TwoValueSignal>()));

    SignalHub otherHub;
    EXPECT_NE(&first, &otherHub.Get<OneValueSignal>());
    EXPECT_EQ(&otherHub.Get<OneValueSignal>(), &otherHub.Get<OneValueSignal>());
}

TEST_F(SignalHubTest, RemoveAllListenersRemovesTheOwnersHandlersOnEveryArity)
{
    std::string log;
    SubscribeEverywhere(&ownerX, log, "x");
    SubscribeEverywhere(&ownerY, log, "y");

    hub.RemoveAllListeners(&ownerX);
    DispatchEverywhere();
    // One y per payload form; a signal skipped by the removal would leave an x among them.
    EXPECT_EQ(log, "yyyy");
    EXPECT_EQ(Registry().RecordCount(&ownerX), 0u);
    EXPECT_EQ(Registry().RecordCount(&ownerY), 4u);
}

TEST_F(SignalHubTest, RemoveAllListenersRemovesEveryCopyOfADuplicateHandler)
{
    auto& signal = hub.Get<NoPayloadSignal>();
    int calls = 0;
    const auto handler = [&] { ++calls; };
    // The same handler added three times makes three subscriptions. The token names just this one,
    // so 3 - 1 = 2 records are left for the owner-wide removal.
    const ListenerToken first = signal.AddListener(&ownerX, handler);
    signal.AddListener(&ownerX, handler);
    signal.AddListener(&ownerX, handler);
    signal.RemoveListener(first);
    EXPECT_EQ(Registry().RecordCount(&ownerX), 2u) << "a direct removal takes its record along";

    hub.RemoveAllListeners(&ownerX);
    signal.Dispatch();
    EXPECT_EQ(calls, 0);
}

TEST_F(SignalHubTest, HandlersAddedWithoutOwnerStayUntilRemovedDirectly)
{
    auto& signal = hub.Get<OneValueSignal>();
    int calls = 0;
    // ownerX subscribes but does not name itself as the owner.
    const ListenerToken token = signal.AddListener(nullptr, [&](int) { ++calls; });

    // Neither call may touch the handler: it was added under no owner, and null is not an owner
    // whose handlers can be swept up.
    hub.RemoveAllListeners(&ownerX);
    hub.RemoveAllListeners(nullptr);
    signal.Dispatch(0);
    EXPECT_EQ(calls, 1);

    signal.RemoveListener(token);
    signal.Dispatch(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalHubTest, AnOwnerThatSubscribesAgainAfterReleaseIsRecordedAgain)
{
    auto& signal = hub.Get<NoPayloadSignal>();
    std::string log;
    signal.AddListener(&ownerX, [&] { log += "1"; });
    hub.RemoveAllListeners(&ownerX);
    hub.RemoveAllListeners(&ownerX);  // nothing left: does nothing

    // A handler added after a release needs a new record; without one the next removal would miss
    // it and the log would end as 22.
    signal.AddListener(&ownerX, [&] { log += "2"; });
    signal.Dispatch();
    hub.RemoveAllListeners(&ownerX);
    signal.Dispatch();
    EXPECT_EQ(log, "2");
}

TEST_F(SignalHubTest, OneRegistryServesEveryHub)
{
    SignalHub otherHub;
    std::string log;
    // Both hubs record the same owner in one registry, so a removal asked of one hub must reach
    // the other's signal too.
    otherHub.Get<OneValueSignal>().AddListener(&ownerX, [&](int) { log += "other"; });
    hub.Get<OneValueSignal>().AddListener(&ownerX, [&](int) { log += "this"; });

    hub.RemoveAllListeners(&ownerX);
    otherHub.Get<OneValueSignal>().Dispatch(0);
    hub.Get<OneValueSignal>().Dispatch(0);
    EXPECT_EQ(log, "");
}

TEST_F(SignalHubTest, ADestroyedHubLeavesNoRecordsBehind)
{
    std::string log;
    {
        SignalHub shortLived;
        shortLived.Get<TwoValueSignal>().AddListener(&ownerX, [&](int, const std::string&) { log += "gone"; });
        hub.Get<TwoValueSignal>().AddListener(&ownerX, [&](int, const std::string&) { log += "kept"; });
        EXPECT_EQ(Registry().RecordCount(&ownerX), 2u);
    }
    // The inner hub took its record with it: of two, only the one for the fixture's hub is left.
    EXPECT_EQ(Registry().RecordCount(&ownerX), 1u);

    hub.RemoveAllListeners(&ownerX);  // must not reach into the dead hub's signal
    hub.Get<TwoValueSignal>().Dispatch(0, "");
    EXPECT_EQ(log, "");
}

TEST_F(SignalHubTest, ResetForgetsOwnersButKeepsTheirSubscriptions)
{
    int calls = 0;
    hub.Get<NoPayloadSignal>().AddListener(&ownerX, [&] { ++calls; });

    // Only the records go. The signal still holds the handler, so the removal below finds nothing
    // and the dispatch calls it once.
    Registry().Reset();
    hub.RemoveAllListeners(&ownerX);
    hub.Get<NoPayloadSignal>().Dispatch();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace SignalTests
