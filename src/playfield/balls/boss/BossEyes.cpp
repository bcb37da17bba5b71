/*
 * Aims a boss's pupils at the cannon and triggers a blink on a repeating countdown. Update starts
 * a new look only when none is under way, and `tweenStarted` holds that state between
 * LookAtCannon, the tween's completion and OnDisable. The blink countdown runs independently of
 * the looking.
 */
#include "src/playfield/balls/boss/BossEyes.h"

#include "src/playfield/cannon/IMainCannonLocator.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <numbers>

namespace Game::Ball::Boss
{

void BossEyes::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.InjectOptional(cannonManager);
}

void BossEyes::Start() { animationTime = animationDuration; }

void BossEyes::Update()
{
    if (_needRotate && !tweenStarted)
        LookAtCannon();

    animationTime -= Platform::Runtime::Current().GetClock().DeltaTime();
    if (animationTime <= 0.0f)
    {
        animationTime = animationDuration;
        if (_eyesAnimator != nullptr)
            _eyesAnimator->SetTrigger(BlinkTrigger);
    }
}

void BossEyes::OnDisable()
{
    // A move cut short never completes; without this the pupils of a reused boss would never move again.
    pupilsTween.Kill();
    tweenStarted = false;
}

void BossEyes::LookAtCannon()
{
    if (_pupils == nullptr || cannonManager == nullptr)
        return;
    const Platform::Transform* cannon = cannonManager->GetMainCannonTransform();
    // Leaving before `tweenStarted` is set means the next Update simply tries again.
    if (cannon == nullptr)
        return;

    Platform::Transform& pupils = _pupils->GetTransform();
    const Platform::Vector3 from = pupils.GetPosition();
    const Platform::Vector3 to = cannon->GetPosition();
    // A cannon straight below gives -90 degrees, which the next step turns into 0. One that is 3
    // to the right and 3 below gives -45, so 45 / 7, a lean of about 6.4 degrees.
    const float directionDegrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
    // Straight down is 0: the pupils lean only as far as the cannon is to one side.
    pupils.SetLocalEulerAngles({0.0f, 0.0f, (directionDegrees + 90.0f) / _multiplier});

    tweenStarted = true;
    // Completion lets the next Update aim afresh, so the pupils follow a moving cannon in steps of
    // 0.2 seconds.
    pupilsTween = Platform::TransformTweens::MoveLocal(pupils, to.x > from.x ? _eyesLeftPos : _eyesRightPos, LookSeconds)
                      .OnComplete([this] { tweenStarted = false; });
}

}  // namespace Game::Ball::Boss
