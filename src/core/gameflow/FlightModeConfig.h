#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>
#include <string>

namespace Game::GameStates
{

/// The offline-blocking rules, tuned remotely. Keys are the field names.
class FlightModeConfig final : public Config::RemoteConfigs
{
public:
    bool FlightModeEnabled = true;
    /// The rules apply once the publisher's game count has reached this.
    std::int32_t AllowedGames = 1;
    /// A start made while offline is refused with the popup.
    bool UsePopUp = true;
    std::string PopUpText = "It seems that you are not connected to the internet. Check your connection to continue playing.";
    /// Levels in play are watched and held while offline.
    bool InGamePopupEnabled = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("FlightModeEnabled", self.FlightModeEnabled);
        visit("AllowedGames", self.AllowedGames);
        visit("UsePopUp", self.UsePopUp);
        visit("PopUpText", self.PopUpText);
        visit("InGamePopupEnabled", self.InGamePopupEnabled);
    }
};

}  // namespace Game::GameStates
