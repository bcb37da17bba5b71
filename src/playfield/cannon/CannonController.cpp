/*
 * Runs one cannon by passing each call on to the parts its template carries, with nearly every
 * part checked for null so that a bare cannon still works. Init comes first: it takes the model,
 * gives the parts a raw pointer to it and connects two event paths, finger down and up to hiding
 * and showing the bar, and health changes to the bar's level and loss text. Control, ghost and
 * shield calls then fan out to the parts, while ExplodeCannon and RestoreCannon form a pair
 * guarded by one flag.
 */
#include "src/playfield/cannon/CannonController.h"

#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/views/CannonExplodeController.h"
#include "src/playfield/cannon/views/CannonHealthView.h"
#include "src/playfield/cannon/views/CannonShieldController.h"
#include "src/playfield/cannon/views/CannonView.h"
#include "src/playfield/effects/FxManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/os/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Game::Cannon
{

CannonController::CannonController() = default;

// The components keep pointers to the model, and go with this object in the same teardown.
CannonController::~CannonController() = default;

void CannonController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // Optional: without the effects manager the cannon breaks up without the blast.
    fields.InjectOptional(fxManager);
}

void CannonController::Init(std::unique_ptr<CannonModel> model, Platform::Transform& cannon, Platform::Camera* mainCamera)
{
    // This has to come before the model is replaced, because healthToken belongs to the old
    // model's event. It also keeps a second Init from leaving two sets of finger listeners.
    RemoveSubscriptions();
    // The move destroys any earlier model, so the parts hold stale pointers until their own Init
    // calls below have run. Nothing in between may make them use the model.
    cannonModel = std::move(model);
    healthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    if (CannonInputController != nullptr)
    {
        CannonInputController->Init(cannonModel.get());
        // Both listeners capture this object, so their tokens are kept for RemoveSubscriptions to
        // take them off before the cannon goes.
        fingerDownToken = CannonInputController->OnMainCannonFingerDown.AddListener([this] { HideHealth(); });
        fingerUpToken = CannonInputController->OnMainCannonFingerUp.AddListener([this] { ShowHealth(); });
    }
    if (CannonFireController != nullptr)
        CannonFireController->Init(cannonModel.get());
    if (CannonHitController != nullptr)
        CannonHitController->Init(cannonModel.get());
    if (View != nullptr)
    {
        View->ResetView();
        View->Init(cannonModel.get());
    }
    // Without a bar there is no health listener at all, which is why OnHealthChanged can use
    // healthView unchecked.
    if (healthView == nullptr || cannonModel == nullptr)
        return;
    healthToken = cannonModel->OnHealthChanged.AddListener([this](float oldHealth, float newHealth, float fullHealth) {
        OnHealthChanged(oldHealth, newHealth, fullHealth);
    });
    healthView->Init(mainCamera, &cannon);
    // The bar starts at the model's present share, so 30 of 40 points gives 0.75. A full health of
    // zero gives an empty bar instead of a division by zero.
    const float full = cannonModel->FullHealth();
    healthView->SetProgressWithoutAnimation(full > 0.0f ? cannonModel->Health() / full : 0.0f, full);
}

// Called by both Init and OnDestroy. Zeroing the tokens afterwards makes a repeated call harmless,
// as no old token is handed in twice.
void CannonController::RemoveSubscriptions()
{
    if (CannonInputController != nullptr)
    {
        CannonInputController->OnMainCannonFingerDown.RemoveListener(fingerDownToken);
        CannonInputController->OnMainCannonFingerUp.RemoveListener(fingerUpToken);
    }
    if (cannonModel != nullptr)
        cannonModel->OnHealthChanged.RemoveListener(healthToken);
    fingerDownToken = 0;
    fingerUpToken = 0;
    healthToken = 0;
}

void CannonController::OnDestroy() { RemoveSubscriptions(); }

void CannonController::OnHealthChanged(float oldHealth, float newHealth, float fullHealth)
{
    healthView->SetProgress(fullHealth > 0.0f ? newHealth / fullHealth : 0.0f, fullHealth);
    // Healing and unchanged health end here: the bar has moved, but no loss text is shown. The
    // negated test also catches values that are not numbers.
    if (!(oldHealth > newHealth))
        return;
    // Whole points on the bar: a graze of half a point still reads as one.
    const std::int64_t loss = std::max<std::int64_t>(Platform::Mathf::TruncToInt64(oldHealth - newHealth), 1);
    // The fraction is cut off, not rounded: a fall from 10 to 7.5 shows "-2".
    Platform::TextFormat::FormatInto(damageText, "-{0}", {loss});
    healthView->OnDamage(damageText);
}

void CannonController::SetInitialState()
{
    GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    if (cannonModel != nullptr)
        cannonModel->IsHit = false;
    if (CannonInputController != nullptr)
        CannonInputController->AnimateIdle();
}

void CannonController::EnableUserControl()
{
    // The flag is kept even when both parts are absent, so IsUserControlEnabled reports what was
    // last asked for.
    isUserControlEnabled = true;
    if (CannonInputController != nullptr)
        CannonInputController->EnableUserControl();
    if (CannonFireController != nullptr)
        CannonFireController->EnableUserControl();
}

void CannonController::DisableUserControl()
{
    isUserControlEnabled = false;
    if (CannonInputController != nullptr)
        CannonInputController->DisableUserControl();
    // This also finishes a touch that is still held, so the weapons stop at once and do not wait
    // for the finger to lift.
    if (CannonFireController != nullptr)
        CannonFireController->DisableUserControl();
}

// With `setView` false the balls pass through while the cannon looks the same as before.
// UnSetGhost resets the look in either case.
void CannonController::SetGhost(bool setView)
{
    if (CannonHitController != nullptr)
        CannonHitController->SetGhost();
    if (setView && View != nullptr)
        View->SetGhost();
}

void CannonController::UnSetGhost()
{
    if (CannonHitController != nullptr)
        CannonHitController->UnSetGhost();
    if (View != nullptr)
        View->ResetView();
}

// Changes the look only. Balls keep passing through until UnSetGhost clears the flag in the hit
// controller.
void CannonController::SetGhostEnd()
{
    if (View != nullptr)
        View->SetGhostEnd();
}

bool CannonController::IsGhost() const { return CannonHitController != nullptr && CannonHitController->IsGhost(); }

// This is the picture alone. Whether a ball is absorbed is decided by the flags in
// CannonHitController, which calls this from Refresh.
void CannonController::ActivateShield()
{
    if (cannonShieldController == nullptr)
        return;
    cannonShieldController->Restore();
    cannonShieldController->Show();
}

void CannonController::DestroyShield()
{
    if (cannonShieldController != nullptr)
        cannonShieldController->Hide();
    if (View != nullptr)
        View->AnimateHit();
}

// The finger-up listener comes through here too, so lifting the finger cannot bring up a bar that
// the config has switched off. Before Init there is no config and nothing shows.
void CannonController::ShowHealth()
{
    if (healthView != nullptr && healthConfig != nullptr && healthConfig->HealthEnabled)
        healthView->Show(false);
}

void CannonController::HideHealth()
{
    if (healthView != nullptr)
        healthView->Hide(false);
}

void CannonController::SetHealthAutoHide(bool autoHide)
{
    if (healthView != nullptr)
        healthView->SetAutoHide(autoHide);
}

void CannonController::ExplodeCannon()
{
    if (isExploded)
        return;
    // Blocks further calls until RestoreCannon clears it, so one break-up plays one effect.
    isExploded = true;
    const Platform::Vector3 position = GetTransform().GetPosition();
    if (fxManager != nullptr)
        fxManager->ShowCannonDestroyFx(position);
    // A cannon without pieces keeps its sprites visible, since nothing would replace them.
    if (cannonExplodeController == nullptr)
        return;
    if (View != nullptr)
        View->HideSprites();
    // The force is whatever SetExplodeForce stored last, or 0 if it was never called, so it must
    // be set before the break-up.
    cannonExplodeController->Explode(position, explodeForce);
}

void CannonController::RestoreCannon(float speed, std::function<void()> onRestored)
{
    // Cleared at the start of the return, so IsExploded is already false while the pieces are
    // still on their way.
    isExploded = false;
    if (cannonExplodeController == nullptr)
    {
        if (onRestored)
            onRestored();
        return;
    }
    // The callback captures a copy of the view pointer and not this object; the view must still
    // exist when the last piece arrives.
    CannonView* view = View;
    cannonExplodeController->Restore(speed, [onRestored = std::move(onRestored), view] {
        if (onRestored)
            onRestored();
        if (view != nullptr)
            view->ShowSprites();
    });
}

}  // namespace Game::Cannon
