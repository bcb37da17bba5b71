#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Ball
{

/// Whether the freeze power-up is running, for the balls' motion; the power-up manager serves it. With
/// none registered no freeze is ever active.
class IFreezePowerUp
{
public:
    virtual ~IFreezePowerUp() = default;
    virtual bool IsFreezeActive() const = 0;
};
ORB_INTERFACE(IFreezePowerUp);

}  // namespace Game::Ball
