#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::PlayerStats
{

/// What the player's stats need of the ability manager, which lives in a higher layer.
class IAbilityBallMultiplier
{
public:
    virtual ~IAbilityBallMultiplier() = default;
    /// The equipped charge ability's current ball-value multiplier, a percent; 0 without one.
    virtual float GetCurrentAbilityBallMultiplier() = 0;
};
ORB_INTERFACE(IAbilityBallMultiplier);

}  // namespace Game::PlayerStats
