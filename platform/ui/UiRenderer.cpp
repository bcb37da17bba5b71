/*
 * Draws the interface tree to the render device, one root canvas after another. DrawNode carries
 * an alpha factor down the tree, hands an object's graphic to the matching draw method and then
 * visits the children inside the clip of a mask. Shapes and pictures are drawn under a matrix from
 * LogicalFromLocal or LogicalFromBox, which both rest on ToLogical. Pictures go to the painter
 * first and fall back to plain shapes. m_vertices is scratch space shared by DrawRadialFill and
 * DrawMesh, refilled on each use.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/IPicturePainter.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshGraphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Platform::UI
{
namespace
{
constexpr float TwoPi = 2.0f * Mathf::Pi;

Color WithAlphaFactor(Color color, float factor) { return color.WithAlpha(color.a * factor); }

bool IsAxisAligned(const Affine2D& m) { return std::fabs(m.B) < 1e-4f && std::fabs(m.C) < 1e-4f; }

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. If the inner group ignores its parents, it
// stays at 0.5.
float AlphaBelow(const SceneObject& object, float parentAlpha)
{
    const AlphaGroup* group = object.GetComponent<AlphaGroup>();
    if (group == nullptr || !group->IsActiveAndEnabled())
        return parentAlpha;
    return group->IgnoresParentGroups() ? group->GetAlpha() : parentAlpha * group->GetAlpha();
}

/// Angle in radians (y up) where a radial fill starts: origin 0 bottom, 1 right, 2 top, 3 left.
float RadialStart(int origin)
{
    switch (Mathf::LoopIndex(origin, 4))
    {
    case 1: return 0.0f;
    case 2: return Mathf::Pi * 0.5f;
    case 3: return Mathf::Pi;
    default: return -Mathf::Pi * 0.5f;
    }
}
}  // namespace

void UiRenderer::DrawAll()
{
    UiRaycaster::SortedRootCanvases(m_canvases);
    for (const Canvas* canvas : m_canvases)
        DrawCanvas(*canvas);
    m_device->SetTransform(Affine2D::Identity());
}

void UiRenderer::DrawCanvas(const Canvas& root)
{
    if (!root.IsActiveAndEnabled())
        return;
    DrawNode(root.GetSceneObject(), root, 1.0f);
    m_device->SetTransform(Affine2D::Identity());
}

// The object's own graphic is drawn before its mask is pushed, so the mask clips the children but
// not that graphic. An object draws one graphic at most: the first active one in the order image,
// text, texture image, mesh. The children are still visited after a logged error.
void UiRenderer::DrawNode(const SceneObject& object, const Canvas& root, float alpha)
{
    if (!object.IsActiveInHierarchy())
        return;
    // A nested canvas is drawn in place during its root's walk, and disabling it hides its whole
    // subtree. The root itself was checked in DrawCanvas.
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested != nullptr && nested != &root && !nested->IsEnabled())
        return;
    alpha = AlphaBelow(object, alpha);

    try
    {
        if (const Image* image = object.GetComponent<Image>(); image != nullptr && image->IsActiveAndEnabled())
            DrawImage(*image, root, alpha);
        else if (const Text* text = object.GetComponent<Text>(); text != nullptr && text->IsActiveAndEnabled())
            DrawText(*text, root, alpha);
        else if (const TextureImage* texture = object.GetComponent<TextureImage>(); texture != nullptr && texture->IsActiveAndEnabled())
            DrawTextureImage(*texture, root, alpha);
        else if (MeshGraphic* mesh = object.GetComponent<MeshGraphic>(); mesh != nullptr && mesh->IsActiveAndEnabled())
            DrawMesh(*mesh, root, alpha);
    }
    catch (const std::exception& e)
    {
        // One broken graphic must not blank the rest of the interface.
        Log::Error(std::string("Exception while drawing '") + object.GetName() + "': " + e.what());
    }

    const RectMask* mask = object.GetComponent<RectMask>();
    const bool clips = mask != nullptr && mask->IsActiveAndEnabled() && RectTransform::Of(object) != nullptr;
    if (clips)
        m_device->PushClipRect(LogicalBounds(*RectTransform::Of(object), root));
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        DrawNode(object.GetChild(i), root, alpha);
    if (clips)
        m_device->PopClipRect();
}

// ---- mappings --------------------------------------------------------------------------------------

Vector2 UiRenderer::ToLogical(Vector3 world, const Canvas& root) const
{
    const Vector2 logical = m_device->LogicalSize();
    Vector2 screen = logical;
    if (Runtime* runtime = Runtime::TryCurrent())
        screen = {static_cast<float>(runtime->GetDevice().ScreenWidth()),
                  static_cast<float>(runtime->GetDevice().ScreenHeight())};
    // With a 1080 x 1920 screen and a 540 x 960 logical size, screen point (270, 1440) becomes x =
    // 270 * 540 / 1080 = 135 and y = (1920 - 1440) * 960 / 1920 = 240.
    const Vector2 point = root.WorldToScreenPoint(world);
    // Screen pixels grow upwards from the bottom-left, logical pixels downwards from the top-left.
    return {point.x * logical.x / screen.x, (screen.y - point.y) * logical.y / screen.y};
}

// Maps the local origin and the two unit points and takes the differences as the matrix columns.
// This captures position, rotation and scale together, as long as the mapping to the screen is
// affine.
Affine2D UiRenderer::LogicalFromLocal(const RectTransform& rect, const Canvas& root) const
{
    const Transform& transform = rect.GetTransform();
    const Vector2 origin = ToLogical(transform.TransformPoint({0.0f, 0.0f, 0.0f}), root);
    const Vector2 xAxis = ToLogical(transform.TransformPoint({1.0f, 0.0f, 0.0f}), root) - origin;
    const Vector2 yAxis = ToLogical(transform.TransformPoint({0.0f, 1.0f, 0.0f}), root) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

Affine2D UiRenderer::LogicalFromBox(const RectTransform& rect, const Canvas& root) const
{
    const UiRect r = rect.GetRect();
    // Flips y and moves the origin to the top-left corner. For a rect with X = -50, Y = -20, 100
    // wide and 40 high, box point (0, 0) lands on local (-50, 20) and (100, 40) on (50, -20).
    const Affine2D localFromBox{1.0f, 0.0f, 0.0f, -1.0f, r.X, r.Y + r.Height};
    return LogicalFromLocal(rect, root) * localFromBox;
}

// Smallest upright box around the four mapped corners. For a rect at a slant it is larger than the
// rect itself, and so is a clip made from it.
PixelRect UiRenderer::LogicalBounds(const RectTransform& rect, const Canvas& root) const
{
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners)
    {
        const Vector2 p = ToLogical(corner, root);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// ---- graphics --------------------------------------------------------------------------------------

void UiRenderer::DrawImage(const Image& image, const Canvas& root, float alpha)
{
    const Color tint = WithAlphaFactor(image.GetDrawColor(), alpha);
    const RectTransform& rect = image.GetRectTransform();
    const Vector2 size = rect.GetRect().Size();
    // Written as negated comparisons so that NaN is rejected as well.
    if (!(tint.a > 0.0f) || !(size.x > 0.0f) || !(size.y > 0.0f))
        return;
    const Affine2D logicalFromBox = LogicalFromBox(rect, root);
    m_device->SetTransform(logicalFromBox);

    const bool filled = image.GetType() == ImageType::Filled;
    const float fill = image.GetFillAmount();
    if (filled && fill <= 0.0f)
        return;
    // A radial fill is painted in the flat tint and does not reach the painter. At a fill of 1 or
    // more the whole picture is drawn instead.
    if (filled && fill < 1.0f && image.GetFillMethod() == FillMethod::Radial360)
    {
        DrawRadialFill(image, size, tint);
        return;
    }

    // A horizontal fill cuts the picture with a clip where the rect is upright, else it squeezes it.
    bool clipped = false;
    Affine2D pictureTransform = logicalFromBox;
    Vector2 pictureSize = size;
    if (filled && fill < 1.0f)
    {
        // With size.x = 200 and a fill of 0.25 from the right, width is 50 and x is 150. The clip
        // then shows the last quarter of the full-size picture, while the squeeze fits the whole
        // picture into those 50 units.
        const bool fromRight = image.GetFillOrigin() == 1;
        const float width = size.x * fill;
        const float x = fromRight ? size.x - width : 0.0f;
        if (IsAxisAligned(logicalFromBox))
        {
            const Vector2 a = logicalFromBox.Apply({x, 0.0f});
            const Vector2 b = logicalFromBox.Apply({x + width, size.y});
            m_device->PushClipRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)});
            clipped = true;
        }
        else
        {
            pictureTransform = logicalFromBox * Affine2D::Translation({x, 0.0f});
            pictureSize.x = width;
            m_device->SetTransform(pictureTransform);
        }
    }

    const PictureRequest request{image.GetPicture(), -1, pictureSize, tint, &image};
    if (image.GetPicture().empty() || m_painter == nullptr || !m_painter->PaintPicture(*m_device, request))
    {
        // Set again because the painter was given the device and may have changed the transform
        // before giving up.
        m_device->SetTransform(pictureTransform);
        m_device->FillRect({0.0f, 0.0f, pictureSize.x, pictureSize.y}, tint);
    }
    if (clipped)
        m_device->PopClipRect();
}

void UiRenderer::DrawRadialFill(const Image& image, Vector2 size, const Color& tint)
{
    // The swept part of the rect, as a fan around its centre: exact, because between the start, the
    // corners inside the sweep and the end the boundary runs along one edge.
    const float sweep = image.GetFillAmount() * TwoPi;
    const float direction = image.IsFillClockwise() ? -1.0f : 1.0f;
    const float start = RadialStart(image.GetFillOrigin());
    const Vector2 half = size * 0.5f;

    // Room for the start, four corners and the end, as angles swept from the start in the fill
    // direction.
    float stops[6] = {0.0f};
    int count = 1;
    const Vector2 corners[4] = {{half.x, half.y}, {-half.x, half.y}, {-half.x, -half.y}, {half.x, -half.y}};
    for (const Vector2& corner : corners)
    {
        // Brought into the range 0 to 2 pi; fmod keeps the sign of its input, hence the addition
        // below. On a square filled clockwise from the top, the corners come out at 45, 315, 225
        // and 135 degrees. A half fill keeps 45 and 135, so the stops are 0, 45, 135 and 180 and
        // the fan has three triangles.
        float u = direction * (std::atan2(corner.y, corner.x) - start);
        u = std::fmod(u, TwoPi);
        if (u < 0.0f)
            u += TwoPi;
        if (u > 0.0f && u < sweep)
            stops[count++] = u;
    }
    std::sort(stops + 1, stops + count);
    stops[count++] = sweep;

    // Follows the ray from the centre to the nearer edge. The thresholds avoid dividing by almost
    // zero; sine and cosine are never both tiny at one angle, so one of the two distances is
    // usable.
    const auto boundary = [&](float u) {
        const float angle = start + direction * u;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        const float tx = std::fabs(dx) > 1e-6f ? half.x / std::fabs(dx) : std::numeric_limits<float>::max();
        const float ty = std::fabs(dy) > 1e-6f ? half.y / std::fabs(dy) : std::numeric_limits<float>::max();
        const float t = std::min(tx, ty);
        // Box space: y grows downwards.
        return Vector2{half.x + dx * t, half.y - dy * t};
    };
    m_vertices.clear();
    for (int i = 0; i + 1 < count; ++i)
    {
        m_vertices.push_back({half, tint});
        m_vertices.push_back({boundary(stops[i]), tint});
        m_vertices.push_back({boundary(stops[i + 1]), tint});
    }
    m_device->FillTriangles(m_vertices);
}

void UiRenderer::DrawTextureImage(const TextureImage& image, const Canvas& root, float alpha)
{
    const RenderTexture* texture = image.GetTexture().get();
    const Color tint = WithAlphaFactor(image.GetDrawColor(), alpha);
    const RectTransform& rect = image.GetRectTransform();
    const Vector2 size = rect.GetRect().Size();
    const UiRect& uv = image.GetUvRect();
    if (texture == nullptr || !(tint.a > 0.0f) || !(uv.Width > 0.0f) || !(uv.Height > 0.0f) ||
        !std::isfinite(uv.X) || !std::isfinite(uv.Y))
        return;
    m_device->SetTransform(LogicalFromBox(rect, root));
    // The shown part wraps around the texture's edges: cut it into up to two pieces per axis.
    const float u0 = uv.X - std::floor(uv.X);
    const float v0 = uv.Y - std::floor(uv.Y);
    // With uv.X = -0.25 and uv.Width = 0.5, u0 is 0.75 and uSplit is 0.25, so the pieces run from
    // 0.75 to 1 and from 0 to 0.25. On a rect 200 wide each takes 200 * 0.25 / 0.5 = 100 units.
    const float uSplit = std::min(uv.Width, 1.0f - u0);
    const float vSplit = std::min(uv.Height, 1.0f - v0);
    const float uParts[2][2] = {{u0, uSplit}, {0.0f, std::min(uv.Width - uSplit, 1.0f)}};
    const float vParts[2][2] = {{v0, vSplit}, {0.0f, std::min(uv.Height - vSplit, 1.0f)}};
    float y = 0.0f;
    for (const auto& v : vParts)
    {
        if (v[1] <= 0.0f)
            continue;
        const float height = size.y * v[1] / uv.Height;
        float x = 0.0f;
        for (const auto& u : uParts)
        {
            if (u[1] <= 0.0f)
                continue;
            const float width = size.x * u[1] / uv.Width;
            m_device->DrawTexture(*texture, {x, y, width, height}, {u[0], v[0], u[1], v[1]}, tint);
            x += width;
        }
        y += height;
    }
}

void UiRenderer::DrawMesh(MeshGraphic& graphic, const Canvas& root, float alpha)
{
    const Color tint = WithAlphaFactor(graphic.GetDrawColor(), alpha);
    if (!(tint.a > 0.0f))
        return;
    const UiMesh& mesh = graphic.GetMesh();
    if (mesh.Indices.empty())
        return;
    // A copy, because the tint includes this pass's group alpha and must not build up in the
    // graphic's own mesh.
    m_vertices.assign(mesh.Vertices.begin(), mesh.Vertices.end());
    for (ColoredVertex& vertex : m_vertices)
        vertex.Tint = {vertex.Tint.r * tint.r, vertex.Tint.g * tint.g, vertex.Tint.b * tint.b, vertex.Tint.a * tint.a};
    m_device->SetTransform(LogicalFromLocal(graphic.GetRectTransform(), root));
    m_device->FillMesh(m_vertices, mesh.Indices);
}

// Draws the parts where a line and a span overlap; both count positions in Display, so their
// ranges compare directly. A text part's position goes through the matrix but its size only
// through the axis lengths, which leaves it upright. Inline pictures get the full matrix.
void UiRenderer::DrawText(const Text& text, const Canvas& root, float alpha)
{
    const TextLayoutResult& layout = text.GetLayout();
    const Color base = WithAlphaFactor(text.GetDrawColor(), alpha);
    if (layout.Lines.empty() || !(base.a > 0.0f))
        return;
    const Affine2D logicalFromLocal = LogicalFromLocal(text.GetRectTransform(), root);
    const float scaleX = std::hypot(logicalFromLocal.A, logicalFromLocal.B);
    const float scaleY = std::hypot(logicalFromLocal.C, logicalFromLocal.D);
    // Rounded to whole pixels: 20 units at a scale of 1.28 give 25.6 and so 26. Text that rounds
    // to 0 is not drawn.
    const int size = Mathf::TruncToInt32(std::floor(static_cast<float>(layout.ResolvedSize) * scaleY + 0.5f));
    if (size < 1)
        return;

    TextStyle style;
    style.Face = text.GetFontFace();
    style.Size = size;
    const std::string_view display = text.GetParsed().Display;
    for (std::size_t i = 0; i < layout.Lines.size(); ++i)
    {
        const TextLine& line = layout.Lines[i];
        const std::uint32_t lineEnd = line.Start + line.Length;
        const float left = text.GetLineLeft(i);
        const float top = text.GetLineTop(i);
        for (const RichTextSpan& span : text.GetParsed().Spans)
        {
            // A line over 10 to 25 and a span over 20 to 30 share 20 to 25, drawn after the
            // measured width of 10 to 20. The positions are unsigned, so an empty overlap must be
            // dropped before end - start is formed.
            const std::uint32_t start = std::max(span.Start, line.Start);
            const std::uint32_t end = std::min(span.Start + span.Length, lineEnd);
            if (start >= end)
                continue;
            const bool wholeLine = start == line.Start && end == lineEnd;
            const float x = left + (start == line.Start ? 0.0f : text.MeasureRange(line.Start, start));
            const float width = wholeLine ? line.Width : text.MeasureRange(start, end);
            if (span.SpriteIndex >= 0)
            {
                // Inline pictures are not tinted by colour tags, only faded with the text.
                const float side = std::min(width, layout.LineHeight);
                // A square centred in the span's width at the top of the line: width 30 and line
                // height 24 give a side of 24 and an inset of 3. The -1 turns y downwards, as in
                // LogicalFromBox.
                const Affine2D box = logicalFromLocal * Affine2D{1.0f, 0.0f, 0.0f, -1.0f, x + (width - side) * 0.5f, top};
                m_device->SetTransform(box);
                const PictureRequest request{text.GetSpriteSheet(), span.SpriteIndex, {side, side},
                                             Color::White().WithAlpha(base.a), nullptr};
                if (m_painter == nullptr || !m_painter->PaintPicture(*m_device, request))
                {
                    m_device->SetTransform(box);
                    m_device->FillRoundedRect({0.0f, 0.0f, side, side}, side * 0.25f, request.Tint);
                }
                continue;
            }
            // A colour tag replaces the text colour, but its alpha is still multiplied by base.a,
            // so tagged words fade with the rest.
            style.TextColor = span.HasColor ? span.SpanColor.WithAlpha(span.SpanColor.a * base.a) : base;
            const Vector2 at = logicalFromLocal.Apply({x, top});
            m_device->DrawText(display.substr(start, end - start),
                              {at.x, at.y, width * scaleX + 1.0f, layout.LineHeight * scaleY}, style);
        }
    }
}

}  // namespace Platform::UI
