/*
 * Forwards play and stop calls to a stored list of weakly held particle systems, skipping those
 * that are gone. The list is a snapshot, so systems added to the hierarchy later are reached only
 * after collecting again.
 */
#include "src/frameworks/util/ParticleGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

namespace Game::Utils
{

void ParticleGroup::CollectFromHierarchy()
{
    std::vector<Platform::ParticleSystem*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Replaces the old list, so collecting twice leaves no duplicates.
    particles.assign(found.begin(), found.end());
}

void ParticleGroup::Play(bool withChildren)
{
    for (const auto& system : particles)
        if (Platform::ParticleSystem* alive = system.Get())
            alive->Play(withChildren);
}

void ParticleGroup::Stop(bool withChildren, Platform::ParticleStopBehavior stopBehavior)
{
    for (const auto& system : particles)
        if (Platform::ParticleSystem* alive = system.Get())
            alive->Stop(withChildren, stopBehavior);
}

}  // namespace Game::Utils
