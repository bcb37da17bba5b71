#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/render/Camera.h"

#include <string_view>

namespace Game::Environment
{

/// The game scene's second camera: it sees only the overlay layer and draws after the interface, so
/// reward pictures flying into the HUD and effects placed at interface positions stay in front of every
/// canvas. It rides on the main camera as a child object, so every glide, shake or cover offset of the
/// main camera carries it along, and it takes the main camera's size and on/off switch every frame.
class OverlayCamera final : public Platform::Component
{
public:
    static constexpr std::string_view LayerName = "Overlay";
    static constexpr const char* ObjectName = "Overlay Camera";

    /// The overlay layer's number; -1 when the layer table has no such layer.
    static int Layer();
    /// Gives `mainCamera` its overlay camera (once: a second call returns the first) and takes the overlay
    /// layer out of the main camera's view. Without the layer (logged) the overlay camera sees nothing and
    /// the main camera keeps drawing everything.
    static OverlayCamera& AttachTo(Platform::Camera& mainCamera);

    /// Null once the camera is gone.
    Platform::Camera* GetCamera() const { return camera.Get(); }
    void LateUpdate() override;

private:
    void FollowMainCamera();

    // Weak: the two cameras are components that could be removed on their own.
    Platform::WeakRef<Platform::Camera> mainCamera;
    Platform::WeakRef<Platform::Camera> camera;
};

}  // namespace Game::Environment
