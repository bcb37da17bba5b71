#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the wallet and the coin upgrades.
namespace Game::Signals
{

/// Currency, previous amount, new amount.
class InventoryChangedSignal final
    : public Kestrane::SignalHub::ASignal<Data::InventoryType, const Utils::SuperNumber&, const Utils::SuperNumber&> {};

/// Upgrade, previous level, new level.
class UpgradedSignal final : public Kestrane::SignalHub::ASignal<Data::UpgradeType, int, int> {};

}  // namespace Game::Signals
