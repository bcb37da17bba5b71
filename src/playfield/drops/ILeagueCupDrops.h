#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Drops
{

/// Whether league cups drop; served by the league manager of the meta features, which lives above the
/// play field. Without one bound no cups drop.
class ILeagueCupDrops
{
public:
    virtual ~ILeagueCupDrops() = default;
    virtual bool IsFeatureEnabled() const = 0;
};
ORB_INTERFACE(ILeagueCupDrops);

}  // namespace Game::Drops
