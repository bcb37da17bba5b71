/*
 * Draws one colour at random and gives it to each listed particle system that still exists, on
 * enabling when the flag is set or whenever a caller asks.
 */
#include "src/frameworks/util/ParticleColorRandomizer.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

namespace Game::Utils
{

void ParticleColorRandomizer::OnEnable()
{
    if (refreshOnEnable)
        Refresh();
}

void ParticleColorRandomizer::Refresh()
{
    // An empty list is a content mistake; picking from it would index nothing.
    if (ColorVariants.empty())
    {
        Platform::Log::Warning("ParticleColorRandomizer has no colour variants on '" + GetSceneObject().GetName() + "'");
        return;
    }
    // The draw must exclude its upper bound: with three variants only 0, 1 and 2 are valid
    // indices.
    const int index = Platform::Random::Default().IntBetween(0, static_cast<int>(ColorVariants.size()));
    const Platform::Color color = ColorVariants[static_cast<std::size_t>(index)];
    for (const auto& system : particles)
        if (Platform::ParticleSystem* alive = system.Get())
            alive->SetStartColor(color);
}

}  // namespace Game::Utils
