/*
 * Follows one held finger frame by frame and starts or finishes the cannon's weapons with it,
 * easing time back to normal on touch and into slow motion on release. Init must run first to put
 * weapons on the runner and bind them to the model; after that Update drives everything through
 * BeginTouch and EndTouch while user control is on. The touch flag and touch clock are shared with
 * the calls that switch control or the main weapon in the middle of a touch.
 */
#include "src/playfield/cannon/CannonFireController.h"

#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/CannonPointer.h"
#include "src/playfield/cannon/weapons/IAlternativeWeaponController.h"
#include "src/playfield/cannon/weapons/ICannonWeaponSource.h"
#include "src/playfield/cannon/weapons/IDefaultCannonWeaponSetup.h"
#include "src/playfield/cannon/weapons/IMainWeaponController.h"
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "src/core/services/SlowMotionManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/render/Animator.h"

namespace Game::Cannon
{

using Items::Weapon::Controllers::IAlternativeWeaponController;
using Items::Weapon::Controllers::IDefaultCannonWeaponSetup;
using Items::Weapon::Controllers::IMainWeaponController;

void CannonFireController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The slow motion manager is required and used unchecked when a touch starts or ends; each use
    // of the weapons manager tests for null.
    fields.Inject(slowMotionManager).InjectOptional(weaponsManager);
}

void CannonFireController::Init(CannonModel* model)
{
    cannonModel = model;
    if (weaponsFireController == nullptr || cannonModel == nullptr)
        return;
    if (cannonModel->Type == CannonType::Main)
        InitMainCannon();
    else
        InitExtraCannon();
}

void CannonFireController::InitMainCannon()
{
    Items::Weapon::WeaponsFireController& runner = *weaponsFireController;
    // A weapon already on the runner is kept, so a repeated Init fetches only what is missing.
    // SetUpMainWeapon still runs, to bind the kept weapon to the new model.
    if (runner.MainWeapon() == nullptr && weaponsManager != nullptr)
        runner.SetMainWeapon(weaponsManager->WeaponController());
    SetUpMainWeapon();
    if (runner.AlternativeWeapon() == nullptr && weaponsManager != nullptr)
        runner.AdoptAlternativeWeapon(weaponsManager->CreateAlternativeWeapon());
    if (IAlternativeWeaponController* alternative = runner.AlternativeWeapon())
        alternative->Init(cannonModel);
}

void CannonFireController::InitExtraCannon()
{
    // Unlike the main cannon, this does not look for a weapon already present: each Init with a
    // weapon source asks for another controller.
    if (weaponsManager != nullptr)
        weaponsFireController->AdoptMainWeapon(weaponsManager->CreateExtraController());
    SetUpMainWeapon();
}

void CannonFireController::SetUpMainWeapon()
{
    IMainWeaponController* weapon = weaponsFireController->MainWeapon();
    if (weapon == nullptr)
        return;
    // The default cannon weapon needs the barrel's animator, anchor and flash; the configurable weapons
    // need the weapon views and a host for their routines. Those are the only two kinds.
    if (auto* defaultWeapon = dynamic_cast<IDefaultCannonWeaponSetup*>(weapon))
        defaultWeapon->SetCannon(cannonModel, animator, bulletAnchor, flashTransform);
    else
        weapon->SetCannon(cannonModel, weaponsViewController, this);
}

IMainWeaponController* CannonFireController::MainWeapon() const
{
    return weaponsFireController != nullptr ? weaponsFireController->MainWeapon() : nullptr;
}

void CannonFireController::RefreshFireRate()
{
    if (IMainWeaponController* weapon = MainWeapon())
        weapon->RefreshFireRate();
}

void CannonFireController::Enable()
{
    if (weaponsFireController != nullptr)
        weaponsFireController->Enable();
}

void CannonFireController::Disable()
{
    if (weaponsFireController != nullptr)
        weaponsFireController->Disable();
}

// Because the touch flag is cleared, a finger still down when control returns counts as a new
// touch and goes through BeginTouch again. No slow motion starts here, as EndTouch is bypassed.
void CannonFireController::DisableUserControl()
{
    isUserControlEnabled = false;
    isTouching = false;
    if (weaponsFireController != nullptr)
        weaponsFireController->FinishFire();
    if (animator != nullptr)
        animator->Play("Idle", -1, 0.0f);
}

// Takes effect at the next release and for those after it, until DisableCustomFingerUpTimescale.
// The present time scale is left alone.
void CannonFireController::EnableCustomFingerUpTimescale(float timescale)
{
    hasCustomTimescale = true;
    customFingerUpTimescale = timescale;
}

// In the middle of a touch the main weapon starts at once, with the touch clock back at zero as
// for a fresh touch. Otherwise only the flag changes and the next BeginTouch fires.
void CannonFireController::EnableMainWeapon()
{
    IsMainWeaponEnabled = true;
    if (!isUserControlEnabled || !isTouching)
        return;
    touchedTime = 0.0f;
    if (weaponsFireController != nullptr)
        weaponsFireController->FireMain();
}

// The touch itself goes on and the alternative weapon is not told to finish, so EnableMainWeapon
// can resume firing under the same finger.
void CannonFireController::DisableMainWeapon()
{
    IsMainWeaponEnabled = false;
    if (weaponsFireController != nullptr)
        weaponsFireController->FinishFireMain();
}

void CannonFireController::Update()
{
    if (!isUserControlEnabled)
        return;
    if (CannonPointer::IsPrimaryHeld())
    {
        // A touch that began on the interface is tested again every frame and taken up once it slides off.
        if (!isTouching && !CannonPointer::IsOverInterface())
            BeginTouch();
        // Reached with no touch only while the finger rests on the interface. Once a touch has
        // begun, sliding over the interface does not end it.
        if (!isTouching)
            return;
        // The frame that begins a touch is counted too: BeginTouch sets 0, and with a step of 0.02
        // the weapon is told 0.02 in that same frame.
        touchedTime += Platform::Runtime::Current().GetClock().SmoothDeltaTime();
        if (IMainWeaponController* weapon = MainWeapon())
            weapon->SetTouchedTime(touchedTime);
    }
    else if (isTouching)
    {
        EndTouch();
    }
}

void CannonFireController::BeginTouch()
{
    // Raised before the flag is set, so a listener that asks IsTouching still gets false; EndTouch
    // likewise raises its event while the flag is still true.
    OnMainCannonFingerDown.Invoke();
    isTouching = true;
    touchedTime = 0.0f;
    slowMotionManager->SetToNormal(false);
    if (weaponsFireController == nullptr)
        return;
    // The alternative weapon ignores IsMainWeaponEnabled, which holds back the main weapon only.
    weaponsFireController->FireAlternative();
    if (IsMainWeaponEnabled)
        weaponsFireController->FireMain();
}

void CannonFireController::EndTouch()
{
    OnMainCannonFingerUp.Invoke();
    isTouching = false;
    if (weaponsFireController != nullptr)
        weaponsFireController->FinishFire();
    // A custom scale of 0.5 is passed on as it is; without one the manager picks its own slow
    // motion.
    if (hasCustomTimescale)
        slowMotionManager->SetSlowMotion(customFingerUpTimescale);
    else
        slowMotionManager->SetSlowMotion();
}

}  // namespace Game::Cannon
