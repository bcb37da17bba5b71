#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include "tests/platform/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Counts heap allocations while a test switches counting on. The replacement is global to the
// platform test binary but passes straight through to malloc while counting is off.
namespace
{
std::atomic<bool> countingAllocations{false};
std::atomic<std::size_t> allocationCount{0};
}  // namespace

void* operator new(std::size_t size)
{
    if (countingAllocations.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Platform
{
namespace
{

struct TweenAllocationFixture : TweenFixture
{
    float value = 0.0f;
    int completions = 0;

    template <class Call>
    std::size_t CountAllocations(Call&& call)
    {
        allocationCount = 0;
        countingAllocations = true;
        call();
        countingAllocations = false;
        return allocationCount;
    }

    // What a game does all the time: fade something, pulse a transform, chain a short sequence,
    // schedule a delayed call, then play it all out.
    void PlayRound()
    {
        Tween::To(host, [this] { return value; }, [this](float v) { value = v; }, 1.0f, 0.1f)
            .SetEase(Ease::OutBack)
            .SetId(host)
            .OnComplete([this] { ++completions; });
        TransformTweens::PunchScale(transform(), {0.2f, 0.2f, 0.2f}, 0.1f, 0, 0.0f);
        TransformTweens::ShakePosition(transform(), 0.1f, {0.1f, 0.1f, 0.0f});
        Sequence::Create()
            .Append(TransformTweens::MoveX(transform(), 1.0f, 0.05f))
            .AppendInterval(0.02f)
            .AppendCallback([this] { ++completions; })
            .Join(TransformTweens::ScaleY(transform(), 2.0f, 0.05f));
        Tween::DelayedCall(0.05f, [this] { ++completions; }, TimeMode::Real);
        Tween::To(host, [this] { return value; }, [this](float v) { value = v; }, 0.0f, 1.0f).SetId("killed");
        tweens.KillId("killed");
        runtime.RunFrames(8);
    }
};

TEST_F(TweenAllocationFixture, MakingAndPlayingTweensAfterWarmUpAllocatesNothing)
{
    PlayRound();  // warm-up: interned ids, the runtime's first frames
    ASSERT_GT(CountAllocations([] { ::operator delete(::operator new(16)); }), 0u) << "the counter must see allocations";
    completions = 0;

    EXPECT_EQ(CountAllocations([this] {
                  for (int i = 0; i < 20; ++i)
                      PlayRound();
              }),
              0u);
    EXPECT_EQ(completions, 60);
    EXPECT_EQ(tweens.ActiveTweenCount(), 0);
}

TEST_F(TweenAllocationFixture, TheCommonClosuresFitTheInlineBuffer)
{
    struct FourPointers
    {
        void* a;
        void* b;
        void* c;
        void* d;
    };
    FourPointers captured{};
    TweenCallback small = [captured] { (void)captured; };
    std::function<void()> wrapped = [] {};
    TweenCallback fromFunction = std::move(wrapped);
    EXPECT_TRUE(small.IsInline());
    EXPECT_TRUE(fromFunction.IsInline());
}

}  // namespace
}  // namespace Platform
