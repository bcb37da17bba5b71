#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Boosters
{

/// What the game core asks of the booster service, which lives in a higher layer. Without one bound
/// nothing is offered and no booster is ever active.
class IBoostersOffer
{
public:
    virtual ~IBoostersOffer() = default;
    /// Boosters switched on remotely, the current level at least the configured one, and a rewarded
    /// video available.
    virtual bool CanShowBoosters() const = 0;
    /// While at least one booster is active in the level.
    virtual bool HasActiveBooster() const = 0;
};
ORB_INTERFACE(IBoostersOffer);

}  // namespace Game::Boosters
