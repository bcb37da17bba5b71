#pragma once

#include "src/meta/themes/AStatThemeUnlockCondition.h"

namespace Game
{

/// Reach a best score (statistic ScoreRecord).
class PassXScore final : public AStatThemeUnlockCondition
{
public:
    PassXScore() : AStatThemeUnlockCondition(Data::StatType::ScoreRecord) {}

    std::string GetInfoText(int targetValue) const override;
};

}  // namespace Game
