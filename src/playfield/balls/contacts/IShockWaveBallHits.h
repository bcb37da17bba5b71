#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Ball
{

/// What a ball entering the shock wave asks of it: the shock wave ability serves it from its current
/// tier. With none registered the wave does nothing to balls.
class IShockWaveBallHits
{
public:
    virtual ~IShockWaveBallHits() = default;
    /// True when the current tier deals damage at all.
    virtual bool IsShockWaveDamaged() const = 0;
    virtual std::int64_t GetDamageValue() const = 0;
    /// Scales the push away from the cannon, which every entering ball gets, damaged or not.
    virtual float ShockWavePushForce() const = 0;
};
ORB_INTERFACE(IShockWaveBallHits);

}  // namespace Game::Ball
