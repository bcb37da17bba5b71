#pragma once

#include "src/core/states/AGameState.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Kestrane::UIFramework
{
class UIFrame;
}
namespace Game::Boosters
{
class IBoosterOfferGate;
class IBoostersOffer;
}
namespace Game::Cannon
{
class CannonManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Meta
{
class IDravikController;
}
namespace Game::Stats
{
class StatManager;
}
namespace UI::Components
{
class VignetteComponent;
}
namespace UI::Panels
{
class UpgradePanelController;
}

namespace Game::GameStates
{

class GameStateManager;

/// The start of a level: clears the menu, offers boosters when they may be offered, then builds the level
/// and hands over to play a frame later, so everything the build set up has run once before play begins.
class StartPlayState final : public AGameState, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr double BossFightPanelSeconds = 5.0;  // real time

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnStateEnter(GameState previousState) override;
    void OnStateExit(GameState nextState) override;

    /// Builds the level and starts play one frame later. Also what the booster offer calls as it closes.
    void StartPlay();

private:
    void CloseMenuScreens();
    void AnnounceBossLevel();
    void OfferLevelSkip();
    void CountSkinPlays();
    bool IsCrossPromoMatchActive() const;
    static Platform::Routine CloseBossFightPanelLater(Platform::WeakRef<Kestrane::UIFramework::UIFrame> frame);
    static Platform::Routine ChangeToPlayingNextFrame(Platform::WeakRef<GameStateManager> states);

    // Injected; the scene's services outlive the states.
    GameStateManager* gameStateManager = nullptr;
    Kestrane::UIFramework::UIFrame* uiFrame = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Stats::StatManager* statManager = nullptr;
    Cannon::CannonManager* cannonManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    UI::Panels::UpgradePanelController* upgradePanelController = nullptr;
    Boosters::IBoosterOfferGate* boosterOfferGate = nullptr;
    // Optional. Without the cross-promotion no match is active; without the booster service no booster is
    // active; without the screen-edge vignette a boss level starts without its flash.
    Meta::IDravikController* dravikController = nullptr;
    Boosters::IBoostersOffer* boostersManager = nullptr;
    UI::Components::VignetteComponent* vignette = nullptr;
};

}  // namespace Game::GameStates
