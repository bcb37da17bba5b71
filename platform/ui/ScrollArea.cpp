/*
 * Moves a content rect inside a viewport, by drag events while the pointer holds it and by Step
 * once it lets go. Both paths measure the two rects with UpdateBounds, ask CalculateOffset how far
 * the content is past its end, and correct the position according to the movement type. The
 * measured rects are cached in members, so UpdateBounds has to run before CalculateOffset. While a
 * drag lasts, Step samples the velocity that inertia uses after release. It also reports position
 * changes, whatever caused them.
 */
#include "platform/ui/ScrollArea.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"

#include <cmath>
#include <limits>

namespace Platform::UI
{
namespace
{
float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

/// How far the content follows a drag past its end: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize)
{
    // Written as a negated test so that a NaN size also ends here, along with zero, before the
    // division below.
    if (!(viewSize > 0.0f))
        return 0.0f;
    // The share stays below 1, so the content never trails by a full view. Pulled 100 units past
    // the end of a 100 unit view, it gives 1 - 1 / 1.55, about 35.5 units.
    const float share = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return share * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

/// A content smaller than the view counts as view-sized, grown around its pivot.
void GrowToView(const UiRect& view, Vector2 pivot, UiRect& content)
{
    for (int axis = 0; axis < 2; ++axis)
    {
        const float viewSize = axis == 0 ? view.Width : view.Height;
        float& size = axis == 0 ? content.Width : content.Height;
        float& min = axis == 0 ? content.X : content.Y;
        const float excess = viewSize - size;
        if (excess > 0.0f)
        {
            // The pivot decides which side grows. For content from 0 to 60 in a view of 100, pivot
            // 0 gives 0 to 100 and pivot 1 gives -40 to 60, so the edge at the pivot stays where
            // it was.
            const float centre = min + size * 0.5f - excess * (AxisOf(pivot, axis) - 0.5f);
            size = viewSize;
            min = centre - size * 0.5f;
        }
    }
}
}  // namespace

RectTransform* ScrollArea::GetViewport() const
{
    if (RectTransform* viewport = m_viewport.Get())
        return viewport;
    return &RectTransform::Ensure(GetSceneObject());
}

Vector2 ScrollArea::GetContentPosition() const
{
    const RectTransform* content = m_content.Get();
    return content != nullptr ? content->GetAnchoredPosition() : Vector2{};
}

void ScrollArea::SetContentPosition(Vector2 position) { SetContentAnchoredPosition(position); }

// Both rects are taken in the viewport's space, so their edges can be compared directly. Call it
// again after anything moves or resizes the content, since the cached rects do not follow by
// themselves.
void ScrollArea::UpdateBounds() const
{
    const RectTransform* viewport = GetViewport();
    const RectTransform* content = m_content.Get();
    m_viewBounds = viewport->GetRect();
    if (content == nullptr)
    {
        m_contentBounds = {};
        return;
    }
    m_contentBounds = content->GetRectIn(*viewport);
    GrowToView(m_viewBounds, content->GetPivot(), m_contentBounds);
}

// Returns the correction to add to the moved position. With a view from 0 to 100 and content from
// 0 to 300, a delta of 20 on x leaves a gap at the left and gives -20. Axes that do not scroll
// give zero, and the 0.001 tolerance ignores rounding noise.
Vector2 ScrollArea::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_movement == ScrollMovement::Unrestricted)
        return offset;
    Vector2 min = m_contentBounds.Min();
    Vector2 max = m_contentBounds.Max();
    const Vector2 viewMin = m_viewBounds.Min();
    const Vector2 viewMax = m_viewBounds.Max();
    if (m_horizontal)
    {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewMax.x - max.x;
        const float minOffset = viewMin.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_vertical)
    {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewMax.y - max.y;
        const float minOffset = viewMin.y - min.y;
        // The top end wins when both are off: a short list sits at the top of its view.
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollArea::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr)
        return;
    const Vector2 current = content->GetAnchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    // The cached bounds describe the old place once the content moves, so they are refreshed
    // together with it.
    if (position != current)
    {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

// Leftover velocity is dropped here and not in OnBeginDrag, so coasting content loses its speed
// even if no drag follows.
void ScrollArea::OnInitializePotentialDrag(const PointerEventData& eventData) { m_velocity = {}; }

void ScrollArea::OnBeginDrag(const PointerEventData& eventData)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr || !IsActiveAndEnabled())
        return;
    Vector2 local;
    if (!GetViewport()->ScreenPointToLocalPoint(eventData.Position, local))
        return;
    UpdateBounds();
    // Both starting points stay fixed for the whole drag. OnDrag works from them each time instead
    // of adding up small moves, so no error builds up.
    m_pointerStart = local;
    m_contentStart = content->GetAnchoredPosition();
    m_dragging = true;
}

void ScrollArea::OnDrag(const PointerEventData& eventData)
{
    RectTransform* content = m_content.Get();
    if (!m_dragging || content == nullptr || !IsActiveAndEnabled())
        return;
    Vector2 local;
    if (!GetViewport()->ScreenPointToLocalPoint(eventData.Position, local))
        return;
    UpdateBounds();
    Vector2 position = m_contentStart + (local - m_pointerStart);
    // The bounds belong to the content's current position, so the offset is asked for the distance
    // from there, not from the start of the drag.
    const Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    // The position is first pulled fully back to the end; Elastic then returns a part of the
    // overshoot. An offset of -100 in a 100 unit view takes off 100 and puts about 35.5 back.
    position += offset;
    if (m_movement == ScrollMovement::Elastic)
    {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, m_viewBounds.Width);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, m_viewBounds.Height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollArea::OnEndDrag(const PointerEventData& eventData) { m_dragging = false; }

// Without this a drag cut short would stay marked as running, and Step would hold back inertia and
// spring after the area is enabled again.
void ScrollArea::OnDisable()
{
    m_dragging = false;
    m_velocity = {};
}

void ScrollArea::LateUpdate()
{
    // Real time: a paused game still scrolls its lists.
    Step(Runtime::Current().GetClock().UnscaledDeltaTime());
}

// A step of zero seconds moves nothing and avoids the division by time below, but a change of
// position is still reported.
void ScrollArea::Step(float deltaSeconds)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr)
        return;
    UpdateBounds();
    if (deltaSeconds > 0.0f)
    {
        // With no delta this is how far the content already lies past its end.
        const Vector2 offset = CalculateOffset({});
        if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{}))
        {
            Vector2 position = content->GetAnchoredPosition();
            for (int axis = 0; axis < 2; ++axis)
            {
                float& velocity = AxisRef(m_velocity, axis);
                // Past the end the spring takes over the axis from inertia. SmoothDamp also
                // updates the velocity it is given, so speed carries over between the two.
                if (m_movement == ScrollMovement::Elastic && AxisOf(offset, axis) != 0.0f)
                {
                    const float from = AxisOf(position, axis);
                    AxisRef(position, axis) = Mathf::SmoothDamp(from, from + AxisOf(offset, axis), velocity, m_elasticity,
                                                               std::numeric_limits<float>::infinity(), deltaSeconds);
                    if (std::fabs(velocity) < 1.0f)
                        velocity = 0.0f;
                }
                else if (m_inertia)
                {
                    // The power makes the slowdown independent of frame rate: at a rate of 0.135,
                    // a speed of 1000 falls to 135 after one second, however many steps that took.
                    // Speeds under 1 are cut to zero, or the tail would never end.
                    velocity *= std::pow(m_decelerationRate, deltaSeconds);
                    if (std::fabs(velocity) < 1.0f)
                        velocity = 0.0f;
                    AxisRef(position, axis) += velocity * deltaSeconds;
                }
                else
                {
                    velocity = 0.0f;
                }
            }
            // Inertia may have carried the content past its end in this step, so Clamped corrects
            // the new position before it is applied.
            if (m_movement == ScrollMovement::Clamped)
                position += CalculateOffset(position - content->GetAnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && m_inertia && m_hasPrevious)
        {
            const Vector2 measured = (content->GetAnchoredPosition() - m_previousPosition) / deltaSeconds;
            // Blending evens out jumps between frames. A frame of 0.02 seconds takes 20 percent of
            // the new measurement, and frames of 0.1 seconds or more take all of it.
            m_velocity = Vector2::Lerp(m_velocity, measured, std::min(deltaSeconds * 10.0f, 1.0f));
        }
    }
    const Vector2 now = content->GetAnchoredPosition();
    // Comparing with the last step also catches moves made by drags and setters in between. The
    // first step always reports.
    const bool moved = !m_hasPrevious || now != m_previousPosition;
    m_previousPosition = now;
    m_hasPrevious = true;
    if (moved)
        m_onValueChanged.Invoke({GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()});
}

float ScrollArea::GetNormalizedPosition(int axis) const
{
    UpdateBounds();
    const float contentSize = AxisOf(m_contentBounds.Size(), axis);
    const float viewSize = AxisOf(m_viewBounds.Size(), axis);
    const float contentMin = AxisOf(m_contentBounds.Min(), axis);
    const float viewMin = AxisOf(m_viewBounds.Min(), axis);
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (contentSize <= viewSize)
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollArea::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.Get();
    if (content == nullptr)
        return;
    // A pending layout could still change the content's size, and the range below would then be
    // measured from the old one.
    if (LayoutRebuilder::HasPending())
        LayoutRebuilder::RebuildPending();
    UpdateBounds();
    const float hidden = AxisOf(m_contentBounds.Size(), axis) - AxisOf(m_viewBounds.Size(), axis);
    // The reverse of GetNormalizedPosition: with content of 300 in a view of 100 that starts at 0,
    // a value of 0.25 puts the content's minimum at -50.
    const float wantedMin = AxisOf(m_viewBounds.Min(), axis) - Mathf::Clamp01(value) * hidden;
    const float delta = wantedMin - AxisOf(m_contentBounds.Min(), axis);
    if (std::fabs(delta) > 0.01f)
    {
        Vector2 position = content->GetAnchoredPosition();
        AxisRef(position, axis) += delta;
        // Set directly and not through SetContentAnchoredPosition, so this also moves an axis that
        // is locked for dragging.
        content->SetAnchoredPosition(position);
    }
    // Speed left on this axis would carry the content away from the place just set.
    AxisRef(m_velocity, axis) = 0.0f;
    UpdateBounds();
}

float ScrollArea::GetVerticalNormalizedPosition() const { return GetNormalizedPosition(1); }
void ScrollArea::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
float ScrollArea::GetHorizontalNormalizedPosition() const { return GetNormalizedPosition(0); }
void ScrollArea::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

}  // namespace Platform::UI
