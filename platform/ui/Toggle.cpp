/*
 * Flips a switch on a click and lets its group correct the result before anyone is told. Set is
 * the central path: it stores the new state, applies the group's rules, fades the check mark and
 * then raises the event. The toggle is registered with its group only while enabled, through
 * SetGroup or OnEnable.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace Platform::UI
{
namespace
{
constexpr float FadeSeconds = 0.1f;
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (ToggleGroup* old = m_group.Get(); old != nullptr && old != group)
        old->UnregisterToggle(*this);
    m_group = group;
    if (group != nullptr && IsActiveAndEnabled())
    {
        // Registration comes first so that AnyTogglesOn can see this toggle; otherwise the others
        // could refuse to switch off.
        group->RegisterToggle(*this);
        if (m_isOn)
            group->NotifyToggleOn(*this, true);
    }
}

void Toggle::SetGraphic(Graphic* graphic)
{
    m_graphic = graphic;
    ShowGraphic(true);
}

void Toggle::Set(bool on, bool notify)
{
    if (m_isOn == on)
        return;
    const bool was = m_isOn;
    // Stored before the group is asked. When switching off, AnyTogglesOn then no longer counts
    // this toggle; when switching on, the others find one on and agree to go off.
    m_isOn = on;
    ToggleGroup* group = m_group.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled())
    {
        // Switching the last one off is refused unless the group allows it.
        if (m_isOn || (!group->AnyTogglesOn() && !group->AllowsSwitchOff()))
        {
            m_isOn = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowGraphic(m_toggleTransition == ToggleTransition::None);
    // A refused switch-off is no change, so listeners hear nothing.
    if (notify && m_isOn != was)
        m_onValueChanged.Invoke(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData& eventData)
{
    if (IsActiveAndEnabled() && IsInteractable())
        SetIsOn(!m_isOn);
}

void Toggle::OnEnable()
{
    Selectable::OnEnable();
    if (ToggleGroup* group = m_group.Get())
        group->RegisterToggle(*this);
    // Shown at once, so the check mark does not fade in when the object appears.
    ShowGraphic(true);
}

void Toggle::OnDisable()
{
    if (ToggleGroup* group = m_group.Get())
        group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::ShowGraphic(bool instant)
{
    if (Graphic* graphic = m_graphic.Get())
        graphic->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, instant ? 0.0f : FadeSeconds);
}

}  // namespace Platform::UI
