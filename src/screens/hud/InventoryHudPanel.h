#pragma once

#include "src/screens/hud/BaseInventoryHudPanel.h"

namespace UI::Panels
{

/// The first-generation currency HUD: its counters slide in and out from the right. Made only while
/// remote configuration keeps the first generation.
class InventoryHudPanel final : public BaseInventoryHudPanel
{
public:
    bool CanInstantiate() const override;

protected:
    std::span<const StateRow> StateTable() const override;
    bool ListensToSignals() const override { return CanInstantiate(); }
};

}  // namespace UI::Panels
