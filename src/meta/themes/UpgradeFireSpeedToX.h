#pragma once

#include "src/meta/themes/AThemeUnlockCondition.h"

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game
{

/// Raise fire speed to a number of bullets per second: the upgrade level plus the 3 every cannon starts with.
class UpgradeFireSpeedToX final : public AThemeUnlockCondition
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    int GetCurrentValue() const override;
    std::string GetInfoText(int targetValue) const override;

private:
    Data::PlayerDataManager* playerDataManager = nullptr;  // injected; outlives the quest
};

}  // namespace Game
