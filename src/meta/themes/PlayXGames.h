#pragma once

#include "src/meta/themes/AStatThemeUnlockCondition.h"

namespace Game
{

/// Play a number of games (statistic GamesPlayed).
class PlayXGames final : public AStatThemeUnlockCondition
{
public:
    PlayXGames() : AStatThemeUnlockCondition(Data::StatType::GamesPlayed) {}

    std::string GetInfoText(int targetValue) const override;
};

}  // namespace Game
