#pragma once

#include "platform/render/Affine2D.h"
#include "platform/render/GeometryBatch.h"
#include "platform/render/PixelRect.h"

#include <vector>

namespace Platform
{
class RenderDevice;
class SceneObject;
}  // namespace Platform

namespace Platform::UI
{

class Canvas;
class Image;
class IPicturePainter;
class MeshGraphic;
class RectTransform;
class Text;
class TextureImage;

/// The drawing pass over the interface tree: it only reads what layout and the widgets decided. Root
/// canvases draw in sorting order, each depth first (a parent under its children, earlier siblings
/// under later ones), with alpha groups multiplied in and rect masks as clip rectangles.
///
/// Texts are drawn upright at their place: a rotated label keeps its position but not its angle.
class UiRenderer final
{
public:
    /// Its place among the frame renderer's passes: over the play field's cameras.
    static constexpr int PassOrder = 100;

    /// The device must outlive the renderer.
    explicit UiRenderer(RenderDevice& device) : m_device(&device) {}
    /// Draws to another device from now on; a renderer kept from frame to frame keeps its working lists'
    /// room, so drawing allocates nothing. That device too must outlive its use here.
    void SetDevice(RenderDevice& device) { m_device = &device; }

    /// Not owned; null draws every picture as a plain rectangle.
    void SetPicturePainter(IPicturePainter* painter) { m_painter = painter; }

    void DrawAll();
    void DrawCanvas(const Canvas& root);

private:
    void DrawNode(const SceneObject& object, const Canvas& root, float alpha);
    void DrawImage(const Image& image, const Canvas& root, float alpha);
    void DrawTextureImage(const TextureImage& image, const Canvas& root, float alpha);
    void DrawMesh(MeshGraphic& graphic, const Canvas& root, float alpha);
    void DrawText(const Text& text, const Canvas& root, float alpha);
    void DrawRadialFill(const Image& image, Vector2 size, const Color& tint);

    /// From the rect's own space (y up, around the pivot) to logical pixels.
    Affine2D LogicalFromLocal(const RectTransform& rect, const Canvas& root) const;
    /// From the rect's box (origin top-left, y down, canvas units) to logical pixels.
    Affine2D LogicalFromBox(const RectTransform& rect, const Canvas& root) const;
    Vector2 ToLogical(Vector3 world, const Canvas& root) const;
    PixelRect LogicalBounds(const RectTransform& rect, const Canvas& root) const;

    RenderDevice* m_device;
    IPicturePainter* m_painter = nullptr;
    std::vector<Canvas*> m_canvases;
    std::vector<Vector2> m_points;
    std::vector<ColoredVertex> m_vertices;
};

}  // namespace Platform::UI
