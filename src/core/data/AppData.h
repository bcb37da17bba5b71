#pragma once

#include "src/core/data/IPlayerData.h"

#include <string>

namespace Game::Data
{

/// The application version of the last start and the one-time migration flags.
class AppData final : public IPlayerData
{
public:
    std::string LastPlayedVersion;
    bool IsMigrated = false;                // the legacy save was imported
    bool IsConvedToSuperInventory = false;  // the wallet was converted to SuperNumber balances

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("LastPlayedVersion", self.LastPlayedVersion);
        visit("IsMigrated", self.IsMigrated);
        visit("IsConvedToSuperInventory", self.IsConvedToSuperInventory);
    }
};

}  // namespace Game::Data
