/*
 * Integrates one ball's motion by hand. Each frame Update gets a time step from FrameStep, applies
 * gravity and speed, and then tests the floor and the side walls. Outside callers do not move the
 * ball here; they change the stored velocity, the spin or a pending horizontal speed, and later
 * frames act on it. Init has to run first for each ball, because until a model is set Update does
 * nothing.
 */
#include "src/playfield/balls/BallBounceController.h"

#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/contacts/IFreezePowerUp.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/ContactWorld.h"

#include <string_view>

namespace Game::Ball
{
namespace
{
namespace Audio = Config::Constants::Audio;
using GameStates::GameState;

constexpr float HalfWidth = Config::Constants::GameHalfWidth;
constexpr float GroundShakeDuration = 0.25f;
// Heights of a ball's lowest point that the freeze rules compare with.
constexpr float FreezeHangAbove = 3.0f;
constexpr float FreezeFallStopAbove = 1.5f;

std::string_view BounceSoundOf(std::int32_t bounceLevel)
{
    // Levels 0 to 2 have their own sound; anything else, even a negative level, takes the fourth.
    switch (bounceLevel)
    {
    case 0: return Audio::BOUNCE_1;
    case 1: return Audio::BOUNCE_2;
    case 2: return Audio::BOUNCE_3;
    default: return Audio::BOUNCE_4;
    }
}

// Zero has no sign here, so a ball without horizontal speed opposes nothing.
bool HaveOppositeSigns(float a, float b) { return (a < 0.0f && b > 0.0f) || (a > 0.0f && b < 0.0f); }
}  // namespace

void BallBounceController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(configManager)
        .InjectOptional(powerUpManager)
        .Inject(audioManager)
        .Inject(gameStateManager)
        .Inject(remoteConfigsManager);
}

void BallBounceController::Init(BallModel* model)
{
    ballModel = model;
    GetTransform().SetRotation(Platform::Quaternion::Identity());
    velocity = Platform::Vector2{};
    angularVelocity = 0.0f;
    // A speed left pending by the previous ball would otherwise be applied at the new ball's first
    // wall.
    fixedVelocityX = 0.0f;
    hasFreeze = false;
    freezeRatio = 1.0f;
    const auto* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>();
    gravity = world != nullptr ? world->GetGravity() : Platform::CollisionLayerTable::DefaultGravity;
}

bool BallBounceController::IsMovingState() const
{
    // An entering ball is moved by the spawner's entry; in the menu and the revive offer balls stand still.
    if (ballModel == nullptr || ballModel->State == BallState::Appearing || gameStateManager == nullptr)
        return false;
    // Paused is among the moving states, so there a ball stops only when the clock yields no time
    // step.
    const GameState state = gameStateManager->GetActiveState();
    return state == GameState::Playing || state == GameState::Paused || state == GameState::GameOver ||
           state == GameState::LevelComplete;
}

float BallBounceController::Radius() const
{
    if (CircleCollider2D == nullptr)
        return 0.0f;
    return CircleCollider2D->GetRadius() * GetTransform().GetLossyScale().x;
}

void BallBounceController::Update()
{
    if (!IsMovingState())
        return;
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    const float smoothDeltaTime = clock.SmoothDeltaTime();
    // A stopped game must not move balls, nor replay a floor bounce every frame.
    if (!(smoothDeltaTime > 0.0f))
        return;

    Platform::Transform& transform = GetTransform();
    Platform::Vector3 position = transform.GetPosition();
    const float radius = Radius();
    const float dt = FrameStep(smoothDeltaTime, clock.TimeScale(), position.y - radius);
    if (!(dt > 0.0f))
        return;

    // Speed changes before position, so the new speed already counts in this frame: from rest with
    // gravity -10 and a step of 0.02, the speed becomes -0.2 and the ball drops 0.004.
    velocity += gravity * dt;
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    transform.SetPosition(position);
    transform.SetLocalRotation(transform.GetLocalRotation() *
                               Platform::Quaternion::AngleAxis(angularVelocity * dt, Platform::Vector3::Forward()));

    // The floor test comes first and corrects position by reference. ApplyWalls may write the
    // whole position back, and with the old height it would push the ball below the floor again.
    if (position.y - radius <= 0.0f)
        BounceOnFloor(position, radius);
    ApplyWalls(position, radius);
}

float BallBounceController::FrameStep(float smoothDeltaTime, float timeScale, float bottom)
{
    const bool isFreezeActive = powerUpManager != nullptr && powerUpManager->IsFreezeActive();
    // Back to full speed over about a second of game time once the freeze is over.
    if (hasFreeze && !isFreezeActive)
    {
        // From 0, frames of 0.02 need 50 steps to reach 1. The ratio grows before it is used
        // below, so a hanging ball starts to move in the first frame after the freeze.
        freezeRatio += smoothDeltaTime;
        if (freezeRatio >= 1.0f)
        {
            freezeRatio = 1.0f;
            hasFreeze = false;
        }
    }

    // The smoothed time is already scaled, so slow motion counts twice: balls slow down more than the rest.
    float dt = smoothDeltaTime * timeScale * remoteConfigsManager->BallGameCoreConfig().BallSpeedMultiplier * freezeRatio;
    if (!isFreezeActive)
        return dt;
    // Three cases follow from the height of the ball's lowest point. Above 3 it hangs; between 1.5
    // and 3 it stops if it is falling; otherwise it keeps its normal step. So a ball at 1 still
    // lands, bounces and rises until it passes 3.
    hasFreeze = true;
    if (bottom > FreezeHangAbove)
    {
        // Creeps for this one frame, then hangs until the freeze ends.
        freezeRatio = 0.0f;
        dt *= configManager->Configs().POWERUP_FREEZE_BALL_SPEED_MULTIPLIER;
    }
    else if (bottom > FreezeFallStopAbove && bottom < FreezeHangAbove && velocity.y < 0.0f)
    {
        // The ratio is left alone here, so unlike a hanging ball this one resumes without a slow
        // recovery. Its velocity is also kept, and it falls on at the speed it had.
        dt = 0.0f;
    }
    return dt;
}

void BallBounceController::BounceOnFloor(Platform::Vector3& position, float radius)
{
    const Config::BallGameCoreConfig& config = remoteConfigsManager->BallGameCoreConfig();
    // Whatever the falling speed, so every ball of one size rises to the same height.
    velocity.y = GetBallBounceByLevel() * config.BallJumpHeightMultiplier;
    // On the floor, so the next frame starts above it even when the step that follows is short.
    position.y = radius;
    GetTransform().SetPosition(position);
    const std::int32_t bounceLevel = ballModel->BounceLevel();
    // The shake grows with size: level 0 gives power 1, level 3 gives power 4.
    signalHub->Get<Signals::ShakeCameraSignal>().Dispatch(GroundShakeDuration, static_cast<float>(bounceLevel + 1));
    signalHub->Get<Signals::BallGroundHitSignal>().Dispatch(Platform::Vector3{position.x, radius, 0.0f}, ballModel);
    audioManager->PlaySound(BounceSoundOf(bounceLevel), 1.0f, false);
}

void BallBounceController::ApplyWalls(Platform::Vector3 position, float radius)
{
    Platform::Transform& transform = GetTransform();
    // With walls at 4.5 from the middle, a ball of radius 0.5 at x = 4.2 reaches 4.7 and is set
    // back to 4.
    if (position.x + radius > HalfWidth)
    {
        // Applied before the sign test below, so that a restored speed is also turned back into
        // the field.
        CheckFixedVelocityX();
        // A ball still flying in from beyond the wall must not be snapped inside.
        if (!ballModel->IsMovingOffScreen)
        {
            position = {HalfWidth - radius, position.y, 0.0f};
            transform.SetPosition(position);
        }
        // Turned only when heading outward; a plain sign flip would send a ball that still
        // overlaps the wall out again.
        if (velocity.x > 0.0f)
            velocity.x = -velocity.x;
    }
    else if (ballModel->SpawnPosition.x > 0.0f)
    {
        // A ball spawned on the right counts as arrived once its right edge is inside the right
        // wall; from then on the wall holds it.
        ballModel->IsMovingOffScreen = false;
    }

    if (position.x - radius < -HalfWidth)
    {
        CheckFixedVelocityX();
        if (!ballModel->IsMovingOffScreen)
        {
            position = {radius - HalfWidth, position.y, 0.0f};
            transform.SetPosition(position);
        }
        if (velocity.x < 0.0f)
            velocity.x = -velocity.x;
    }
    else if (ballModel->SpawnPosition.x < 0.0f)
    {
        ballModel->IsMovingOffScreen = false;
    }
}

float BallBounceController::GetBallBounceByLevel() const
{
    const Config::BallGameCoreConfig& config = remoteConfigsManager->BallGameCoreConfig();
    if (ballModel == nullptr || ballModel->BallType == BallType::PowerUp)
        return config.SmallBallBounce;
    // Level 0 and any level outside 1 to 3 get the small ball's speed.
    switch (ballModel->Level)
    {
    case 1: return config.MediumBallBounce;
    case 2: return config.BigBallBounce;
    case 3: return config.ExtraBigBallBounce;
    default: return config.SmallBallBounce;
    }
}

float BallBounceController::GetBarrierYVelocity() const
{
    return GetBallBounceByLevel() * remoteConfigsManager->BallGameCoreConfig().BarrierJumpHeightMultiplier;
}

// The force is a direct change of speed, with no mass or time step in it.
void BallBounceController::AddForce(Platform::Vector2 force) { velocity += force; }

void BallBounceController::CollideBlock(Platform::Vector3 blockPosition, Platform::Vector2 collisionPoint)
{
    // Height is judged by the contact point lying above the block's origin. A rising ball keeps
    // its speed, so it is not bounced again on its way up.
    if (blockPosition.y < collisionPoint.y && velocity.y < 0.0f)
        velocity.y = GetBarrierYVelocity();
}

void BallBounceController::SetFixedXVelocity(float velocityX)
{
    if (fixedVelocityX != 0.0f)
        return;
    // The speed takes the ball's current direction: 3 requested while it moves at -2 is stored as
    // -3. The first request stays until a wall uses it up.
    fixedVelocityX = HaveOppositeSigns(velocityX, velocity.x) ? -velocityX : velocityX;
}

void BallBounceController::CheckFixedVelocityX()
{
    // Zero means nothing is pending, so a stored speed of 0 cannot be restored.
    if (fixedVelocityX == 0.0f)
        return;
    velocity.x = fixedVelocityX;
    fixedVelocityX = 0.0f;
}

void BallBounceController::AddTorque(float torque) { angularVelocity += torque; }

}  // namespace Game::Ball
