#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>
#include <optional>

namespace Game::Drops
{

/// The equipped weapon as the drop table sees it; served by the items, which live above the play field.
/// Without one bound the power-up drops always follow the main weight table.
class IEquippedWeaponSource
{
public:
    virtual ~IEquippedWeaponSource() = default;
    /// The configured id of the equipped weapon; none while the configurable weapons are switched off or
    /// no weapon is equipped.
    virtual std::optional<std::int32_t> GetEquippedWeaponConfigId() const = 0;
};
ORB_INTERFACE(IEquippedWeaponSource);

}  // namespace Game::Drops
