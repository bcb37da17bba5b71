/*
 * Sizes a rect to its minimum or preferred layout size on the chosen axes. Changed settings,
 * enabling and disabling queue a rebuild, and the two layout passes then reach Fit with their own
 * axis. Between rebuilds, a signature of the rect's size tells CanvasUpdater whether it changed
 * since RememberLayoutInputs last ran.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <bit>

namespace Platform::UI
{

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    if (m_horizontal == mode)
        return;
    m_horizontal = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    if (m_vertical == mode)
        return;
    m_vertical = mode;
    SetDirty();
}

void ContentSizeFitter::Awake() { RectTransform::Ensure(GetSceneObject()); }

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable()
{
    // Marks the rect directly because SetDirty skips a component that is not active and enabled; a
    // missing rect is not created here.
    if (const RectTransform* rect = RectTransform::Of(GetSceneObject()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetDirty()
{
    if (IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Ensure(GetSceneObject()));
}

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    if (mode == FitMode::Unconstrained)
        return;
    RectTransform& rect = RectTransform::Ensure(GetSceneObject());
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                : LayoutUtility::GetPreferredSize(rect, axis);
    rect.SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

std::uint64_t ContentSizeFitter::Signature() const
{
    // The fitted size depends on the rect's other axis (a wrapped text's height on its width), and a
    // parent resize is seen here as a size change.
    const RectTransform* rect = RectTransform::Of(GetSceneObject());
    // Zero equals the initial signature, so an object without a rect reports no change at first.
    if (rect == nullptr)
        return 0;
    const UiRect r = rect->GetRect();
    // Width bits fill the upper half and height bits the lower, so a change in either shows, with
    // no tolerance.
    return (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(r.Width)) << 32) |
           std::bit_cast<std::uint32_t>(r.Height);
}

bool ContentSizeFitter::LayoutInputsChanged() const { return Signature() != m_signature; }

void ContentSizeFitter::RememberLayoutInputs() { m_signature = Signature(); }

}  // namespace Platform::UI
