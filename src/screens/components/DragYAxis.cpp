/*
 * Turns drag events into vertical movement of the object's own rect. OnBeginDrag records the rect
 * position and pointer height that OnDrag and OnEndDrag measure against, so it has to come first.
 */
#include "src/screens/components/DragYAxis.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace UI::Components
{

void DragYAxis::Awake() { m_rect = &Platform::UI::RectTransform::Ensure(GetSceneObject()); }

float DragYAxis::PointerHeight(Platform::Vector2 screenPoint, const Platform::UI::PointerEventData& eventData) const
{
    const Platform::Transform* parent = GetTransform().GetParent();
    const Platform::UI::RectTransform* space = parent != nullptr ? Platform::UI::RectTransform::Of(parent->GetSceneObject()) : nullptr;
    Platform::Vector2 local;
    if (space != nullptr && space->ScreenPointToLocalPoint(screenPoint, eventData.PressCamera, local))
        return local.y;
    // With no parent rect, or when the conversion fails, the height is in raw screen units.
    return screenPoint.y;
}

void DragYAxis::OnBeginDrag(const Platform::UI::PointerEventData& eventData)
{
    Platform::UI::RectTransform* rect = m_rect.Get();
    if (rect == nullptr)
        return;
    startAnchoredPosition = rect->GetAnchoredPosition();
    startYPosition = PointerHeight(eventData.Position, eventData);
}

void DragYAxis::OnDrag(const Platform::UI::PointerEventData& eventData)
{
    Platform::UI::RectTransform* rect = m_rect.Get();
    if (rect == nullptr)
        return;
    const float pointerY = PointerHeight(eventData.Position, eventData);
    // The previous pointer position is converted too, so the difference is in the parent's units
    // whatever the canvas scale.
    const float delta = pointerY - PointerHeight(eventData.Position - eventData.Delta, eventData);
    const Platform::Vector2 position = rect->GetAnchoredPosition();
    const float y = position.y;
    const float start = startAnchoredPosition.y;
    // Past the upper limit each step shrinks with the distance already pulled, so the sheet resists.
    const float step = y + delta > start + swipeYMax ? delta / std::fabs(y - start) : delta;
    // When y equals the start, the division above can give infinity; such a step is dropped rather
    // than written to the rect.
    if (!std::isfinite(step))
        return;
    const float next = y + step;
    // Upward steps pass, and downward ones only while the pointer is below its starting height.
    // With start 0, y 40 and delta 8, 48 exceeds 30, so the step is 8 / 40 = 0.2 and y becomes
    // 40.2.
    if (pointerY < startYPosition || next > y)
        rect->SetAnchoredPosition({position.x, next});
}

void DragYAxis::OnEndDrag(const Platform::UI::PointerEventData& eventData)
{
    Platform::UI::RectTransform* rect = m_rect.Get();
    if (rect == nullptr)
        return;
    // Strictly less: with the default limit, 70 below the start raises the event, while exactly 60
    // below jumps back.
    if (rect->GetAnchoredPosition().y - startAnchoredPosition.y < swipeYMin)
    {
        OnSwipeDown.Invoke();
        return;
    }
    rect->SetAnchoredPosition(startAnchoredPosition);
}

}  // namespace UI::Components
