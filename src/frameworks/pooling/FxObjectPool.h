#pragma once

#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/core/WeakRef.h"
#include "src/frameworks/pooling/FxObject.h"
#include "src/frameworks/pooling/PoolBase.h"

#include <cstddef>
#include <vector>

namespace Game::Utils
{

/// Pooled particle effects of one template, reused last in, first out; an empty pool grows by one on `Pop`
/// and never shrinks. Pooled effects stay active under the shared "FxObjectPoolContainer" with their step
/// off and their particles stopped. Optionally refuses a spawn close in time and place to an earlier one,
/// so a burst of hits on one spot does not stack identical effects.
///
/// Pools live in a process-wide registry apart from the scene-object pools; the template must outlive its pool.
class FxObjectPool final : public Kestrane::ObjectPooling::PoolBase<FxObject>
{
public:
    /// Throws std::logic_error when the template has an effect pool already, or (on the first instance)
    /// when the template's root has no FxObject.
    static FxObjectPool& CreatePool(const Platform::Template& sourceTemplate);
    static FxObjectPool* GetPoolOfTemplate(const Platform::Template& sourceTemplate);
    static FxObjectPool* GetPoolOfInstance(const FxObject& instance);
    /// Effects every effect pool has made and not yet destroyed, in their pools or out.
    static std::size_t InstanceCount();
    /// Tests only: forgets every effect pool and destroys the pooled effects.
    static void ResetForTests();

    /// From now on a spawn within `distThreshold` world units (3D distance, inclusive) of an effect of this
    /// pool spawned at most `timeThreshold` seconds of game time ago is refused. Never switched off.
    void EnableSimilarSpawnPrevention(float timeThreshold, float distThreshold);
    void Allocate(int count);
    /// The spawned effect, or null when the spawn was refused as similar.
    FxObject* Pop(Platform::Vector3 position);
    FxObject* Pop(Platform::Vector3 position, Platform::Quaternion rotation);
    /// Effects normally return through `Despawn` or their own step; a spawned one pushed here is despawned,
    /// which brings it back. A second push of an effect already in the pool is ignored with a warning;
    /// after `DisposePool` a pushed effect's object is destroyed instead.
    void Push(FxObject& fxObject);

    const Platform::Template& GetTemplate() const { return *m_template; }
    std::size_t GetPooledCount() const { return m_stack.size(); }
    /// Destroys the pooled effects' objects and frees the template for a new pool; spawned effects stay
    /// registered to this pool until they come back, when they are destroyed.
    void DisposePool() override;
    bool IsDisposed() const { return m_isDisposed; }

    explicit FxObjectPool(const Platform::Template& sourceTemplate);

private:
    void CreateInstance();
    /// Forgets the spawns past the time window, then looks for one close to `position` among the rest.
    bool IsSimilarSpawn(Platform::Vector3 position);
    void DestroyInstance(FxObject& fx);

    const Platform::Template* m_template;
    std::vector<Platform::WeakRef<FxObject>> m_stack;
    std::vector<Platform::WeakRef<FxObject>> m_instances;  // every effect registered to this pool, in or out
    struct RecentSpawn
    {
        double Time;  // scaled seconds
        Platform::Vector3 Position;
    };
    // What a hit burst makes in a fifth of a second, with room to spare.
    static constexpr std::size_t RecentSpawnsReserved = 256;
    std::vector<RecentSpawn> m_recentSpawns;  // while prevention is on: the spawns of the time window, oldest first
    bool isSimilarSpawnPreventEnabled = false;
    float similarSpawnTimeThreshold = 0.0f;  // scaled seconds
    float similarSpawnDistThreshold = 0.0f;  // world units
    bool m_isDisposed = false;
};

}  // namespace Game::Utils
