#pragma once

#include "src/core/data/AbilityType.h"
#include "src/items/model/AbilityActivateType.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Routine.h"

#include <functional>

namespace Platform
{
class Transform;
}

namespace Game::Items::Ability
{

class AAbilityConfig;

/// One ability of the game, bound once; an injected array lists them in binding order.
class IAbilityController : public Kestrane::InjectionFramework::IInitializable
{
public:
    /// Creates the ability's visual object under `root` and prepares it.
    virtual void LoadAndInitTemplates(Platform::Transform& root) = 0;
    /// Back to the resting state when play begins or resumes after a revive.
    virtual void Refresh() = 0;
    virtual AbilityType Type() const = 0;
    virtual AbilityActivateType ActivateType() const = 0;
    virtual const AAbilityConfig& Config() const = 0;
    /// Fires the ability; `onTimeout` runs when it ends by itself.
    virtual void StartAbility(std::function<void()> onTimeout) = 0;
    /// Ends the ability at once and hides it.
    virtual void StopAbility() = 0;
    virtual Platform::Routine TimeoutRoutine(std::function<void()> onTimeout) = 0;
    /// Seconds of held finger the current tier needs.
    virtual float GetChargeTime() = 0;
    /// The current tier's ball-value bonus, a percent.
    virtual float GetCurrentTierBallValueMultiplier() = 0;
};
ORB_INTERFACE(IAbilityController);

}  // namespace Game::Items::Ability
