#include "src/playfield/cannon/CannonController.h"

#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonModel.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"

#include "platform/core/Transform.h"

namespace Game::Cannon
{

CannonController::CannonController() = default;

// The components keep pointers to the model, and go with this object in the same teardown.
CannonController::~CannonController() = default;

// The cannon's transform and the camera are for the health bar above it, which the views add.
void CannonController::Init(std::unique_ptr<CannonModel> model, Platform::Transform& /*cannon*/,
                            Platform::Camera* /*mainCamera*/)
{
    cannonModel = std::move(model);
    healthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    if (CannonInputController != nullptr)
        CannonInputController->Init(cannonModel.get());
    if (CannonFireController != nullptr)
        CannonFireController->Init(cannonModel.get());
    if (CannonHitController != nullptr)
        CannonHitController->Init(cannonModel.get());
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
    if (CannonFireController != nullptr)
        CannonFireController->DisableUserControl();
}

// The ghost look and the blinking are the sprites' (CannonView), which the views add.
void CannonController::SetGhost(bool /*setView*/)
{
    if (CannonHitController != nullptr)
        CannonHitController->SetGhost();
}

void CannonController::UnSetGhost()
{
    if (CannonHitController != nullptr)
        CannonHitController->UnSetGhost();
}

void CannonController::SetGhostEnd() {}

bool CannonController::IsGhost() const { return CannonHitController != nullptr && CannonHitController->IsGhost(); }

// The shield (CannonShieldController) and the red flash (CannonView) come with the views; until then only
// the hit controller's rule stands: the shield absorbs one ball per level.
void CannonController::ActivateShield() {}

void CannonController::DestroyShield() {}

void CannonController::ShowHealth() {}

void CannonController::HideHealth() {}

void CannonController::SetHealthAutoHide(bool) {}

void CannonController::ExplodeCannon()
{
    if (isExploded)
        return;
    isExploded = true;
}

void CannonController::RestoreCannon(float, std::function<void()> onRestored)
{
    isExploded = false;
    if (onRestored)
        onRestored();
}

}  // namespace Game::Cannon
