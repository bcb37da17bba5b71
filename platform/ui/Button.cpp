/*
 * Drops a press silently unless the button is active and interactable at that moment.
 */
#include "platform/ui/Button.h"

namespace Platform::UI
{

void Button::Press()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    m_onClick.Invoke();
}

}  // namespace Platform::UI
