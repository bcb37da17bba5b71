/*
 * Builds the overlay camera as a child of the main one and keeps the two in step. AttachTo splits
 * the layers between the two culling masks, hands the new component weak references to both
 * cameras and synchronises them once. LateUpdate then repeats that synchronisation each frame, and
 * does nothing once either camera is gone.
 */
#include "src/core/camera/OverlayCamera.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <string>

namespace Game::Environment
{

int OverlayCamera::Layer() { return Platform::CollisionLayerTable::FindLayer(LayerName); }

OverlayCamera& OverlayCamera::AttachTo(Platform::Camera& mainCamera)
{
    Platform::SceneObject& mainObject = mainCamera.GetSceneObject();
    // The search takes inactive children too, so a switched-off overlay is reused instead of
    // gaining a twin.
    if (OverlayCamera* existing = mainObject.GetComponentInChildren<OverlayCamera>(true))
        return *existing;

    // A child at the main camera's own place, so it always looks where the main camera looks.
    Platform::SceneObject& object = mainObject.CreateChild(ObjectName);
    Platform::Camera& camera = object.AddComponent<Platform::Camera>();
    camera.SetDrawsOverInterface(true);
    camera.SetClearMode(Platform::CameraClearMode::Nothing);
    camera.SetDepth(mainCamera.GetDepth() + 1.0f);

    const int layer = Layer();
    // The shift below is defined only for 0 to 31, and a missing layer comes back as -1. Layer 5,
    // for example, gives the bit 0x20: the overlay draws just that bit and the main camera loses
    // just that bit.
    if (layer >= 0 && layer < 32)
    {
        const std::uint32_t bit = 1u << layer;
        camera.SetCullingMask(bit);
        mainCamera.SetCullingMask(mainCamera.GetCullingMask() & ~bit);
    }
    else
    {
        Platform::Log::Warning("OverlayCamera: no \"" + std::string(LayerName) +
                               "\" layer; effects meant for it stay under the interface");
        camera.SetCullingMask(0u);
    }

    OverlayCamera& overlay = object.AddComponent<OverlayCamera>();
    overlay.mainCamera = &mainCamera;
    overlay.camera = &camera;
    // Size and switch are copied right away, so the overlay is correct even before its first
    // LateUpdate.
    overlay.FollowMainCamera();
    return overlay;
}

void OverlayCamera::LateUpdate() { FollowMainCamera(); }

void OverlayCamera::FollowMainCamera()
{
    Platform::Camera* main = mainCamera.Get();
    Platform::Camera* own = camera.Get();
    if (main == nullptr || own == nullptr)
        return;
    // The fitter resizes the main camera for the screen's shape; the overlay must show the same world area.
    own->SetOrthographicSize(main->GetOrthographicSize());
    // Only the Camera component is switched, not its object, so this component keeps updating and
    // can turn the camera on again.
    own->SetEnabled(main->IsEnabled());
}

}  // namespace Game::Environment
