/*
 * Checks how a signal delivers its payload and what happens when handlers change the
 * subscriptions, throw or dispatch again while a dispatch is running. Handlers append to a string,
 * so one comparison shows which of them ran and in what order. Signals come from a hub by type,
 * and AddListener returns a token that removes that one subscription, while an owner pointer lets
 * the hub remove a group at once. Cases that differ only in one action are kept in tables, and
 * each of those gets a hub of its own. The rule that runs through them: removals take effect at
 * once, additions only from the next dispatch that starts.
 */
#include "src/frameworks/signals/ASignal.h"

#include "tests/frameworks/signals/TestSignals.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace SignalTests
{
namespace
{

using Kestrane::SignalHub::ListenerToken;

class ASignalTest : public SignalFixture
{
};

TEST_F(ASignalTest, DeliversThePayloadInOrderForEveryArity)
{
    std::string log;
    hub.Get<NoPayloadSignal>().AddListener(nullptr, [&] { log += "none;"; });
    hub.Get<OneValueSignal>().AddListener(nullptr, [&](int a) { log += std::to_string(a) + ";"; });
    hub.Get<TwoValueSignal>().AddListener(nullptr, [&](int a, const std::string& b) { log += std::to_string(a) + b + ";"; });
    // Starts as zeros and false, so the comparison at the end fails if the handler never ran.
    std::tuple<int, float, bool> received{};
    hub.Get<ThreeValueSignal>().AddListener(nullptr, [&](int a, float b, bool c) { received = {a, b, c}; });

    hub.Get<NoPayloadSignal>().Dispatch();
    hub.Get<OneValueSignal>().Dispatch(7);
    hub.Get<TwoValueSignal>().Dispatch(3, "x");
    hub.Get<ThreeValueSignal>().Dispatch(-2, 0.5f, true);

    EXPECT_EQ(log, "none;7;3x;");
    EXPECT_EQ(received, std::make_tuple(-2, 0.5f, true));
}

TEST_F(ASignalTest, RunsHandlersInSubscriptionOrderAndDuplicatesTwice)
{
    auto& signal = hub.Get<OneValueSignal>();
    std::string log;
    signal.Dispatch(1);  // no handler: nothing happens

    const auto a = [&](int) { log += "A"; };
    // The same closure is added twice, so only the tokens can tell the two subscriptions apart.
    const ListenerToken first = signal.AddListener(nullptr, a);
    signal.AddListener(nullptr, [&](int) { log += "B"; });
    const ListenerToken second = signal.AddListener(nullptr, a);
    signal.Dispatch(1);
    EXPECT_EQ(log, "ABA");

    log.clear();
    signal.RemoveListener(first);
    signal.Dispatch(1);
    // The later copy is the one left, hence BA and not AB: removal goes by token, not by finding
    // the first equal handler.
    EXPECT_EQ(log, "BA") << "removing one of two equal subscriptions leaves the other";

    log.clear();
    // None of these three tokens names a live subscription, and removing them must neither throw
    // nor disturb the two handlers still there.
    signal.RemoveListener(first);                   // already removed
    signal.RemoveListener(ListenerToken{});         // names nothing
    signal.RemoveListener(ListenerToken{1u << 30});  // never issued
    signal.Dispatch(1);
    EXPECT_EQ(log, "BA");

    log.clear();
    signal.RemoveListener(second);
    signal.Dispatch(1);
    EXPECT_EQ(log, "B");
}

TEST_F(ASignalTest, RejectsAnEmptyHandler)
{
    // Refused on subscribing, so the error shows up at the caller at fault and not later in the
    // middle of a dispatch.
    EXPECT_THROW(hub.Get<NoPayloadSignal>().AddListener(nullptr, {}), std::invalid_argument);
}

// Three handlers A, B and C, each with its own owner. One handler changes the chain during the first
// dispatch; the logs of that dispatch and of the next one show when the change took effect.
struct Chain
{
    Kestrane::SignalHub::SignalHub& Hub;
    NoPayloadSignal& Signal;
    std::string Log;
    // Only the addresses matter, as keys for RemoveAllListeners; the values are not read.
    int OwnerA = 0, OwnerB = 0, OwnerC = 0, OwnerD = 0;
    // A, B and C are filled before the first dispatch; D names nothing until AddD has run.
    ListenerToken A, B, C, D;

    // Keeps the token, so that a case can remove the new handler again within the same change.
    void AddD() { D = Signal.AddListener(&OwnerD, [this] { Log += "D"; }); }
};

// One row of the table: the handler named by ChangingHandler calls Change during the first
// dispatch, and the two strings are the logs expected from that dispatch and the next.
struct ChangeCase
{
    const char* Name;
    char ChangingHandler;
    // A plain function pointer, so the lambdas in the table cannot capture; they reach everything
    // through the chain.
    void (*Change)(Chain&);
    const char* FirstDispatch;
    const char* SecondDispatch;
};

// When A removes C, C has not had its turn and drops out at once: AB, then AB. When B removes A, A
// has already run, so the first log is still ABC and only the second shrinks to BC. An added D
// waits for the second dispatch.
const ChangeCase ChangeCases[] = {
    {"add a handler", 'A', [](Chain& c) { c.AddD(); }, "ABC", "ABCD"},
    {"add and remove a handler", 'A', [](Chain& c) { c.AddD(); c.Signal.RemoveListener(c.D); }, "ABC", "ABC"},
    {"remove a later handler", 'A', [](Chain& c) { c.Signal.RemoveListener(c.C); }, "AB", "AB"},
    {"remove an earlier handler", 'B', [](Chain& c) { c.Signal.RemoveListener(c.A); }, "ABC", "BC"},
    {"remove itself", 'B', [](Chain& c) { c.Signal.RemoveListener(c.B); }, "ABC", "AC"},
    {"release a later owner", 'A', [](Chain& c) { c.Hub.RemoveAllListeners(&c.OwnerC); }, "AB", "AB"},
    {"release its own owner", 'B', [](Chain& c) { c.Hub.RemoveAllListeners(&c.OwnerB); }, "ABC", "AC"},
    {"release a new owner", 'A', [](Chain& c) { c.AddD(); c.Hub.RemoveAllListeners(&c.OwnerD); }, "ABC", "ABC"},
    {"release every owner", 'A',
     [](Chain& c)
     {
         // A is the running handler and releases itself first; it must still be able to finish,
         // and B and C must not run after it.
         c.Hub.RemoveAllListeners(&c.OwnerA);
         c.Hub.RemoveAllListeners(&c.OwnerB);
         c.Hub.RemoveAllListeners(&c.OwnerC);
     },
     "A", ""},
};

TEST_F(ASignalTest, ChangesDuringDispatch)
{
    for (const ChangeCase& testCase : ChangeCases)
    {
        SCOPED_TRACE(testCase.Name);
        // A new hub for each row keeps the handlers of earlier rows out of the logs.
        Kestrane::SignalHub::SignalHub localHub;
        Chain chain{localHub, localHub.Get<NoPayloadSignal>()};
        // Limits the change to one time, so the second dispatch only shows its effect and does not
        // repeat it.
        bool changed = false;
        const auto handler = [&](char name)
        {
            // The name is captured by value because the returned closure outlives this call; the
            // other captures refer to locals of the loop body, which last through both dispatches.
            return [&chain, &changed, &testCase, name]
            {
                chain.Log += name;
                if (name == testCase.ChangingHandler && !changed)
                {
                    changed = true;
                    testCase.Change(chain);
                }
            };
        };
        chain.A = chain.Signal.AddListener(&chain.OwnerA, handler('A'));
        chain.B = chain.Signal.AddListener(&chain.OwnerB, handler('B'));
        chain.C = chain.Signal.AddListener(&chain.OwnerC, handler('C'));

        chain.Signal.Dispatch();
        EXPECT_EQ(chain.Log, testCase.FirstDispatch);
        chain.Log.clear();
        chain.Signal.Dispatch();
        EXPECT_EQ(chain.Log, testCase.SecondDispatch);
    }
}

TEST_F(ASignalTest, AHandlerThatRemovesItselfKeepsItsClosureUntilItReturns)
{
    auto& signal = hub.Get<NoPayloadSignal>();
    ListenerToken self;
    std::size_t seen = 0;
    // The capture is big enough to live on the heap, where AddressSanitizer sees a premature free.
    self = signal.AddListener(nullptr, [&, text = std::string(200, 'x')]
                              {
                                  // Removes the subscription whose closure is running. The
                                  // captured text is read only afterwards, so destroying the
                                  // closure at the removal would make the next line read freed
                                  // memory.
                                  signal.RemoveListener(self);
                                  seen = text.size();
                              });
    signal.Dispatch();
    signal.Dispatch();
    EXPECT_EQ(seen, 200u);
}

TEST_F(ASignalTest, AnExceptionStopsTheDispatchAndReachesTheSender)
{
    auto& signal = hub.Get<OneValueSignal>();
    std::string log;
    bool shouldThrow = true;
    // Declared before the handler that captures it by reference and filled further down, before
    // the first dispatch.
    ListenerToken c;
    // On the second dispatch this removes a token already gone, which does nothing.
    signal.AddListener(nullptr, [&](int) { log += "A"; signal.RemoveListener(c); });
    signal.AddListener(nullptr,
                       [&](int)
                       {
                           log += "B";
                           if (shouldThrow)
                               throw std::runtime_error("handler failed");
                       });
    c = signal.AddListener(nullptr, [&](int) { log += "C"; });
    signal.AddListener(nullptr, [&](int) { log += "D"; });

    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    // C was removed by A and D comes after the throw, so neither appears.
    EXPECT_EQ(log, "AB");

    // The subscriptions stay, and the removal made before the throw holds.
    log.clear();
    shouldThrow = false;
    signal.Dispatch(1);
    // D runs again once B stops throwing, while C stays away: the exception undid neither the
    // subscriptions nor the removal.
    EXPECT_EQ(log, "ABD");
}

TEST_F(ASignalTest, AnExceptionCaughtInsideAnOuterHandlerLeavesTheOuterDispatchRunning)
{
    auto& outer = hub.Get<NoPayloadSignal>();
    auto& inner = hub.Get<OneValueSignal>();
    std::string log;
    // Ends the inner dispatch at its first handler; the text of the second would show up in the
    // log if it went on.
    inner.AddListener(nullptr, [&](int) { log += "i"; throw std::runtime_error("inner"); });
    inner.AddListener(nullptr, [&](int) { log += "never"; });
    outer.AddListener(nullptr,
                      [&]
                      {
                          log += "A";
                          try
                          {
                              inner.Dispatch(0);
                          }
                          catch (const std::runtime_error&)
                          {
                              log += "caught";
                          }
                      });
    outer.AddListener(nullptr, [&] { log += "B"; });

    outer.Dispatch();
    // A starts, the inner handler adds i and throws, A catches it and the outer dispatch goes on
    // to B. State kept for running dispatches must therefore be put right when an exception
    // unwinds one of them.
    EXPECT_EQ(log, "AicaughtB");
}

struct NestedCase
{
    const char* Name;
    // Called after the first handler has logged and before it dispatches again, so a change made
    // here comes before the next deeper dispatch.
    void (*OnFirstHandler)(OneValueSignal& signal, int value, ListenerToken second, std::string& log);
    const char* Expected;
};

// The first handler re-dispatches value + 1 up to 2; the second one only logs.
const NestedCase NestedCases[] = {
    {"plain nesting", [](OneValueSignal&, int, ListenerToken, std::string&) {}, "A0A1A2B2B1B0"},
    {"removal inside a nested dispatch holds in the outer ones",
     [](OneValueSignal& signal, int value, ListenerToken second, std::string&)
     {
         // At value 1 the dispatches of 0 and 1 are both waiting to run the second handler. Its
         // removal holds for them as well as for the dispatch of 2, so no B is logged at all.
         if (value == 1)
             signal.RemoveListener(second);
     },
     "A0A1A2"},
    {"a handler added before a nested dispatch runs in it",
     [](OneValueSignal& signal, int value, ListenerToken, std::string& log)
     {
         // The dispatches of 1 and 2 start after the addition and run C; the dispatch of 0 had
         // begun before it and ends with B0 and no C0.
         if (value == 0)
             signal.AddListener(nullptr, [&log](int v) { log += "C" + std::to_string(v); });
     },
     "A0A1A2B2C2B1C1B0"},
};

TEST_F(ASignalTest, NestedDispatch)
{
    for (const NestedCase& testCase : NestedCases)
    {
        SCOPED_TRACE(testCase.Name);
        Kestrane::SignalHub::SignalHub localHub;
        auto& signal = localHub.Get<OneValueSignal>();
        std::string log;
        // The first handler needs this token but subscribes before it exists, so it captures the
        // variable by reference.
        ListenerToken second;
        signal.AddListener(nullptr,
                           [&](int value)
                           {
                               log += "A" + std::to_string(value);
                               testCase.OnFirstHandler(signal, value, second, log);
                               // Bounds the recursion: starting at 0, the dispatches reach 1 and 2
                               // and no further.
                               if (value < 2)
                                   signal.Dispatch(value + 1);
                           });
        second = signal.AddListener(nullptr, [&](int value) { log += "B" + std::to_string(value); });

        signal.Dispatch(0);
        EXPECT_EQ(log, testCase.Expected);
    }
}

TEST_F(ASignalTest, AHandlerMayDispatchAnotherSignal)
{
    std::string log;
    hub.Get<TwoValueSignal>().AddListener(nullptr, [&](int a, const std::string& b) { log += std::to_string(a) + b; });
    hub.Get<OneValueSignal>().AddListener(nullptr,
                                          [&](int a)
                                          {
                                              log += "(";
                                              hub.Get<TwoValueSignal>().Dispatch(a, "inner");
                                              log += ")";
                                          });
    hub.Get<OneValueSignal>().AddListener(nullptr, [&](int) { log += "after"; });

    hub.Get<OneValueSignal>().Dispatch(5);
    // The inner text lies between the brackets, so the other signal is delivered in full before
    // its Dispatch returns, not queued for later.
    EXPECT_EQ(log, "(5inner)after");
}

}  // namespace
}  // namespace SignalTests
