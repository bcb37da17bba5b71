#pragma once

#include "platform/core/Component.h"
#include "platform/core/Device.h"
#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

#include <cstdint>

namespace Platform
{
class Camera;
class SceneObject;
}  // namespace Platform

namespace Platform::UI
{

class Canvas;

enum class RectAxis
{
    Horizontal = 0,
    Vertical = 1,
};

enum class RectEdge
{
    Left,
    Right,
    Top,
    Bottom,
};

/// The interface rectangle of a scene object: anchors in the parent rect, a pivot, an anchored position
/// and a size delta, all in canvas units. Rotation and scale stay on the object's Transform.
///
/// The rect owns the Transform's local x and y: it writes them whenever it or its parent changes, so
/// world positions read through the Transform are always current. A move made through the Transform
/// (a position tween, SetParent keeping the world position) is taken over as the new anchored position
/// the next time the rect is read or the canvases update; a parent that resizes keeps the anchored
/// position of its children, as the anchors promise.
class RectTransform final : public Component
{
public:
    /// The object's rect, added (and placed in its parent) when the object has none yet.
    static RectTransform& Ensure(SceneObject& object);
    static RectTransform* Of(const SceneObject& object);

    Vector2 GetAnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 GetPivot() const;
    void SetPivot(Vector2 pivot);
    Vector2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 GetSizeDelta() const;
    void SetSizeDelta(Vector2 sizeDelta);
    /// Lower-left corner relative to the lower-left anchor; setting it keeps the upper-right corner.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    /// Upper-right corner relative to the upper-right anchor; setting it keeps the lower-left corner.
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Anchors 0..1, no size delta, no offset: the rect covers its parent.
    void StretchToParent();

    /// The rect in its own space, around the pivot.
    UiRect GetRect() const;
    float GetWidth() const { return GetRect().Width; }
    float GetHeight() const { return GetRect().Height; }
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors both ends of one axis to an edge of the parent and places the rect `inset` from it.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    /// The nearest canvas up the hierarchy, this object's own included; null outside any canvas.
    Canvas* GetCanvas() const;
    /// The outermost canvas above this rect: the one that sorts, places and draws it.
    Canvas* GetRootCanvas() const;

    /// A screen pixel to this rect's space, through the camera of its root canvas. False when the
    /// rect is seen edge-on, so no point of its plane lies under the pixel.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;
    /// The same through an explicit camera; null maps screen pixels one to one onto the world (overlay).
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& localPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// A world point to screen pixels as this rect's root canvas sees it.
    Vector2 WorldToScreenPoint(Vector3 worldPoint) const;
    /// The bounds of this rect in the space of `other` (an axis-aligned box around the mapped corners).
    UiRect GetRectIn(const RectTransform& other) const;
    /// A world point projected onto this rect's plane, in this rect's space.
    Vector2 WorldToLocalPoint(Vector3 worldPoint) const;

    /// Anchors that make a stretched rect fit a safe area of the screen. False, with nothing written,
    /// when the screen size is not positive or any anchor would come out negative.
    static bool SafeAreaToAnchors(const ScreenRect& safeArea, float screenWidth, float screenHeight,
                                  Vector2& anchorMin, Vector2& anchorMax);

    /// Puts the rect back at its anchored position, dropping a move made through the Transform since
    /// the rect last placed it. Runtime::Instantiate places every instance at a world point, which an
    /// interface template must not take as its anchored position.
    void DiscardTransformMove();
    /// Takes over Transform moves and re-places the rect after a re-parent; the canvases call it on
    /// every rect each frame, and every getter calls it first.
    void Sync() const;

    void Awake() override;
    void OnEnable() override;

private:
    friend class Canvas;

    UiRect ComputeRect(const UiRect& parentRect) const;
    Vector2 AnchorReference(const UiRect& parentRect) const;
    const RectTransform* ParentRect() const;
    /// Applies the current values to the Transform, and to the children when the rect changed.
    void Refresh() const;
    void FoldTransformMove() const;

    // Synced lazily from const getters: a Transform move is state the rect only learns about on reading.
    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    mutable Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable UiRect m_rect{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable Vector2 m_appliedLocal;            // the Transform's local x, y as this rect last wrote them
    mutable std::uint64_t m_appliedParent = 0;  // instance id of the parent rect it was placed in; 0 for none
    mutable bool m_placed = false;
};

}  // namespace Platform::UI
