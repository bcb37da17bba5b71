#pragma once

#include "platform/core/Math.h"

namespace Platform::UI
{
class ScrollArea;
}

namespace Game::Utils
{

/// Scrolling a list to one of its items. An item index outside the content's children, or a scroll area
/// without content, is an error (std::out_of_range, std::logic_error).
class ScrollViewUtils final
{
public:
    ScrollViewUtils() = delete;

    /// The content's anchored position that shows child `itemIndex` at `relativeNormPos` (0..1) of the
    /// viewport's height, kept inside the content's scroll range.
    static Platform::Vector2 GetAnchorPositionForScrollToItem(Platform::UI::ScrollArea& scrollArea, int itemIndex,
                                                              float relativeNormPos);
    /// Lays the content out now, then moves it there.
    static void ScrollToItemImmidietely(Platform::UI::ScrollArea& scrollArea, int itemIndex, float relativeNormPos);
};

}  // namespace Game::Utils
