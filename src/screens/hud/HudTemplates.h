#pragma once

#include <string_view>

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// The templates of the currency HUD screens, registered in the resource store under their paths; each
/// path goes into the "Hud" layer of the interface settings.
class HudTemplates final
{
public:
    HudTemplates() = delete;

    static constexpr std::string_view InventoryHudPanelPath = "UI/Panels/InventoryHudPanel";
    static constexpr std::string_view InventoryNewHudPanelPath = "UI/Panels/InventoryNewHudPanel";
    static constexpr std::string_view InventoryHudPanelStorePath = "UI/Panels/InventoryHudPanelStore";

    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
