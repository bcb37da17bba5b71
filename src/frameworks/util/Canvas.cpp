/*
 * Projects a world point into a camera's viewport, then stretches the result by the size of the
 * canvas rect and moves the origin to the centre.
 */
#include "src/frameworks/util/Canvas.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

Platform::Vector2 Canvas::WorldToCanvas(const Platform::UI::Canvas& canvas, Platform::Vector3 worldPosition,
                                        const Platform::Camera* camera)
{
    if (camera == nullptr)
        camera = Platform::Camera::Main();
    if (camera == nullptr)
        throw std::logic_error("There is no camera to map a world point onto the canvas");
    const Platform::Vector3 viewport = camera->WorldToViewportPoint(worldPosition);
    const Platform::UI::UiRect rect = Platform::UI::RectTransform::Ensure(canvas.GetSceneObject()).GetRect();
    // Subtracting half the size puts viewport 0.5 at 0: on an 800 by 600 rect, (0.75, 0.5) becomes
    // (600 - 400, 300 - 300), which is (200, 0).
    return {viewport.x * rect.Width - rect.Width / 2.0f, viewport.y * rect.Height - rect.Height / 2.0f};
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
