/*
 * Setters that queue a layout pass when a value really changes. They share SetDirty, which hands
 * the object's rect to LayoutRebuilder, and that finds the outermost group to lay out again.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void LayoutElement::Awake() { RectTransform::Ensure(GetSceneObject()); }

void LayoutElement::SetIgnoreLayout(bool ignore)
{
    if (m_ignoreLayout == ignore)
        return;
    m_ignoreLayout = ignore;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority)
{
    if (m_priority == priority)
        return;
    m_priority = priority;
    SetDirty();
}

void LayoutElement::Set(float& field, float value)
{
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty(bool evenWhenInactive)
{
    // OnDisable passes true, since the parent must be laid out again without these sizes.
    if (!evenWhenInactive && !IsActiveAndEnabled())
        return;
    if (const RectTransform* rect = RectTransform::Of(GetSceneObject()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Platform::UI
