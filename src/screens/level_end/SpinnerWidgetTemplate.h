#pragma once

#include "src/screens/components/InterfaceLook.h"

namespace Platform
{
class SceneObject;
}

namespace UI::Panels
{

class SpinnerWidget;

/// Builds the reward spinner into a host screen's template, in the game's look: the coins and diamonds
/// on offer, a row of five multiplier segments under a sweeping arrow, the multiply (video) button and
/// the skip button. The widget stays invisible until its first Show.
class SpinnerWidgetTemplate final
{
public:
    SpinnerWidgetTemplate() = delete;

    static constexpr float Width = 980.0f;
    static constexpr float Height = 760.0f;
    static constexpr int SegmentCount = 5;
    static constexpr float SegmentWidth = 100.0f;  // five of them cover the sweep from -250 to 250

    static SpinnerWidget& Build(Platform::SceneObject& parent, const UI::Components::InterfaceLook::Placement& placement);
};

}  // namespace UI::Panels
