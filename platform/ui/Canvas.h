#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::UI
{

enum class CanvasRenderMode
{
    ScreenSpaceOverlay,  ///< over everything; one canvas unit is one screen pixel times the scale factor
    ScreenSpaceCamera,   ///< fills the view of its camera, `PlaneDistance` in front of it
    WorldSpace,          ///< placed by its own Transform and sized by its own rect
};

/// The root of a tree of interface rects that is drawn and hit-tested as one. A camera canvas is placed
/// `PlaneDistance` in front of its camera, turned with it, and scaled so that it fills the camera's view.
/// Root canvases sort by overlay-or-not, then their sorting layer's drawing order, then sorting order,
/// then the order they were enabled in. A canvas nested in another draws with its parent; its enabled
/// flag and pointer switch still cover its subtree. The canvas adds a rect to its object; a root
/// screen-space canvas drives that rect from the screen size and its CanvasScaler (if the object has one).
class Canvas final : public Component
{
public:
    CanvasRenderMode GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { m_renderMode = mode; }

    /// Held weakly: a destroyed camera reads as none.
    void SetCamera(Camera* camera);
    Camera* GetCamera() const { return m_camera.Get(); }
    /// The camera pointer positions are mapped through: null for overlay canvases, and for camera canvases
    /// that have no camera (those then behave as overlays).
    const Camera* GetEventCamera() const;
    float GetPlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }

    /// Layers are the render layer's SortingLayers: setting one by name or by id sets both.
    const std::string& GetSortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int GetSortingLayerId() const { return m_sortingLayerId; }
    void SetSortingLayerId(int id);
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    /// Off: nothing on this canvas takes pointer input, and touches fall through to whatever lies below.
    bool IsPointerInputEnabled() const { return m_pointerInput; }
    void SetPointerInputEnabled(bool enabled) { m_pointerInput = enabled; }

    /// Canvas units per screen pixel's worth of rect, as the scaler last decided.
    float GetScaleFactor() const { return m_scaleFactor; }
    bool IsRootCanvas() const;
    Canvas& GetRootCanvas();
    const Canvas& GetRootCanvas() const;

    /// The world ray under a screen pixel, as this canvas maps screen to world.
    void ScreenPointToRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const;
    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
    /// A world point seen through `camera`, measured from this canvas's centre in canvas units.
    Vector2 WorldToCanvas(Vector3 worldPoint, const Camera& camera) const;

    /// Sizes and places a root screen-space canvas over a screen of this size; true when anything changed.
    bool UpdatePlacement(Vector2 screenSize);
    /// Increases with every enabling across all canvases; ties in sorting go to the earlier one.
    std::uint64_t GetEnableSerial() const { return m_enableSerial; }
    /// True when `a` draws before (under) `b`.
    static bool DrawsBefore(const Canvas& a, const Canvas& b);

    /// Every enabled canvas on an active object, nested ones included, in enabling order.
    static const std::vector<Canvas*>& EnabledCanvases();
    /// Places every root canvas and runs every pending layout now, without waiting for the frame's pass.
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasRenderMode m_renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> m_camera;
    float m_planeDistance = 100.0f;
    std::string m_sortingLayerName = "Default";
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    bool m_pointerInput = true;
    float m_scaleFactor = 1.0f;
    std::uint64_t m_enableSerial = 0;
};

}  // namespace Platform::UI
