#pragma once

#include "src/playfield/drops/LifetimeSettings.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <vector>

namespace Platform
{
class CircleCollider;
class SpriteRenderer;
}  // namespace Platform
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Config
{
class ConfigManager;
}
namespace Game::Cannon
{
class IMainCannonLocator;
}

namespace Game::Drops
{

/// A pick-up on the field: thrown toward the middle when it appears, it falls, bounces on the floor,
/// slides to a stop and blinks away after its lifetime unless the cannon collects it. The drop manager
/// pops it from a pool, initialises it and takes it back.
///
/// The main cannon locator is optional (the cannon arrives in a later layer of the build): without it, or
/// while no cannon is built, a drop sent to the cannon simply keeps lying where it is until it times out.
class ADrop : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float FloorY = 0.0f;
    static constexpr float CannonGlidePerFrame = 0.1f;  // world units per frame toward the main cannon
    static constexpr float RestSpeed = -1.0f;           // landing at or above this vertical speed ends the bouncing
    static constexpr float StopSpeed = 0.5f;            // a slide slower than this stops
    static constexpr float DefaultBlinkSeconds = 2.0f;
    static constexpr float BlinkFadeSeconds = 0.15f;

    // Set on the template.
    Platform::CircleCollider* CircleCollider2D = nullptr;  // its radius times the x scale is the drop's radius
    LifetimeSettings Lifetime;

    bool IsPickedUp = false;
    bool NeedMoveToCannon = false;  // glides to the main cannon (the level-end sweep)
    /// Every sprite renderer of the object and its children, inactive ones included; filled by Init.
    std::vector<Platform::SpriteRenderer*> Renderers;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Resets the drop for a new life worth `value`, starts its lifetime (unless infinite) and throws it.
    virtual void Init(std::int32_t value, bool infiniteLifetime);
    virtual std::int32_t GetValue() const { return value; }

    /// The cannon's touch: hands the drop to whoever collects drops (CollectDropSignal). The cannon calls
    /// this when its trigger meets a drop; collecting twice credits once.
    void Collect();

    void Update() override;

    Platform::Vector2 GetVelocity() const { return velocity; }
    /// Replaces the random throw of Init.
    void SetVelocity(Platform::Vector2 newVelocity) { velocity = newVelocity; }
    bool IsBounceComplete() const { return isBounceComplete; }
    bool HasLifetimeRoutine() const;
    /// Ends the countdown and the blink: a collected drop must not time out on its way to its counter.
    void StopLifetime();

    /// The flight to a counter, kept so that taking the drop back can end it without its completion.
    void SetFlight(Platform::Sequence flight) { this->flight = flight; }
    /// Ends the flight and every other tween of the drop without their callbacks.
    void KillTweens();

protected:
    // Room for a drop's pictures from the start, so its first life in play collects them without allocating.
    ADrop() { Renderers.reserve(8); }

private:
    void StartLifetime(float total, float blink);
    Platform::Routine LifetimeRoutine(float total, float blink);
    void StartBlink();
    void StopBlink();
    float Radius() const;
    Platform::Vector2 Gravity() const;

    // Injected; the scene's services outlive every drop's life on the field. The locator is optional.
    Config::ConfigManager* configManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Cannon::IMainCannonLocator* cannonManager = nullptr;

    std::int32_t value = 0;
    Platform::Vector2 velocity;  // world units per second
    bool isBounceComplete = false;
    Platform::RoutineHandle lifetimeRoutine;
    Platform::Sequence flight;
};

}  // namespace Game::Drops
