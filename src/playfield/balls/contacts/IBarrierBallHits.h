#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Ball
{

/// What a ball touching the barrier asks of it: the barrier ability serves it from its current tier.
/// The ball bounces off the barrier on its own; with none registered the barrier does nothing to balls.
class IBarrierBallHits
{
public:
    virtual ~IBarrierBallHits() = default;
    /// True when the current tier deals damage at all.
    virtual bool IsDealDamage() const = 0;
    virtual std::int64_t GetDamageValue() const = 0;
};
ORB_INTERFACE(IBarrierBallHits);

}  // namespace Game::Ball
