#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the player's items and abilities.
namespace Game::Signals
{

/// The equipped abilities were read again, or an ability's "new" badge was seen.
class AbilityChangedSignal final : public Kestrane::SignalHub::ASignal<> {};

/// An item of this type was equipped or unequipped.
class ChangeCurrentItem final : public Kestrane::SignalHub::ASignal<Items::ItemType> {};

/// Item type and sub-type: the player closed the popup of a newly unlocked item.
class ItemUnlockedSignal final : public Kestrane::SignalHub::ASignal<Items::ItemType, int> {};

}  // namespace Game::Signals
