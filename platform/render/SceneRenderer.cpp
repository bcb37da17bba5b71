/*
 * Draws the scenes camera by camera from one sorted list of renderers. A pass gathers m_items and
 * m_cameras afresh, then DrawItems filters the list for each camera and hands the remaining
 * renderers a shared context. Cameras with a texture go through TargetDeviceFor, which opens a
 * frame on a kept device, and FinishTargets closes those frames at the end of Draw. Both lists
 * hold raw pointers into the scene, so they must be collected again before each use.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneDrawContext.h"
#include "platform/render/SceneWalker.h"
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace Platform
{

namespace
{
std::uint64_t SortKey(const Renderer& renderer)
{
    const auto layerOrder = static_cast<std::uint32_t>(SortingLayers::DrawOrderOf(renderer.GetSortingLayerId()));
    // Flipping the sign bit orders signed 32-bit values as unsigned ones.
    const std::uint32_t order = static_cast<std::uint32_t>(renderer.GetSortingOrder()) ^ 0x80000000u;
    // The layer's order fills the high half and so outranks any sorting order. In layer order 1,
    // sorting order -1 gives 0x17FFFFFFF and 0 gives 0x180000000, so -1 is drawn first.
    return (static_cast<std::uint64_t>(layerOrder) << 32) | order;
}

bool CullsByView(const Renderer& renderer)
{
    // Sprites and meshes have cheap exact boxes; texts, particles and trails are clipped by the device.
    return renderer.GetKind() == RendererKind::Sprite || renderer.GetKind() == RendererKind::Mesh;
}

float PixelsPerUnit(const Affine2D& logicalFromWorld)
{
    return logicalFromWorld.UniformScale();
}
}  // namespace

SceneRenderer::SceneRenderer() = default;

// The passes capture `this`, so they must be removed before this object goes away.
SceneRenderer::SceneRenderer(FrameRenderer& frames) : m_frames(&frames)
{
    m_passId = frames.AddPass(PassOrder, [this](RenderDevice& device) { Draw(device); });
    m_overInterfacePassId =
        frames.AddPass(OverInterfacePassOrder, [this](RenderDevice& device) { DrawOverInterface(device); });
}

SceneRenderer::~SceneRenderer()
{
    // Null when default-constructed: no passes were added then.
    if (m_frames != nullptr)
    {
        m_frames->RemovePass(m_passId);
        m_frames->RemovePass(m_overInterfacePassId);
    }
}

// With `onlySeenLayers` the filter reads m_cameras, so CollectCameras has to run first.
void SceneRenderer::CollectRenderers(bool onlySeenLayers)
{
    m_items.clear();
    std::uint32_t sequence = 0;
    SceneWalker::ForEachComponent<Renderer>([&](Renderer& renderer) {
        if (!renderer.IsEnabled())
            return true;
        // Sequence numbers still count every renderer, so ties order the same in both passes.
        const std::uint32_t place = sequence++;
        const int layer = renderer.GetSceneObject().GetLayer();
        if (onlySeenLayers && std::none_of(m_cameras.begin(), m_cameras.end(),
                                           [layer](const Camera* camera) { return camera->SeesLayer(layer); }))
            return true;
        m_items.push_back({SortKey(renderer), place, &renderer});
        return true;
    });
    // Keys are unique with the sequence, so the unstable sort still gives one order.
    std::sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Sequence < b.Sequence;
    });
}

// A camera with a target texture always belongs to the main pass, even if it asks to draw over the
// interface. The strict depth comparison in the sort leaves cameras of equal depth in scene order.
void SceneRenderer::CollectCameras(bool overInterface)
{
    m_cameras.clear();
    SceneWalker::ForEachComponent<Camera>([&](Camera& camera) {
        const bool drawsOver = camera.DrawsOverInterface() && camera.GetTargetTexture() == nullptr;
        if (camera.IsEnabled() && drawsOver == overInterface)
            m_cameras.push_back(&camera);
        return true;
    });
    // Insertion sort: stable without a buffer, and camera lists are a handful long.
    for (std::size_t i = 1; i < m_cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && m_cameras[j]->GetDepth() < m_cameras[j - 1]->GetDepth(); --j)
            std::swap(m_cameras[j], m_cameras[j - 1]);
}

void SceneRenderer::Draw(RenderDevice& device)
{
    CollectRenderers(false);
    CollectCameras(false);
    // Reset here but not in DrawOverInterface, so the count adds up over both passes.
    m_drawnCount = 0;
    // Only cameras with a texture need these fonts. They may still be null after the lookup, which
    // TargetDeviceFor handles.
    FontLibrary* fonts = device.Fonts();
    if (fonts == nullptr)
        if (Runtime* runtime = Runtime::TryCurrent())
            fonts = runtime->TryGetService<FontLibrary>();
    for (const Camera* camera : m_cameras)
    {
        if (camera->GetTargetTexture() == nullptr)
        {
            DrawItems(*camera, device);
            continue;
        }
        if (RenderDevice* target = TargetDeviceFor(*camera, fonts))
            DrawItems(*camera, *target);
    }
    // Must follow the last camera, since several cameras may share one texture and its open frame.
    FinishTargets();
}

void SceneRenderer::DrawOverInterface(RenderDevice& device)
{
    // Cameras come first, the reverse of Draw, because they decide which renderers are collected.
    CollectCameras(true);
    if (m_cameras.empty())
        return;
    // Over-interface cameras usually see one small layer: only its renderers are sorted again.
    CollectRenderers(true);
    for (const Camera* camera : m_cameras)
        DrawItems(*camera, device);
}

void SceneRenderer::DrawCamera(const Camera& camera, RenderDevice& device)
{
    // Replaces the list and the count left by an earlier Draw, but leaves m_cameras alone.
    CollectRenderers(false);
    m_drawnCount = 0;
    DrawItems(camera, device);
}

bool SceneRenderer::RenderToTexture(const Camera& camera, RenderTexture& target, FontLibrary& fonts)
{
    // A device for this one frame only; it is not added to m_targets, so a later Draw does not
    // reuse it.
    OffscreenDevice device(fonts, target);
    device.BeginFrame();
    DrawCamera(camera, device);
    device.EndFrame();
    return true;
}

void SceneRenderer::DrawItems(const Camera& camera, RenderDevice& device)
{
    // In any other clear mode the camera draws over what earlier cameras left on the device.
    if (camera.GetClearMode() == CameraClearMode::SolidColor)
        device.Clear(camera.GetBackgroundColor());
    const Affine2D logicalFromWorld = camera.LogicalFromWorld(device.LogicalSize());
    // The scratch vectors are passed by reference and shared by all renderers, so their contents
    // must not be relied on after a Draw call returns.
    SceneDrawContext context{device, logicalFromWorld, PixelsPerUnit(logicalFromWorld), m_vertices, m_indices};
    const Bounds view = camera.ViewBounds();
    for (const DrawItem& item : m_items)
    {
        const Renderer& renderer = *item.Target;
        // Layers are tested per camera because the list may hold renderers that only another
        // camera sees.
        if (!camera.SeesLayer(renderer.GetSceneObject().GetLayer()))
            continue;
        if (CullsByView(renderer) && !renderer.GetBounds().OverlapsXY(view))
            continue;
        renderer.Draw(context);
        // Counts draws, not distinct renderers: one seen by two cameras adds 2.
        ++m_drawnCount;
    }
    // Renderers leave their own transform on the device; without this reset, whatever draws next
    // would inherit the last one.
    device.SetTransform(Affine2D::Identity());
}

RenderDevice* SceneRenderer::TargetDeviceFor(const Camera& camera, FontLibrary* fonts)
{
    const std::shared_ptr<RenderTexture>& texture = camera.GetTargetTexture();
    // Matched by texture identity, so cameras that share a texture get the same device.
    auto found = std::find_if(m_targets.begin(), m_targets.end(),
                              [&](const TargetDevice& t) { return t.Texture == texture; });
    if (found == m_targets.end())
    {
        if (fonts == nullptr)
        {
            if (!m_warnedNoFonts)
                Log::Warning("Cameras with a target texture are not drawn: no FontLibrary");
            // Limits the warning to once in this renderer's lifetime instead of once per frame.
            m_warnedNoFonts = true;
            return nullptr;
        }
        m_targets.push_back({texture, std::make_unique<OffscreenDevice>(*fonts, *texture), false});
        found = m_targets.end() - 1;
    }
    // Only the first camera on a texture opens the frame; a second BeginFrame would reset the
    // device's state midway.
    if (!found->UsedThisFrame)
    {
        found->Device->BeginFrame();
        found->UsedThisFrame = true;
    }
    // The device is owned through a unique_ptr, so this pointer stays valid when m_targets grows.
    return found->Device.get();
}

void SceneRenderer::FinishTargets()
{
    // The order matters: frames end first, then unused entries go, and only then are the flags
    // cleared. Clearing them earlier would discard every device.
    for (TargetDevice& target : m_targets)
        if (target.UsedThisFrame)
            target.Device->EndFrame();
    // A texture no camera drew into this frame is let go, so the game can release it.
    std::erase_if(m_targets, [](const TargetDevice& t) { return !t.UsedThisFrame; });
    for (TargetDevice& target : m_targets)
        target.UsedThisFrame = false;
}

}  // namespace Platform
