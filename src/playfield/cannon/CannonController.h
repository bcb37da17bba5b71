#pragma once

#include "src/playfield/cannon/CannonEvent.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>

namespace Platform
{
class Camera;
class Transform;
}  // namespace Platform

namespace Game::Config
{
class CannonHealthConfig;
}

namespace Game::Fx
{
class FxManager;
}

namespace Game::Cannon
{

class CannonExplodeController;
class CannonFireController;
class CannonHealthView;
class CannonHitController;
class CannonInputController;
class CannonModel;
class CannonShieldController;
class CannonView;

/// The root of every cannon object: owns the cannon's model, hands it to the cannon's components and
/// switches their control on and off for the cannon manager. Other subsystems reach the main cannon's
/// position, model and parts through it (CannonManager::GetMainCannon).
///
/// The sprites, health bar, shield and break-up pieces show what the calls below announce; each may be
/// left off a template, which then keeps only the rules (the ghost flag, the shield's one absorbed ball per
/// level). The cannon-destroy effect comes from the effects manager when one is bound.
class CannonController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template.
    Cannon::CannonInputController* CannonInputController = nullptr;
    Cannon::CannonFireController* CannonFireController = nullptr;
    Cannon::CannonHitController* CannonHitController = nullptr;
    CannonView* View = nullptr;
    CannonHealthView* healthView = nullptr;                    // may be absent
    CannonExplodeController* cannonExplodeController = nullptr;  // may be absent
    CannonShieldController* cannonShieldController = nullptr;  // may be absent

    CannonController();
    ~CannonController() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnDestroy() override;

    /// Takes the model and hands it to the components. `mainCamera` is null for every satellite.
    void Init(std::unique_ptr<CannonModel> model, Platform::Transform& cannon, Platform::Camera* mainCamera);
    CannonModel* GetCannonModel() const { return cannonModel.get(); }
    const Config::CannonHealthConfig* HealthConfig() const { return healthConfig; }

    /// At the origin, not hit, swaying as in the menu.
    void SetInitialState();
    /// Movement and touch firing on.
    void EnableUserControl();
    void DisableUserControl();
    bool IsUserControlEnabled() const { return isUserControlEnabled; }

    /// Balls pass through the cannon; `setView` also gives it the ghost look.
    void SetGhost(bool setView);
    void UnSetGhost();
    /// The blinking that announces the end of the ghost time.
    void SetGhostEnd();
    bool IsGhost() const;

    /// Raises the shield when the template has one.
    void ActivateShield();
    /// Takes the shield down when there is one, and flashes the cannon red.
    void DestroyShield();

    // Health bar: shown when health is on and the cannon has a bar; hidden while a touch steers the cannon.
    void ShowHealth();
    void HideHealth();
    void SetHealthAutoHide(bool autoHide);

    // Break-up. The force the pieces fly apart with (the radius of the ball that hit).
    void SetExplodeForce(float force) { explodeForce = force; }
    float ExplodeForce() const { return explodeForce; }
    /// The destroy effect, the sprites hidden and the pieces thrown apart; nothing while already exploded.
    void ExplodeCannon();
    /// Puts the pieces back at `speed` times their normal pace; `onRestored` runs, then the sprites show,
    /// when the last piece is home (at once for a cannon without pieces).
    void RestoreCannon(float speed, std::function<void()> onRestored);
    bool IsExploded() const { return isExploded; }
    CannonExplodeController* GetCannonExplodeController() const { return cannonExplodeController; }

private:
    void OnHealthChanged(float oldHealth, float newHealth, float fullHealth);
    void RemoveSubscriptions();

    Fx::FxManager* fxManager = nullptr;  // injected when bound; outlives every cannon
    std::unique_ptr<CannonModel> cannonModel;
    const Config::CannonHealthConfig* healthConfig = nullptr;  // the process-wide remote record
    bool isUserControlEnabled = false;
    bool isExploded = false;
    float explodeForce = 0.0f;
    CannonEvent<>::Token fingerDownToken = 0;
    CannonEvent<>::Token fingerUpToken = 0;
    CannonEvent<float, float, float>::Token healthToken = 0;
    std::string damageText;  // reused for the loss shown on the bar
};

}  // namespace Game::Cannon
