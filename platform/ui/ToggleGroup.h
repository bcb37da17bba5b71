#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Platform::UI
{

class Toggle;

/// Keeps at most one of its active toggles on. Without switch-off allowed, it also keeps one on: when it
/// starts or is enabled with none on, the first registered toggle is turned on.
class ToggleGroup final : public Component
{
public:
    bool AllowsSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Turns every other toggle off; `notify` raises their value-changed events.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    bool AnyTogglesOn() const;
    /// The first registered toggle that is on, or null.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    /// Registered toggles in registration order.
    void GetToggles(std::vector<Toggle*>& result) const;

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    void EnsureValidState();

    bool m_allowSwitchOff = false;
    std::vector<WeakRef<Toggle>> m_toggles;
};

}  // namespace Platform::UI
