#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace Platform
{
class Animator;
class SpriteRenderer;
}  // namespace Platform
namespace Game::Cannon
{
class IMainCannonLocator;
}

namespace Game::Ball::Boss
{

/// Keeps the boss's pupils on the cannon and makes it blink now and then.
class BossEyes final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr const char* BlinkTrigger = "Clip";
    static constexpr float LookSeconds = 0.2f;

    // Set on the template. The two positions are named from the boss's own point of view: its left is the
    // player's right, so the pupils go to `_eyesLeftPos` to look at a cannon to the right.
    Platform::SpriteRenderer* _pupils = nullptr;
    Platform::Animator* _eyesAnimator = nullptr;
    Platform::Vector3 _eyesRightPos;
    Platform::Vector3 _eyesLeftPos;
    bool _needRotate = false;
    float _multiplier = 7.0f;  // divides the turn, so the pupils only lean toward the cannon

    float animationDuration = 4.0f;  // seconds of game time between blinks

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    float AnimationTime() const { return animationTime; }

private:
    void LookAtCannon();

    // Optional: with no cannon in the scene the pupils stay where they are; the blinks go on.
    Cannon::IMainCannonLocator* cannonManager = nullptr;
    float animationTime = 0.0f;  // seconds to the next blink
    bool tweenStarted = false;   // a pupil move is under way
    Platform::Tween pupilsTween;
};

}  // namespace Game::Ball::Boss
