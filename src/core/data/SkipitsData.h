#pragma once

#include "src/core/data/IPlayerData.h"

namespace Game::Data
{

/// Whether the free-ticket popup was claimed.
class SkipitsData final : public IPlayerData
{
public:
    bool PopupSkipitsClaimed = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("PopupSkipitsClaimed", self.PopupSkipitsClaimed);
    }
};

}  // namespace Game::Data
