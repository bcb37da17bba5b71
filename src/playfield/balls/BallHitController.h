#pragma once

#include "src/core/data/AbilityType.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Platform
{
class Collider;
struct Contact;
}  // namespace Platform
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Config
{
class ConfigManager;
}
namespace Game::Scores
{
class ScoreManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Cannon
{
class IMainCannonLocator;
}

namespace Game::Ball
{

class ABallView;
class BallController;
class BallModel;
class IBarrierBallHits;
class IEquippedAbilities;
class ILaserBeamBallHits;
class IShockWaveBallHits;
class ITurretBallHits;

/// Resolves every contact of a ball with something that can hurt it (bullets, missiles, the abilities,
/// rotary saws): applies the damage, scores it and, when the value is gone, marks the ball burst and asks
/// the spawner to split and remove it. Sits on the object with the ball's trigger collider.
///
/// The abilities and the main cannon live in higher layers and are injected optionally: an ability with
/// no registered hook does nothing to balls, and without a cannon the push treats the cannon as standing
/// at the origin, not to the right of the ball.
class BallHitController final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Set on the template; its collider is the one a real touch is tested against while the ball enters.
    ABallView* View = nullptr;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(BallModel* ballModel) { model = ballModel; }
    void InitBallController(BallController* controller) { ballController = controller; }

    void OnContactEnter(const Platform::Contact& contact) override { Hit(contact); }
    void OnContactStay(const Platform::Contact& contact) override { ContinuousHit(contact); }

    /// A trigger started touching the ball.
    void Hit(const Platform::Contact& contact);
    /// A trigger keeps touching the ball: damage over time of the laser beams and saws.
    void ContinuousHit(const Platform::Contact& contact);
    /// One hit; a negative damage counts as 0.
    void GetDamage(std::int64_t damage, bool isMissileHit);
    /// The push before it is scaled by a push force: away from the cannon and upward. Remembers the
    /// ball's velocity, which the push restores at the next wall.
    Platform::Vector2 CalculateGravityRayVelocity();
    bool IsBossBall() const;

    BallModel* Model() const { return model; }
    BallController* GetBallController() const { return ballController; }

private:
    struct ContactLayers
    {
        bool IsResolved = false;
        int Bullet = -1;
        int Missile = -1;
        int ShockWave = -1;
        int Barrier = -1;
        int Laser = -1;
        int Turret = -1;
        int Projectile = -1;
    };

    void ResolveLayers();
    bool IsReallyTouching(const Platform::Contact& contact) const;
    bool IsInPlay() const;
    bool IsAbilityEquipped(Items::Ability::AbilityType type) const;

    void HitByBullet(const Platform::Contact& contact);
    void HitByMissile(const Platform::Contact& contact);
    void HitByShockWave();
    void HitByBarrier(const Platform::Contact& contact);
    void HitByTurret();
    void HitByProjectile(const Platform::Contact& contact);
    void Push(float force);
    void Burst(bool isMissileHit);

    // Injected; the game scene's services outlive every ball.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Scores::ScoreManager* scoreManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    // Optional: higher layers, see the class comment.
    Cannon::IMainCannonLocator* cannonManager = nullptr;
    IEquippedAbilities* abilityManager = nullptr;
    IShockWaveBallHits* shockWave = nullptr;
    IBarrierBallHits* barrier = nullptr;
    ILaserBeamBallHits* laserBeam = nullptr;
    ITurretBallHits* turret = nullptr;

    BallModel* model = nullptr;                 // owned by the ball's controller, replaced at every reuse
    BallController* ballController = nullptr;  // stays null on boss balls: they are never pushed
    Platform::Vector2 previousBallVelocity;     // only read right after it is written
    ContactLayers layers;
};

}  // namespace Game::Ball
