#pragma once

#include "platform/ui/InvisibleGraphic.h"

namespace Kestrane::UIFramework::Utils
{

/// An invisible touch area: takes pointer input like any graphic and never draws anything.
class NonDrawingGraphic final : public Platform::UI::InvisibleGraphic
{
};

}  // namespace Kestrane::UIFramework::Utils
