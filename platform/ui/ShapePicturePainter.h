#pragma once

#include "platform/render/GeometryBatch.h"
#include "platform/ui/IPicturePainter.h"

#include <vector>

namespace Platform::UI
{

/// Draws an image's picture from the shared shape library (the game's icons, thumbnails and badges are
/// shapes, not bitmaps), stretched over the image's rect. Filled images and names the library does not
/// know keep the plain drawing, which cuts the rect by the fill.
class ShapePicturePainter final : public IPicturePainter
{
public:
    bool PaintPicture(RenderDevice& device, const PictureRequest& request) override;

private:
    std::vector<ColoredVertex> scratch;  // reused, so drawing a picture allocates nothing once warm
};

}  // namespace Platform::UI
