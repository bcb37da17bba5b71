#include "src/screens/popups/MessagePopup.h"

#include "platform/tween/TweenOptions.h"

#include <cmath>

namespace UI::Popups
{

void MessagePopup::OnOpening()
{
    isClosing = false;
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().AddListener([this] { Close(); }, this);
    if (const MessagePopupProperties* properties = PopupProperties())
        if (Platform::UI::Text* label = text.Get())
            label->SetText(properties->Message);
}

void MessagePopup::OnOpened()
{
    closeTween.Kill();
    // Closed while it was still opening: there is nothing left to time.
    if (IsClosing())
        return;
    const MessagePopupProperties* properties = PopupProperties();
    const float duration = properties != nullptr && std::isfinite(properties->Duration) ? properties->Duration : 0.0f;
    // Real time, so the notice also goes away while play is stopped. Targeted at the popup, so it dies
    // with it.
    closeTween = Platform::Tween::DelayedCall(duration > 0.0f ? duration : 0.0f, [this] { Close(); }, Platform::TimeMode::Real)
                     .SetTarget(this);
}

void MessagePopup::Close()
{
    if (isClosing)
        return;
    isClosing = true;
    closeTween.Kill();
    UI_Close();
}

void MessagePopup::OnClosing()
{
    // However the popup closes (a tap, its timer, the back key), the timer of this showing must not
    // reach the next one.
    isClosing = true;
    closeTween.Kill();
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().RemoveListeners(this);
}

}  // namespace UI::Popups
