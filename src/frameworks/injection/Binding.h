#pragma once

#include "platform/core/Component.h"

#include <string>
#include <vector>

namespace Kestrane::InjectionFramework
{

/// Lets a scene bind chosen components (on this or other objects) under an id, through the scene
/// installer's walk. Scene builders fill the fields.
class Binding final : public Platform::Component
{
public:
    std::string Id;
    std::vector<Platform::Component*> Components;
};

}  // namespace Kestrane::InjectionFramework
