/*
 * Common ground of the layout groups: it collects the children to place, stores the totals that a
 * derived group works out, and turns alignment and padding into positions. In a rebuild the
 * horizontal input step fills the child list first, and the later steps rely on it. Separately, a
 * hash of the group's size and its children's identities and sizes is remembered after a layout
 * and compared later, which shows whether another one is needed.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

#include <bit>

namespace Platform::UI
{
namespace
{
constexpr std::uint64_t FnvOffset = 14695981039346656037ull;
constexpr std::uint64_t FnvPrime = 1099511628211ull;

// FNV-1a over the eight bytes, lowest first. Each step depends on the hash so far, so the order in
// which values are mixed in matters.
void Mix(std::uint64_t& hash, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
    {
        hash ^= (value >> (i * 8)) & 0xFFu;
        hash *= FnvPrime;
    }
}

// Hashes the bit pattern, so even the smallest change of a size counts, with no rounding or
// tolerance.
void Mix(std::uint64_t& hash, float value) { Mix(hash, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
}  // namespace

void LayoutGroup::SetPadding(const RectOffset& padding)
{
    if (m_padding == padding)
        return;
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    if (m_childAlignment == alignment)
        return;
    m_childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::Awake() { RectTransform::Ensure(GetSceneObject()); }

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable()
{
    // A group above this one now lays out a child with other sizes.
    if (const RectTransform* rect = RectTransform::Of(GetSceneObject()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::SetDirty()
{
    if (IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(Rect());
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Rebuilt from scratch each time, because the raw pointers are not kept valid between
    // rebuilds.
    m_rectChildren.clear();
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
    {
        const SceneObject& child = object.GetChild(i);
        RectTransform* rect = RectTransform::Of(child);
        if (rect == nullptr || !child.IsActiveInHierarchy() || LayoutUtility::IsIgnoringLayout(*rect))
            continue;
        m_rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    (axis == 0 ? m_totalMin.x : m_totalMin.y) = min;
    (axis == 0 ? m_totalPreferred.x : m_totalPreferred.y) = preferred;
    (axis == 0 ? m_totalFlexible.x : m_totalFlexible.y) = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    return axis == 0 ? HorizontalShare(m_childAlignment) : VerticalShare(m_childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    const UiRect rect = Rect().GetRect();
    const float available = axis == 0 ? rect.Width : rect.Height;
    // With a width of 200, padding of 10 left and 20 right and 100 required, the surplus is 70; an
    // alignment share of 0.5 starts the content at 10 + 35 = 45. When the content is too large the
    // surplus is negative, and a share above 0 moves the start back before the padding.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? m_padding.Left : m_padding.Top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    const Vector2 sizeDelta = child.GetSizeDelta();
    // Hands the child's current size delta on as the size, for callers that give only a position.
    SetChildAlongAxis(child, axis, position, axis == 0 ? sizeDelta.x : sizeDelta.y);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    // Positions count from the left or top edge, so on the vertical axis a larger value lies
    // further down.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectEdge::Left : RectEdge::Top, position, size);
}

std::uint64_t LayoutGroup::ComputeSignature() const
{
    std::uint64_t hash = FnvOffset;
    const UiRect own = Rect().GetRect();
    Mix(hash, own.Width);
    Mix(hash, own.Height);
    const SceneObject& object = GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
    {
        const SceneObject& child = object.GetChild(i);
        const RectTransform* rect = RectTransform::Of(child);
        // Inactive children are left out, so switching one on or off changes the hash.
        if (rect == nullptr || !child.IsActiveInHierarchy())
            continue;
        const UiRect size = rect->GetRect();
        // The id makes a swap of two equally sized children visible, as well as one child replaced
        // by another.
        Mix(hash, rect->GetInstanceId());
        // Ignored children are hashed too, with their flag, so changing the flag is noticed.
        Mix(hash, static_cast<std::uint64_t>(LayoutUtility::IsIgnoringLayout(*rect)));
        Mix(hash, size.Width);
        Mix(hash, size.Height);
    }
    return hash;
}

bool LayoutGroup::LayoutInputsChanged() const { return ComputeSignature() != m_signature; }

// Has to run after the group has placed its children. Taken earlier, the hash would miss the sizes
// the group itself sets, and the next check would report a change.
void LayoutGroup::RememberLayoutInputs() { m_signature = ComputeSignature(); }

}  // namespace Platform::UI
