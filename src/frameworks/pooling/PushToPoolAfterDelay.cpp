/*
 * Counts game time from each activation and, once the delay is reached, pushes the object into the
 * pool found by its instance.
 */
#include "src/frameworks/pooling/PushToPoolAfterDelay.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include <stdexcept>

namespace Kestrane::ObjectPooling
{

void PushToPoolAfterDelay::Despawn()
{
    Platform::SceneObject& object = GetSceneObject();
    SceneObjectPool* pool = SceneObjectPool::GetPoolOfInstance(object);
    if (pool == nullptr)
        throw std::logic_error("'" + object.GetName() + "' was not made by a scene-object pool and cannot be pushed");
    pool->Push(object);
}

void PushToPoolAfterDelay::OnEnable()
{
    // A reused object starts a fresh countdown here.
    m_despawned = false;
    m_lifeTime = 0.0f;
}

void PushToPoolAfterDelay::LateUpdate()
{
    if (m_despawned)
        return;
    m_lifeTime += Platform::Runtime::Current().GetClock().DeltaTime();
    if (DespawnAfter <= m_lifeTime)
    {
        // Set before the push, so later steps cannot push again. With a delay of 1 and steps of
        // 0.25, the fourth step gets here.
        m_despawned = true;
        Despawn();
    }
}

}  // namespace Kestrane::ObjectPooling
