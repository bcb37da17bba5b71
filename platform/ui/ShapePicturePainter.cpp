#include "platform/ui/ShapePicturePainter.h"

#include "platform/render/Affine2D.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SpriteShape.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/ui/Image.h"

namespace Platform::UI
{

bool ShapePicturePainter::PaintPicture(RenderDevice& device, const PictureRequest& request)
{
    if (request.Source != nullptr && request.Source->GetType() == ImageType::Filled)
        return false;
    const SpriteShape::Ref shape = SpriteShapeLibrary::Shared().Find(request.Picture);
    if (shape == nullptr)
        return false;
    const Affine2D box = device.Transform();
    // Shape pixels have their origin in the middle and y up; the box has it top-left with y down.
    const Affine2D boxFromPicture = Affine2D::Translation(request.Size * 0.5f) *
                                    Affine2D::Scale({request.Size.x / shape->Width, -request.Size.y / shape->Height});
    device.SetTransform(box * boxFromPicture);
    shape->Draw(device, request.Tint, scratch);
    device.SetTransform(box);
    return true;
}

}  // namespace Platform::UI
