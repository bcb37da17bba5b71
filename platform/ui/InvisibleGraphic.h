#pragma once

#include "platform/ui/Graphic.h"

namespace Platform::UI
{

/// A touch area: hit-tested like any graphic, never drawn.
class InvisibleGraphic : public Graphic
{
};

}  // namespace Platform::UI
