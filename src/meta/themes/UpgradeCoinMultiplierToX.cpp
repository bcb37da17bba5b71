/*
 * Measures the coin upgrade for a theme quest by turning the stored level into a percentage. The
 * quest text names its target in the same unit.
 */
#include "src/meta/themes/UpgradeCoinMultiplierToX.h"

#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/UpgradeData.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game
{

void UpgradeCoinMultiplierToX::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager);
    AThemeUnlockCondition::DeclareInjections(fields);
}

int UpgradeCoinMultiplierToX::GetCurrentValue() const
{
    const std::int64_t level = playerDataManager->Get<Data::UpgradeData>().Get(Data::UpgradeType::CoinMultiplier);
    // Level 0 gives 100 and level 5 gives 150; a result beyond the int range is clamped.
    return Platform::Mathf::SaturateToInt32(level * 10 + 100);
}

std::string UpgradeCoinMultiplierToX::GetInfoText(int targetValue) const { return "Upgrade coins to " + Digits(targetValue) + "%"; }

}  // namespace Game
