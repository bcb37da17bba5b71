#pragma once

#include "src/core/data/SuperNumberJsonField.h"
#include "src/core/numbers/SuperNumber.h"

#include <cstdint>
#include <string>

namespace Game::Cannon
{

/// One cannon skin of the collection.
struct CannonMeta
{
    std::int32_t Id = 0;       // the skin id saved for the player; never changes
    std::string TemplateName;  // the cannon template is "Cannons/" + this
    std::string Thumbnail;     // the store's picture, by name in the sprite shape library
    Utils::SuperNumber DiamondPrice;  // the store's unlock price; the cannon manager never reads it
    bool IsActive = true;      // the store lists only active skins

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Id", self.Id);
        visit("TemplateName", self.TemplateName);
        visit("Thumbnail", self.Thumbnail);
        visit("DiamondPrice", self.DiamondPrice);
        visit("IsActive", self.IsActive);
    }
};

}  // namespace Game::Cannon
