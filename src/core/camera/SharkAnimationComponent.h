#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Platform
{
class SceneObject;
}

namespace Game::Environment::Animations
{

/// Lets the scene's shark surface now and then at a random place along the field, facing a random way.
/// The shark's own object carries its surfacing animation; this only places, shows and hides it.
class SharkAnimationComponent final : public Platform::Component
{
public:
    static constexpr float Scale = 0.8f;
    static constexpr float MinWait = 2.0f;  // seconds of scaled time between appearances
    static constexpr float MaxWait = 5.0f;
    static constexpr float ShownSeconds = 3.5f;
    static constexpr float MaxOffsetX = 3.0f;  // world units either side of the middle

    /// The shark object of the scene; another object than this component's, since hiding it must not
    /// stop the routine that shows it again. Set by the scene.
    Platform::WeakRef<Platform::SceneObject> Shark;

    void Start() override;

private:
    Platform::Routine Animate();
};

}  // namespace Game::Environment::Animations
