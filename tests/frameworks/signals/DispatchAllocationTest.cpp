/*
 * Checks that dispatching a signal makes no heap allocation, neither in nested dispatches nor when
 * a handler removes others on the way. Handlers are subscribed first, outside the measurement, and
 * only the dispatch itself runs under the allocation counter. Each test also checks a value
 * changed by its handlers, so that a count of zero is not taken from the wrong behaviour.
 */
#include "src/frameworks/signals/ASignal.h"

#include "tests/frameworks/signals/TestSignals.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

namespace SignalTests
{
namespace
{

class DispatchAllocationTest : public SignalFixture
{
protected:
    template <class TCall>
    std::size_t CountAllocations(TCall&& call)
    {
        return OrbBurst::Testing::AllocationCounter::Count(std::forward<TCall>(call));
    }
};

TEST_F(DispatchAllocationTest, SteadyStateDispatchAllocatesNothing)
{
    auto& none = hub.Get<NoPayloadSignal>();
    auto& one = hub.Get<OneValueSignal>();
    auto& two = hub.Get<TwoValueSignal>();
    auto& three = hub.Get<ThreeValueSignal>();
    int owner = 0;
    long sum = 0;
    // Captures too big for the function's inline buffer, so every closure lives on the heap.
    const std::string padding(64, 'p');
    for (int i = 0; i < 8; ++i)
    {
        none.AddListener(&owner, [&sum, padding] { sum += static_cast<long>(padding.size()); });
        one.AddListener(&owner, [&sum, padding](int value) { sum += value; });
        two.AddListener(&owner, [&sum](int value, const std::string& text) { sum += value + static_cast<long>(text.size()); });
        three.AddListener(&owner, [&sum](int value, float, bool flag) { sum += flag ? value : 0; });
    }
    // A nested dispatch of every other form, as a burst does inside a hit.
    one.AddListener(&owner,
                    [&](int value)
                    {
                        // A dispatch of 3 comes back here with 2, 1 and 0, and each of the four
                        // levels also dispatches the three other signals.
                        if (value > 0)
                            one.Dispatch(value - 1);
                        none.Dispatch();
                        two.Dispatch(value, padding);
                        three.Dispatch(value, 0.5f, true);
                    });
    // Goes to a depth of three levels, one less than the measured dispatch, so the extra level
    // must not allocate either.
    one.Dispatch(2);  // warm up
    // Calls the allocation functions directly, because a compiler may drop an unused
    // new-expression and leave nothing to count.
    ASSERT_GT(CountAllocations([] { ::operator delete(::operator new(16)); }), 0u) << "the counter must see allocations at all";

    EXPECT_EQ(CountAllocations([&] { one.Dispatch(3); }), 0u);
    EXPECT_GT(sum, 0);
}

TEST_F(DispatchAllocationTest, RemovalDuringDispatchAllocatesNothing)
{
    auto& signal = hub.Get<OneValueSignal>();
    int owner = 0;
    int calls = 0;
    // Subscribed first and with no owner, so it runs before the four others and is not removed
    // along with them.
    signal.AddListener(nullptr, [&](int) { hub.RemoveAllListeners(&owner); });
    for (int i = 0; i < 4; ++i)
        signal.AddListener(&owner, [&](int) { ++calls; });

    EXPECT_EQ(CountAllocations([&] { signal.Dispatch(0); }), 0u);
    // The four handlers were removed before their turn, so the removal really happened inside the
    // measured dispatch.
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace SignalTests
