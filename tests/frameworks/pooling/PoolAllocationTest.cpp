#include "src/frameworks/pooling/FxObjectPool.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>

// Counts every malloc of the process while a test switches counting on, whatever allocates (operator new,
// std::function, containers). Sanitizer builds own malloc themselves, so there the count is not taken.
#if !defined(__SANITIZE_ADDRESS__)
namespace
{
std::atomic<bool> countingMallocs{false};
std::atomic<std::size_t> mallocCount{0};
}  // namespace

extern "C" void* __libc_malloc(std::size_t size);

extern "C" void* malloc(std::size_t size)
{
    if (countingMallocs.load(std::memory_order_relaxed))
        mallocCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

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
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "malloc belongs to the sanitizer in this build";
#endif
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
#if defined(__SANITIZE_ADDRESS__)
        call();
        return 0;
#else
        mallocCount = 0;
        countingMallocs = true;
        call();
        countingMallocs = false;
        return mallocCount;
#endif
    }
};

TEST_F(PoolAllocationFixture, PoppingAndPushingAWarmPoolAllocatesNothing)
{
    SceneObject& field = runtime.Scenes().GetActiveScene()->CreateObject("Field");
    SceneObjectPool& balls = SceneObjectPool::CreatePool(ball);
    balls.Allocate(8);
    balls.OnInstancePopped().AddListener([](SceneObject&) {});
    SceneObject* live[8] = {};
    auto cycle = [&] {
        for (SceneObject*& slot : live)
            slot = &balls.Pop({1.0f, 2.0f, 0.0f}, Quaternion::Identity(), &field);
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
            x += 1.0f;
            slot = hits.Pop({x, 0.0f, 0.0f});
        }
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
