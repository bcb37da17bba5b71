#pragma once

#include "src/meta/themes/AThemeUnlockCondition.h"

#include "src/core/data/StatType.h"

namespace Game::Stats
{
class StatManager;
}

namespace Game
{

/// A quest measured by one saved statistic.
class AStatThemeUnlockCondition : public AThemeUnlockCondition
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// The statistic, saturated to 32 bits: a record past the int range still counts as met.
    int GetCurrentValue() const final;

protected:
    explicit AStatThemeUnlockCondition(Data::StatType stat) : stat(stat) {}

private:
    Data::StatType stat;
    Stats::StatManager* statManager = nullptr;  // injected; outlives the quest
};

}  // namespace Game
