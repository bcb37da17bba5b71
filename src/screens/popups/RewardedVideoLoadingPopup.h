#pragma once

#include "src/screens/components/AbstractPopup.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace UI::Popups
{

/// Tells the player that no video is ready. It goes away by itself after a second of real time (so it
/// never stays over a screen shown while play is stopped), or at a tap.
class RewardedVideoLoadingPopup final : public UI::Components::AbstractPopup
{
public:
    static constexpr float ShowSeconds = 1.0f;  // real time

    Platform::WeakRef<Platform::UI::Button> backgroundButton;  // set on the template

    using AbstractPopup::Close;
    void Close() override;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    Platform::Tween closeTween;
};

}  // namespace UI::Popups
