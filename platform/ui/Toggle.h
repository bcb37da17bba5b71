#pragma once

#include "platform/core/WeakRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEvent.h"

namespace Platform::UI
{

enum class ToggleTransition
{
    None,  ///< the check mark shows or hides at once
    Fade,  ///< it fades over 0.1 real seconds
};

/// An on/off switch; a tap flips it. In a group, turning one on turns the others off, and the last one
/// that is on cannot be turned off unless the group allows switching off.
class Toggle : public Selectable, public IPointerClickHandler
{
public:
    bool IsOn() const { return m_isOn; }
    /// Applies the group's rules and raises the value-changed event when the value changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* GetGroup() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    /// The check mark, shown while on.
    Graphic* GetGraphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_toggleTransition = transition; }

    UiEvent<bool>& OnValueChanged() { return m_onValueChanged; }

    void OnPointerClick(const PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool m_isOn = false;
    WeakRef<ToggleGroup> m_group;
    WeakRef<Graphic> m_graphic;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
    UiEvent<bool> m_onValueChanged;
};

}  // namespace Platform::UI
