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
/// Draw lists, scratch geometry and target devices are kept between frames: a steady frame allocates nothing.
class SceneRenderer final
{
public:
    static constexpr int PassOrder = 0;  ///< interface canvases draw at 100 and above

    /// Draws only when asked (one-shot renders, tests).
    SceneRenderer();
    /// Adds the scene pass to `frames`, which must outlive this renderer; removed on destruction.
    explicit SceneRenderer(FrameRenderer& frames);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// The whole pass into `device`, which is between BeginFrame and EndFrame.
    void Draw(RenderDevice& device);
    /// One camera into `device` (between BeginFrame and EndFrame), its clear included.
    void DrawCamera(const Camera& camera, RenderDevice& device);
    /// Renders one frame of `camera` into `target` now, whatever the camera's own target.
    bool RenderToTexture(const Camera& camera, RenderTexture& target, FontLibrary& fonts);

    /// Renderers drawn by the last Draw or DrawCamera, over all cameras.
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

    void CollectRenderers();
    void CollectCameras();
    void DrawItems(const Camera& camera, RenderDevice& device);
    RenderDevice* TargetDeviceFor(const Camera& camera, FontLibrary* fonts);
    void FinishTargets();

    FrameRenderer* m_frames = nullptr;
    int m_passId = 0;
    std::vector<DrawItem> m_items;
    std::vector<Camera*> m_cameras;
    std::vector<TargetDevice> m_targets;
    std::vector<ColoredVertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawnCount = 0;
    bool m_warnedNoFonts = false;
};

}  // namespace Platform
