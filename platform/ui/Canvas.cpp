/*
 * Places root canvases over the screen or in front of a camera, converts points between screen,
 * world and canvas space, and keeps the list of enabled canvases with their drawing order.
 * Conversions between screen and world ask the root canvas for its event camera, and a null camera
 * means that world units are screen pixels. UpdatePlacement scales the canvas to match that
 * convention, while OnEnable and OnDisable maintain the list.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <tuple>

namespace Platform::UI
{
namespace
{
// Entries leave in OnDisable, which runs before any component is destroyed, so no entry dangles.
std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::uint64_t g_nextEnableSerial = 1;
}  // namespace

void Canvas::SetCamera(Camera* camera) { m_camera = camera; }

void Canvas::SetSortingLayerName(std::string name)
{
    // The id must be looked up before the name is moved from.
    m_sortingLayerId = SortingLayers::IdOf(name);
    m_sortingLayerName = std::move(name);
}

void Canvas::SetSortingLayerId(int id)
{
    m_sortingLayerId = id;
    m_sortingLayerName = SortingLayers::NameOf(id);
}

const Camera* Canvas::GetEventCamera() const
{
    return m_renderMode == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : GetCamera();
}

bool Canvas::IsRootCanvas() const
{
    const SceneObject* parent = GetSceneObject().GetParent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::GetRootCanvas()
{
    Canvas* root = this;
    // Climbs to the very top instead of stopping at the first hit, so the last canvas found is the
    // outermost; with none above, this canvas is its own root.
    for (const SceneObject* at = GetSceneObject().GetParent(); at != nullptr; at = at->GetParent())
        if (Canvas* canvas = at->GetComponent<Canvas>())
            root = canvas;
    return *root;
}

const Canvas& Canvas::GetRootCanvas() const { return const_cast<Canvas*>(this)->GetRootCanvas(); }

void Canvas::ScreenPointToRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const
{
    const Camera* camera = GetRootCanvas().GetEventCamera();
    if (camera == nullptr)
    {
        // Overlay canvases are placed so that world units are screen pixels.
        origin = {screenPoint.x, screenPoint.y, 0.0f};
        direction = Vector3::Forward();
        return;
    }
    origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // The step from depth 0 to depth 1 at this pixel, not normalised here.
    direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin;
}

Vector2 Canvas::WorldToScreenPoint(Vector3 worldPoint) const
{
    const Camera* camera = GetRootCanvas().GetEventCamera();
    return camera != nullptr ? camera->WorldToScreenPoint(worldPoint).XY() : worldPoint.XY();
}

Vector2 Canvas::WorldToCanvas(Vector3 worldPoint, const Camera& camera) const
{
    const Vector2 viewport = camera.WorldToViewportPoint(worldPoint).XY();
    const UiRect rect = RectTransform::Ensure(GetSceneObject()).GetRect();
    // Viewport 0..1 becomes an offset from the centre: 0.75 across a width of 800 gives 600 - 400
    // = 200.
    return {viewport.x * rect.Width - rect.Width * 0.5f, viewport.y * rect.Height - rect.Height * 0.5f};
}

bool Canvas::UpdatePlacement(Vector2 screenSize)
{
    if (m_renderMode == CanvasRenderMode::WorldSpace || !IsRootCanvas())
        return false;
    float factor = 1.0f;
    if (const CanvasScaler* scaler = GetSceneObject().GetComponent<CanvasScaler>(); scaler != nullptr && scaler->IsEnabled())
        factor = scaler->ComputeScaleFactor(screenSize);

    Vector3 position{screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f};
    Quaternion rotation = Quaternion::Identity();
    float worldScale = factor;
    if (const Camera* camera = GetEventCamera())
    {
        const Vector3 centre{screenSize.x * 0.5f, screenSize.y * 0.5f, m_planeDistance};
        position = camera->ScreenToWorldPoint(centre);
        // Measures how far one pixel reaches in the world at the plane distance; if that is 0.01
        // units and the factor is 2, the scale is 0.02.
        const Vector3 onePixel = camera->ScreenToWorldPoint(centre + Vector3{1.0f, 0.0f, 0.0f}) - position;
        worldScale = onePixel.Magnitude() * factor;
        rotation = camera->GetTransform().GetRotation();
    }

    RectTransform& rect = RectTransform::Ensure(GetSceneObject());
    Transform& transform = GetTransform();
    // The rect shrinks by the factor the scale enlarges it by: 1920 by 1080 at factor 2 gives a
    // 960 by 540 rect that still covers the screen.
    const Vector2 size = screenSize / factor;
    const Vector3 scale{worldScale, worldScale, worldScale};
    // Compares against the current values, so a change made elsewhere to position, rotation,
    // scale, size, anchors or pivot is overwritten on the next call.
    const bool changed = factor != m_scaleFactor || transform.GetPosition() != position ||
                         transform.GetLocalScale() != scale || transform.GetRotation() != rotation ||
                         rect.m_sizeDelta != size || rect.m_anchorMin != Vector2::Zero() ||
                         rect.m_anchorMax != Vector2::Zero() || rect.m_pivot != Vector2{0.5f, 0.5f};
    if (!changed)
        return false;
    m_scaleFactor = factor;
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(scale);
    rect.Sync();
    rect.m_anchorMin = Vector2::Zero();
    rect.m_anchorMax = Vector2::Zero();
    rect.m_pivot = {0.5f, 0.5f};
    rect.m_sizeDelta = size;
    rect.Refresh();
    return true;
}

bool Canvas::DrawsBefore(const Canvas& a, const Canvas& b)
{
    // Overlays go over everything a camera draws, whatever their layer.
    const auto key = [](const Canvas& c) {
        // Tuples compare left to right and false sorts before true, so overlays come last; layer,
        // then order, then time of enabling settle the rest. Within one layer, order 0 draws
        // before order 5 even if enabled later.
        return std::make_tuple(c.m_renderMode == CanvasRenderMode::ScreenSpaceOverlay,
                               SortingLayers::DrawOrderOf(c.m_sortingLayerId), c.m_sortingOrder, c.m_enableSerial);
    };
    return key(a) < key(b);
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() { return Registry(); }

void Canvas::ForceUpdateCanvases() { CanvasUpdater::UpdateAll(); }

void Canvas::Awake() { RectTransform::Ensure(GetSceneObject()); }

void Canvas::OnEnable()
{
    // A fresh serial each time: a canvas switched off and on again draws after its equals.
    m_enableSerial = g_nextEnableSerial++;
    Registry().push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

}  // namespace Platform::UI
