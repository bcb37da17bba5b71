#include "src/screens/hud/panels/GameplayTextAlert.h"

#include "src/core/services/ITextTranslator.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/ui/Text.h"

#include <string>

namespace UI::Panels
{

void GameplayTextAlert::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(localization); }

void GameplayTextAlert::OnOpening()
{
    // An alert closed early by someone else must not have its old timer close the next one.
    closeCall.Kill();
    if (Properties == nullptr)
    {
        // Opened without properties there is nothing to say.
        UI_Close();
        return;
    }
    const std::string shown = localization->Translate(Properties->TextName);
    for (Platform::UI::Text* label : {text.Get(), secondText.Get()})
        if (label != nullptr)
            label->SetText(shown);
    // Real time: the alert must go even while play is slowed or stopped.
    closeCall = Platform::Tween::DelayedCall(Properties->CloseDelay, [this] { UI_Close(); }, Platform::TimeMode::Real).SetTarget(this);
}

void GameplayTextAlert::OnClosing() { closeCall.Kill(); }

}  // namespace UI::Panels
