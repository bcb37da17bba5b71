#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Meta
{

/// The tournaments' menu button as the game flow asks for it; without the tournaments service no button
/// is shown.
class ITournamentButton
{
public:
    virtual ~ITournamentButton() = default;
    /// When the feature is on and the level is high enough, checks the active tournament, which shows its
    /// button.
    virtual void ActivateTournamentButtonPanel() = 0;
};
ORB_INTERFACE(ITournamentButton);

}  // namespace Game::Meta
