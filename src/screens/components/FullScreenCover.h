#pragma once

#include "platform/core/WeakRef.h"

#include <vector>

namespace Kestrane::UIFramework
{
class UIFrame;
class UIScreenBase;
}  // namespace Kestrane::UIFramework

namespace UI::Components
{

/// What a full screen does to the screens beneath it, apart from its properties' type.
class FullScreenCover final
{
public:
    /// How far the main camera moves aside (world units along its right vector) while a full screen
    /// covers the play field: nothing behind the screen needs drawing.
    static constexpr float CameraOffset = 100.0f;

    /// Hides every active screen drawn before `screen` (lower layers, and earlier siblings in its own
    /// layer) that has an alpha group: its animator stops and its group goes transparent. The screens stay
    /// open as far as the frame is concerned. Appends them to `hidden`.
    static void HideScreensBeneath(const Kestrane::UIFramework::UIScreenBase& screen,
                                   const Kestrane::UIFramework::UIFrame& frame,
                                   std::vector<Platform::WeakRef<Kestrane::UIFramework::UIScreenBase>>& hidden);
    /// Shows them again in list order (screens destroyed meanwhile are passed over) and empties the list.
    static void RestoreScreens(std::vector<Platform::WeakRef<Kestrane::UIFramework::UIScreenBase>>& hidden);
};

}  // namespace UI::Components
