/*
 * Reduces a widget's pointer, selection and interaction flags to one state and fades its target
 * graphic to the colour for that state. Each event handler changes one flag and calls RefreshTint,
 * which works the state out anew and does nothing when it is already shown. Update makes the same
 * call, so changes that raise no event are picked up too.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Graphic.h"

namespace Platform::UI
{
namespace
{
Color TintFor(const ColorBlock& colors, SelectionState state)
{
    Color tint = colors.Normal;
    switch (state)
    {
    case SelectionState::Normal: tint = colors.Normal; break;
    case SelectionState::Highlighted: tint = colors.Highlighted; break;
    case SelectionState::Pressed: tint = colors.Pressed; break;
    case SelectionState::Selected: tint = colors.Selected; break;
    case SelectionState::Disabled: tint = colors.Disabled; break;
    }
    // The multiplier scales alpha along with the colour channels.
    const float m = colors.ColorMultiplier;
    return {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
}
}  // namespace

bool Selectable::IsInteractable() const { return m_interactable && AlphaGroup::AllowsInteraction(GetSceneObject()); }

void Selectable::SetInteractable(bool interactable)
{
    m_interactable = interactable;
    if (IsActiveAndEnabled())
        RefreshTint(false);
}

// The new graphic may not carry the current tint, so it is set at once without a fade. On a
// disabled widget OnEnable does this later.
void Selectable::SetTargetGraphic(Graphic* graphic)
{
    m_targetGraphic = graphic;
    m_hasShownState = false;
    if (IsActiveAndEnabled())
        RefreshTint(true);
}

void Selectable::SetColors(const ColorBlock& colors)
{
    m_colors = colors;
    m_hasShownState = false;
    if (IsActiveAndEnabled())
        RefreshTint(true);
}

// The order of the tests is the priority: a selected widget being held down shows Pressed, and one
// that cannot be used shows Disabled whatever else is set.
SelectionState Selectable::GetCurrentState() const
{
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (m_isPointerDown)
        return SelectionState::Pressed;
    if (m_hasSelection)
        return SelectionState::Selected;
    if (m_isPointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& eventData)
{
    m_isPointerDown = true;
    RefreshTint(false);
}

void Selectable::OnPointerUp(const PointerEventData& eventData)
{
    m_isPointerDown = false;
    RefreshTint(false);
}

void Selectable::OnPointerEnter(const PointerEventData& eventData)
{
    m_isPointerInside = true;
    RefreshTint(false);
}

void Selectable::OnPointerExit(const PointerEventData& eventData)
{
    // The pressed flag is left alone, so a widget held down stays Pressed after the pointer
    // leaves, until OnPointerUp.
    m_isPointerInside = false;
    RefreshTint(false);
}

void Selectable::OnSelect()
{
    m_hasSelection = true;
    RefreshTint(false);
}

void Selectable::OnDeselect()
{
    m_hasSelection = false;
    RefreshTint(false);
}

void Selectable::Awake()
{
    // Looks for a graphic only when none is set, so an earlier SetTargetGraphic is kept.
    if (!m_targetGraphic.IsAlive())
        m_targetGraphic = GetSceneObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTint(true); }

void Selectable::OnDisable()
{
    // A widget switched off forgets its pointer; it comes back in its plain look.
    m_isPointerDown = false;
    m_isPointerInside = false;
    m_hasSelection = false;
    if (Graphic* graphic = m_targetGraphic.Get(); graphic != nullptr && m_transition == SelectableTransition::ColorTint)
        graphic->CrossFadeColor(Color::White(), 0.0f);
    m_hasShownState = false;
}

void Selectable::Update()
{
    // Interaction can also change through an alpha group above, which has no way to tell us.
    RefreshTint(false);
}

void Selectable::RefreshTint(bool instant)
{
    const SelectionState state = GetCurrentState();
    // Update comes through here every frame; without this exit it would start the fade over each
    // time.
    if (m_hasShownState && state == m_shownState && !instant)
        return;
    // Recorded even when there is nothing to tint, so the state counts as handled.
    m_shownState = state;
    m_hasShownState = true;
    Graphic* graphic = m_targetGraphic.Get();
    if (graphic == nullptr || m_transition != SelectableTransition::ColorTint)
        return;
    graphic->CrossFadeColor(TintFor(m_colors, state), instant ? 0.0f : m_colors.FadeDuration);
}

}  // namespace Platform::UI
