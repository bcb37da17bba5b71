#pragma once

#include "src/core/data/IPlayerData.h"
#include "src/core/data/SkinPlayCountDictionary.h"

namespace Game::Data
{

/// How many levels were started with each theme and each cannon skin.
class SkinPlayCountData final : public IPlayerData
{
public:
    SkinPlayCountDictionary ThemeUsages;
    SkinPlayCountDictionary CannonUsages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("ThemeUsages", self.ThemeUsages);
        visit("CannonUsages", self.CannonUsages);
    }
};

}  // namespace Game::Data
