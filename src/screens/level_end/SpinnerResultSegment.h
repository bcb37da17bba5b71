#pragma once

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

namespace Platform::UI
{
class Text;
}

namespace UI::Panels
{

/// One multiplier segment of the reward spinner's row.
struct SpinnerResultSegment
{
    /// The arrow's local x range the segment covers, both ends included.
    Platform::Vector2 minMaxPosition;
    /// Filled from the remote configuration when the spinner is created.
    float multiplier = 1.0f;
    Platform::WeakRef<Platform::UI::Text> text;
};

}  // namespace UI::Panels
