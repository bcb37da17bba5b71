#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace UI::Panels
{

/// The cash-tournament cross-promotion's HUD button, which a menu button hides when it takes the player
/// elsewhere. The cross-promotion belongs to the meta features; without it bound it counts as off.
class ICashTournamentButton
{
public:
    virtual ~ICashTournamentButton() = default;
    virtual bool IsEnabled() const = 0;
    virtual void HideButton() = 0;
};
ORB_INTERFACE(ICashTournamentButton);

}  // namespace UI::Panels
