#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Platform
{
class ParticleSystem;
}

namespace Game::Utils
{

/// Gives an effect's particle systems one start colour drawn from a list, so bursts vary in the theme's
/// colours. The systems and the flag are set on the effect's template; users fill `ColorVariants`.
class ParticleColorRandomizer final : public Platform::Component
{
public:
    bool refreshOnEnable = false;
    std::vector<Platform::WeakRef<Platform::ParticleSystem>> particles;
    std::vector<Platform::Color> ColorVariants;

    void OnEnable() override;
    /// Picks one colour of `ColorVariants` and makes it every system's start colour; needs at least one.
    void Refresh();
};

}  // namespace Game::Utils
