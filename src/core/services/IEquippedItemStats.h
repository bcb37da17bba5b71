#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::PlayerStats
{

/// What the player's attack needs of the items manager, which lives in a higher layer.
class IEquippedItemStats
{
public:
    virtual ~IEquippedItemStats() = default;
    /// The sum of the item stats of the equipped items whose stat type is Attack; 0 when there are none.
    virtual float GetEquippedAttackStats() = 0;
};
ORB_INTERFACE(IEquippedItemStats);

}  // namespace Game::PlayerStats
