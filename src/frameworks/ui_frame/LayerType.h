#pragma once

namespace Kestrane::UIFramework
{

/// Panel layers only show and hide their screens; popup layers also dim what lies under their top popup
/// and switch pointer input off while a popup animates.
enum class LayerType
{
    Panel = 0,
    Popup = 1,
};

}  // namespace Kestrane::UIFramework
