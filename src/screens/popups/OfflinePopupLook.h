#pragma once

namespace Platform
{
class SceneObject;
}
namespace Platform::UI
{
class Button;
class Text;
}  // namespace Platform::UI

namespace UI::Popups
{

/// The offline popup in the game's popup look: a dimmed full-screen blocker that swallows every touch,
/// with the message on a paper panel and a close button. It lives on its own canvas, not in the screen
/// frame, because its owner outlives every scene and must block before any frame exists.
class OfflinePopupLook final
{
public:
    OfflinePopupLook() = delete;

    struct Parts
    {
        Platform::SceneObject& Blocker;
        Platform::UI::Text& Message;
        Platform::UI::Button& CloseButton;
    };

    /// Adds the overlay canvas to `root` and builds the blocker under it, hidden.
    static Parts Build(Platform::SceneObject& root);

    /// Over every screen of the frame, the loading screen excepted.
    static constexpr int SortingOrder = 32000;
};

}  // namespace UI::Popups
