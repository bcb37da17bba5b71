/*
 * Enforces the one-on rule by calling back into the toggles that registered themselves. A toggle
 * turning on calls NotifyToggleOn, which switches the others off through their own setters, and
 * those consult AnyTogglesOn and AllowsSwitchOff in turn. Entries are weak: dead ones are skipped
 * when read and erased when a toggle registers or unregisters.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace Platform::UI
{

void ToggleGroup::RegisterToggle(Toggle& toggle)
{
    std::erase_if(m_toggles, [](const WeakRef<Toggle>& entry) { return !entry.IsAlive(); });
    for (const WeakRef<Toggle>& entry : m_toggles)
        if (entry.Get() == &toggle)
            return;
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle)
{
    std::erase_if(m_toggles, [&](const WeakRef<Toggle>& entry) { return !entry.IsAlive() || entry.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify)
{
    // By index over a snapshot size: a value-changed listener may register or drop toggles.
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
    {
        Toggle* other = m_toggles[i].Get();
        if (other == nullptr || other == &toggle)
            continue;
        if (notify)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

Toggle* ToggleGroup::GetFirstActiveToggle() const
{
    // Only IsOn is tested; disabled toggles are absent because Toggle::OnDisable unregisters them.
    for (const WeakRef<Toggle>& entry : m_toggles)
        if (Toggle* toggle = entry.Get(); toggle != nullptr && toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify)
{
    const bool allowed = m_allowSwitchOff;
    // Without this the last toggle still on would refuse to go off, since its Set asks
    // AllowsSwitchOff. The old setting returns after the loop.
    m_allowSwitchOff = true;
    for (std::size_t i = 0; i < m_toggles.size(); ++i)
    {
        Toggle* toggle = m_toggles[i].Get();
        if (toggle == nullptr)
            continue;
        if (notify)
            toggle->SetIsOn(false);
        else
            toggle->SetIsOnWithoutNotify(false);
    }
    m_allowSwitchOff = allowed;
}

void ToggleGroup::GetToggles(std::vector<Toggle*>& result) const
{
    // Appends without clearing, so what `result` already holds stays in front.
    for (const WeakRef<Toggle>& entry : m_toggles)
        if (Toggle* toggle = entry.Get())
            result.push_back(toggle);
}

void ToggleGroup::EnsureValidState()
{
    if (m_allowSwitchOff || AnyTogglesOn())
        return;
    for (const WeakRef<Toggle>& entry : m_toggles)
    {
        if (Toggle* toggle = entry.Get())
        {
            toggle->SetIsOn(true);
            // Leaving right after the first live toggle also means the loop never continues over a
            // list that a value-changed listener has altered.
            return;
        }
    }
}

}  // namespace Platform::UI
