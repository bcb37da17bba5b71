#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace UI::Panels
{

/// The remote master switch of the abilities (the ability framework's general configuration). Without it
/// bound the abilities count as switched on, which is that record's default.
class IAbilityMasterSwitch
{
public:
    virtual ~IAbilityMasterSwitch() = default;
    virtual bool IsAbilityEnabled() const = 0;
};
ORB_INTERFACE(IAbilityMasterSwitch);

}  // namespace UI::Panels
