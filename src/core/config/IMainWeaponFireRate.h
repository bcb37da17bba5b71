#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <optional>

namespace Game::Utils
{

/// The main cannon's fire rate as damage formulas read it. The cannons live in a higher layer, so their
/// manager offers this to the game core.
class IMainWeaponFireRate
{
public:
    virtual ~IMainWeaponFireRate() = default;
    /// The main cannon's main weapon's default bullets per second, asked with refresh on (so the default
    /// cannon also stores it as its current rate); empty while there is no main cannon.
    virtual std::optional<float> TryGetMainWeaponBulletsPerSecond() = 0;
};
ORB_INTERFACE(IMainWeaponFireRate);

}  // namespace Game::Utils
