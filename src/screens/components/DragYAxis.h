#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace Platform::UI
{
class RectTransform;
}

namespace UI::Components
{

/// A sheet that follows the finger up and down: pulled up past `swipeYMax` it resists more the further it
/// goes, and let go far enough below where it started it raises OnSwipeDown and stays put; otherwise it
/// jumps back. Distances are canvas units of the parent rect (pointer positions are converted into it).
class DragYAxis final : public Platform::Component,
                        public Platform::UI::IBeginDragHandler,
                        public Platform::UI::IDragHandler,
                        public Platform::UI::IEndDragHandler
{
public:
    Platform::UI::UiEvent<> OnSwipeDown;

    // Set on the template.
    float swipeYMax = 30.0f;   // above the start, the pull starts to resist
    float swipeYMin = -60.0f;  // released further below the start than this, the sheet counts as swiped down

    void Awake() override;
    void OnBeginDrag(const Platform::UI::PointerEventData& eventData) override;
    void OnDrag(const Platform::UI::PointerEventData& eventData) override;
    void OnEndDrag(const Platform::UI::PointerEventData& eventData) override;

private:
    /// The pointer's height in the parent rect's space.
    float PointerHeight(Platform::Vector2 screenPoint, const Platform::UI::PointerEventData& eventData) const;

    Platform::WeakRef<Platform::UI::RectTransform> m_rect;
    Platform::Vector2 startAnchoredPosition;
    float startYPosition = 0.0f;
};

}  // namespace UI::Components
