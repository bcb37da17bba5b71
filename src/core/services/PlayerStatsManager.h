#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Game::Config
{
class RemoteConfigsManager;
}

namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::PlayerStats
{

class IAbilityBallMultiplier;
class IEquippedItemStats;

/// The cannon's fire speed and attack, derived from the upgrade levels, the equipped items and remote
/// configuration.
///
/// The items and ability managers live in higher layers and are optional: without them (a scene that
/// binds neither) the equipped items add nothing and the multiplier is 0.
class PlayerStatsManager final : public Platform::Object,
                                 public Kestrane::InjectionFramework::IInitializable,
                                 public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override {}

    /// Bullets per second: the FireSpeed level plus the cannon's start fire speed.
    int GetPlayerFireSpeed() const;
    /// The equipped items' Attack stats plus the FirePower level, truncated toward zero.
    int GetPlayerAttack() const;
    int GetPlayerAttackAndFireSpeed() const;
    /// The equipped charge ability's current ball-value multiplier, a percent.
    float GetAbilityMultiplier() const;

private:
    // Injected; all live as long as the game scene. The last two may be null (see above).
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    IEquippedItemStats* itemsManager = nullptr;
    IAbilityBallMultiplier* abilityManadger = nullptr;
};

}  // namespace Game::PlayerStats
