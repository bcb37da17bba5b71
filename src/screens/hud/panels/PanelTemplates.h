#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// Every template of the menu and play panels and of the screen vignette, registered in one call.
class PanelTemplates final
{
public:
    PanelTemplates() = delete;

    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
