#pragma once

#include "platform/core/Component.h"

namespace Kestrane::ObjectPooling
{

/// Returns its own object to the scene-object pool that made it, `DespawnAfter` seconds of game time after
/// each activation: a paused game keeps the object out. Only for objects that come from a pool.
class PushToPoolAfterDelay final : public Platform::Component
{
public:
    /// Scaled seconds after activation.
    float DespawnAfter = 1.0f;

    /// Pushes the object into its pool now; throws std::logic_error when no pool made it.
    void Despawn();

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool m_despawned = false;
    float m_lifeTime = 0.0f;  // scaled seconds since the last activation
};

}  // namespace Kestrane::ObjectPooling
