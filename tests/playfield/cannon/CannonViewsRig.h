#pragma once

// The real cannon of the default skin, built by the cannon manager as in play, with the debris world its
// break-up pieces fly in and helpers to reach its views.

#include "tests/playfield/cannon/CannonRig.h"

#include "src/playfield/cannon/views/CannonExplodeController.h"
#include "src/playfield/cannon/views/CannonHealthView.h"
#include "src/playfield/cannon/views/CannonShieldController.h"
#include "src/playfield/cannon/views/CannonView.h"
#include "src/playfield/cannon/views/WeaponViewController.h"

#include "platform/physics/DebrisBody.h"
#include "platform/physics/DebrisWorld.h"
#include "platform/render/Renderer.h"

#include <string_view>

namespace Game::Cannon::Testing
{

class CannonViewsRig
{
public:
    /// Health on with this full health (0: off) before the cannons are built.
    explicit CannonViewsRig(float fullHealth = 10.0f)
    {
        CannonRig::Health().HealthEnabled = fullHealth > 0.0f;
        CannonRig::Health().FullHealth = fullHealth;
        rig.Start();
    }

    CannonController& Main() const { return rig.Main(); }
    CannonModel& Model() const { return *Main().GetCannonModel(); }
    CannonHealthView& Health() const { return *Main().healthView; }
    CannonView& View() const { return *Main().View; }
    CannonExplodeController& Pieces() const { return *Main().GetCannonExplodeController(); }
    CannonShieldController& Shield() const { return *Main().cannonShieldController; }
    WeaponViewController& Guns() const { return *Main().CannonFireController->WeaponViewController(); }
    Platform::SpriteRenderer& Sprite(std::string_view name) const
    {
        return *Platform::Renderer::FindByObjectName<Platform::SpriteRenderer>(Main().GetSceneObject(), name);
    }

    void Frames(int count = 1) { rig.Frames(count); }
    void RunSeconds(double seconds) { rig.RunSeconds(seconds); }

    CannonRig rig;
    Platform::DebrisWorld debris{rig.services.runtime};
};

}  // namespace Game::Cannon::Testing
