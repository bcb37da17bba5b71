/*
 * Shows the player's missile win streak as a row of lit or dark icons and bars. Opening binds the
 * two buttons and two hub signals and draws the streak; either signal, while the popup is open,
 * runs Refresh again. Both buttons lead to Close, which asks the frame to close; OnClosing then
 * takes back what OnOpening added, and OnClosed lets the cross-promotion overlay try to open
 * again.
 */
#include "src/screens/popups/MissilePopup.h"

#include "src/playfield/cannon/IMissileWinStreak.h"

#include "src/core/config/Constants.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"

#include <cstddef>

namespace UI::Popups
{
namespace
{
namespace Audio = Game::Config::Constants::Audio;

void Show(const Platform::WeakRef<Platform::UI::Image>& image, const std::vector<std::string>& pictures, std::size_t index)
{
    // An index past the end of the list leaves the image with the picture it had.
    Platform::UI::Image* target = image.Get();
    if (target != nullptr && index < pictures.size())
        target->SetPicture(pictures[index]);
}
}  // namespace

void MissilePopup::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).InjectOptional(missileLauncherManager);
    AbstractPopup::DeclareInjections(fields);
}

void MissilePopup::BindButtons(bool bind)
{
    for (const Platform::WeakRef<Platform::UI::Button>* button : {&OkButton, &backgroundButton})
    {
        Platform::UI::Button* target = button->Get();
        if (target == nullptr)
            continue;
        if (bind)
            target->OnClick().AddListener([this] { Close(); }, this);
        else
            target->OnClick().RemoveListeners(this);
    }
}

void MissilePopup::OnOpening()
{
    BindButtons(true);
    signalHub->Get<Game::Signals::MissileUpdate>().AddListener(this, [this] { Refresh(); });
    signalHub->Get<Game::Signals::MissileResetSignal>().AddListener(this, [this] { Refresh(); });
    Refresh();
    // The base plays "DialogOpen" and hides the cross-promotion overlay.
    AbstractPopup::OnOpening();
}

void MissilePopup::Refresh()
{
    const int streak = missileLauncherManager != nullptr ? missileLauncherManager->GetWinStreak() : 0;
    for (std::size_t i = 0; i < Icons.size(); ++i)
        Show(Icons[i], static_cast<int>(i) < streak ? ActiveSprites : DeactiveSprites, i);
    // A bar needs both neighbours lit. With a streak of 2, icons 0 and 1 light, bar 0 lights (1 <
    // 2) and bar 1 stays dark (2 < 2 fails).
    for (std::size_t i = 0; i < Bars.size(); ++i)
        if (Platform::UI::Image* bar = Bars[i].Get())
            bar->SetPicture(static_cast<int>(i) + 1 < streak ? ActiveBarSprite : DeactiveBarSprite);
}

void MissilePopup::Close()
{
    // A second tap during the closing animation must not play the click or ask the frame again.
    if (!IsVisible() || IsClosing())
        return;
    audioManager->PlaySound(Audio::BUTTON, 1.0f, false);
    UI_Close();
}

void MissilePopup::OnClosing()
{
    BindButtons(false);
    signalHub->RemoveAllListeners(this);
    audioManager->PlaySound(Audio::DIALOG_CLOSE, 1.0f, false);
}

// Destroyed while open (the frame goes with its scene): the hub must not keep this popup's handlers.
void MissilePopup::OnDestroyed()
{
    if (signalHub != nullptr)
        signalHub->RemoveAllListeners(this);
}

void MissilePopup::OnClosed()
{
    if (crossPromoManager != nullptr)
        crossPromoManager->TryOpenCrossPromo();
}

}  // namespace UI::Popups
