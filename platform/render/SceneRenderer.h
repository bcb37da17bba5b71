#pragma once

#include "platform/render/GeometryBatch.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{

class Camera;
class FontLibrary;
class FrameRenderer;
class OffscreenDevice;
class RenderDevice;
class RenderTexture;
class Renderer;

/// The scene pass: every enabled camera of the loaded scenes, by depth, draws every active renderer
/// it sees (its culling mask, and for sprites and meshes its view), sorted by sorting layer, then
/// sorting order, then scene order. Cameras without a target fill the device's logical target;
/// cameras with one draw into their texture through an off-screen device kept for it.
/// Screen cameras that draw over the interface are left to a second pass, after the interface's.
/// Draw lists, scratch geometry and target devices are kept between frames: a steady frame allocates nothing.
class SceneRenderer final
{
public:
    static constexpr int PassOrder = 0;  ///< interface canvases draw at 100 and above
    /// Over the interface, under the publisher's banner (500) and the loading screen (1000).
    static constexpr int OverInterfacePassOrder = 150;

    /// Draws only when asked (one-shot renders, tests).
    SceneRenderer();
    /// Adds both passes to `frames`, which must outlive this renderer; removed on destruction.
    explicit SceneRenderer(FrameRenderer& frames);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// The whole scene pass into `device`, which is between BeginFrame and EndFrame: every camera but
    /// the screen cameras that draw over the interface.
    void Draw(RenderDevice& device);
    /// The second pass: only the screen cameras that draw over the interface, by depth.
    void DrawOverInterface(RenderDevice& device);
    /// One camera into `device` (between BeginFrame and EndFrame), its clear included.
    void DrawCamera(const Camera& camera, RenderDevice& device);
    /// Renders one frame of `camera` into `target` now, whatever the camera's own target.
    bool RenderToTexture(const Camera& camera, RenderTexture& target, FontLibrary& fonts);

    /// Renderers drawn since the last Draw (its pass and the over-interface pass after it), over all
    /// cameras, or by the last DrawCamera.
    int LastDrawnCount() const { return m_drawnCount; }

private:
    struct DrawItem
    {
        std::uint64_t Key = 0;       // sorting layer's order, then sorting order
        std::uint32_t Sequence = 0;  // scene order
        Renderer* Target = nullptr;
    };
    struct TargetDevice
    {
        std::shared_ptr<RenderTexture> Texture;
        std::unique_ptr<OffscreenDevice> Device;
        bool UsedThisFrame = false;
    };

    /// With `onlySeenLayers`, only renderers on a layer one of the collected cameras sees.
    void CollectRenderers(bool onlySeenLayers);
    void CollectCameras(bool overInterface);
    void DrawItems(const Camera& camera, RenderDevice& device);
    RenderDevice* TargetDeviceFor(const Camera& camera, FontLibrary* fonts);
    void FinishTargets();

    FrameRenderer* m_frames = nullptr;
    int m_passId = 0;
    int m_overInterfacePassId = 0;
    std::vector<DrawItem> m_items;
    std::vector<Camera*> m_cameras;
    std::vector<TargetDevice> m_targets;
    std::vector<ColoredVertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawnCount = 0;
    bool m_warnedNoFonts = false;
};

}  // namespace Platform
