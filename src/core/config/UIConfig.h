#pragma once

#include "src/core/config/RemoteConfigs.h"

namespace Game::Config
{

/// Which generation of the menu's screens the player sees. Keys are the field names.
class UIConfig final : public RemoteConfigs
{
public:
    bool UseNewInventoryPanel = true;  // currency panel of the newer generation
    bool UseNavBar = true;             // bottom navigation bar instead of the store buttons
    bool UseNewUpgradePanel = false;   // upgrade screen of the newer generation

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UseNewInventoryPanel", self.UseNewInventoryPanel);
        visit("UseNavBar", self.UseNavBar);
        visit("UseNewUpgradePanel", self.UseNewUpgradePanel);
    }
};

}  // namespace Game::Config
