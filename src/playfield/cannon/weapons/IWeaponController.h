#pragma once

#include "platform/core/Routine.h"

namespace Game::Items::Weapon::Controllers
{

/// A cannon weapon as the cannon's weapon runner sees it. The weapons live in a layer above the play
/// field, so the play field owns these interfaces and the weapons implement them.
class IWeaponController
{
public:
    virtual ~IWeaponController() = default;
    /// A timed routine that fires while it runs; the runner runs it on the cannon's object.
    virtual Platform::Routine Fire() = 0;
    virtual void FinishFire() = 0;
};

}  // namespace Game::Items::Weapon::Controllers
