#pragma once

#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Object.h"

#include <cstdint>

namespace Game::Ads
{

/// Tickets (Skipits) that replace a rewarded video, and the popup that hands out free ones. Keys are the
/// field names. An object as well, so that the scene installer can bind it for injection.
class SkipitsConfig final : public Config::RemoteConfigs, public Platform::Object
{
public:
    /// Localisation key of the free-ticket popup's text.
    static constexpr const char* PopupFreeSkipitsKey = "FREE_N_SKIPITS";

    bool SkipitsEnabled = true;
    bool ShowPopup = false;
    std::int32_t ShowPopupOnLevel = 15;  // the popup opens from this level on
    std::int32_t PopupFreeSkipitsCount = 3;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("SkipitsEnabled", self.SkipitsEnabled);
        visit("ShowPopup", self.ShowPopup);
        visit("ShowPopupOnLevel", self.ShowPopupOnLevel);
        visit("PopupFreeSkipitsCount", self.PopupFreeSkipitsCount);
    }
};

}  // namespace Game::Ads
