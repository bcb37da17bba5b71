#pragma once

#include "src/core/data/AbilityType.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Ball
{

/// The abilities the player has equipped, for the shock wave and laser contacts, which only count while
/// their ability is equipped. The ability manager serves it; with none registered nothing is equipped.
class IEquippedAbilities
{
public:
    virtual ~IEquippedAbilities() = default;
    virtual bool IsAbilityEquipped(Items::Ability::AbilityType type) const = 0;
};
ORB_INTERFACE(IEquippedAbilities);

}  // namespace Game::Ball
