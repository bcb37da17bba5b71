#pragma once

#include "src/meta/themes/AStatThemeUnlockCondition.h"

namespace Game
{

/// Burst a number of balls in all (statistic TotalOrbBursts).
class BlastXBalls final : public AStatThemeUnlockCondition
{
public:
    BlastXBalls() : AStatThemeUnlockCondition(Data::StatType::TotalOrbBursts) {}

    std::string GetInfoText(int targetValue) const override;
};

}  // namespace Game
