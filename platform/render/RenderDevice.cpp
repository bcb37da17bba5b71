/*
 * Collects shapes into one batch and hands it to the backend through the Submit calls as late as
 * it can. Fill and line calls go through Emit, which lets the tessellator add geometry already in
 * output pixels. Whatever bypasses the batch or changes how it would appear (text, textures,
 * clears, a new clip or output mapping) calls Flush first, which keeps the drawing order. Clip
 * rectangles are stacked in logical pixels and turned into output pixels by ApplyClip. A frame
 * runs from BeginFrame to EndFrame, with each push matched by a pop.
 */
#include "platform/render/RenderDevice.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Platform
{

namespace
{
// Past this the batch is drawn early, which bounds both our buffers and the backend's command queue.
constexpr int MaxBatchVertices = 1 << 16;

// Halves round upwards on both sides of zero: 2.5 gives 3 and -0.5 gives 0. Truncation would treat
// negative values differently.
int RoundToPixel(float v) { return Mathf::TruncToInt32(std::floor(v + 0.5f)); }

bool IsFinite(const PixelRect& rect)
{
    return std::isfinite(rect.X) && std::isfinite(rect.Y) && std::isfinite(rect.Width) && std::isfinite(rect.Height);
}
}  // namespace

RenderDevice::RenderDevice(Vector2 logicalSize, FontLibrary* fonts)
    : m_logicalSize(logicalSize), m_fonts(fonts), m_clip{0.0f, 0.0f, logicalSize.x, logicalSize.y}
{
    m_output.Viewport = {0, 0, RoundToPixel(logicalSize.x), RoundToPixel(logicalSize.y)};
    m_appliedClip = m_output.Viewport;
    m_clipStack.reserve(16);
    // Room for the single line that LayoutText reports without fonts, so that path does not
    // allocate later.
    m_unmeasured.Lines.reserve(1);
}

RenderDevice::~RenderDevice() = default;

void RenderDevice::SetOutputMapping(const Letterbox& mapping)
{
    // Pending vertices were placed with the old mapping and must go out before it changes.
    Flush();
    m_output = mapping;
    // The tessellator holds the mapping and the local transform as one matrix, so it must be
    // rebuilt. The clip stack is in logical pixels and only needs converting again.
    SetTransform(m_transform);
    ApplyClip();
}

void RenderDevice::BeginFrame()
{
    // Shapes left over from outside a frame are discarded, not drawn.
    m_batch.Clear();
    m_stats = {};
    m_clipStack.clear();
    OnBeginFrame();
    SetTransform(Affine2D::Identity());
    // Re-sent every frame: the backend's clip may have been left anywhere by the last frame.
    m_clip = {0.0f, 0.0f, m_logicalSize.x, m_logicalSize.y};
    m_clipEmpty = false;
    m_appliedClip = ToOutputRect(m_clip);
    // Sent directly, because ApplyClip would skip a rectangle equal to the last one applied.
    SubmitClip(m_appliedClip);
}

void RenderDevice::EndFrame()
{
    Flush();
    // Only a warning, since BeginFrame empties the stack and the next frame starts from the full
    // area.
    if (!m_clipStack.empty())
        Log::Warning("Frame ended with unbalanced clip rectangles");
    OnEndFrame();
}

void RenderDevice::Clear(const Color& color)
{
    // Earlier shapes go out first; left in the batch, they would appear on top of the cleared
    // area.
    Flush();
    SubmitClear(Color32::From(color), m_output.Viewport);
}

void RenderDevice::SetTransform(const Affine2D& logicalFromLocal)
{
    m_transform = logicalFromLocal;
    const Affine2D outputFromLogical{m_output.Scale, 0.0f, 0.0f, m_output.Scale, m_output.Offset.x, m_output.Offset.y};
    // Points go from local to logical to output pixels. Vertices are transformed when they are
    // added, so a new transform needs no flush and shapes under different transforms share a
    // batch.
    m_tessellator.SetTransform(outputFromLogical * logicalFromLocal);
}

IntRect RenderDevice::ToOutputRect(const PixelRect& logical) const
{
    const Vector2 topLeft = m_output.ToOutput({logical.X, logical.Y});
    const Vector2 bottomRight = m_output.ToOutput({logical.Right(), logical.Bottom()});
    const IntRect& viewport = m_output.Viewport;
    // Edges are rounded, not the width, so neighbours meet without a gap. At scale 1.5 and no
    // offset, a rectangle from 1 to 2 covers pixels 2 to 3, and the next one starts at 3.
    const int left = std::max(RoundToPixel(topLeft.x), viewport.X);
    const int top = std::max(RoundToPixel(topLeft.y), viewport.Y);
    const int right = std::min(RoundToPixel(bottomRight.x), viewport.X + viewport.Width);
    const int bottom = std::min(RoundToPixel(bottomRight.y), viewport.Y + viewport.Height);
    // A rectangle wholly outside the viewport would get a negative extent, which becomes 0.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void RenderDevice::PushClipRect(const PixelRect& logicalRect)
{
    const PixelRect outer = m_clipStack.empty() ? PixelRect{0.0f, 0.0f, m_logicalSize.x, m_logicalSize.y}
                                                : m_clipStack.back();
    // A NaN rectangle clips everything away rather than nothing.
    const PixelRect inner = IsFinite(logicalRect) ? PixelRect::Intersect(outer, logicalRect) : PixelRect{};
    // The stored rectangle is already cut by all outer ones, so the top of the stack alone is the
    // effective clip.
    m_clipStack.push_back(inner);
    ApplyClip();
}

void RenderDevice::PopClipRect()
{
    if (m_clipStack.empty())
        throw std::logic_error("PopClipRect without a matching PushClipRect");
    m_clipStack.pop_back();
    ApplyClip();
}

void RenderDevice::ApplyClip()
{
    m_clip = m_clipStack.empty() ? PixelRect{0.0f, 0.0f, m_logicalSize.x, m_logicalSize.y} : m_clipStack.back();
    const IntRect output = ToOutputRect(m_clip);
    // Both clip fields are updated before the early return, because the logical clip can change
    // while its rounded pixels stay the same. SubmitLines tests lines against the logical one.
    m_clipEmpty = m_clip.IsEmpty() || output.IsEmpty();
    if (output == m_appliedClip)
        return;
    // Only pending shapes drawn under the old clip need it, so they go out first.
    Flush();
    // An empty clip is recorded though it is not sent, so the next visible clip differs from it
    // and reaches the backend.
    m_appliedClip = output;
    ++m_stats.ClipChanges;
    if (!output.IsEmpty())
        SubmitClip(output);
}

void RenderDevice::Flush()
{
    if (m_batch.IsEmpty())
    {
        m_batch.Clear();
        return;
    }
    // The backend reports how many calls it made, so one batch may count as several.
    m_stats.GeometryCalls += SubmitGeometry(m_batch.Vertices(), m_batch.Indices());
    m_batch.Clear();
}

template <class TEmit>
void RenderDevice::Emit(TEmit&& emit)
{
    if (!CanDraw())
        return;
    const int vertexCount = m_batch.VertexCount();
    const int indexCount = m_batch.IndexCount();
    emit();
    // A shape that added no indices has nothing to draw and is left out of the statistics.
    if (m_batch.IndexCount() == indexCount)
        return;
    ++m_stats.Shapes;
    m_stats.Vertices += m_batch.VertexCount() - vertexCount;
    m_stats.Indices += m_batch.IndexCount() - indexCount;
    // Tested after the shape is complete, so a shape is not split and the batch may pass the limit
    // by the size of the last one.
    if (m_batch.VertexCount() >= MaxBatchVertices)
        Flush();
}

void RenderDevice::FillTriangles(std::span<const ColoredVertex> vertices)
{
    // Runs outside Emit, so the input is checked even when nothing can be drawn at the moment.
    ShapeTessellator::CheckTriangles(vertices);
    Emit([&] { m_tessellator.Triangles(vertices); });
}

void RenderDevice::FillMesh(std::span<const ColoredVertex> vertices, std::span<const int> indices)
{
    ShapeTessellator::CheckMesh(vertices, indices);
    Emit([&] { m_tessellator.Mesh(vertices, indices); });
}

void RenderDevice::FillConvexPolygon(std::span<const Vector2> points, const Color& color)
{
    Emit([&] { m_tessellator.ConvexPolygon(points, Color32::From(color)); });
}

void RenderDevice::FillRect(const PixelRect& rect, const Color& color)
{
    Emit([&] { m_tessellator.Rect(rect, Color32::From(color)); });
}

void RenderDevice::FillRectGradient(const PixelRect& rect, const Color& from, const Color& to,
                                    GradientDirection direction)
{
    Emit([&] { m_tessellator.GradientRect(rect, Color32::From(from), Color32::From(to), direction); });
}

void RenderDevice::FillRoundedRect(const PixelRect& rect, float radius, const Color& color)
{
    Emit([&] { m_tessellator.RoundedRect(rect, radius, Color32::From(color)); });
}

void RenderDevice::FillCircle(Vector2 centre, float radius, const Color& color)
{
    Emit([&] { m_tessellator.Circle(centre, radius, Color32::From(color)); });
}

void RenderDevice::DrawLine(Vector2 from, Vector2 to, float thickness, const Color& color)
{
    Emit([&] { m_tessellator.Line(from, to, thickness, Color32::From(color)); });
}

void RenderDevice::DrawRing(Vector2 centre, float radius, float thickness, const Color& color)
{
    Emit([&] { m_tessellator.Ring(centre, radius, thickness, Color32::From(color)); });
}

const TextLayoutResult& RenderDevice::LayoutText(std::string_view utf8, const PixelRect& box, const TextStyle& style)
{
    // The result is a reference, and without fonts it is a member that the next call overwrites,
    // so read it before laying out other text.
    if (m_fonts != nullptr)
        return m_fonts->Layout(utf8, style, {box.Width, box.Height});
    // Without fonts nothing can be measured: one line at the asked size, so recording devices still work.
    m_unmeasured.ResolvedSize = std::max(style.Size, 1);
    m_unmeasured.LineHeight = 0.0f;
    m_unmeasured.LineAdvance = 0.0f;
    m_unmeasured.Size = {};
    m_unmeasured.Lines.clear();
    if (!utf8.empty())
        m_unmeasured.Lines.push_back({0, static_cast<std::uint32_t>(utf8.size()), 0.0f});
    return m_unmeasured;
}

TextDrawInfo RenderDevice::DrawText(std::string_view utf8, const PixelRect& box, const TextStyle& style)
{
    const TextLayoutResult& layout = LayoutText(utf8, box, style);
    const TextDrawInfo info{layout.ResolvedSize, layout.Size, static_cast<int>(layout.Lines.size())};
    // Called before the tests for drawing, so text that is clipped away or fully transparent is
    // still reported.
    OnText(utf8, box, style, info);
    if (!CanDraw() || layout.Lines.empty() || !IsFinite(box) || Color32::From(style.TextColor).A == 0)
        return info;
    // Text does not go through the batch, so shapes drawn earlier must go out first to stay
    // beneath it.
    Flush();
    ++m_stats.TextDraws;
    SubmitLines(utf8, box, style, layout);
    return info;
}

void RenderDevice::SubmitLines(std::string_view utf8, const PixelRect& box, const TextStyle& style,
                               const TextLayoutResult& layout)
{
    float blockTop = box.Y;
    if (style.VerticalAlign == TextVerticalAlign::Middle)
        blockTop += (box.Height - layout.Size.y) * 0.5f;
    else if (style.VerticalAlign == TextVerticalAlign::Bottom)
        blockTop += box.Height - layout.Size.y;

    const float anchorX = style.Align == TextAlign::Left     ? box.X
                          : style.Align == TextAlign::Center ? box.X + box.Width * 0.5f
                                                             : box.Right();
    const float leftShare = style.Align == TextAlign::Left ? 0.0f : style.Align == TextAlign::Center ? 0.5f : 1.0f;
    // Glyphs are rasterised at the output's size, so text stays sharp in a large window.
    const int outputSize = std::clamp(RoundToPixel(static_cast<float>(layout.ResolvedSize) * m_output.Scale), 1,
                                      FontLibrary::MaxSize);
    const Color32 color = Color32::From(style.TextColor);

    for (std::size_t i = 0; i < layout.Lines.size(); ++i)
    {
        const TextLine& line = layout.Lines[i];
        if (line.Length == 0)
            continue;
        // Empty lines are skipped but keep their index, so they still take up vertical space.
        const float top = blockTop + static_cast<float>(i) * layout.LineAdvance;
        // A line known to lie outside the clip is not drawn, so long scroll lists make no textures.
        const PixelRect bounds{anchorX - line.Width * leftShare, top, line.Width, layout.LineHeight};
        // Lines without measured width or height are let through, since their bounds would count
        // as empty and hide all unmeasured text.
        if (layout.LineHeight > 0.0f && PixelRect::Intersect(bounds, m_clip).IsEmpty() && line.Width > 0.0f)
            continue;
        // Text boxes are in logical pixels, so only the output mapping applies and the current
        // transform does not move them.
        const Vector2 anchor = m_output.ToOutput({anchorX, top});
        SubmitTextLine(utf8.substr(line.Start, line.Length), style.Face, outputSize, anchor.x, anchor.y, style.Align,
                       color);
        ++m_stats.TextLines;
    }
}

void RenderDevice::DrawTexture(const RenderTexture& texture, const PixelRect& destination, const PixelRect& uv,
                               const Color& tint)
{
    if (!CanDraw() || !IsFinite(destination) || !IsFinite(uv))
        return;
    Flush();
    const Affine2D& outputFromLocal = m_tessellator.Transform();
    // The corners run from the top left through top right and bottom right to bottom left, already
    // in output pixels. All four are sent because the transform may rotate the rectangle.
    const Vector2 corners[4] = {outputFromLocal.Apply({destination.X, destination.Y}),
                                outputFromLocal.Apply({destination.Right(), destination.Y}),
                                outputFromLocal.Apply({destination.Right(), destination.Bottom()}),
                                outputFromLocal.Apply({destination.X, destination.Bottom()})};
    SubmitTexture(texture, corners, uv, Color32::From(tint));
    ++m_stats.TextureDraws;
}

}  // namespace Platform
