/*
 * Takes one pooled effect through its cycle. The pool calls Init on creation and Spawn on each
 * pop, Update then watches the clock and the particles, and Despawn stops the effect and hands it
 * back through the pool's Push. The spawned flag ties these together: it turns a repeated Spawn or
 * Despawn into a no-op and tells Push whether the effect is still in play.
 */
#include "src/frameworks/pooling/FxObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "src/frameworks/pooling/FxObjectPool.h"

#include <stdexcept>

namespace Game::Utils
{

void FxObject::Awake() { CollectParticles(); }

void FxObject::CollectParticles()
{
    if (m_particlesCollected)
        return;
    // Set before the search, so an effect without particle systems is not searched again on each
    // play or stop.
    m_particlesCollected = true;
    std::vector<Platform::ParticleSystem*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    particles.assign(found.begin(), found.end());
}

void FxObject::Init()
{
    SetEnabled(false);
    StopAll(Platform::ParticleStopBehavior::StopEmittingAndClear);
}

void FxObject::Spawn()
{
    if (m_isSpawned)
        return;
    SetEnabled(true);
    m_isSpawned = true;
    m_hasBeenSpawned = true;
    m_spawnTime = Platform::Runtime::Current().GetClock().Time();
    PlayAll();
}

void FxObject::Despawn()
{
    if (!m_isSpawned)
        return;
    SetEnabled(false);
    // Cleared before the push: Push sends a spawned effect back here, so with the flag still set
    // the two would call each other without end.
    m_isSpawned = false;
    StopAll(Platform::ParticleStopBehavior::StopEmittingAndClear);
    FxObjectPool* pool = FxObjectPool::GetPoolOfInstance(*this);
    if (pool == nullptr)
        throw std::logic_error("The effect '" + GetSceneObject().GetName() +
                               "' was not made by an effect pool and cannot be pushed");
    pool->Push(*this);
}

void FxObject::StopAndAutoDespawn()
{
    StopAll(Platform::ParticleStopBehavior::StopEmitting);
    autoDespawnMode = AutoDespawnMode::WaitForParticles;
}

void FxObject::Update()
{
    if (autoDespawnMode == AutoDespawnMode::None || !m_isSpawned)
        return;
    const double now = Platform::Runtime::Current().GetClock().Time();
    // Applies in both self-returning modes and is strict: spawned at 10 with a limit of 5, the
    // effect is still out at 15 and leaves on the first step after that.
    if (now > m_spawnTime + maxLifeTime)
    {
        Despawn();
        return;
    }
    if (autoDespawnMode == AutoDespawnMode::WaitForParticles && !IsAnyPlaying())
        Despawn();
}

void FxObject::PlayAll()
{
    CollectParticles();
    for (const auto& system : particles)
        if (Platform::ParticleSystem* live = system.Get())
            live->Play(true);
}

void FxObject::StopAll(Platform::ParticleStopBehavior behavior)
{
    CollectParticles();
    for (const auto& system : particles)
        if (Platform::ParticleSystem* live = system.Get())
            live->Stop(true, behavior);
}

bool FxObject::IsAnyPlaying() const
{
    for (const auto& system : particles)
        if (const Platform::ParticleSystem* live = system.Get(); live != nullptr && live->IsPlaying())
            return true;
    return false;
}

}  // namespace Game::Utils
