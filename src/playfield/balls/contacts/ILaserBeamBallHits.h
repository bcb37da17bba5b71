#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>
#include <string_view>

namespace Platform
{
class Collider;
}

namespace Game::Ball
{

class BallController;

/// What a ball inside a laser beam asks of it on every contact step: the laser ability serves it. With
/// none registered the beams do nothing to balls.
class ILaserBeamBallHits
{
public:
    virtual ~ILaserBeamBallHits() = default;
    /// Pushes a normal or power-up ball upward (through its bounce controller's AddForce); `ball` is null
    /// for boss balls, which the beam does not move.
    virtual void OnBallHit(const Platform::Collider* beamCollider, BallController* ball) = 0;
    /// True when the beam's damage cooldown (game time) has passed, which starts the next one. `beamTag`
    /// is the touched beam's tag; empty or "Untagged" counts as "LaserBeam".
    virtual bool TryTriggerDamage(std::string_view beamTag) = 0;
    /// The damage of a granted tick; fractions are carried per beam kind.
    virtual std::int64_t GetDamageValue(std::string_view beamTag) = 0;
};
ORB_INTERFACE(ILaserBeamBallHits);

}  // namespace Game::Ball
