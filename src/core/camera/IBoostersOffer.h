#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Boosters
{

/// What the game core asks of the booster service, which lives in a higher layer: whether the pre-level
/// booster offer may be shown now.
class IBoostersOffer
{
public:
    virtual ~IBoostersOffer() = default;
    /// Boosters switched on remotely, the current level at least the configured one, and a rewarded
    /// video available.
    virtual bool CanShowBoosters() const = 0;
};
ORB_INTERFACE(IBoostersOffer);

}  // namespace Game::Boosters
