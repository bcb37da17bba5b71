#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace Game::Utils
{

enum class AutoDespawnMode
{
    None = 0,              ///< never returns itself
    WaitForParticles = 1,  ///< returns itself once no particle system plays, or at the time limit
    AfterDelay = 2,        ///< returns itself at the time limit only
};

/// A pooled particle effect on the root of an effect template. Between `Spawn` and `Despawn` it steps once
/// a frame and returns itself to its effect pool when its particles have finished or `maxLifeTime` of game
/// time has passed; while pooled its step is off and its particles are stopped, but its object stays active.
class FxObject final : public Platform::Component
{
public:
    AutoDespawnMode GetAutoDespawnMode() const { return autoDespawnMode; }
    void SetAutoDespawnMode(AutoDespawnMode mode) { autoDespawnMode = mode; }
    /// Scaled seconds.
    float GetMaxLifeTime() const { return maxLifeTime; }
    void SetMaxLifeTime(float seconds) { maxLifeTime = seconds; }

    /// Called by the pool when it creates the effect: step off, particles stopped and cleared.
    void Init();
    void Spawn();
    /// Stops and clears the particles and pushes the effect into the pool that made it; throws
    /// std::logic_error when no effect pool made it.
    void Despawn();
    /// Lets the live particles run out and returns the effect once they have (or at the time limit).
    void StopAndAutoDespawn();

    bool IsSpawned() const { return m_isSpawned; }
    /// Game time (scaled seconds since start) of the last `Spawn`; double, so long runs keep precision.
    double SpawnTime() const { return m_spawnTime; }
    /// Whether it was ever spawned: until then its place and spawn time mean nothing.
    bool HasBeenSpawned() const { return m_hasBeenSpawned; }

    void Awake() override;
    void Update() override;

private:
    friend class FxObjectPool;

    // The particle systems of the object and everything below it, inactive ones included; collected once,
    // when the effect first needs them, since templates are built whole before they wake.
    void CollectParticles();
    void PlayAll();
    void StopAll(Platform::ParticleStopBehavior behavior);
    bool IsAnyPlaying() const;

    AutoDespawnMode autoDespawnMode = AutoDespawnMode::WaitForParticles;
    float maxLifeTime = 5.0f;
    std::vector<Platform::WeakRef<Platform::ParticleSystem>> particles;
    bool m_particlesCollected = false;
    bool m_isSpawned = false;
    bool m_hasBeenSpawned = false;
    double m_spawnTime = 0.0;
    bool m_isOnPoolStack = false;  // kept by the pool, so an effect is never on its stack twice
};

}  // namespace Game::Utils
