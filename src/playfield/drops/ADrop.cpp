/*
 * Moves a pick-up by hand, frame by frame, and times its disappearance. Init resets a pooled drop,
 * starts the countdown and throws it; Update then falls, bounces, slides and reflects it between
 * the side walls. The countdown waits, blinks the sprites through tweens and ends with a
 * DropTimeoutSignal, while Collect sends a CollectDropSignal; in both cases the listener decides
 * what becomes of the drop. The Renderers list filled by Init is shared by the blink and by every
 * reset of the colours.
 */
#include "src/playfield/drops/ADrop.h"

#include "src/playfield/cannon/IMainCannonLocator.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <cmath>

namespace Game::Drops
{
namespace
{

// Steps along the straight line and lands exactly on the target instead of passing it: with steps
// of 0.1, a gap of 0.25 closes in three calls. A distance of zero returns early, which keeps the
// division below valid.
Platform::Vector3 MoveTowards(Platform::Vector3 current, Platform::Vector3 target, float maxDistance)
{
    const Platform::Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + toTarget * (maxDistance / distance);
}

}  // namespace

void ADrop::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(configManager).Inject(signalHub).InjectOptional(cannonManager);
}

void ADrop::Init(std::int32_t newValue, bool infiniteLifetime)
{
    value = newValue;
    isBounceComplete = false;
    IsPickedUp = false;
    NeedMoveToCannon = false;

    // Collected anew each life: the shown picture may have changed renderers since the last one.
    StopBlink();
    // Must follow StopBlink, which finds the tweens to kill through this list.
    Renderers.clear();
    GetSceneObject().GetComponentsInChildren(Renderers, true);
    for (Platform::SpriteRenderer* renderer : Renderers)
        renderer->SetColor(Platform::Color::White());
    // Ends a countdown left from the previous life, so it has to come before StartLifetime below.
    StopAllRoutines();
    lifetimeRoutine = {};

    if (!infiniteLifetime)
    {
        // With the default 10 seconds the drop lies still for 8 and blinks for 2. A drop with
        // DestroyByEarth gets no countdown here; Update starts it when the drop reaches the floor.
        if (!Lifetime.OverrideDefaults)
        {
            const float total = configManager != nullptr ? configManager->Configs().DROP_LIFETIME : 10.0f;
            StartLifetime(total, DefaultBlinkSeconds);
        }
        else if (!Lifetime.DestroyByEarth)
        {
            StartLifetime(Lifetime.TotalDuration, Lifetime.DelayBeforeFade);
        }
    }

    // Thrown toward the middle, so drops near a wall do not pile up against it.
    Platform::Random& random = Platform::Random::Default();
    const float sideways = random.FloatBetween(0.5f, 2.0f);
    const float upward = random.FloatBetween(0.5f, 4.0f);
    velocity = GetTransform().GetPosition().x >= 0.0f ? Platform::Vector2{-sideways, upward}
                                                      : Platform::Vector2{sideways, upward};
}

// Changes nothing on the drop itself; DropManager::OnDropCollected checks that it is still
// collectable and marks it as picked up.
void ADrop::Collect()
{
    if (signalHub != nullptr)
        signalHub->Get<Signals::CollectDropSignal>().Dispatch(this);
}

void ADrop::Update()
{
    if (configManager == nullptr)
        return;
    const Config::Configs& configs = configManager->Configs();
    const float radius = Radius();
    const float dt = Platform::Runtime::Current().GetClock().SmoothDeltaTime() * configs.DROP_SPEED_MULTIPLIER;

    Platform::Transform& transform = GetTransform();
    const Platform::Vector3 start = transform.GetPosition();
    Platform::Vector3 position = start;

    if (isBounceComplete)
    {
        // The drop is pinned to the floor once the bouncing has ended, and only the slide is left.
        // The drag is a factor per update: a slide of 3 with a drag of 0.9 becomes 2.7, until it
        // falls below StopSpeed and is set to zero.
        position.y = FloorY + radius;
        position.z = 0.0f;
        velocity.y = 0.0f;
        velocity.x *= configs.DROP_DRAG_X;
        if (std::fabs(velocity.x) < StopSpeed)
            velocity = Platform::Vector2::Zero();
    }
    else if (start.y - radius <= FloorY)
    {
        position.y = FloorY + radius;
        position.z = 0.0f;
        // Falling speeds are negative, so -0.8 counts as a soft landing and ends the bouncing,
        // while -4 with a bounciness of 0.5 goes back up at 2.
        if (velocity.y >= RestSpeed)
        {
            isBounceComplete = true;
            velocity.y = 0.0f;
        }
        else
        {
            velocity.y = -velocity.y * configs.DROP_BOUNCINESS;
        }
        // Also on a landing too soft to bounce: a drop that never bounced must still time out.
        if (Lifetime.OverrideDefaults && Lifetime.DestroyByEarth && !HasLifetimeRoutine())
            StartLifetime(Lifetime.TotalDuration, Lifetime.DelayBeforeFade);
    }
    else
    {
        velocity = velocity + Gravity() * dt;
    }

    constexpr float wall = Config::Constants::GameHalfWidth;
    if (start.x + radius >= wall)
    {
        // Put back to touch the wall before the speed is reversed, so the next step leads away
        // from it.
        position.x = wall - radius;
        position.z = 0.0f;
        velocity.x = -velocity.x;
    }
    else if (start.x - radius <= -wall)
    {
        position.x = radius - wall;
        position.z = 0.0f;
        velocity.x = -velocity.x;
    }

    position.x += velocity.x * dt;
    position.y += velocity.y * dt;

    // Applied after the normal movement, so the glide comes on top of the drop's own velocity.
    if (NeedMoveToCannon && cannonManager != nullptr)
        if (const Platform::Transform* cannon = cannonManager->GetMainCannonTransform())
            position = MoveTowards(position, cannon->GetPosition(), CannonGlidePerFrame);

    transform.SetPosition(position);
}

bool ADrop::HasLifetimeRoutine() const
{
    // A valid handle is not enough: StopAllRoutines leaves it set, so the runtime is asked whether
    // the routine still runs.
    return lifetimeRoutine.IsValid() && Platform::Runtime::Current().Routines().IsRunning(lifetimeRoutine);
}

void ADrop::StopLifetime()
{
    if (HasLifetimeRoutine())
        StopRoutine(lifetimeRoutine);
    lifetimeRoutine = {};
    StopBlink();
    // The blink may have been cut off at any alpha. Only the alpha is restored, so a gem keeps its
    // tint.
    for (Platform::SpriteRenderer* renderer : Renderers)
    {
        Platform::Color color = renderer->GetColor();
        color.a = 1.0f;
        renderer->SetColor(color);
    }
}

// Tweens are found by three keys: the flight by its handle, others by the transform, and the blink
// by each renderer.
void ADrop::KillTweens()
{
    flight.Kill();
    flight = {};
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(static_cast<const void*>(&GetTransform()));
    StopBlink();
}

void ADrop::StartLifetime(float total, float blink)
{
    lifetimeRoutine = StartRoutine(LifetimeRoutine(total, blink));
}

Platform::Routine ADrop::LifetimeRoutine(float total, float blink)
{
    co_await Platform::WaitSeconds(total - blink);  // game time: a paused game keeps its drops
    StartBlink();
    co_await Platform::WaitSeconds(blink);
    StopBlink();
    // Cleared before the signal, so that listeners already see a drop without a countdown.
    lifetimeRoutine = {};
    if (signalHub != nullptr)
        signalHub->Get<Signals::DropTimeoutSignal>().Dispatch(this);
}

// Fades each renderer from its present alpha to 0 and back without end, 0.15 seconds each way. The
// renderer is the tween's target, which is how StopBlink finds it.
void ADrop::StartBlink()
{
    if (Platform::TweenManager::TryCurrent() == nullptr)
        return;
    for (Platform::SpriteRenderer* renderer : Renderers)
    {
        Platform::Tween::To(
            renderer, [renderer] { return renderer->GetColor().a; },
            [renderer](float alpha) {
                Platform::Color color = renderer->GetColor();
                color.a = alpha;
                renderer->SetColor(color);
            },
            0.0f, BlinkFadeSeconds)
            .SetLoops(-1, Platform::LoopType::Yoyo);
    }
}

void ADrop::StopBlink()
{
    Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent();
    if (tweens == nullptr)
        return;
    for (Platform::SpriteRenderer* renderer : Renderers)
        tweens->KillTarget(renderer);
}

float ADrop::Radius() const
{
    // Without a collider the radius is 0, so the drop's centre is what meets the floor and walls.
    return CircleCollider2D != nullptr ? CircleCollider2D->GetRadius() * GetTransform().GetLossyScale().x : 0.0f;
}

Platform::Vector2 ADrop::Gravity() const
{
    if (const Platform::ContactWorld* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>())
        return world->GetGravity();
    return Platform::CollisionLayerTable::DefaultGravity;
}

}  // namespace Game::Drops
