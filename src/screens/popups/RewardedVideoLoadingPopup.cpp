/*
 * Shows a brief notice that closes through one route, Close, whether its timer runs out or the
 * background is tapped first.
 */
#include "src/screens/popups/RewardedVideoLoadingPopup.h"

#include "platform/tween/TweenOptions.h"

namespace UI::Popups
{

// A notice, not a dialog: no sound and no change to the cross-promotion overlay.
void RewardedVideoLoadingPopup::OnOpening()
{
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().AddListener([this] { Close(); }, this);
}

void RewardedVideoLoadingPopup::OnOpened()
{
    // A timer left from an earlier showing would cut this one short.
    closeTween.Kill();
    if (IsClosing())
        return;
    closeTween = Platform::Tween::DelayedCall(ShowSeconds, [this] { Close(); }, Platform::TimeMode::Real).SetTarget(this);
}

void RewardedVideoLoadingPopup::Close()
{
    closeTween.Kill();
    UI_Close();
}

void RewardedVideoLoadingPopup::OnClosing()
{
    // A close that does not pass through Close must stop the timer too.
    closeTween.Kill();
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().RemoveListeners(this);
}

}  // namespace UI::Popups
