#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform
{

class RenderTexture;
class Scene;

enum class CameraClearMode
{
    SolidColor,  ///< the camera's view starts from its background colour
    Nothing,     ///< drawn over whatever is there (a second camera over the first)
};

/// An orthographic camera looking along its object's forward axis (+z), placed and turned by its
/// object. It sees OrthographicSize world units above and below its centre and Aspect times that
/// either side. Screen points are pixels of what it draws into (the 1080x1920 logical screen, or
/// its target texture) with the origin at the bottom left, y up, as input reports them; viewport
/// points are 0..1 over the same area. In both, z is the distance in front of the camera.
class Camera final : public Component
{
public:
    static constexpr std::string_view MainCameraTag = "MainCamera";

    /// The first enabled camera on an active object tagged "MainCamera" in the loaded scenes; null if none.
    static Camera* Main();
    /// The first camera under the scene's root objects, roots in order (active objects only).
    static Camera* FirstInScene(const Scene& scene);

    float GetOrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Width over height of what the camera draws into.
    float GetAspect() const;
    int GetPixelWidth() const;
    int GetPixelHeight() const;

    /// Cameras draw in increasing depth.
    float GetDepth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearMode GetClearMode() const { return m_clearMode; }
    void SetClearMode(CameraClearMode mode) { m_clearMode = mode; }
    Color GetBackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(const Color& color) { m_backgroundColor = color; }
    /// Bit n set: objects on layer n are drawn. All layers by default.
    std::uint32_t GetCullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const;
    /// Drawn to the screen after the interface rather than under it, for pictures that must stay in
    /// front of every canvas (rewards flying into the HUD). Off by default; a camera with a target
    /// texture draws into it in the scene pass whatever this says.
    bool DrawsOverInterface() const { return m_drawsOverInterface; }
    void SetDrawsOverInterface(bool drawsOver) { m_drawsOverInterface = drawsOver; }

    /// Null draws to the screen. Shared: the camera keeps the texture alive while it draws into it.
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }
    /// Draws the scene into the target texture now, through the runtime's SceneRenderer and
    /// FontLibrary services. False (logged) without a target or without fonts.
    bool Render();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// World x, y to pixels of a target of `targetSize` (origin top left, y down), as the camera draws.
    Affine2D LogicalFromWorld(Vector2 targetSize) const;
    /// The world area in view, in x and y.
    Bounds ViewBounds() const;

private:
    float HalfHeight() const { return m_orthographicSize; }
    float HalfWidth() const { return m_orthographicSize * GetAspect(); }

    float m_orthographicSize = 5.0f;
    float m_depth = 0.0f;
    CameraClearMode m_clearMode = CameraClearMode::SolidColor;
    Color m_backgroundColor{0.08f, 0.09f, 0.16f, 1.0f};
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
    bool m_drawsOverInterface = false;
    std::shared_ptr<RenderTexture> m_target;
};

}  // namespace Platform
