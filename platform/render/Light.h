#pragma once

#include "platform/core/Component.h"

namespace Platform
{

/// A light of a 3D scene. Nothing is lit (meshes draw flat); what the game needs of a light is that
/// it can be found among a scene's objects and switched on and off, which is the component's
/// enabled flag: a render scene switches its lights off while nobody looks at it.
class Light final : public Component
{
public:
    bool IsOn() const { return IsActiveAndEnabled(); }
};

}  // namespace Platform
