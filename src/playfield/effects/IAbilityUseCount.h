#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Items::Ability
{

/// How many abilities the player has ever started (the saved PlayerAbilitiesData count). The effects show
/// the ability's release hint only for the first uses; the ability manager lives above the play field and
/// serves the count. Without one, no ability was ever started.
class IAbilityUseCount
{
public:
    virtual ~IAbilityUseCount() = default;
    virtual std::int32_t GetTotalUsedCount() const = 0;
};
ORB_INTERFACE(IAbilityUseCount);

}  // namespace Game::Items::Ability
