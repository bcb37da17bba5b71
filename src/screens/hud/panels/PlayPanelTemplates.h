#pragma once

namespace Platform
{
class Resources;
}

namespace UI::Panels
{

/// The templates of the panels shown during a level (pause button and pause screen, score, boss banner,
/// text alert) and of the screen-edge vignette.
class PlayPanelTemplates final
{
public:
    PlayPanelTemplates() = delete;

    /// The vignette is not a screen: the game scene instantiates it once, on its own canvas just under the
    /// frame's, and binds its two components.
    static constexpr const char* ScreenVignettePath = "UI/ScreenVignette";
    static constexpr int VignetteSortingOrder = 9000;  // under the screen frame (10000), over the play field

    static void Register(Platform::Resources& resources);
};

}  // namespace UI::Panels
