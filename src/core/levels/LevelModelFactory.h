#pragma once

#include "src/core/levels/LevelModel.h"

#include <cstdint>

namespace Game::Config
{
class LevelGameCoreConfig;
}

namespace Game::Levels
{

class ICrossPromoMatch;

/// Builds the model of a level from the player's strength. All arithmetic is single precision, and every
/// conversion to an integer truncates toward zero, saturating (NaN gives 0).
class LevelModelFactory final
{
public:
    /// `firePowerLevel` is the attack stored when the previous level was won; `abilityMultiplier` is a
    /// percent. `crossPromoMatch` may be null (no match).
    static LevelModel Create(std::int32_t level, std::int32_t fireSpeedLevel, std::int64_t firePowerLevel,
                             float abilityMultiplier, const Config::LevelGameCoreConfig& config,
                             const ICrossPromoMatch* crossPromoMatch = nullptr);

    /// The level's quota in size units. The ramp is read as exactly four steps; a configuration with fewer
    /// uses the built-in four instead (logged as a warning).
    static std::int32_t GetTargetTotalBallSize(std::int32_t level, const Config::LevelGameCoreConfig& config,
                                               const ICrossPromoMatch* crossPromoMatch = nullptr);

    /// Added to the quota during a cross-promotion match, which ends on its timer rather than its quota.
    static constexpr double CrossPromoQuotaBonus = 10000.0;
};

}  // namespace Game::Levels
