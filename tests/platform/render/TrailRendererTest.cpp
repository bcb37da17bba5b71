/*
 * Checks a bounded ring of items and the trail component, whose points leave through age as well
 * as through lack of room. The fixture loads an empty scene with one object that carries a trail.
 * Its tests move that object and pass the time to Sample themselves, so the results depend on
 * chosen numbers and not on a real clock. The times rise within a test, since the age of a point
 * is measured against them.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/RingBuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Platform
{
namespace
{

std::vector<int> Contents(const RingBuffer<int>& buffer)
{
    std::vector<int> items;
    for (std::size_t i = 0; i < buffer.Size(); ++i)
        items.push_back(buffer[i]);
    return items;
}

TEST(RingBuffer, KeepsTheNewestItemsOldestFirst)
{
    // With room for 3, pushing 1 to 5 drops 1 and 2. PopFront then leaves 4 and 5, so 6 takes the
    // free slot and 7 pushes out 4.
    RingBuffer<int> buffer(3);
    for (int i = 1; i <= 5; ++i)
        buffer.PushBack(i);
    EXPECT_TRUE(buffer.IsFull());
    EXPECT_EQ(Contents(buffer), (std::vector<int>{3, 4, 5}));
    buffer.PopFront();
    buffer.PushBack(6);
    buffer.PushBack(7);
    EXPECT_EQ(Contents(buffer), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(buffer.Front(), 5);
    EXPECT_EQ(buffer.Back(), 7);

    // Shrinking keeps the newest items, so 5 goes. Growing keeps content and order, and 8 then
    // fits without dropping 6.
    buffer.SetCapacity(2);
    EXPECT_EQ(Contents(buffer), (std::vector<int>{6, 7}));
    buffer.SetCapacity(4);
    buffer.PushBack(8);
    EXPECT_EQ(Contents(buffer), (std::vector<int>{6, 7, 8}));

    buffer.Clear();
    EXPECT_TRUE(buffer.IsEmpty());
    EXPECT_THROW(buffer.PopFront(), std::logic_error);
    // A default-constructed ring has no room, so a push is ignored rather than an error.
    RingBuffer<int> none;
    none.PushBack(1);
    EXPECT_TRUE(none.IsEmpty());
}

struct TrailFixture : ::testing::Test
{
    Runtime runtime;
    // Borrowed from the loaded scene, so it is not deleted here.
    TrailRenderer* trail = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        Scene& scene = runtime.Scenes().LoadScene("Test");
        trail = &scene.CreateObject("Bullet").AddComponent<TrailRenderer>(4);
        trail->SetTime(0.5f);
        trail->SetMinVertexDistance(0.1f);
    }

    void MoveAndSample(float x, double now)
    {
        trail->GetTransform().SetPosition({x, 0.0f, 0.0f});
        trail->Sample(now);
    }
};

TEST_F(TrailFixture, KeepsMovedPositionsUntilTheyAreTooOld)
{
    MoveAndSample(0.0f, 0.0);
    MoveAndSample(0.05f, 0.1);  // under the minimum distance: not kept
    MoveAndSample(0.2f, 0.2);
    MoveAndSample(0.4f, 0.3);
    ASSERT_EQ(trail->GetPositionCount(), 3u);
    EXPECT_EQ(trail->GetPosition(0).x, 0.0f);
    EXPECT_EQ(trail->GetPosition(2).x, 0.4f);

    MoveAndSample(0.6f, 0.65);  // the point of time 0 is now older than 0.5 s
    // The point from 0.2 is 0.45 s old at this time and stays, so one leaves and one arrives.
    ASSERT_EQ(trail->GetPositionCount(), 3u);
    EXPECT_EQ(trail->GetPosition(0).x, 0.2f);

    MoveAndSample(0.8f, 0.7);
    MoveAndSample(1.0f, 0.75);  // the ring holds four: the oldest goes
    ASSERT_EQ(trail->GetPositionCount(), 4u);
    EXPECT_EQ(trail->GetPosition(0).x, 0.4f);
    EXPECT_EQ(trail->GetPosition(3).x, 1.0f);
    EXPECT_FALSE(trail->GetBounds().IsEmpty);
}

TEST_F(TrailFixture, StopsEmittingAndStartsAfreshWhenReenabled)
{
    MoveAndSample(0.0f, 0.0);
    trail->SetEmitting(false);
    MoveAndSample(1.0f, 0.1);
    EXPECT_EQ(trail->GetPositionCount(), 1u);
    // Sampling goes on while emission is off, because that is what removes old points: at 0.6 the
    // first one is past the 0.5 s limit.
    MoveAndSample(2.0f, 0.6);
    EXPECT_EQ(trail->GetPositionCount(), 0u) << "kept points still age away";

    trail->SetEmitting(true);
    MoveAndSample(3.0f, 0.7);
    trail->GetSceneObject().SetActive(false);
    trail->GetSceneObject().SetActive(true);
    EXPECT_EQ(trail->GetPositionCount(), 0u) << "a pooled bullet does not streak from its last flight";
}

}  // namespace
}  // namespace Platform
