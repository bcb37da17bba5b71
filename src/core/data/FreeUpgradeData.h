/*
 * Holds the saved state of the free-upgrade offer and lists its fields by name for a visitor.
 */
#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/core/data/UpgradeType.h"

namespace Game::Data
{

/// The free-upgrade offer.
class FreeUpgradeData final : public IPlayerData
{
public:
    double CooldownStartTime = 0.0;  // Unix seconds
    // Five minutes in a new record; the import of an old save resets the start time but not this.
    double CooldownDurationInSeconds = 300.0;
    UpgradeType SelectedUpgradeType = UpgradeType::None;  // None while nothing is offered

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("CooldownStartTime", self.CooldownStartTime);
        visit("CooldownDurationInSeconds", self.CooldownDurationInSeconds);
        visit("SelectedUpgradeType", self.SelectedUpgradeType);
    }
};

}  // namespace Game::Data
