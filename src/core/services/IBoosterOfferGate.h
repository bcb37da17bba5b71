#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Boosters
{

/// Whether the booster offer may open before the next level. The start of a level, the level-complete
/// hand-over and the camera all ask this one question, so the offer, the hand-over into it and the
/// camera's early glide can never disagree. It is answered above the core (the answer needs the tutorial
/// gate); without one bound, the offer is never shown.
class IBoosterOfferGate
{
public:
    virtual ~IBoosterOfferGate() = default;
    virtual bool CanOfferBoosters() const = 0;
};
ORB_INTERFACE(IBoosterOfferGate);

}  // namespace Game::Boosters
