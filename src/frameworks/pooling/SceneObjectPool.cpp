/*
 * Keeps the inactive copies of one template on a stack and moves them in and out of play by
 * switching their active state. Pop takes the newest live copy, or makes one, then parents, places
 * and activates it; Push reverses this under the shared container. A registry common to all these
 * pools maps templates and instances to their pool, so an object can be returned by code that
 * holds only the object. Listeners set up in CreatePool keep that registry current.
 */
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "src/frameworks/pooling/PoolRegistry.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Kestrane::ObjectPooling
{
namespace
{
PoolRegistry<SceneObjectPool>& Registry()
{
    static PoolRegistry<SceneObjectPool> registry("SceneObjectPoolContainer");
    return registry;
}
}  // namespace

SceneObjectPool::SceneObjectPool(const Platform::Template& sourceTemplate) : m_template(&sourceTemplate) {}

SceneObjectPool& SceneObjectPool::CreatePool(const Platform::Template& sourceTemplate)
{
    PoolRegistry<SceneObjectPool>& registry = Registry();
    if (registry.FindByTemplate(sourceTemplate) != nullptr)
        throw std::logic_error("A scene-object pool for the template '" + sourceTemplate.Name + "' already exists");
    registry.Container();
    SceneObjectPool& pool = registry.Adopt(std::make_unique<SceneObjectPool>(sourceTemplate));
    registry.AddTemplate(sourceTemplate, pool);
    // These listeners must be in place before the first instance is made, or it would be missing
    // from the registry and PushOrDestroy would destroy it instead of pooling it. The captured
    // reference stays good because the registry keeps disposed pools too.
    pool.OnInstanceCreated().AddListener(
        [&pool](Platform::SceneObject& instance) { Registry().AddInstance(instance, pool); });
    pool.OnInstanceDisposed().AddListener(
        [](Platform::SceneObject& instance) { Registry().RemoveInstance(instance.GetInstanceId()); });
    pool.OnPoolDisposed().AddListener([&pool] { Registry().RemoveTemplate(pool.GetTemplate(), pool); });
    return pool;
}

std::size_t SceneObjectPool::InstanceCount() { return Registry().InstanceCount(); }

SceneObjectPool* SceneObjectPool::GetPoolOfTemplate(const Platform::Template& sourceTemplate)
{
    return Registry().FindByTemplate(sourceTemplate);
}

SceneObjectPool* SceneObjectPool::GetPoolOfInstance(const Platform::SceneObject& instance)
{
    return Registry().FindByInstance(instance.GetInstanceId());
}

// Lets a caller get rid of an object without knowing its origin. An instance of a disposed pool
// still finds that pool, whose Push then destroys it.
void SceneObjectPool::PushOrDestroy(Platform::SceneObject& instance)
{
    if (SceneObjectPool* pool = GetPoolOfInstance(instance))
        pool->Push(instance);
    else
        Platform::Runtime::Current().Destroy(instance);
}

void SceneObjectPool::ResetForTests() { Registry().Reset(); }

Platform::SceneObject& SceneObjectPool::Container() const { return Registry().Container(); }

void SceneObjectPool::CreateInstance()
{
    Platform::SceneObject& instance = Platform::Runtime::Current().Instantiate(
        *m_template, &Container(), Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    instance.SetName(m_template->Name);
    // Deactivated before it is stacked, since IsPooled takes an active object as proof that it is
    // not in the pool.
    instance.SetActive(false);
    m_stack.emplace_back(&instance);
    OnInstanceCreated().Invoke(instance);
}

void SceneObjectPool::Allocate(int count)
{
    // A zero or negative count does nothing; a negative one would otherwise become a huge reserve
    // size in the cast below.
    if (count <= 0)
        return;
    m_stack.reserve(m_stack.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        CreateInstance();
}

Platform::SceneObject& SceneObjectPool::Pop(Platform::Vector3 position, Platform::Quaternion rotation,
                                            Platform::SceneObject* parent)
{
    Platform::SceneObject* instance = nullptr;
    // A pooled instance may have been destroyed from elsewhere, which leaves a dead entry that
    // yields null. Such entries are discarded one by one until a live instance turns up or the
    // empty stack makes a new one.
    while (instance == nullptr)
    {
        if (m_stack.empty())
            CreateInstance();
        instance = m_stack.back().Get();
        m_stack.pop_back();
    }
    if (instance->GetParent() != parent)
        instance->SetParent(parent, true);
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    // Activation follows parenting and placement, so components that react to being enabled
    // already find the object where it belongs. Listeners hear of the pop only after that.
    instance->SetActive(true);
    OnInstancePopped().Invoke(*instance);
    return *instance;
}

Platform::SceneObject& SceneObjectPool::Pop(Platform::Vector3 position, Platform::Quaternion rotation)
{
    // The instance stays under the container while in play, so its parent alone does not show
    // whether it is pooled; its active state is needed as well.
    return Pop(position, rotation, &Container());
}

void SceneObjectPool::Push(Platform::SceneObject& instance)
{
    // Checked first, because the stack of a disposed pool is no longer refilled and an instance
    // coming back late has to be destroyed.
    if (m_isDisposed)
    {
        DestroyInstance(instance);
        return;
    }
    Platform::SceneObject& container = Container();
    if (IsPooled(instance, container))
    {
        // Stacked twice, it would be popped twice: two owners driving one ball.
        Platform::Log::Warning("SceneObjectPool: '" + instance.GetName() +
                               "' is already in its pool; the second push is ignored");
        return;
    }
    if (instance.GetParent() != &container)
        instance.SetParent(&container, true);
    // Being inactive under the container is the state IsPooled looks for, so both the parent and
    // this flag must be set for a second push to be noticed.
    instance.SetActive(false);
    m_stack.emplace_back(&instance);
    OnInstancePushed().Invoke(instance);
}

// A pooled instance always lies inactive under the container, so only such an instance is looked for on
// the stack: the common push of a live instance costs no walk.
bool SceneObjectPool::IsPooled(const Platform::SceneObject& instance, const Platform::SceneObject& container) const
{
    if (instance.IsActiveSelf() || instance.GetParent() != &container)
        return false;
    // The walk is still needed here: a popped instance that its user switched off under the
    // container looks the same but is not on the stack, and must be accepted. The alive test keeps
    // a dead entry from matching by address alone.
    for (const auto& pooled : m_stack)
        if (pooled.Raw() == &instance && pooled.IsAlive())
            return true;
    return false;
}

void SceneObjectPool::DestroyInstance(Platform::SceneObject& instance)
{
    // Inactive at once: the destruction itself waits for the end of the frame.
    instance.SetActive(false);
    Platform::Runtime::Current().Destroy(instance);
    OnInstanceDisposed().Invoke(instance);
}

void SceneObjectPool::DisposePool()
{
    // Set before the stack is emptied, so that a push made by a listener meanwhile destroys its
    // instance and does not lengthen the loop.
    m_isDisposed = true;
    while (!m_stack.empty())
    {
        Platform::SceneObject* instance = m_stack.back().Get();
        m_stack.pop_back();
        if (instance != nullptr)
            DestroyInstance(*instance);
    }
    // Sent last, when the stack is empty; the listener from CreatePool then frees the template for
    // a new pool. Instances still out keep their registry entries, which lead them back here.
    OnPoolDisposed().Invoke();
}

}  // namespace Kestrane::ObjectPooling
