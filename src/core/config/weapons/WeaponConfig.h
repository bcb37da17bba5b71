#pragma once

#include "src/core/config/weapons/AWeaponConfig.h"
#include "src/core/config/weapons/WeaponCategory.h"
#include "src/core/config/weapons/WeaponTierConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Items::Weapon::Config
{

/// One weapon of the weapons table. Id 0 is the default cannon, which fires without the table's tiers.
class WeaponConfig final : public AWeaponConfig
{
public:
    std::int32_t Id = 1;  // saved in the player's weapon item
    std::string Name = "TestWeaponName";
    bool IsAvailable = true;  // offered to the player (items tab, unlock announcements)
    WeaponCategory Category = WeaponCategory::MiniGun;
    std::vector<WeaponTierConfig> Tiers;  // empty stands for none
    std::vector<std::int32_t> UpgradeCosts = {100, 300, 600, 1125};
    std::int32_t LevelToUnlock = 2;  // level number; the items tab also sorts weapons by it
    std::vector<std::int32_t> ImprovementsLevelUnlock = {1, 2, 3, 4, 5};
    float StartStat = 0.0f;    // item stat at level 0
    float UpgradeStat = 0.0f;  // item stat gained per level

    const std::vector<std::int32_t>& UpgradePrices() const override { return UpgradeCosts; }
    std::int32_t UserLevelToUnlock() const override { return LevelToUnlock; }
    const std::vector<std::int32_t>& WeaponImprovementsLevelUnlocked() const override { return ImprovementsLevelUnlock; }
    float StartStatValue() const override { return StartStat; }
    float UpgradeStatRatio() const override { return UpgradeStat; }

    /// The tier at `index`, clamped into the table (an item levelled past its last tier keeps the last
    /// one); null when the weapon has no tiers, as the default cannon has none.
    const WeaponTierConfig* GetTier(std::int32_t index) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Id", self.Id, "W");
        visit("Name", self.Name, "N");
        visit("IsAvailable", self.IsAvailable, "A");
        visit("Category", self.Category, "G");
        visit("Tiers", self.Tiers, "T");
        visit("UpgradeCosts", self.UpgradeCosts, "C");
        visit("LevelToUnlock", self.LevelToUnlock, "U");
        visit("ImprovementsLevelUnlock", self.ImprovementsLevelUnlock, "I");
        visit("StartStat", self.StartStat, "S");
        visit("UpgradeStat", self.UpgradeStat, "P");
    }
};

}  // namespace Game::Items::Weapon::Config
