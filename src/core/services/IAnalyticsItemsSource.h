#pragma once

#include "src/core/data/AbilityType.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Items
{
class IItem;
}

namespace Game::Stats
{

enum class AnalyticsItemKind
{
    Other,
    Ability,  // an AbilityItem
    Weapon,   // a WeaponItem
};

/// An item as the analytics events describe it.
struct AnalyticsItemFacts
{
    AnalyticsItemKind Kind = AnalyticsItemKind::Other;
    Items::Ability::AbilityType AbilityType = Items::Ability::AbilityType::None;
    std::int32_t WeaponId = 0;  // the weapon configuration's Id
    std::int32_t Level = 0;     // the item's upgrade level, from 1
};

/// What the analytics events read of the items manager, which sits above the game core.
class IAnalyticsItemsSource
{
public:
    virtual ~IAnalyticsItemsSource() = default;
    /// When an Accessory is equipped and the equipped AbilityItem exists: that ability; otherwise
    /// Kind Other, AbilityType None and Level 0.
    virtual AnalyticsItemFacts GetEquippedAbility() const = 0;
    /// Never called with null.
    virtual AnalyticsItemFacts DescribeItem(const Items::IItem* item) const = 0;
};
ORB_INTERFACE(IAnalyticsItemsSource);

}  // namespace Game::Stats
