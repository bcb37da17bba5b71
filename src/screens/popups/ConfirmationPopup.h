#pragma once

#include "src/screens/popups/ConfirmationPopupProperties.h"
#include "src/screens/popups/PopupWithProperties.h"

#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace UI::Popups
{

/// Asks a yes/no question. Each answer closes the popup and then runs its action, once per showing; a tap
/// beside the panel answers "cancel". When play starts while the popup is open it is cancelled, so a
/// question never stays on screen over the play field.
class ConfirmationPopup final : public PopupWithProperties<ConfirmationPopupProperties>
{
public:
    // Set on the template; each may be left out.
    Platform::WeakRef<Platform::UI::Text> titleLabel;
    Platform::WeakRef<Platform::UI::Text> messageLabel;
    Platform::WeakRef<Platform::UI::Text> confirmButtonLabel;
    Platform::WeakRef<Platform::UI::Text> cancelButtonLabel;
    Platform::WeakRef<Platform::SceneObject> cancelButtonObject;
    Platform::WeakRef<Platform::UI::Button> backgroundButton;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    // Bound to the confirm and cancel buttons by the template. Both do nothing unless the popup is open
    // and not yet answered.
    void UI_Confirm();
    void UI_Cancel();

    using PopupWithProperties::Close;
    /// Dismissing the question is cancelling it.
    void Close() override { UI_Cancel(); }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosing() override;

private:
    void Answer(bool confirmed);

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; the project's hub outlives every screen
    bool answered = false;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Popups
