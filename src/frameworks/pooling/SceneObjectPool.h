#pragma once

#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "src/frameworks/pooling/PoolBase.h"

#include <cstddef>
#include <vector>

namespace Kestrane::ObjectPooling
{

/// Inactive instances of one template, reused last in, first out. An empty pool grows by one instance on
/// `Pop` and never shrinks. Pooled instances lie deactivated under one container object shared by every
/// scene-object pool. `Push` does not check where an instance came from: owners push into
/// `GetPoolOfInstance(instance)`. A second push of an instance already in the pool is ignored with a
/// warning, so one instance is never handed out twice.
///
/// Pools live in a process-wide registry for the whole run; the template must outlive its pool (templates
/// of the resource store live as long as the runtime).
class SceneObjectPool final : public PoolBase<Platform::SceneObject>
{
public:
    /// Throws std::logic_error when the template has a pool already; look it up first when that may happen.
    static SceneObjectPool& CreatePool(const Platform::Template& sourceTemplate);
    static SceneObjectPool* GetPoolOfTemplate(const Platform::Template& sourceTemplate);
    /// The pool that created the instance, also after that pool was disposed.
    static SceneObjectPool* GetPoolOfInstance(const Platform::SceneObject& instance);
    /// Back into the pool that made it; an object no pool made is destroyed instead.
    static void PushOrDestroy(Platform::SceneObject& instance);
    /// Instances every scene-object pool has made and not yet destroyed, in their pools or out.
    static std::size_t InstanceCount();
    /// Tests only: forgets every pool and destroys the pooled instances.
    static void ResetForTests();

    /// Creates `count` inactive instances now, so play does not have to.
    void Allocate(int count);
    /// An active instance at the world position and rotation, under `parent` (null: a root of the persistent
    /// scene, where the container lies).
    Platform::SceneObject& Pop(Platform::Vector3 position, Platform::Quaternion rotation, Platform::SceneObject* parent);
    /// As above, left under the container.
    Platform::SceneObject& Pop(Platform::Vector3 position, Platform::Quaternion rotation);
    /// After `DisposePool` the instance is destroyed instead: a disposed pool keeps nothing.
    void Push(Platform::SceneObject& instance);

    const Platform::Template& GetTemplate() const { return *m_template; }
    /// Instances waiting in the pool.
    std::size_t GetPooledCount() const { return m_stack.size(); }

    /// Destroys the pooled instances and frees the template for a new pool. Instances out of the pool
    /// stay registered to this pool, and are destroyed when they are pushed back.
    void DisposePool() override;
    bool IsDisposed() const { return m_isDisposed; }

    explicit SceneObjectPool(const Platform::Template& sourceTemplate);

private:
    Platform::SceneObject& Container() const;
    void CreateInstance();
    bool IsPooled(const Platform::SceneObject& instance, const Platform::SceneObject& container) const;
    void DestroyInstance(Platform::SceneObject& instance);

    const Platform::Template* m_template;
    // Weak: something other than the pool may still destroy a pooled instance (a test tearing down its runtime).
    std::vector<Platform::WeakRef<Platform::SceneObject>> m_stack;
    bool m_isDisposed = false;
};

}  // namespace Kestrane::ObjectPooling
