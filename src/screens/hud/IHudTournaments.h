#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace UI::Panels
{

/// What the first-generation cup counter reads of the tournaments; served by the tournament manager of
/// the meta features, which lives above the screens. With none bound no tournament is running.
class IHudTournaments
{
public:
    virtual ~IHudTournaments() = default;
    virtual bool IsFeatureEnabled() const = 0;
    /// A tournament was started and its result has not been claimed.
    virtual bool HasActiveTournament() const = 0;
};
ORB_INTERFACE(IHudTournaments);

}  // namespace UI::Panels
