#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// The templates of the menu's panels (HUD buttons, logo, start prompt, booster offer, chest and missile
/// buttons, tutorial hint) in the game's look.
class MenuPanelTemplates final
{
public:
    MenuPanelTemplates() = delete;

    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
