#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Platform::UI
{

/// Raises its click event when tapped (pressed and released over it without a drag taking the press).
class Button : public Selectable, public IPointerClickHandler
{
public:
    UiEvent<>& OnClick() { return m_onClick; }
    /// A click as a tap makes it: nothing unless the button is active and interactable.
    /// `OnClick().Invoke()` is the direct click that skips those checks.
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override { Press(); }

private:
    UiEvent<> m_onClick;
};

}  // namespace Platform::UI
