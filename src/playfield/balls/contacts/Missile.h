#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <cstdint>

namespace Game::Ball
{
class ABallController;
}

namespace Game
{

/// The homing missile of the win-streak launchers, as the balls see it: the missile build puts this
/// component on its missile objects (layer "Missile") and moves them. The first ball a missile touches
/// sets `Hitted` and takes `Value` as damage; later contacts of that missile are ignored.
class Missile : public Platform::Component
{
public:
    std::int32_t Id = 0;     // from the id generator, per launch
    std::int64_t Value = 0;  // damage of the hit
    bool Hitted = false;     // set by the first ball touched

    /// The ball steered to, or null once that ball left play. Balls are pooled, so a target whose object
    /// came back as another ball (a new model Id) reads as null too.
    Ball::ABallController* Target() const;
    void SetTarget(Ball::ABallController* ball);

private:
    Platform::WeakRef<Ball::ABallController> target;
    std::uint64_t targetModelId = 0;
};

}  // namespace Game
