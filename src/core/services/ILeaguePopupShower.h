#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <functional>

namespace Game::Meta
{

/// The league's rank-up popup as the game flow asks for it. Without a league service bound there is never
/// a rank-up to show, so `onFinish` runs at once.
class ILeaguePopupShower
{
public:
    virtual ~ILeaguePopupShower() = default;
    /// Refreshes the league first when asked; opens the rank-up popup when there is one to show and calls
    /// `onFinish` (when given) as it closes, or at once when there is none.
    virtual void ShowLeaguePopup(std::function<void()> onFinish, bool refreshLeagues) = 0;
};
ORB_INTERFACE(ILeaguePopupShower);

}  // namespace Game::Meta
