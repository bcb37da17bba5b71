/*
 * Switches a particle system's emission on or off, passing true so that the systems below it
 * follow.
 */
#include "src/frameworks/util/ParticleSystems.h"

#include "platform/render/ParticleSystem.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

void ParticleSystems::ToggleEmissionRecursive(Platform::ParticleSystem& system, bool enabled)
{
    system.SetEmissionEnabled(enabled, true);
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
