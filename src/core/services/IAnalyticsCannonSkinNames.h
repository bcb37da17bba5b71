#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <string>

namespace Game::Stats
{

/// Reads a cannon skin entry for the analytics events: the entries belong to the play field, above the
/// core, so the cannon manager serves this.
class IAnalyticsCannonSkinNames
{
public:
    virtual ~IAnalyticsCannonSkinNames() = default;
    /// Never called with null.
    virtual std::string GetTemplateName(const Cannon::CannonMeta* skin) const = 0;
};
ORB_INTERFACE(IAnalyticsCannonSkinNames);

}  // namespace Game::Stats
