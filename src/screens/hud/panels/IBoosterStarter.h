#pragma once

#include "src/screens/hud/panels/BoostersType.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <vector>

namespace UI::Panels
{

/// What the booster offer needs of the booster service: the boosters its remote configuration lists, and
/// starting one. Without a service bound the offer shows no booster and only lets the player start.
class IBoosterStarter
{
public:
    virtual ~IBoosterStarter() = default;
    /// The offered types in the configured order; read once, when the offer is created.
    virtual std::vector<BoostersType> GetOfferedBoosters() const = 0;
    /// Nothing when that booster already runs.
    virtual void StartBooster(BoostersType type) = 0;
};
ORB_INTERFACE(IBoosterStarter);

}  // namespace UI::Panels
