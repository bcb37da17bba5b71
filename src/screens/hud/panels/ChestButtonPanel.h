#pragma once

#include "src/core/data/FreeChestState.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/WeakRef.h"

#include <string>

namespace Platform
{
class Animator;
}

namespace Platform::UI
{
class Button;
class Text;
class TextureImage;
}  // namespace Platform::UI

namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Panels
{

class ICashTournamentButton;
class IChestButtonScene;
class IFreeChestService;

/// The menu's free-chest button: the chest scene drawn in it, the cooldown left or "Free!", and a click
/// that opens the chest once it is ready. It polls the chest about once a second while shown.
class ChestButtonPanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float PollSeconds = 1.0f;  // game time
    static constexpr const char* WaitState = "ButtonWait";
    static constexpr const char* FullState = "ButtonFull";
    static constexpr const char* OpeningState = "ChestSequencePlaying";

    // Set on the template.
    Platform::WeakRef<Platform::UI::Button> _chest;
    Platform::WeakRef<Platform::UI::Text> _timeLeft;
    Platform::WeakRef<Platform::Animator> _animator;
    Platform::WeakRef<Platform::UI::TextureImage> chestImage;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Update() override;

    Game::Data::FreeChestState LastRefreshedState() const { return _prevState; }

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void Refresh();
    void OpenChest();
    void PlayState(const char* state) const;
    void ShowTimeLeft(const std::string& text) const;

    Game::Data::FreeChestState _prevState = Game::Data::FreeChestState::Invalid;
    float nextUpdate = 0.0f;  // game seconds until the next poll

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Utils::ITextTranslator* localization = nullptr;
    // Optional, all three served by the meta features: without the chest it reports None and the button
    // keeps its look; without the scene the drawn chest shows alone; without the cash tournament there is
    // no button of it to hide.
    IFreeChestService* freeChestManager = nullptr;
    IChestButtonScene* renderScene = nullptr;
    ICashTournamentButton* cashTournament = nullptr;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
