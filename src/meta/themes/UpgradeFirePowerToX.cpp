/*
 * Measures the fire power upgrade for a theme quest, reading the saved level on each call and
 * keeping no copy. Progress and the quest text both use percent.
 */
#include "src/meta/themes/UpgradeFirePowerToX.h"

#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/UpgradeData.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game
{

void UpgradeFirePowerToX::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager);
    AThemeUnlockCondition::DeclareInjections(fields);
}

int UpgradeFirePowerToX::GetCurrentValue() const
{
    const std::int64_t level = playerDataManager->Get<Data::UpgradeData>().Get(Data::UpgradeType::FirePower);
    // Level 3 gives 130; the 64-bit result is clamped when narrowed to int.
    return Platform::Mathf::SaturateToInt32(level * 10 + 100);
}

std::string UpgradeFirePowerToX::GetInfoText(int targetValue) const { return "Upgrade fire power to " + Digits(targetValue) + "%"; }

}  // namespace Game
