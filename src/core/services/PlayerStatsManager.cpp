/*
 * Computes the cannon's figures afresh on each call from the upgrade levels, remote configuration
 * and, where bound, the equipped items and ability. Nothing is cached, so a changed level or item
 * shows in the next call and there is nothing to invalidate.
 */
#include "src/core/services/PlayerStatsManager.h"

#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/IAbilityBallMultiplier.h"
#include "src/core/services/IEquippedItemStats.h"
#include "src/core/services/UpgradeManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game::PlayerStats
{

void PlayerStatsManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(upgradeManager)
        .Inject(remoteConfigsManager)
        .InjectOptional(itemsManager)
        .InjectOptional(abilityManadger);
}

int PlayerStatsManager::GetPlayerFireSpeed() const
{
    // In 64 bits: a damaged save may hold any level.
    return Platform::Mathf::SaturateToInt32(std::int64_t{upgradeManager->GetUpgradeLevel(Data::UpgradeType::FireSpeed)}
                                            + remoteConfigsManager->GameCoreConfig().CannonStartFireSpeed);
}

int PlayerStatsManager::GetPlayerAttack() const
{
    const float itemsAttack = itemsManager != nullptr ? itemsManager->GetEquippedAttackStats() : 0.0f;
    // The sum is a float, so fractional item stats count until the final truncation: 2.6 from
    // items plus level 5 gives 7.6, returned as 7. Levels above 16,777,216 may be rounded, since a
    // float no longer holds every integer there.
    const float attack = itemsAttack + static_cast<float>(upgradeManager->GetUpgradeLevel(Data::UpgradeType::FirePower));
    return Platform::Mathf::TruncToInt32(attack);
}

int PlayerStatsManager::GetPlayerAttackAndFireSpeed() const
{
    // Widened before adding, because two values that each fit an int can have a sum that doesn't.
    return Platform::Mathf::SaturateToInt32(std::int64_t{GetPlayerAttack()} + GetPlayerFireSpeed());
}

float PlayerStatsManager::GetAbilityMultiplier() const
{
    return abilityManadger != nullptr ? abilityManadger->GetCurrentAbilityBallMultiplier() : 0.0f;
}

}  // namespace Game::PlayerStats
