#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace Platform
{
class SceneObject;
}

namespace Game::Environment::Animations
{

/// The shark's own surfacing: each time the shark is shown its fin cuts up through the ground, glides
/// forward (the way the shark faces) with a slight bob, and sinks again as the showing ends, pushing a
/// mound of soil along. On scaled time, like the showing itself, so a paused game holds the shark still.
class SharkSwim final : public Platform::Component
{
public:
    static constexpr float RiseSeconds = 0.5f;
    static constexpr float SinkSeconds = 0.5f;
    static constexpr float GlideDistance = 1.4f;  // object units over one showing, centred on the shark
    static constexpr float SunkDepth = 1.4f;      // object units below the surfaced pose: the fin wholly under
    static constexpr float SurfacedY = -0.06f;    // the fin's base just under the ground's rim
    static constexpr float BobHeight = 0.035f;
    static constexpr float BobPerSecond = 1.6f;

    // Set by the scene: the fin (moves up and down) and the mound (flattens while the fin is under).
    Platform::WeakRef<Platform::SceneObject> Fin;
    Platform::WeakRef<Platform::SceneObject> Mound;
    /// Seconds of one showing; the shark is hidden when it ends.
    float ShownSeconds = 3.5f;

    void OnEnable() override;
    void Update() override;

    /// 0 when the fin is wholly under, 1 when it is fully up, at `seconds` into a showing.
    float SurfacedAmount(float seconds) const;

private:
    void ApplyPose();

    float elapsed = 0.0f;  // seconds of scaled time since the shark was shown
};

}  // namespace Game::Environment::Animations
