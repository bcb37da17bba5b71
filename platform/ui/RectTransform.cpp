/*
 * Turns anchors, pivot, anchored position and size delta into a rect and a local position on the
 * Transform, and maps points between screen, world and rect space. Setters call Sync, change the
 * values, then call Refresh, which writes the Transform and passes a changed rect down to the
 * children. Sync settles the parents first, then folds in a move made through the Transform. That
 * order matters: folding measures the move against the old anchors and pivot, so changing them
 * before Sync would distort the anchored position.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI
{
namespace
{
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

/// Where a world ray meets the plane z = 0 of a transform's space; false when it runs along the plane.
bool RayToLocal(const Transform& transform, Vector3 origin, Vector3 direction, Vector2& local)
{
    const Vector3 localOrigin = transform.InverseTransformPoint(origin);
    // Taking the difference of two mapped points cancels the translation and leaves rotation and
    // scale.
    const Vector3 localDirection = transform.InverseTransformPoint(origin + direction) - localOrigin;
    if (std::fabs(localDirection.z) < 1e-6f)
        return false;
    // Solves for z = 0: an origin at z -10 with a direction of z 2 gives 5. The result may be
    // negative, so the ray counts as a line running both ways.
    const float distance = -localOrigin.z / localDirection.z;
    local = (localOrigin + localDirection * distance).XY();
    return std::isfinite(local.x) && std::isfinite(local.y);
}
}  // namespace

RectTransform& RectTransform::Ensure(SceneObject& object)
{
    if (RectTransform* existing = object.GetComponent<RectTransform>())
        return *existing;
    RectTransform& added = object.AddComponent<RectTransform>();
    added.Refresh();
    return added;
}

RectTransform* RectTransform::Of(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

void RectTransform::Awake() { Sync(); }

void RectTransform::OnEnable() { Sync(); }

// ---- values --------------------------------------------------------------------------------------

Vector2 RectTransform::GetAnchorMin() const { return m_anchorMin; }
// Anchors, pivot and size delta need no Sync, because a Transform move changes only the anchored
// position.
Vector2 RectTransform::GetAnchorMax() const { return m_anchorMax; }
Vector2 RectTransform::GetPivot() const { return m_pivot; }
Vector2 RectTransform::GetSizeDelta() const { return m_sizeDelta; }

Vector2 RectTransform::GetAnchoredPosition() const
{
    Sync();
    return m_anchoredPosition;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }

// Anchored position and size delta keep their values, so the rect can move and resize: in a parent
// 200 wide with a size delta of 100, going from anchors 0.5..0.5 to 0..1 widens it from 100 to
// 300.
void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    Sync();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    Refresh();
}

// The anchored position is kept, so the rect shifts: with coinciding anchors and width 100, going
// from pivot 0.5 to 0 moves it 50 to the right.
void RectTransform::SetPivot(Vector2 pivot)
{
    Sync();
    m_pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Sync();
    m_anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    Sync();
    m_sizeDelta = sizeDelta;
    Refresh();
}

Vector2 RectTransform::GetOffsetMin() const
{
    Sync();
    return m_anchoredPosition - Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset)
{
    Sync();
    // Size 100, pivot 0.5 and position 0 put the left offset at -50. Setting -30 is a change of
    // 20: the size becomes 80 and the position 10, so the right edge stays at 50.
    const Vector2 change = offset - (m_anchoredPosition - Scale(m_sizeDelta, m_pivot));
    m_sizeDelta -= change;
    m_anchoredPosition += Scale(change, Vector2::One() - m_pivot);
    Refresh();
}

Vector2 RectTransform::GetOffsetMax() const
{
    Sync();
    return m_anchoredPosition + Scale(m_sizeDelta, Vector2::One() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset)
{
    Sync();
    // Here the change adds to the size, and the pivot moves by its own fraction of it: 20 more at
    // size 100, pivot 0.5 and position 0 gives size 120 and position 10, leaving the left edge at
    // -50.
    const Vector2 change = offset - (m_anchoredPosition + Scale(m_sizeDelta, Vector2::One() - m_pivot));
    m_sizeDelta += change;
    m_anchoredPosition += Scale(change, m_pivot);
    Refresh();
}

void RectTransform::StretchToParent()
{
    Sync();
    m_anchorMin = Vector2::Zero();
    m_anchorMax = Vector2::One();
    m_sizeDelta = Vector2::Zero();
    m_anchoredPosition = Vector2::Zero();
    Refresh();
}

UiRect RectTransform::GetRect() const
{
    Sync();
    return m_rect;
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    Sync();
    const int i = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    // Sync has already settled the parents, so the stored parent rect can be read directly.
    const float parentSize = parent != nullptr ? AxisOf(parent->m_rect.Size(), i) : 0.0f;
    // Takes off what the anchors already contribute: for 300 in a parent of 400 with anchors
    // 0.25..0.75, the delta is 300 - 200 = 100.
    AxisRef(m_sizeDelta, i) = size - parentSize * (AxisOf(m_anchorMax, i) - AxisOf(m_anchorMin, i));
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    Sync();
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    AxisRef(m_anchorMin, axis) = anchor;
    AxisRef(m_anchorMax, axis) = anchor;
    AxisRef(m_sizeDelta, axis) = size;
    const float pivot = AxisOf(m_pivot, axis);
    // The position is that of the pivot, measured from the edge. Inset 10, size 50 and pivot 0.5
    // give 35 from the left or bottom, and -35 from the right or top.
    AxisRef(m_anchoredPosition, axis) = fromEnd ? -inset - size * (1.0f - pivot) : inset + size * pivot;
    Refresh();
}

// ---- corners and conversions ---------------------------------------------------------------------

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const
{
    const UiRect rect = GetRect();
    corners[0] = {rect.X, rect.Y, 0.0f};
    corners[1] = {rect.X, rect.Y + rect.Height, 0.0f};
    corners[2] = {rect.X + rect.Width, rect.Y + rect.Height, 0.0f};
    corners[3] = {rect.X + rect.Width, rect.Y, 0.0f};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const
{
    GetLocalCorners(corners);
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
}

Canvas* RectTransform::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

Canvas* RectTransform::GetRootCanvas() const
{
    Canvas* canvas = GetCanvas();
    return canvas != nullptr ? &canvas->GetRootCanvas() : nullptr;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const
{
    const Canvas* canvas = GetRootCanvas();
    Sync();
    // Outside a canvas these defaults stand: the pixel is taken as a world point and the ray runs
    // forward from it.
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::Forward();
    if (canvas != nullptr)
        canvas->ScreenPointToRay(screenPoint, origin, direction);
    return RayToLocal(GetTransform(), origin, direction, localPoint);
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& localPoint) const
{
    Sync();
    Vector3 origin{screenPoint.x, screenPoint.y, 0.0f};
    Vector3 direction = Vector3::Forward();
    if (camera != nullptr)
    {
        origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
        // Two depths under the same pixel give the ray. Its length does not matter, since
        // RayToLocal solves for a multiple of it.
        direction = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin;
    }
    return RayToLocal(GetTransform(), origin, direction, localPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && GetRect().Contains(local);
}

Vector2 RectTransform::WorldToScreenPoint(Vector3 worldPoint) const
{
    const Canvas* canvas = GetRootCanvas();
    return canvas != nullptr ? canvas->WorldToScreenPoint(worldPoint) : worldPoint.XY();
}

Vector2 RectTransform::WorldToLocalPoint(Vector3 worldPoint) const
{
    Sync();
    return GetTransform().InverseTransformPoint(worldPoint).XY();
}

UiRect RectTransform::GetRectIn(const RectTransform& other) const
{
    Vector3 corners[4];
    GetWorldCorners(corners);
    // GetWorldCorners has synced this rect only, and the other one's Transform is read below.
    other.Sync();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners)
    {
        // All four corners count, because relative rotation widens the box: a square of side 100
        // turned by 45 degrees needs about 141.
        const Vector2 p = other.GetTransform().InverseTransformPoint(corner).XY();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return UiRect::FromMinMax(min, max);
}

bool RectTransform::SafeAreaToAnchors(const ScreenRect& safeArea, float screenWidth, float screenHeight,
                                      Vector2& anchorMin, Vector2& anchorMax)
{
    // The negated form refuses NaN sizes as well as zero and negative ones.
    if (!(screenWidth > 0.0f && screenHeight > 0.0f))
        return false;
    // On a screen 2000 high, an area from 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    const Vector2 min{safeArea.X / screenWidth, safeArea.Y / screenHeight};
    const Vector2 max{(safeArea.X + safeArea.Width) / screenWidth, (safeArea.Y + safeArea.Height) / screenHeight};
    // Written as "not below zero" so that NaN from a broken area is refused too.
    if (!(min.x >= 0.0f && min.y >= 0.0f && max.x >= 0.0f && max.y >= 0.0f))
        return false;
    anchorMin = min;
    anchorMax = max;
    return true;
}

// ---- placement -----------------------------------------------------------------------------------

const RectTransform* RectTransform::ParentRect() const
{
    // Only the direct parent counts: if it has no rect, a rect further up is not used.
    const SceneObject* parent = GetSceneObject().GetParent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

UiRect RectTransform::ComputeRect(const UiRect& parentRect) const
{
    // A parent width of 200, anchors 0..1 and a delta of -20 give 180; with pivot 0.5 the rect
    // then runs from -90 to 90, keeping the pivot at the origin.
    const Vector2 size = Scale(parentRect.Size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const UiRect& parentRect) const
{
    const Vector2 lower = parentRect.Min() + Scale(parentRect.Size(), m_anchorMin);
    const Vector2 upper = parentRect.Min() + Scale(parentRect.Size(), m_anchorMax);
    // The reference lies between the anchors at the pivot's fraction: a parent from -100 to 100,
    // anchors 0..1 and pivot 0.25 give -50.
    return lower + Scale(upper - lower, m_pivot);
}

// Reads the parent's stored rect as it is, so the parent must be settled before this is called.
void RectTransform::Refresh() const
{
    const RectTransform* parent = ParentRect();
    const UiRect parentRect = parent != nullptr ? parent->m_rect : UiRect{};
    const UiRect rect = ComputeRect(parentRect);
    const Vector2 local = AnchorReference(parentRect) + m_anchoredPosition;
    const bool firstPlacement = !m_placed;

    Transform& transform = GetTransform();
    const Vector3 current = transform.GetLocalPosition();
    // The z is kept, as the rect owns only x and y.
    transform.SetLocalPosition({local.x, local.y, current.z});
    // Remembered so that FoldTransformMove can tell a move by other code from this write.
    m_appliedLocal = local;
    m_appliedParent = parent != nullptr ? parent->GetInstanceId() : 0;
    m_placed = true;
    // The first placement always reaches the children: they may have been placed before this rect existed.
    if (rect == m_rect && !firstPlacement)
        return;

    // Children are placed against this rect: take over their own Transform moves while the old rect still
    // holds, then place them again in the new one.
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (const RectTransform* child = Of(object.GetChild(i)))
            child->FoldTransformMove();
    // Must stay between the two loops. If the left edge goes from -50 to -100, a child anchored
    // there and moved to -40 folds to 10 and is placed at -90; folded after this line it would get
    // 60.
    m_rect = rect;
    // The recursion ends at a placed child whose own rect comes out unchanged.
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (const RectTransform* child = Of(object.GetChild(i)))
            child->Refresh();
}

void RectTransform::FoldTransformMove() const
{
    if (!m_placed)
        return;
    const Vector3 current = GetTransform().GetLocalPosition();
    const Vector2 local{current.x, current.y};
    // Equal values mean nothing moved the Transform, so the anchored position stays exact instead
    // of being worked out again with rounding.
    if (local == m_appliedLocal)
        return;
    const RectTransform* parent = ParentRect();
    // Inverts the sum in Refresh: a local 30 with the reference at -50 gives 80.
    m_anchoredPosition = local - AnchorReference(parent != nullptr ? parent->m_rect : UiRect{});
    // The Transform already stands there, so recording it is enough and no write is needed.
    m_appliedLocal = local;
}

void RectTransform::Sync() const
{
    const RectTransform* parent = ParentRect();
    // Goes up to the topmost rect first, because folding and placing both measure against the
    // parent's stored rect.
    if (parent != nullptr)
        parent->Sync();
    // There is no applied position to compare with yet, so the stored values win and the
    // Transform's earlier x and y are overwritten.
    if (!m_placed)
    {
        Refresh();
        return;
    }
    // Comes before the parent check, so that a local position changed by a re-parent becomes an
    // anchored position in the new parent; the Refresh below then resizes the rect without moving
    // it back.
    FoldTransformMove();
    if ((parent != nullptr ? parent->GetInstanceId() : 0) != m_appliedParent)
        Refresh();
}

void RectTransform::DiscardTransformMove()
{
    const RectTransform* parent = ParentRect();
    if (parent != nullptr)
        parent->Sync();
    // Without a fold of its own first, the stored anchored position overwrites the move, where
    // Sync would have adopted it.
    Refresh();
}

}  // namespace Platform::UI
