#pragma once

#include "platform/core/Math.h"

namespace Platform
{
class Camera;
}

namespace Platform::UI
{
class Canvas;
}

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class Canvas final
{
public:
    Canvas() = delete;

    /// The world point as seen through `camera` (the main camera when null), measured from the canvas's
    /// centre in canvas units. Throws std::logic_error when there is no camera to look through.
    static Platform::Vector2 WorldToCanvas(const Platform::UI::Canvas& canvas, Platform::Vector3 worldPosition,
                                           const Platform::Camera* camera = nullptr);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
