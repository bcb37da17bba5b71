#pragma once

namespace Game::Utils
{

/// What stepping by hand needs of the 3D debris world (the barrier and cannon pieces). The host sets the
/// world as a runtime service (`Runtime::SetService<IManualPhysicsWorld>`); without one there is nothing to step.
class IManualPhysicsWorld
{
public:
    virtual ~IManualPhysicsWorld() = default;
    /// Off: the world moves only when stepped by hand.
    virtual void SetAutoStep(bool autoStep) = 0;
    virtual void Step(float deltaSeconds) = 0;
};

}  // namespace Game::Utils
