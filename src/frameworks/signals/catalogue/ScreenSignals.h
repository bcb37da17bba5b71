#pragma once

#include "platform/core/Math.h"
#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <optional>

// Signals between the screens.
namespace Game::Signals
{

/// A store tab was selected, and for the shop possibly a section.
class ChangeStoreTabSignal final
    : public Kestrane::SignalHub::ASignal<StorePanelTabType, std::optional<ShopSection>> {};

/// The open-chest popup closed.
class ChestPopupClosedSignal final : public Kestrane::SignalHub::ASignal<> {};

/// The HUD buttons panel opens.
class ShowMenu final : public Kestrane::SignalHub::ASignal<> {};

/// The level-complete panel hands over to the next level.
class ShowSwipeToStart final : public Kestrane::SignalHub::ASignal<> {};

/// The upgrade panel switched to a tab of this colour.
class UpgradeTabChangedSignal final : public Kestrane::SignalHub::ASignal<Platform::Color> {};

}  // namespace Game::Signals
