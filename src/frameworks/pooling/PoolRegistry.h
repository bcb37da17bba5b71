#pragma once

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrane::ObjectPooling
{

/// The process-wide lookups of one kind of pool: pool by template, pool by instance, and the shared
/// container object their pooled instances lie under. It owns every pool ever created, disposed ones
/// included, because instances popped before a disposal still push back into their old pool.
/// Looked up, counted and pruned, never walked in order, so the hash maps' order cannot show.
template <class TPool>
class PoolRegistry final
{
public:
    explicit PoolRegistry(std::string containerName) : m_containerName(std::move(containerName)) {}
    PoolRegistry(const PoolRegistry&) = delete;
    PoolRegistry& operator=(const PoolRegistry&) = delete;

    TPool& Adopt(std::unique_ptr<TPool> pool)
    {
        m_pools.push_back(std::move(pool));
        return *m_pools.back();
    }

    TPool* FindByTemplate(const Platform::Template& source) const
    {
        auto it = m_byTemplate.find(&source);
        return it == m_byTemplate.end() ? nullptr : it->second;
    }
    /// False when the template has a pool already.
    bool AddTemplate(const Platform::Template& source, TPool& pool)
    {
        return m_byTemplate.emplace(&source, &pool).second;
    }
    /// Only while the entry is still this pool's: disposing an old pool twice must not unregister its successor.
    void RemoveTemplate(const Platform::Template& source, const TPool& pool)
    {
        auto it = m_byTemplate.find(&source);
        if (it != m_byTemplate.end() && it->second == &pool)
            m_byTemplate.erase(it);
    }

    // Instances are keyed by instance id, which is never reused: an instance destroyed behind the pool's
    // back (a level's bullets destroyed outright at a reset) leaves an entry that can never match another
    // object. Such entries are dropped whenever the table has doubled since the last look, so a long run
    // does not pile them up.
    TPool* FindByInstance(std::uint64_t instanceId) const
    {
        auto it = m_byInstance.find(instanceId);
        return it == m_byInstance.end() ? nullptr : it->second.Pool;
    }
    void AddInstance(const Platform::Object& instance, TPool& pool)
    {
        if (m_byInstance.size() >= m_pruneAt)
            DropDestroyedInstances();
        m_byInstance[instance.GetInstanceId()] = {&pool, Platform::WeakRef<const Platform::Object>(&instance)};
    }
    /// Instances made by the pools and not yet destroyed, in a pool or out of it.
    std::size_t InstanceCount() const
    {
        std::size_t alive = 0;
        for (const auto& [id, entry] : m_byInstance)
            alive += entry.Instance.IsAlive() ? 1 : 0;
        return alive;
    }
    std::size_t PoolCount() const { return m_pools.size(); }
    void RemoveInstance(std::uint64_t instanceId) { m_byInstance.erase(instanceId); }

    /// Created in the persistent scene when missing, so the pooled instances outlive scene changes.
    Platform::SceneObject& Container()
    {
        if (Platform::SceneObject* existing = m_container.Get())
            return *existing;
        Platform::SceneObject& created =
            Platform::Runtime::Current().Scenes().GetPersistentScene().CreateObject(m_containerName);
        m_container = &created;
        return created;
    }

    /// Tests only: forgets every pool and destroys the container with the instances under it.
    void Reset()
    {
        if (Platform::SceneObject* container = m_container.Get())
            if (Platform::Runtime* runtime = Platform::Runtime::TryCurrent())
                runtime->DestroyImmediate(*container);
        m_container.Reset();
        m_byTemplate.clear();
        m_byInstance.clear();
        m_pruneAt = MinPruneSize;
        m_pools.clear();
    }

private:
    std::string m_containerName;
    std::vector<std::unique_ptr<TPool>> m_pools;
    std::unordered_map<const Platform::Template*, TPool*> m_byTemplate;
    struct InstanceEntry
    {
        TPool* Pool;
        Platform::WeakRef<const Platform::Object> Instance;
    };

    void DropDestroyedInstances()
    {
        std::erase_if(m_byInstance, [](const auto& item) { return !item.second.Instance.IsAlive(); });
        m_pruneAt = std::max<std::size_t>(MinPruneSize, m_byInstance.size() * 2);
    }

    static constexpr std::size_t MinPruneSize = 256;
    std::unordered_map<std::uint64_t, InstanceEntry> m_byInstance;
    std::size_t m_pruneAt = MinPruneSize;
    Platform::WeakRef<Platform::SceneObject> m_container;
};

}  // namespace Kestrane::ObjectPooling
