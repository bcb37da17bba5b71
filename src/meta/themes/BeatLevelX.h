#pragma once

#include "src/meta/themes/AThemeUnlockCondition.h"

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game
{

/// Complete a number of levels: the level to play next, minus one.
class BeatLevelX final : public AThemeUnlockCondition
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    int GetCurrentValue() const override;
    std::string GetInfoText(int targetValue) const override;

private:
    Data::PlayerDataManager* playerDataManager = nullptr;  // injected; outlives the quest
};

}  // namespace Game
