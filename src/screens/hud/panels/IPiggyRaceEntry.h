#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace UI::Panels
{

/// The piggy race's entry points on the menu's logo area. The race belongs to the meta features; without
/// it bound the logo area shows the level and the best score.
class IPiggyRaceEntry
{
public:
    virtual ~IPiggyRaceEntry() = default;
    virtual bool IsActive() const = 0;
    virtual bool IsFeatureEnabled() const = 0;
    virtual bool IsStarted() const = 0;
    virtual void OpenProgressEvent() = 0;
    virtual void TryStartEvent() = 0;
};
ORB_INTERFACE(IPiggyRaceEntry);

}  // namespace UI::Panels
