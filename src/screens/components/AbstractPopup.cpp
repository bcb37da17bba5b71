/*
 * Routes the buttons of a popup into the virtual Close and Claim, and ties opening and closing to
 * sounds and cross-promotion. Claim runs into Close, and the base Close is what finally asks the
 * frame to close, so an override that leaves out the base call keeps the popup open.
 */
#include "src/screens/components/AbstractPopup.h"

#include "src/core/config/Constants.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"
#include "platform/ui/Button.h"

namespace UI::Components
{

using Game::Config::Constants::Audio::BUTTON;
using Game::Config::Constants::Audio::DIALOG_OPEN;

void AbstractPopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The audio manager is required and used below without a null check; the cross-promotion
    // opener may stay null.
    fields.Inject(audioManager).InjectOptional(crossPromoManager);
}

void AbstractPopup::OnCreated()
{
    // Through the virtual operations, so a subclass's own Close and Claim run.
    if (Platform::UI::Button* button = closeButton.Get())
        button->OnClick().AddListener([this] { Close(); }, this);
    if (Platform::UI::Button* button = backgroundClose.Get())
        button->OnClick().AddListener([this] { Close(); }, this);
    if (Platform::UI::Button* button = claimButton.Get())
        button->OnClick().AddListener([this] { Claim(); }, this);
}

void AbstractPopup::OnOpening()
{
    // A build without a publisher service simply skips this step.
    if (Platform::PublisherService* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>())
        publisher->HideCrossPromotion();
    audioManager->PlaySound(DIALOG_OPEN, 1.0f, false);
}

void AbstractPopup::Close()
{
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
    audioManager->PlaySound(BUTTON, 1.0f, false);
    UI_Close();
}

void AbstractPopup::Claim()
{
    audioManager->PlaySound(BUTTON, 1.0f, false);
    // A virtual call, so a claim also runs the effects of a subclass's Close.
    Close();
}

}  // namespace UI::Components
