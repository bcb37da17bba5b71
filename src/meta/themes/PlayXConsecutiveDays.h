#pragma once

#include "src/meta/themes/AStatThemeUnlockCondition.h"

namespace Game
{

/// Play on a number of days in a row (statistic ConsecutiveDaysRecord, the longest run so far).
class PlayXConsecutiveDays final : public AStatThemeUnlockCondition
{
public:
    PlayXConsecutiveDays() : AStatThemeUnlockCondition(Data::StatType::ConsecutiveDaysRecord) {}

    std::string GetInfoText(int targetValue) const override;
};

}  // namespace Game
