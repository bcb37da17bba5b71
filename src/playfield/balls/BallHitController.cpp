/*
 * Decides what happens when something touches a ball. Hit and ContinuousHit choose a reaction by
 * the other object's layer; the reactions read the source's damage, may push or bounce the ball,
 * and send signals. Damage dealt here goes through GetDamage, which lowers the model's value,
 * books the score and calls Burst once nothing is left. Signal listeners and hit callbacks may
 * recycle the bullet, the missile or the ball itself, so values needed afterwards are copied
 * before those calls.
 */
#include "src/playfield/balls/BallHitController.h"

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallBounceController.h"
#include "src/playfield/balls/BallController.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallTypeExtensions.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "src/playfield/balls/contacts/IBarrierBallHits.h"
#include "src/playfield/balls/contacts/IBullet.h"
#include "src/playfield/balls/contacts/IEquippedAbilities.h"
#include "src/playfield/balls/contacts/ILaserBeamBallHits.h"
#include "src/playfield/balls/contacts/IProjectile.h"
#include "src/playfield/balls/contacts/IShockWaveBallHits.h"
#include "src/playfield/balls/contacts/ITurretBallHits.h"
#include "src/playfield/balls/contacts/Missile.h"
#include "src/playfield/cannon/IMainCannonLocator.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/services/ScoreManager.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/os/Haptics.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace Game::Ball
{
namespace
{
namespace Audio = Config::Constants::Audio;
using Items::Ability::AbilityType;

constexpr float SplitShakeDuration = 0.25f;
constexpr float SplitShakePower = 2.0f;
constexpr float MissileShakeDuration = 0.3f;
constexpr float MissileShakePower = 4.0f;
// A push force at or below this is no push (a bullet whose configuration has none).
constexpr float MinPushForce = 0.001f;

// `amount` is never negative here.
std::int64_t SubtractSaturating(std::int64_t value, std::int64_t amount)
{
    // The test adds to the minimum, which cannot overflow, where subtracting first could. In the
    // normal case 5 minus 8 simply gives -3.
    return value < std::numeric_limits<std::int64_t>::min() + amount ? std::numeric_limits<std::int64_t>::min()
                                                                     : value - amount;
}

std::int64_t AddSaturating(std::int64_t value, std::int64_t amount)
{
    // Mirrors the subtraction: the room left below the maximum is compared before anything is
    // added.
    return value > std::numeric_limits<std::int64_t>::max() - amount ? std::numeric_limits<std::int64_t>::max()
                                                                     : value + amount;
}

// The boss counter is 32-bit while damage is 64-bit: the difference is taken in 64 bits and saturates.
std::int32_t LowerBossHealth(std::int32_t health, std::int64_t amount)
{
    const std::int64_t floor = std::numeric_limits<std::int32_t>::min();
    // Health of 100 less 30 gives 70. An amount that would pass the 32-bit minimum stops there,
    // and since the test runs before the subtraction, even the largest damage cannot wrap the
    // counter round to a positive health.
    const std::int64_t wide = health;
    return Platform::Mathf::SaturateToInt32(amount >= wide - floor ? floor : wide - amount);
}

void PlayHaptic(Platform::HapticPreset preset)
{
    // Without a haptics service the call does nothing.
    if (Platform::Haptics* haptics = Platform::Runtime::Current().TryGetService<Platform::Haptics>())
        haptics->Play(preset);
}

std::optional<std::string_view> PopSoundOf(std::int32_t level)
{
    switch (level)
    {
    case 0: return Audio::BALL_POP_1;
    case 1: return Audio::BALL_POP_2;
    case 2: return Audio::BALL_POP_3;
    case 3: return Audio::BALL_POP_4;
    // Other levels have no pop sound, and the ball then bursts without one.
    default: return std::nullopt;
    }
}
}  // namespace

void BallHitController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The optional services may stay null, so the code tests each of them before use.
    fields.Inject(signalHub)
        .Inject(scoreManager)
        .Inject(levelManager)
        .Inject(audioManager)
        .Inject(configManager)
        .InjectOptional(cannonManager)
        .InjectOptional(abilityManager)
        .InjectOptional(shockWave)
        .InjectOptional(barrier)
        .InjectOptional(laserBeam)
        .InjectOptional(turret);
}

bool BallHitController::IsBossBall() const
{
    return model != nullptr && BallTypeExtensions::IsBoss(model->BallType);
}

// An entering ball already counts as in play; only a burst one is shut out.
bool BallHitController::IsInPlay() const { return model != nullptr && model->State != BallState::Blasted; }

bool BallHitController::IsAbilityEquipped(AbilityType type) const
{
    return abilityManager != nullptr && abilityManager->IsAbilityEquipped(type);
}

void BallHitController::ResolveLayers()
{
    // The names are looked up once and the numbers kept, since contacts can arrive many times a
    // second.
    if (layers.IsResolved)
        return;
    const auto* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>();
    if (world == nullptr)
        return;  // no contacts can arrive without a world; asked again at the next one
    namespace Names = Config::Constants::Layers;
    layers.Bullet = world->NameToLayer(Names::BULLET);
    layers.Missile = world->NameToLayer(Names::MISSLE);
    layers.ShockWave = world->NameToLayer(Names::SHOCK_WAVE);
    layers.Barrier = world->NameToLayer(Names::BARRIER);
    layers.Laser = world->NameToLayer(Names::LASER);
    layers.Turret = world->NameToLayer(Names::TURRET);
    layers.Projectile = world->NameToLayer(Names::PROJECTILE);
    layers.IsResolved = true;
}

bool BallHitController::IsReallyTouching(const Platform::Contact& contact) const
{
    const Platform::CircleCollider* own = View != nullptr ? View->CircleCollider2D : nullptr;
    // Without a view or a contact circle the answer is no, so an entering ball then ignores every
    // contact passed to Hit.
    return own != nullptr && contact.Other != nullptr && own->IsTouching(*contact.Other);
}

void BallHitController::Hit(const Platform::Contact& contact)
{
    if (!IsInPlay() || contact.OtherObject == nullptr)
        return;
    // An entering ball's trigger reaches past its drawing; only what touches the ball itself counts.
    if (model->State == BallState::Appearing && !IsReallyTouching(contact))
        return;
    ResolveLayers();
    const int layer = contact.OtherLayer;
    // Leaving here keeps a negative contact layer from matching a stored layer number that is
    // negative too.
    if (layer < 0)
        return;
    // The laser is absent from this chain because it acts through ContinuousHit. Projectiles
    // appear in both: here the ball harms the projectile, there the projectile harms the ball.
    if (layer == layers.Bullet)
        HitByBullet(contact);
    else if (layer == layers.Missile)
        HitByMissile(contact);
    else if (layer == layers.ShockWave)
        HitByShockWave();
    else if (layer == layers.Barrier)
        HitByBarrier(contact);
    else if (layer == layers.Turret)
        HitByTurret();
    else if (layer == layers.Projectile)
        HitByProjectile(contact);
}

void BallHitController::HitByBullet(const Platform::Contact& contact)
{
    auto* bullet = contact.OtherObject->GetComponent<Items::Weapon::Bullet::IBullet>();
    // The bullet itself decides whether it may hit this ball; a refusal leaves both unchanged.
    if (bullet == nullptr || !bullet->CanHit(*model))
        return;
    // Read before SetHit: the bullet's hit callback may end it and hand it back to its pool.
    const Platform::Transform* body = bullet->Body();
    const Platform::Vector3 hitPosition = body != nullptr ? body->GetPosition() : contact.OtherObject->GetTransform().GetPosition();
    const Platform::Vector3 ballPosition = GetTransform().GetPosition();
    const std::int64_t damage = bullet->Value();
    const float pushForce = bullet->PushForce();

    // Called before the damage, so the bullet still sees the ball's value from before this hit.
    bullet->SetHit(*model);
    GetDamage(damage, false);
    if (pushForce > MinPushForce && ballController != nullptr)
        Push(pushForce);
    const Bullets::BulletHitInfo info{
        .Bullet = bullet, .BallModel = model, .HitPosition = hitPosition, .BallPosition = ballPosition, .BallView = View};
    // The positions are copies from before the hit, while the bullet and the model go out as
    // pointers and show their present state.
    signalHub->Get<Signals::BulletHitSignal>().Dispatch(info);
}

void BallHitController::HitByMissile(const Platform::Contact& contact)
{
    auto* missile = contact.OtherObject->GetComponent<Missile>();
    if (missile == nullptr || missile->Hitted)
        return;
    // Set before the signal and the damage, so that further contacts of this missile, with this or
    // another ball, are ignored.
    missile->Hitted = true;
    // Read first: the missile's owner takes it out of play on the signal.
    const std::int64_t damage = missile->Value;
    signalHub->Get<Signals::MissileHitSignal>().Dispatch(missile, model);
    audioManager->PlaySound(Audio::EXPLOSION, 1.0f, false);
    GetDamage(damage, true);
}

void BallHitController::HitByShockWave()
{
    if (IsBossBall() || shockWave == nullptr || !IsAbilityEquipped(AbilityType::ShockWave))
        return;
    if (shockWave->IsShockWaveDamaged())
        GetDamage(shockWave->GetDamageValue(), false);
    // The push does not depend on the damage: a wave that deals none still throws the ball.
    Push(shockWave->ShockWavePushForce());
}

void BallHitController::HitByBarrier(const Platform::Contact& contact)
{
    if (IsBossBall() || barrier == nullptr)
        return;
    // The collider named by the contact is preferred; the lookup on the object is for contacts
    // that carry none.
    const Platform::Collider* barrierCollider =
        contact.Other != nullptr ? contact.Other : contact.OtherObject->GetComponent<Platform::Collider>();
    if (barrierCollider == nullptr)
        return;
    // The barrier's nearest point to the ball's centre serves as the contact point for the height
    // test, the bounce and the signal.
    const Platform::Vector2 point = barrierCollider->ClosestPoint(GetTransform().GetPosition().XY());
    // Balls low in the field slip under the barrier's ends without touching it.
    if (point.y < static_cast<float>(Config::Constants::Gameplay::MinCollisionPointsToBlock))
        return;
    // The bounce comes before the damage, which may burst the ball and let its pooled object be
    // reused.
    if (ballController != nullptr && ballController->BounceController != nullptr)
        ballController->BounceController->CollideBlock(contact.OtherObject->GetTransform().GetPosition(), point);
    if (barrier->IsDealDamage())
        GetDamage(barrier->GetDamageValue(), false);
    signalHub->Get<Signals::BallBlockHitSignal>().Dispatch(Platform::Vector3{point.x, point.y, 0.0f}, model);
}

void BallHitController::HitByTurret()
{
    // No damage is dealt here; the turret gets this resolver and decides for itself. Entering
    // balls do not reach it.
    if (model->State == BallState::Normal && turret != nullptr)
        turret->OnBallHit(*this);
}

void BallHitController::HitByProjectile(const Platform::Contact& contact)
{
    if (model->State != BallState::Appearing && model->State != BallState::Normal)
        return;
    // The ball's remaining value is what the projectile suffers, so a fuller ball hurts it more.
    if (auto* projectile = contact.OtherObject->GetComponent<IProjectile>())
        projectile->OnDamage(model->Value);
}

void BallHitController::ContinuousHit(const Platform::Contact& contact)
{
    if (!IsInPlay() || contact.OtherObject == nullptr)
        return;
    if (model->State != BallState::Appearing && model->State != BallState::Normal)
        return;
    ResolveLayers();
    const int layer = contact.OtherLayer;
    if (layer < 0)
        return;
    // Stays empty unless the source allows damage at this moment. An allowed damage of 0 is still
    // passed on, and the ball then refreshes and shakes.
    std::optional<std::int64_t> damage;
    if (layer == layers.Laser)
    {
        if (laserBeam == nullptr || !IsAbilityEquipped(AbilityType::Laser))
            return;
        // Runs on each laser contact, even when no damage is due; only the damage below waits for
        // the beam's own trigger. The ball controller may be null here.
        laserBeam->OnBallHit(contact.Other, ballController);
        if (laserBeam->TryTriggerDamage(contact.OtherTag))
            damage = laserBeam->GetDamageValue(contact.OtherTag);
    }
    else if (layer == layers.Projectile)
    {
        auto* projectile = contact.OtherObject->GetComponent<IProjectile>();
        // The fraction is cut off: 2.9 becomes 2, and 0.9 becomes 0.
        if (projectile != nullptr && projectile->CanDamage())
            damage = Platform::Mathf::TruncToInt64(projectile->Damage());
    }
    if (damage)
        GetDamage(*damage, false);
}

void BallHitController::Push(float force)
{
    if (ballController == nullptr)
        return;
    // Has to precede the push, because it also records the velocity that the last line needs. Take
    // a ball moving at 2 and pushed by -5: it now moves at -3, the pending speed is stored as -2,
    // and the next wall brings back the old pace.
    const Platform::Vector2 ray = CalculateGravityRayVelocity();
    ballController->SetInitialVelocity(ray * force);
    // The push changes height and direction; the horizontal speed comes back at the next wall.
    ballController->SetFixedVelocityX(previousBallVelocity.x);
}

Platform::Vector2 BallHitController::CalculateGravityRayVelocity()
{
    const Platform::Vector3 ball = GetTransform().GetPosition();
    const Platform::Vector2 velocity = ballController != nullptr ? ballController->GetVelocity() : Platform::Vector2{};
    previousBallVelocity = velocity;
    const Platform::Transform* cannonTransform = cannonManager != nullptr ? cannonManager->GetMainCannonTransform() : nullptr;
    // Without a cannon the distance is taken from the world origin, and a ball that is not moving
    // left or right is pushed to the right.
    const Platform::Vector3 cannon = cannonTransform != nullptr ? cannonTransform->GetPosition() : Platform::Vector3::Zero();
    const bool isCannonRight = cannonTransform != nullptr && cannon.x > ball.x;

    // Away from the cannon: hard when the ball comes toward it or stands, gently when it already leaves.
    float x = 0.0f;
    // A ball moving right at 2 gets -5 if the cannon is to its right and 1 if it is to its left.
    if (velocity.x > 0.0f)
        x = isCannonRight ? -5.0f : 1.0f;
    else if (velocity.x < 0.0f)
        x = isCannonRight ? -1.0f : 5.0f;
    else
        x = isCannonRight ? -5.0f : 5.0f;

    // Lift fades with distance and is raised for a falling ball. At distance 4 and falling at 2 it
    // is 3 + 3 = 6; at distance 10 without a fall it would be -3, which the last line lifts to 0
    // so that a push does not press the ball down.
    float y = 7.0f - Platform::Vector3::Distance(ball, cannon);
    if (velocity.y < 0.0f)
        y += 1.5f * std::fabs(velocity.y);
    return {x, std::max(y, 0.0f)};
}

void BallHitController::GetDamage(std::int64_t damage, bool isMissileHit)
{
    // Callers must already have ruled out a burst ball, as Hit and ContinuousHit do through
    // IsInPlay. This method does not check the state, and another call at value 0 would announce
    // the end of the ball again.
    if (model == nullptr)
        return;
    damage = std::max<std::int64_t>(damage, 0);
    const bool isOneKill = configManager->Configs().ONE_KILL;
    const std::int64_t valueBefore = model->Value;
    // The value may go below zero: 5 hit by 8 leaves -3, and the points further down still come to
    // 5.
    model->Value = isOneKill ? 0 : SubtractSaturating(valueBefore, damage);

    if (View != nullptr)
    {
        View->Refresh();
        View->ShakeOnHit();
    }

    // The points are what the ball lost: overkill beyond its value scores nothing.
    const std::int64_t points = valueBefore > 0 ? valueBefore - std::max<std::int64_t>(model->Value, 0) : 0;
    Levels::LevelModel* level = levelManager->GetLevelModel();
    if (level != nullptr && level->IsBossLevel() && IsBossBall())
    {
        // With every hit emptying the ball, the counter must empty with it, or the boss level never ends.
        const std::int64_t lowerBy = isOneKill ? std::max(damage, valueBefore) : damage;
        // The boss counter is kept apart from the ball's own value. With one-kill on, 10 damage to
        // a ball worth 500 lowers it by 500. It is lowered before Burst, so listeners there read
        // the new health.
        level->CurrentBossHealth = LowerBossHealth(level->CurrentBossHealth, lowerBy);
        audioManager->PlaySound(Audio::BOSS_HIT_1, 1.0f, false);
    }
    if (model->BallType == BallType::PowerUp)
        audioManager->PlaySound(Audio::POWER_UP_BALL_HIT, 1.0f, false);
    scoreManager->AddScore(points);
    // The level's score takes the full damage, overkill included: in the case of 5 hit by 8 it
    // grows by 8, while the score manager receives 5.
    if (level != nullptr)
        level->LevelScore = AddSaturating(level->LevelScore, damage);

    if (model->Value > 0)
        return;
    Burst(isMissileHit);
}

void BallHitController::Burst(bool isMissileHit)
{
    // Marked before any signal goes out, so that a contact arriving while listeners run is turned
    // away by IsInPlay.
    model->State = BallState::Blasted;
    // Kept before the signals: the spawner reuses pooled balls while it handles them.
    const std::int32_t level = model->Level;
    const Platform::Vector3 position = GetTransform().GetPosition();
    // A normal ball above level 0 asks for a split. The smallest balls, power-ups and bosses just
    // disappear.
    if (model->BallType == BallType::Normal && level > 0)
    {
        // Sent before the destroy signal, while the model passed along still belongs to this ball.
        signalHub->Get<Signals::SplitBallSignal>().Dispatch(position, model);
        PlayHaptic(Platform::HapticPreset::Selection);
    }
    else
    {
        PlayHaptic(Platform::HapticPreset::LightImpact);
    }
    if (isMissileHit)
        signalHub->Get<Signals::ShakeCameraSignal>().Dispatch(MissileShakeDuration, MissileShakePower);
    else
        signalHub->Get<Signals::ShakeCameraSignal>().Dispatch(SplitShakeDuration, SplitShakePower);

    // The root of the ball, which the spawner pools; boss templates may keep this trigger on a child.
    ABallController* owner = GetSceneObject().GetComponentInParent<ABallController>();
    // With no controller above it, this component's own object is reported as the ball.
    Platform::SceneObject& ballObject = owner != nullptr ? owner->GetSceneObject() : GetSceneObject();
    signalHub->Get<Signals::DestroyBallSignal>().Dispatch(&ballObject);

    // Uses the level saved at the top, as the model may describe another ball by now.
    if (const std::optional<std::string_view> pop = PopSoundOf(level))
        audioManager->PlaySound(*pop, 1.0f, false);
}

}  // namespace Game::Ball
