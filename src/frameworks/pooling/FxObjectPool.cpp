/*
 * Hands out and takes back the effects of one template, with a registry shared by all effect pools
 * to find a pool from its template or from an instance. Pop takes the newest live effect from the
 * stack, or makes one, places it and spawns it. The way back runs through both classes: Push on a
 * spawned effect calls its Despawn, which looks up the pool and calls Push again, and that second
 * call does the stacking. The listeners added in CreatePool keep the registry in step with what
 * the pool creates and destroys.
 */
#include "src/frameworks/pooling/FxObjectPool.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "src/frameworks/pooling/PoolRegistry.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace Game::Utils
{
namespace
{
using Registry = Kestrane::ObjectPooling::PoolRegistry<FxObjectPool>;

// Built on first call, so it is ready whenever the first pool is made, whatever the order of
// static initialisation.
Registry& Pools()
{
    static Registry registry("FxObjectPoolContainer");
    return registry;
}
}  // namespace

FxObjectPool::FxObjectPool(const Platform::Template& sourceTemplate) : m_template(&sourceTemplate) {}

FxObjectPool& FxObjectPool::CreatePool(const Platform::Template& sourceTemplate)
{
    Registry& registry = Pools();
    if (registry.FindByTemplate(sourceTemplate) != nullptr)
        throw std::logic_error("An effect pool for the template '" + sourceTemplate.Name + "' already exists");
    registry.Container();
    FxObjectPool& pool = registry.Adopt(std::make_unique<FxObjectPool>(sourceTemplate));
    registry.AddTemplate(sourceTemplate, pool);
    // Added before the pool is handed out, so that even its first effect is registered; Despawn
    // relies on that entry to find its way back. Capturing the pool by reference works because the
    // registry owns it, also after disposal.
    pool.OnInstanceCreated().AddListener([&pool](FxObject& fx) { Pools().AddInstance(fx, pool); });
    pool.OnInstanceDisposed().AddListener([](FxObject& fx) { Pools().RemoveInstance(fx.GetInstanceId()); });
    pool.OnPoolDisposed().AddListener([&pool] { Pools().RemoveTemplate(pool.GetTemplate(), pool); });
    return pool;
}

std::size_t FxObjectPool::InstanceCount() { return Pools().InstanceCount(); }

FxObjectPool* FxObjectPool::GetPoolOfTemplate(const Platform::Template& sourceTemplate)
{
    return Pools().FindByTemplate(sourceTemplate);
}

FxObjectPool* FxObjectPool::GetPoolOfInstance(const FxObject& instance)
{
    return Pools().FindByInstance(instance.GetInstanceId());
}

void FxObjectPool::ResetForTests() { Pools().Reset(); }

// A later call replaces both thresholds but keeps the spawns already recorded, which are then
// judged by the new values.
void FxObjectPool::EnableSimilarSpawnPrevention(float timeThreshold, float distThreshold)
{
    similarSpawnTimeThreshold = timeThreshold;
    similarSpawnDistThreshold = distThreshold;
    isSimilarSpawnPreventEnabled = true;
    m_recentSpawns.reserve(RecentSpawnsReserved);
}

void FxObjectPool::CreateInstance()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::SceneObject& instance = runtime.Instantiate(*m_template, &Pools().Container(),
                                                          Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    instance.SetName(m_template->Name);
    FxObject* fx = instance.GetComponent<FxObject>();
    if (fx == nullptr)
    {
        // Removed at once, so that a template without the component leaves no stray object under
        // the container.
        runtime.DestroyImmediate(instance);
        throw std::logic_error("The effect template '" + m_template->Name + "' has no FxObject on its root");
    }
    fx->Init();
    m_instances.emplace_back(fx);
    m_stack.emplace_back(fx);
    fx->m_isOnPoolStack = true;
    OnInstanceCreated().Invoke(*fx);
}

void FxObjectPool::Allocate(int count)
{
    // Adds to what is there and does not top up: with 3 pooled, a count of 5 gives 8. The check
    // also keeps a negative count from turning into a huge size in the casts below.
    if (count <= 0)
        return;
    m_stack.reserve(m_stack.size() + static_cast<std::size_t>(count));
    m_instances.reserve(m_instances.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        CreateInstance();
}

bool FxObjectPool::IsSimilarSpawn(Platform::Vector3 position)
{
    const double now = Platform::Runtime::Current().GetClock().Time();
    // Oldest first: the spawns past the time window leave from the front.
    const auto stillRecent = std::find_if(m_recentSpawns.begin(), m_recentSpawns.end(),
                                          [&](const RecentSpawn& spawn) { return now - spawn.Time <= similarSpawnTimeThreshold; });
    // Works because Pop appends in clock order. With a window of 0.2 and spawns at 1.0, 1.15 and
    // 1.25, a call at 1.3 drops only the first; if none is recent, the whole list goes.
    m_recentSpawns.erase(m_recentSpawns.begin(), stillRecent);
    // Squared, so that a spawn exactly at the threshold compares exactly.
    const float maxDistanceSquared = similarSpawnDistThreshold * similarSpawnDistThreshold;
    return std::any_of(m_recentSpawns.begin(), m_recentSpawns.end(), [&](const RecentSpawn& spawn) {
        // With a distance threshold of 0.5 the limit is 0.25, so a spawn 0.3 away (0.09) counts as
        // similar and one 0.6 away (0.36) does not.
        return (spawn.Position - position).SqrMagnitude() <= maxDistanceSquared;
    });
}

FxObject* FxObjectPool::Pop(Platform::Vector3 position) { return Pop(position, Platform::Quaternion::Identity()); }

FxObject* FxObjectPool::Pop(Platform::Vector3 position, Platform::Quaternion rotation)
{
    if (isSimilarSpawnPreventEnabled && IsSimilarSpawn(position))
        return nullptr;
    FxObject* fx = nullptr;
    // Entries whose effect was destroyed while pooled yield null and are dropped. Once the stack
    // runs out a new effect is made, so the loop ends with a live one.
    while (fx == nullptr)
    {
        if (m_stack.empty())
            CreateInstance();
        fx = m_stack.back().Get();
        m_stack.pop_back();
    }
    fx->m_isOnPoolStack = false;
    fx->GetTransform().SetPosition(position);
    fx->GetTransform().SetRotation(rotation);
    // Comes after the placement, so the particles start at the new position, and before the
    // recording, which reads the spawn time set here.
    fx->Spawn();
    // Refused spawns are not recorded and so do not stretch the window: with 0.2 seconds, a spawn
    // at 1.0 refuses one at 1.15 but no longer one at 1.3.
    if (isSimilarSpawnPreventEnabled)
        m_recentSpawns.push_back({fx->SpawnTime(), position});
    OnInstancePopped().Invoke(*fx);
    return fx;
}

void FxObjectPool::Push(FxObject& fxObject)
{
    Platform::SceneObject& container = Pools().Container();
    Platform::SceneObject& object = fxObject.GetSceneObject();
    if (object.GetParent() != &container)
        object.SetParent(&container, true);
    // Tested before disposal, so that an effect coming back to a disposed pool is first stopped
    // and then destroyed by the nested Push.
    if (fxObject.IsSpawned())
    {
        fxObject.Despawn();
        return;
    }
    if (m_isDisposed)
    {
        DestroyInstance(fxObject);
        return;
    }
    if (fxObject.m_isOnPoolStack)
    {
        // Stacked twice, it would be spawned twice at once and one of the two spawns lost.
        Platform::Log::Warning("FxObjectPool: '" + object.GetName() +
                               "' is already in its pool; the second push is ignored");
        return;
    }
    fxObject.m_isOnPoolStack = true;
    m_stack.emplace_back(&fxObject);
    OnInstancePushed().Invoke(fxObject);
}

void FxObjectPool::DestroyInstance(FxObject& fx)
{
    fx.m_isOnPoolStack = false;
    Platform::Runtime::Current().Destroy(fx.GetSceneObject());
    // The destruction waits for the end of the frame, so the effect can still be compared here and
    // passed to the listeners, which need its instance id.
    std::erase_if(m_instances,
                  [&fx](const Platform::WeakRef<FxObject>& registered) { return registered.Raw() == &fx; });
    OnInstanceDisposed().Invoke(fx);
}

void FxObjectPool::DisposePool()
{
    // Set first, so that an effect pushed by a listener during the loop is destroyed and not
    // stacked again.
    m_isDisposed = true;
    while (!m_stack.empty())
    {
        FxObject* fx = m_stack.back().Get();
        m_stack.pop_back();
        if (fx != nullptr)
            DestroyInstance(*fx);
    }
    OnPoolDisposed().Invoke();
}

}  // namespace Game::Utils
