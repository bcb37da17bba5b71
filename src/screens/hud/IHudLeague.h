#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace UI::Panels
{

/// What the currency counters read of the league; served by the league manager of the meta features,
/// which lives above the screens. With none bound the counters behave as with the league switched off:
/// the cup counter hides wherever the league decides.
class IHudLeague
{
public:
    virtual ~IHudLeague() = default;
    virtual bool IsFeatureEnabled() const = 0;
    /// The player's league stars (the cup balance the league keeps).
    virtual std::int32_t CurrentStarsCount() const = 0;
};
ORB_INTERFACE(IHudLeague);

}  // namespace UI::Panels
