#include "src/meta/themes/UpgradeFireSpeedToX.h"

#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/UpgradeData.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game
{

void UpgradeFireSpeedToX::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager);
    AThemeUnlockCondition::DeclareInjections(fields);
}

// The 3 is fixed here on purpose: the remote start fire speed moves the upgrade screen's figure, never a quest.
int UpgradeFireSpeedToX::GetCurrentValue() const
{
    const std::int64_t level = playerDataManager->Get<Data::UpgradeData>().Get(Data::UpgradeType::FireSpeed);
    return Platform::Mathf::SaturateToInt32(level + 3);
}

std::string UpgradeFireSpeedToX::GetInfoText(int targetValue) const { return TranslateWithTarget("THEME_UPGRADE_FIRE_SPEED", targetValue); }

}  // namespace Game
