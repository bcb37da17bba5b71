#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/render/ParticleSettings.h"

#include <vector>

namespace Platform
{
class ParticleSystem;
}

namespace Game::Utils
{

/// Plays and stops a whole effect's particle systems together; the template lists the systems of the
/// object and of everything below it.
class ParticleGroup final : public Platform::Component
{
public:
    std::vector<Platform::WeakRef<Platform::ParticleSystem>> particles;

    /// Fills `particles` from the object and its descendants, as a template does once.
    void CollectFromHierarchy();
    void Play(bool withChildren);
    void Stop(bool withChildren, Platform::ParticleStopBehavior stopBehavior);
};

}  // namespace Game::Utils
