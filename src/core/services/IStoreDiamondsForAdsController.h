#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Pause
{

/// The store's free-diamonds controller as the pause services reach it: the controller belongs to the meta
/// features, which sit above the game core.
class IStoreDiamondsForAdsController
{
public:
    virtual ~IStoreDiamondsForAdsController() = default;
    /// Starts the refill timer when it is not running and the allowance is limited and not full.
    virtual void UpdateTimer() = 0;
};
ORB_INTERFACE(IStoreDiamondsForAdsController);

}  // namespace Game::Pause
