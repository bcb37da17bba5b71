#pragma once

#include "src/core/data/SuperNumberJsonField.h"
#include "src/core/numbers/SuperNumber.h"

namespace Game::Inventory
{

/// The shop's extra-life pack sizes, set on the asset; read-only to the game.
class LifePackDatabase final
{
public:
    /// Lives for one rewarded video in the shop.
    Utils::SuperNumber LivesFreePackAmount() const { return livesFreePackAmount; }
    /// Lives bought with diamonds.
    Utils::SuperNumber LivesDiamondsPackAmount() const { return livesDiamondsPackAmount; }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("livesFreePackAmount", self.livesFreePackAmount);
        visit("livesDiamondsPackAmount", self.livesDiamondsPackAmount);
    }

private:
    Utils::SuperNumber livesFreePackAmount = Utils::SuperNumber(1.0, 0);
    Utils::SuperNumber livesDiamondsPackAmount = Utils::SuperNumber(1.0, 0);
};

}  // namespace Game::Inventory
