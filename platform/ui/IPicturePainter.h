#pragma once

#include "platform/core/Math.h"

#include <string_view>

namespace Platform
{
class RenderDevice;
}

namespace Platform::UI
{

class Image;

/// One picture to draw. The device's transform is set so that drawing in the box's space (origin at
/// the top-left corner, y down, `Size` in canvas units) lands on the picture's rect, rotation and all.
struct PictureRequest
{
    std::string_view Picture;     ///< the image's picture, or the text's sprite sheet
    int SpriteIndex = -1;         ///< 0 or more for an inline picture of a text
    Vector2 Size;
    Color Tint;                   ///< colour, tint and alpha groups applied
    const Image* Source = nullptr;  ///< the image, for its fill settings; null for inline pictures
};

/// Draws the content's named pictures (shapes of the theme). Returning false leaves the picture to the
/// plain drawing: a rectangle of the tint, cut by the image's fill.
class IPicturePainter
{
public:
    virtual ~IPicturePainter() = default;
    virtual bool PaintPicture(RenderDevice& device, const PictureRequest& request) = 0;
};

}  // namespace Platform::UI
