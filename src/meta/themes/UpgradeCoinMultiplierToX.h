#pragma once

#include "src/meta/themes/AThemeUnlockCondition.h"

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game
{

/// Raise the coin income to a percentage: 100 % at level 0, 10 points more per level.
class UpgradeCoinMultiplierToX final : public AThemeUnlockCondition
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    int GetCurrentValue() const override;
    std::string GetInfoText(int targetValue) const override;

private:
    Data::PlayerDataManager* playerDataManager = nullptr;  // injected; outlives the quest
};

}  // namespace Game
