/*
 * Measures that pools which have been filled and used once make no further heap allocations. Each
 * test runs its pop-and-push cycle once uncounted, so that containers reach their working size,
 * and then repeats the same cycle under the allocation counter. The cycles keep within the number
 * of instances allocated up front, as building a new one would allocate.
 */
#include "src/frameworks/pooling/FxObjectPool.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

namespace Kestrane::ObjectPooling
{
namespace
{
using Platform::Quaternion;
using Platform::SceneObject;
using Platform::Vector3;

struct PoolAllocationFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Template ball{"Balls/Ball", "Ball", [](SceneObject& root) { root.CreateChild("Label"); }};
    Platform::Template hit{"Fx/Hit", "Hit", [](SceneObject& root) {
                               root.AddComponent<Game::Utils::FxObject>();
                               root.AddComponent<Platform::ParticleSystem>();
                           }};

    void SetUp() override
    {
        SceneObjectPool::ResetForTests();
        Game::Utils::FxObjectPool::ResetForTests();
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Play");
    }
    void TearDown() override
    {
        SceneObjectPool::ResetForTests();
        Game::Utils::FxObjectPool::ResetForTests();
    }

    template <class TCall>
    std::size_t CountMallocs(TCall&& call)
    {
        return OrbBurst::Testing::AllocationCounter::Count(std::forward<TCall>(call));
    }
};

TEST_F(PoolAllocationFixture, PoppingAndPushingAWarmPoolAllocatesNothing)
{
    SceneObject& field = runtime.Scenes().GetActiveScene()->CreateObject("Field");
    SceneObjectPool& balls = SceneObjectPool::CreatePool(ball);
    balls.Allocate(8);
    // Does nothing itself, but makes the counted cycles include raising the event to a listener.
    balls.OnInstancePopped().AddListener([](SceneObject&) {});
    SceneObject* live[8] = {};
    auto cycle = [&] {
        for (SceneObject*& slot : live)
            slot = &balls.Pop({1.0f, 2.0f, 0.0f}, Quaternion::Identity(), &field);
        // Returns through the static lookup rather than through balls, so the cost of finding an
        // instance's pool is counted too.
        for (SceneObject* instance : live)
            SceneObjectPool::GetPoolOfInstance(*instance)->Push(*instance);
    };
    cycle();  // warm: the field's child list grows once

    EXPECT_EQ(0u, CountMallocs([&] {
                  for (int i = 0; i < 50; ++i)
                      cycle();
              }));
}

TEST_F(PoolAllocationFixture, SpawningAndDespawningWarmEffectsAllocatesNothing)
{
    Game::Utils::FxObjectPool& hits = Game::Utils::FxObjectPool::CreatePool(hit);
    hits.Allocate(4);
    hits.EnableSimilarSpawnPrevention(0.2f, 0.2f);
    Game::Utils::FxObject* live[4] = {};
    float x = 0.0f;
    auto cycle = [&] {
        for (Game::Utils::FxObject*& slot : live)
        {
            // Each spawn lies one unit from the last, well beyond the 0.2 units that would be
            // refused. x carries on between cycles, 1 to 4 and then 5 to 8, so Pop does not return
            // null here and the loop below can use the pointers directly.
            x += 1.0f;
            slot = hits.Pop({x, 0.0f, 0.0f});
        }
        // Puts a frame with live effects inside the measured cycle, so their per-frame step is
        // held to the same limit.
        runtime.RunFrame();
        for (Game::Utils::FxObject* fx : live)
            fx->Despawn();
    };
    cycle();

    EXPECT_EQ(0u, CountMallocs([&] {
                  for (int i = 0; i < 20; ++i)
                      cycle();
              }));
}

}  // namespace
}  // namespace Kestrane::ObjectPooling
