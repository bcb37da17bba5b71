#pragma once

#include "src/core/config/PowerUpType.h"
#include "src/core/data/DataDictionary.h"

#include <cstdint>

namespace Game::Config
{

/// Power-up weights: a type drops in proportion to its weight; 0 never drops it.
using PowerUpDropWeights = Data::DataDictionary<PowerUps::PowerUpType, std::int32_t>;

/// The main table's five weights, also what a new weapon entry starts from.
PowerUpDropWeights DefaultPowerUpDropWeights();

/// The power-up weights that replace the main table while this weapon is equipped.
struct WeaponDependentDropConfig
{
    std::int32_t WeaponId = 0;  // the weapon's configured id
    PowerUpDropWeights DropConfigs = DefaultPowerUpDropWeights();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("WeaponId", self.WeaponId, "I");
        visit("DropConfigs", self.DropConfigs, "C");
    }
};

}  // namespace Game::Config
