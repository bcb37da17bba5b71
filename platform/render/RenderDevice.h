#pragma once

#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Color32.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PixelRect.h"
#include "platform/render/RenderStats.h"
#include "platform/render/ShapeTessellator.h"
#include "platform/render/TextLayoutResult.h"
#include "platform/render/TextStyle.h"

#include <span>
#include <string_view>
#include <vector>

namespace Platform
{

class FontLibrary;
class RenderTexture;

/// What DrawText resolved: the size after best fit and the block it laid out, in logical pixels.
struct TextDrawInfo
{
    int ResolvedSize = 0;
    Vector2 Size;
    int LineCount = 0;
};

/// One draw path for every target. Callers work in logical pixels (origin top-left, y down; the window's
/// logical target is 1080x1920 however large the window is) and the device maps them to real pixels.
///
/// - Shapes and textured quads are geometry: their points pass through the transform (SetTransform,
///   identity at each BeginFrame), so a caller can place an object and draw it in its own units.
/// - Clip rectangles and text boxes are logical-pixel rectangles and ignore the transform.
/// - Shapes collect in one batch that is drawn in a single call, and is flushed only when the clip
///   changes, text or a texture is drawn, the batch grows very large, or the frame ends.
/// - Drawing order is submission order; alpha blends over what is already there.
class RenderDevice
{
public:
    virtual ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    Vector2 LogicalSize() const { return m_logicalSize; }
    FontLibrary* Fonts() const { return m_fonts; }
    /// The frame in progress, or the last one until the next BeginFrame.
    const RenderStats& Stats() const { return m_stats; }

    /// Resets the stats, the transform and the clip stack.
    void BeginFrame();
    /// Draws what is pending and shows it (window) or leaves it readable (off-screen target).
    void EndFrame();
    /// Replaces every pixel of the logical target, alpha included, and paints the letterbox bars black.
    /// Windows keep no pixels between frames that can be relied on, so clear once per frame.
    void Clear(const Color& color);

    void SetTransform(const Affine2D& logicalFromLocal);
    const Affine2D& Transform() const { return m_transform; }

    /// Nested rectangles intersect; nothing outside the innermost one is drawn until it is popped.
    void PushClipRect(const PixelRect& logicalRect);
    /// Throws std::logic_error when nothing is pushed.
    void PopClipRect();
    int ClipDepth() const { return static_cast<int>(m_clipStack.size()); }

    /// Three vertices per triangle; throws std::invalid_argument otherwise.
    void FillTriangles(std::span<const ColoredVertex> vertices);
    /// Indexed triangles; throws on an index count that is not a multiple of 3 or an index out of range.
    void FillMesh(std::span<const ColoredVertex> vertices, std::span<const int> indices);
    void FillConvexPolygon(std::span<const Vector2> points, const Color& color);
    void FillRect(const PixelRect& rect, const Color& color);
    void FillRectGradient(const PixelRect& rect, const Color& from, const Color& to, GradientDirection direction);
    void FillRoundedRect(const PixelRect& rect, float radius, const Color& color);
    void FillCircle(Vector2 centre, float radius, const Color& color);
    void DrawLine(Vector2 from, Vector2 to, float thickness, const Color& color);
    /// Outer edge at `radius`, inner edge `thickness` further in.
    void DrawRing(Vector2 centre, float radius, float thickness, const Color& color);

    /// Lays `utf8` out in `box` (see TextStyle) and draws it; lines outside the clip are skipped.
    /// The result is the same whether or not anything was drawn, so layout code may rely on it.
    TextDrawInfo DrawText(std::string_view utf8, const PixelRect& box, const TextStyle& style);

    /// The part `uv` (0..1 across the texture) of a render texture, stretched over `destination` and tinted.
    void DrawTexture(const RenderTexture& texture, const PixelRect& destination,
                     const PixelRect& uv = {0.0f, 0.0f, 1.0f, 1.0f}, const Color& tint = Color::White());

protected:
    /// `fonts` may be null (a recording device without text layout); it must outlive the device.
    RenderDevice(Vector2 logicalSize, FontLibrary* fonts);

    /// Called by a backend whenever the real output changes size; the identity until then.
    void SetOutputMapping(const Letterbox& mapping);
    const Letterbox& OutputMapping() const { return m_output; }

    // The backend's half. Coordinates reaching these are real output pixels.
    virtual void OnBeginFrame() {}
    virtual void OnEndFrame() = 0;
    virtual void SubmitClear(Color32 color, const IntRect& viewport) = 0;
    /// Returns how many draw calls it took (a backend may split a batch).
    virtual int SubmitGeometry(std::span<const BatchVertex> vertices, std::span<const int> indices) = 0;
    virtual void SubmitClip(const IntRect& clip) = 0;
    /// One laid-out line: `anchorX` is its left edge, centre or right edge as `align` says; `top` its top.
    virtual void SubmitTextLine(std::string_view line, FontFace face, int outputSize, float anchorX, float top,
                                TextAlign align, Color32 color) = 0;
    /// Corners in order top-left, top-right, bottom-right, bottom-left of the texture's `uv` part.
    virtual void SubmitTexture(const RenderTexture& texture, const Vector2 (&corners)[4], const PixelRect& uv,
                               Color32 tint) = 0;
    /// Every DrawText call, before its lines; a recording device keeps it.
    virtual void OnText(std::string_view utf8, const PixelRect& box, const TextStyle& style, const TextDrawInfo& info) {}

private:
    void Flush();
    /// Runs `emit` against the tessellator unless the clip hides everything, and counts what it added.
    template <class TEmit>
    void Emit(TEmit&& emit);
    bool CanDraw() const { return !m_clipEmpty; }
    void ApplyClip();
    IntRect ToOutputRect(const PixelRect& logical) const;
    const TextLayoutResult& LayoutText(std::string_view utf8, const PixelRect& box, const TextStyle& style);
    void SubmitLines(std::string_view utf8, const PixelRect& box, const TextStyle& style,
                     const TextLayoutResult& layout);

    Vector2 m_logicalSize;
    FontLibrary* m_fonts = nullptr;
    RenderStats m_stats;
    Letterbox m_output;
    Affine2D m_transform;
    GeometryBatch m_batch;
    ShapeTessellator m_tessellator{m_batch};
    std::vector<PixelRect> m_clipStack;  // each entry already intersected with the ones below
    PixelRect m_clip;                    // the innermost clip, or the whole logical target
    IntRect m_appliedClip;
    bool m_clipEmpty = false;
    TextLayoutResult m_unmeasured;       // the single-line layout used when there are no fonts
};

}  // namespace Platform
