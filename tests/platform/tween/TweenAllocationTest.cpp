/*
 * Checks that making and playing tweens stops using the heap after a first round, and that small
 * closures are stored inside TweenCallback itself. One round mixes a value tween, a punch, a
 * shake, a sequence, a delayed call and a killed tween, then runs the frames that finish them. The
 * main test plays one round uncounted and then counts allocations over twenty more.
 */
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include "tests/platform/tween/TweenFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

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
        return OrbBurst::Testing::AllocationCounter::Count(std::forward<Call>(call));
    }

    // What a game does all the time: fade something, pulse a transform, chain a short sequence,
    // schedule a delayed call, then play it all out.
    void PlayRound()
    {
        // Each round raises completions three times: here, in the sequence's callback and in the
        // delayed call.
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
        // Killed before any frame runs, so it covers the path of a tween that never plays.
        Tween::To(host, [this] { return value; }, [this](float v) { value = v; }, 0.0f, 1.0f).SetId("killed");
        tweens.KillId("killed");
        // 8 frames are 0.133 s. The longest part is the sequence, over by 0.12 s at the latest, so
        // no tween is left for the next round.
        runtime.RunFrames(8);
    }
};

TEST_F(TweenAllocationFixture, MakingAndPlayingTweensAfterWarmUpAllocatesNothing)
{
    PlayRound();  // warm-up: interned ids, the runtime's first frames
    // Proves that the counter works, as a broken one would report 0 and let the real check pass.
    // The operators are called directly because a compiler may drop a plain new and delete pair.
    ASSERT_GT(CountAllocations([] { ::operator delete(::operator new(16)); }), 0u) << "the counter must see allocations";
    completions = 0;

    EXPECT_EQ(CountAllocations([this] {
                  for (int i = 0; i < 20; ++i)
                      PlayRound();
              }),
              0u);
    // 20 rounds with 3 completions each.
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
    // The std::function object itself becomes the stored closure, so its own size has to fit the
    // buffer too.
    TweenCallback fromFunction = std::move(wrapped);
    EXPECT_TRUE(small.IsInline());
    EXPECT_TRUE(fromFunction.IsInline());
}

}  // namespace
}  // namespace Platform
