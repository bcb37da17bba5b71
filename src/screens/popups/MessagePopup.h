#pragma once

#include "src/screens/popups/MessagePopupProperties.h"
#include "src/screens/popups/PopupWithProperties.h"

#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace UI::Popups
{

/// Shows a message for its duration of real time, or until tapped, then closes; it plays no sound and
/// leaves the cross-promotion overlay alone.
class MessagePopup final : public PopupWithProperties<MessagePopupProperties>
{
public:
    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> text;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    using PopupWithProperties::Close;
    /// Asks the frame to close the popup, once per showing.
    void Close() override;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;

private:
    Platform::Tween closeTween;
    bool isClosing = false;
};

}  // namespace UI::Popups
