#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"

namespace Platform
{
struct Contact;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Config
{
class ConfigManager;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Cannon
{

class CannonController;
class CannonManager;
class CannonModel;
class IShieldBoosterState;

/// The cannon's trigger contacts. A ball that starts touching a cannon in play that is neither ghosted,
/// shielded nor immune sends CannonHitSignal (the play state takes health or ends the run); the main
/// cannon's shield absorbs one ball per level instead; a drop touching any cannon is collected. Sits on the
/// object whose trigger collider (layer "Cannon") meets balls and drops.
///
/// The shield booster lives above the play field and is injected when bound (IShieldBoosterState): without
/// it no shield is raised when play starts, though SetShieldActive still works.
class CannonHitController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Keeps the model, looks up the layers and clears the ghost and the model's hit flag.
    void Init(CannonModel* model);
    CannonModel* GetCannonModel() const { return cannonModel; }

    void SetGhost() { isGhost = true; }
    void UnSetGhost() { isGhost = false; }
    bool IsGhost() const { return isGhost; }
    void ResetHitState();

    /// Set by the shield booster on the main cannon when it starts and stops.
    void SetShieldActive(bool isActive) { isShieldActive = isActive; }
    bool IsShieldActive() const { return isShieldActive; }
    bool IsShieldUsed() const { return isUsedShield; }
    /// At every start of play: the shield may absorb a ball again, and the main cannon raises it while the
    /// shield booster runs.
    void Refresh();

    void Start() override;
    void OnContactEnter(const Platform::Contact& contact) override;

private:
    void ResolveLayers();
    bool IsMain() const;
    void OnBallContact(const Platform::Contact& contact);
    void OnDropContact(const Platform::Contact& contact);
    void BreakShield();
    void OnSecondChanceUsed();

    // Injected; the scene's services outlive every cannon. The booster state is optional, see above.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    CannonManager* cannonManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    IShieldBoosterState* boostersManager = nullptr;

    CannonModel* cannonModel = nullptr;  // owned by the cannon's controller
    CannonController* owner = nullptr;   // the cannon's root, which owns this component's object
    int ballLayer = -1;
    int dropLayer = -1;
    bool isGhost = false;
    bool isUsedShield = false;
    bool isShieldActive = false;

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Cannon
