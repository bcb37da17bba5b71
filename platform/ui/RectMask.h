#pragma once

#include "platform/core/Component.h"

namespace Platform::UI
{

/// Clips everything below its object to its rect, for drawing and for pointer hits alike: a row scrolled
/// out of a viewport can neither be seen nor tapped.
class RectMask final : public Component
{
public:
    void Awake() override;
};

}  // namespace Platform::UI
