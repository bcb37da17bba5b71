/*
 * Supplies the built-in weapon table and looks weapons up by id. Small helpers fill the common
 * fields of a weapon, tier, spread or charge, and each entry then adds what sets it apart. Entries
 * refer to one another and to the bullet table by plain integers, some inside nested JSON text, so
 * renumbering a weapon or bullet means changing those references too.
 */
#include "src/core/config/weapons/WeaponsConfig.h"

#include <string>
#include <utility>

namespace Game::Items::Weapon::Config
{
namespace
{

// Fields not passed in keep WeaponConfig's defaults, such as the MiniGun category and the four
// upgrade costs.
WeaponConfig Weapon(std::int32_t id, std::string name, bool isAvailable, std::int32_t levelToUnlock)
{
    WeaponConfig weapon;
    weapon.Id = id;
    weapon.Name = std::move(name);
    weapon.IsAvailable = isAvailable;
    weapon.LevelToUnlock = levelToUnlock;
    return weapon;
}

WeaponTierConfig Tier(std::string viewId, float delayBetweenShoots, std::int32_t bulletsPerShot, std::int32_t bulletTypeId)
{
    WeaponTierConfig tier;
    tier.ViewId = std::move(viewId);
    tier.DelayBetweenShoots = delayBetweenShoots;
    tier.BulletsPerShot = bulletsPerShot;
    tier.BulletTypeId = bulletTypeId;
    return tier;
}

WeaponSpreadConfig Spread(float angle, float horizontalRange, WeaponSpreadMode mode)
{
    WeaponSpreadConfig spread;
    spread.Angle = angle;
    spread.HorizontalRange = horizontalRange;
    spread.Mode = mode;
    return spread;
}

// Charged weapons start empty and fill to 100.
WeaponChargeConfig Charge(WeaponChargeRefillType refillType, std::string refillText, std::string effectText)
{
    WeaponChargeConfig charge;
    charge.IsEnabled = true;
    charge.StartAmount = 0.0f;
    charge.MaxAmount = 100.0f;
    charge.ChargeRefillType = refillType;
    charge.ChargeRefillConfig = std::move(refillText);
    // The effect is fixed here, so effectText has to use the keys of
    // GunSwitchWeaponChargeEffectConfig.
    charge.ChargeEffectType = WeaponChargeEffectType::GunSwitch;
    charge.ChargeEffectConfig = std::move(effectText);
    return charge;
}

}  // namespace

std::vector<WeaponConfig> WeaponsConfig::DefaultWeaponConfigs()
{
    std::vector<WeaponConfig> weapons;
    weapons.reserve(7);

    // The default cannon fires with its own rules, so it carries no tiers to fire with.
    WeaponConfig& defaultCannon = weapons.emplace_back(Weapon(0, "DefaultCannon", true, 2));
    defaultCannon.ImprovementsLevelUnlock = {1};

    WeaponTierConfig miniGun = Tier("weapon_view_minigun", 0.01f, 1, 1);
    miniGun.Spread = Spread(0.0f, 0.4f, WeaponSpreadMode::Random);
    // At one shot per 0.01 seconds, a full magazine lasts about one second.
    miniGun.Ammo = WeaponAmmoConfig{.IsEnabled = true, .StartAmount = 100, .MaxAmount = 100, .ReloadTime = 2.0f};
    weapons.emplace_back(Weapon(1, "TestMiniGun", true, 2)).Tiers = {miniGun};

    WeaponTierConfig bfg = Tier("weapon_view_bfg", 0.05f, 1, 1);
    // A drop adds 5 charge, so 20 pickups fill the 100; at a 0.25 chance per hit that is about 80
    // hits on average if every drop is collected. The effect text leaves out F, so FireDelay stays
    // 0.5 seconds.
    bfg.Charge = Charge(WeaponChargeRefillType::HitChargeDrop, "{'I':'drop_BFG','C':0.25,'A':5.0}", "{'I':3,'D':5.0}");
    weapons.emplace_back(Weapon(2, "TestBFG", true, 3)).Tiers = {bfg};

    WeaponTierConfig bfgCharged = Tier("weapon_view_bfg", 0.5f, 5, 2);
    bfgCharged.Spread = Spread(45.0f, 0.0f, WeaponSpreadMode::Straight);
    weapons.emplace_back(Weapon(3, "TestBFG_Charged", false, 2)).Tiers = {bfgCharged};

    WeaponTierConfig shotgun = Tier("weapon_view_shotgun", 0.75f, 16, 3);
    shotgun.Spread = Spread(60.0f, 0.1f, WeaponSpreadMode::Random);
    shotgun.Charge = Charge(WeaponChargeRefillType::None, "", "{'I':6,'D':10.0}");
    weapons.emplace_back(Weapon(4, "Test_Shotgun", true, 5)).Tiers = {shotgun};

    WeaponTierConfig ricochet = Tier("weapon_view_saw", 0.5f, 2, 4);
    ricochet.Spread = Spread(120.0f, 0.05f, WeaponSpreadMode::Straight);
    ricochet.SpawnObjectId = 2;
    weapons.emplace_back(Weapon(5, "Test_Shotgun_Ricochet", true, 6)).Tiers = {ricochet};

    // Half the shotgun's delay, but pellet 6 has half the base damage of pellet 3, so the total
    // stays level: 16 x 4 / 0.75 and 16 x 2 / 0.375 are both about 85 per second.
    WeaponTierConfig speedUp = Tier("weapon_view_shotgun", 0.375f, 16, 6);
    speedUp.Spread = Spread(60.0f, 0.1f, WeaponSpreadMode::Random);
    weapons.emplace_back(Weapon(6, "Test_Shotgun_SpeedUp", false, 2)).Tiers = {speedUp};

    return weapons;
}

// A found weapon can still have no tiers, as weapon 0 does, so GetTier's result needs its own null
// check.
const WeaponConfig* WeaponsConfig::FindWeaponConfig(std::int32_t id) const
{
    for (const WeaponConfig& weapon : WeaponConfigs)
    {
        if (weapon.Id == id)
            return &weapon;
    }
    return nullptr;
}

}  // namespace Game::Items::Weapon::Config
