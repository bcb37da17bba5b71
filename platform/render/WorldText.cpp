/*
 * Draws a string at its object's position and reports the world box it covers. Draw turns the em
 * height into a whole pixel size and passes the device a style and a box. GetBounds has no pixel
 * scale to work with, so it measures at a fixed reference size and scales the answer. Both take
 * only axis lengths from the object's matrix, which drops rotation and keeps scale.
 */
#include "platform/render/WorldText.h"

#include "platform/core/Runtime.h"
#include "platform/render/AnimatedColor.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneDrawContext.h"

#include <cmath>

namespace Platform
{

namespace
{
// Large enough that no label breaks when wrapping is off, small enough to stay exact in floats.
constexpr float UnwrappedBoxWidth = 16384.0f;
// Fonts are measured at this size and scaled, so bounds cost one cached layout per text.
constexpr int MeasureSize = 100;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Part of the width that lies left of the anchor: a text 4 units wide starts 0, 2 or 4 units to
// its left for Left, Center and Right.
float LeftShare(TextAlign align)
{
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}
}  // namespace

Bounds WorldText::GetBounds() const
{
    const Affine2D world = WorldFromObject();
    const Vector3 position = GetTransform().GetPosition();
    Bounds bounds;
    bounds.Encapsulate(position);
    Runtime* runtime = Runtime::TryCurrent();
    FontLibrary* fonts = runtime != nullptr ? runtime->TryGetService<FontLibrary>() : nullptr;
    if (fonts == nullptr || m_text.empty() || !(m_fontSize > 0.0f))
        return bounds;
    // The wrap width must be in the same measure as the font: font size 0.5 gives 0.005 units per
    // measure, so a wrap of 2 units becomes 400.
    const float unitsPerMeasure = m_fontSize / static_cast<float>(MeasureSize);
    const float wrap = m_wrapWidth > 0.0f ? m_wrapWidth / unitsPerMeasure : 0.0f;
    const Vector2 size = fonts->Measure(m_text, m_face, MeasureSize, wrap) * unitsPerMeasure;
    const float width = size.x * Length(world.A, world.B);
    const float height = size.y * Length(world.C, world.D);
    const float left = position.x - width * LeftShare(m_alignment);
    bounds.Encapsulate(Vector3{left, position.y - height * 0.5f, position.z});
    bounds.Encapsulate(Vector3{left + width, position.y + height * 0.5f, position.z});
    return bounds;
}

void WorldText::Draw(SceneDrawContext& context) const
{
    if (m_text.empty() || !(m_color.a > 0.0f))
        return;
    const Affine2D world = WorldFromObject();
    const float pixelsPerUnit = context.PixelsPerUnit;
    const float sizePixels = m_fontSize * Length(world.C, world.D) * pixelsPerUnit;
    // Rounds to the nearest pixel, so 23.4 gives 23 and 23.5 gives 24; below half a pixel the size
    // is 0 and nothing is drawn.
    const int size = Mathf::TruncToInt32(std::floor(sizePixels + 0.5f));
    if (size < 1)
        return;
    const Vector2 anchor = context.LogicalFromWorld.Apply({world.Tx, world.Ty});
    const bool wraps = m_wrapWidth > 0.0f;
    // Without wrapping the box serves only alignment: centred text gets one from 8192 left to 8192
    // right of the anchor.
    const float width = wraps ? m_wrapWidth * Length(world.A, world.B) * pixelsPerUnit : UnwrappedBoxWidth;
    TextStyle style;
    style.Face = m_face;
    style.Size = size;
    style.TextColor = MultiplyColors(m_color, MaterialTint());
    style.Align = m_alignment;
    style.VerticalAlign = TextVerticalAlign::Middle;
    style.Wrap = wraps;
    // A box of no height centres the block on the anchor whatever its line count.
    const PixelRect box{anchor.x - width * LeftShare(m_alignment), anchor.y, width, 0.0f};
    context.Device.DrawText(m_text, box, style);
}

bool WorldText::GetAnimatedValue(std::string_view property, std::span<float> values) const
{
    return AnimatedColor::Get(m_color, property, values);
}

bool WorldText::SetAnimatedValue(std::string_view property, std::span<const float> values)
{
    return AnimatedColor::Set(m_color, property, values);
}

}  // namespace Platform
