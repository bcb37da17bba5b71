#pragma once

#include <string>

namespace Kestrane::UIFramework
{

/// One entry of a layer's screen list, as the interface settings asset gives it.
struct ScreenInfo
{
    /// Path of the screen's template in the resource store; the class of the template's root screen
    /// component is the screen's key. Empty once validation has cleared a duplicate.
    std::string Template;
    /// False: created when the layer is initialised; true: on first opening.
    bool LoadOnDemand = false;
    /// The instance is destroyed after each close and made again on the next opening.
    bool DestroyOnClose = false;
    /// The back key may close this screen (popup layers only).
    bool CloseWithEscape = false;
};

}  // namespace Kestrane::UIFramework
