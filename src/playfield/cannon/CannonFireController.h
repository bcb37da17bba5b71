#pragma once

#include "src/playfield/cannon/CannonEvent.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

namespace Platform
{
class Animator;
class Transform;
}  // namespace Platform
namespace Game::SlowMotion
{
class SlowMotionManager;
}
namespace Game::Items::Weapon
{
class WeaponsFireController;
}
namespace Game::Items::Weapon::Controllers
{
class IMainWeaponController;
}

namespace Game::Cannon
{

class CannonModel;
class ICannonWeaponSource;
class WeaponViewController;

/// Turns the held finger into fire: the cannon's weapons start when a touch starts on the play field and
/// finish when it ends; lifting the finger starts slow motion and touching again ends it. Every cannon's
/// fire controller does this on its own, so all cannons whose touch firing is on fire together. It also
/// wires the cannon's weapons when the cannon is built.
///
/// The weapons come from the weapons manager, a layer above, through ICannonWeaponSource (optional):
/// without one the cannon has no weapons and fires nothing, though the finger events and slow motion
/// work as usual.
class CannonFireController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Set on the template. The weapon views come with the configurable weapons and may be absent.
    Platform::Animator* animator = nullptr;          // set to its state "Idle" when touch firing goes off
    Platform::Transform* bulletAnchor = nullptr;     // where bullets start; the missile launchers hang here
    Platform::Transform* flashTransform = nullptr;   // the muzzle flash
    Items::Weapon::WeaponsFireController* weaponsFireController = nullptr;
    Cannon::WeaponViewController* weaponsViewController = nullptr;

    /// Raised when a firing touch starts, and when it ends.
    CannonEvent<> OnMainCannonFingerDown;
    CannonEvent<> OnMainCannonFingerUp;

    /// A touch also starts the main weapon; the laser beam switches this off while it fires.
    bool IsMainWeaponEnabled = true;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Keeps the model and wires the weapons: the main cannon's come from the weapons manager (the
    /// equipped weapon and the missile weapon), any other cannon gets a default cannon weapon of its own.
    void Init(CannonModel* model);
    CannonModel* GetCannonModel() const { return cannonModel; }

    Platform::Transform* BulletAnchor() const { return bulletAnchor; }
    Items::Weapon::WeaponsFireController* WeaponsFireController() const { return weaponsFireController; }
    Cannon::WeaponViewController* WeaponViewController() const { return weaponsViewController; }
    Items::Weapon::Controllers::IMainWeaponController* MainWeapon() const;

    void RefreshFireRate();
    void Enable();
    void Disable();

    void EnableUserControl() { isUserControlEnabled = true; }
    /// Ends a held touch without raising OnMainCannonFingerUp and returns the animator to "Idle".
    void DisableUserControl();
    bool IsUserControlEnabled() const { return isUserControlEnabled; }
    bool IsTouching() const { return isTouching; }
    /// Seconds of smoothed game time the current touch has been held.
    float TouchedTime() const { return touchedTime; }

    /// The time scale to ease to when the finger is lifted, instead of the tuned slow motion.
    void EnableCustomFingerUpTimescale(float timescale);
    void DisableCustomFingerUpTimescale() { hasCustomTimescale = false; }

    void EnableMainWeapon();
    void DisableMainWeapon();

    void Update() override;

private:
    void InitMainCannon();
    void InitExtraCannon();
    void SetUpMainWeapon();
    void BeginTouch();
    void EndTouch();

    // Injected; the scene's services outlive every cannon. The weapon source is optional, see above.
    SlowMotion::SlowMotionManager* slowMotionManager = nullptr;
    ICannonWeaponSource* weaponsManager = nullptr;

    CannonModel* cannonModel = nullptr;  // owned by the cannon's controller
    bool isUserControlEnabled = false;
    bool isTouching = false;
    float touchedTime = 0.0f;
    bool hasCustomTimescale = false;
    float customFingerUpTimescale = 0.0f;
};

}  // namespace Game::Cannon
