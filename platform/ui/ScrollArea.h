#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace Platform::UI
{

enum class ScrollMovement
{
    Unrestricted,
    Elastic,  ///< may be dragged past the ends, and springs back
    Clamped,  ///< never leaves the ends
};

/// A viewport over a larger content rect, moved by dragging. Movement after the finger lets go (inertia,
/// the elastic spring back) runs on real time, so lists scroll while play is paused. Units are canvas
/// units; positions are the content's anchored position.
class ScrollArea final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler
{
public:
    RectTransform* GetContent() const { return m_content.Get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    /// The visible window; the scroll area's own rect when none is set.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    bool IsHorizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool IsVertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    ScrollMovement GetMovementType() const { return m_movement; }
    void SetMovementType(ScrollMovement movement) { m_movement = movement; }
    /// Seconds the elastic spring takes to settle, roughly.
    float GetElasticity() const { return m_elasticity; }
    void SetElasticity(float elasticity) { m_elasticity = elasticity; }
    bool HasInertia() const { return m_inertia; }
    void SetInertia(bool inertia) { m_inertia = inertia; }
    /// The share of velocity kept after one second.
    float GetDecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }

    /// Canvas units per real second.
    Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_dragging; }

    /// The content's anchored position; on an axis that does not scroll it is left alone.
    Vector2 GetContentPosition() const;
    void SetContentPosition(Vector2 position);
    /// 0 at the bottom (left) end, 1 at the top (right) end.
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    /// Raised with the normalised position whenever the content moved.
    UiEvent<Vector2>& OnValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(const PointerEventData& eventData) override;
    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

    void OnDisable() override;
    void LateUpdate() override;
    /// One step of inertia and spring over `deltaSeconds`; LateUpdate calls it with the real frame time.
    void Step(float deltaSeconds);

private:
    void UpdateBounds() const;
    /// How far the content, moved by `delta`, would be outside the view; zero when it is inside.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float GetNormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    WeakRef<RectTransform> m_content;
    WeakRef<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    ScrollMovement m_movement = ScrollMovement::Elastic;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;

    Vector2 m_velocity;
    bool m_dragging = false;
    Vector2 m_pointerStart;   // in the viewport's space
    Vector2 m_contentStart;
    Vector2 m_previousPosition;
    bool m_hasPrevious = false;
    mutable UiRect m_viewBounds;
    mutable UiRect m_contentBounds;
    UiEvent<Vector2> m_onValueChanged;
};

}  // namespace Platform::UI
