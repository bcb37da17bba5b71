#include "src/screens/popups/ConfirmationPopup.h"

#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include <functional>
#include <string>

namespace UI::Popups
{
namespace
{
void SetLabel(const Platform::WeakRef<Platform::UI::Text>& label, const std::string& text)
{
    if (Platform::UI::Text* target = label.Get())
        target->SetText(text);
}
}  // namespace

void ConfirmationPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub);
    PopupWithProperties::DeclareInjections(fields);
}

void ConfirmationPopup::OnCreated()
{
    PopupWithProperties::OnCreated();
    // For the popup's whole life, not only its first showing: a question asked before any later start of
    // play must give way to it too.
    listeners.Listen<Game::Signals::GameStateChangedSignal>(
        *signalHub, [this](Game::GameStates::GameState, Game::GameStates::GameState next) {
            if (next == Game::GameStates::GameState::Playing)
                UI_Cancel();
        });
}

void ConfirmationPopup::OnOpening()
{
    PopupWithProperties::OnOpening();
    answered = false;
    const ConfirmationPopupProperties* properties = PopupProperties();
    if (properties != nullptr)
    {
        SetLabel(titleLabel, properties->Title);
        SetLabel(messageLabel, properties->Message);
        SetLabel(confirmButtonLabel, properties->ConfirmButtonText);
        SetLabel(cancelButtonLabel, properties->CancelButtonText);
    }
    if (Platform::SceneObject* cancel = cancelButtonObject.Get())
        cancel->SetActive(properties != nullptr && static_cast<bool>(properties->CancelAction));
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().AddListener([this] { UI_Cancel(); }, this);
}

void ConfirmationPopup::OnClosing()
{
    PopupWithProperties::OnClosing();
    if (Platform::UI::Button* background = backgroundButton.Get())
        background->OnClick().RemoveListeners(this);
}

void ConfirmationPopup::UI_Confirm() { Answer(true); }

void ConfirmationPopup::UI_Cancel() { Answer(false); }

void ConfirmationPopup::Answer(bool confirmed)
{
    // A closed popup has no question pending: the actions belong to the showing that asked.
    if (answered || !IsVisible() || IsClosing())
        return;
    answered = true;
    const ConfirmationPopupProperties* properties = PopupProperties();
    // A copy: the action may open this popup again with a new record.
    std::function<void()> action;
    if (properties != nullptr)
        action = confirmed ? properties->ConfirmAction : properties->CancelAction;
    AbstractPopup::Close();
    if (action)
        action();
}

}  // namespace UI::Popups
