/*
 * Builds the world a ball test runs in and collects what the ball does to it. The BallRig
 * constructor brings up audio, the layer table, game states and a level in a fixed order, since
 * later steps look things up in earlier ones. A test then registers the fakes it needs, makes
 * balls, and moves or collides them. Results are read back from the public fields of the fakes,
 * from the view's counters and from the clips the audio device recorded. Fakes answer queries from
 * plain fields, so a test changes behaviour by assigning to them.
 */
#pragma once

// A ball as the templates build it (root "Ball" with its trigger circle, controller, integrator, hit
// resolver and a recording view) on top of the game-core services the balls call: the real score,
// level and state managers, an audio manager with the ball clips on the null device, the project's
// collision layer table and the haptics service. Higher-layer hooks are small fakes registered per test.

#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallBounceController.h"
#include "src/playfield/balls/BallController.h"
#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallModelFactory.h"
#include "src/playfield/balls/contacts/IBarrierBallHits.h"
#include "src/playfield/balls/contacts/IBullet.h"
#include "src/playfield/balls/contacts/IEquippedAbilities.h"
#include "src/playfield/balls/contacts/IFreezePowerUp.h"
#include "src/playfield/balls/contacts/ILaserBeamBallHits.h"
#include "src/playfield/balls/contacts/IProjectile.h"
#include "src/playfield/balls/contacts/IShockWaveBallHits.h"
#include "src/playfield/balls/contacts/ITurretBallHits.h"
#include "src/playfield/cannon/IMainCannonLocator.h"

#include "src/core/config/Constants.h"
#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/os/Haptics.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/ContactWorld.h"

#include "tests/support/QuietGameStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Game::Ball::Testing
{

using Kestrane::InjectionFramework::ContainerRegistry;

// Registered in the BallRig constructor before the audio manager's Init. A clip that a new test
// needs has to be added here in the same shape.
inline constexpr const char* BallAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Explosion", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "BossHit1", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "PowerUpBallHit", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "BallPop1", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "BallPop2", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "BallPop3", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "BallPop4", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Bounce1", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Bounce2", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Bounce3", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Bounce4", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

// Counts calls in place of drawing. The counters are not reset here, so a test about one step
// should note the value before it and compare the difference afterwards.
class RecordingView final : public ABallView
{
public:
    void Refresh() override { ++Refreshes; }
    void ShakeOnHit() override { ++Shakes; }
    int Refreshes = 0;
    int Shakes = 0;
};

// A bullet that can sit on a scene object and remembers which balls it has struck. Setting IsAlive
// to false makes it refuse every ball, whatever the list holds.
class FakeBullet final : public Platform::Component, public Items::Weapon::Bullet::IBullet
{
public:
    bool CanHit(const BallModel& ball) const override
    {
        // Balls are matched by Id, not by address. After SetHit on a ball with Id 7, that ball is
        // refused, while one with Id 8 is still accepted as long as IsAlive holds.
        return IsAlive && std::find(HitIds.begin(), HitIds.end(), ball.Id) == HitIds.end();
    }
    void SetHit(const BallModel& ball) override { HitIds.push_back(ball.Id); }
    std::int64_t Value() const override { return Damage; }
    float PushForce() const override { return Push; }
    Platform::Transform* Body() const override { return &GetTransform(); }

    bool IsAlive = true;
    std::int64_t Damage = 0;
    float Push = 0.0f;
    std::vector<std::uint64_t> HitIds;
};

// Damage is offered as a float but reported back through OnDamage as a whole number, so Told shows
// the amount the caller settled on. Being told does not clear Ready; the projectile goes on
// offering damage until the test changes it.
class FakeProjectile final : public Platform::Component, public IProjectile
{
public:
    bool CanDamage() override { return Ready; }
    float Damage() override { return DamageValue; }
    void OnDamage(std::int64_t damage) override { Told.push_back(damage); }

    bool Ready = true;
    float DamageValue = 0.0f;
    std::vector<std::int64_t> Told;
};

// Starts with nothing equipped. A test adds types to Equipped; a repeated entry makes no
// difference to the answer.
class FakeEquipped final : public Platform::Object, public IEquippedAbilities
{
public:
    bool IsAbilityEquipped(Items::Ability::AbilityType type) const override
    {
        return std::find(Equipped.begin(), Equipped.end(), type) != Equipped.end();
    }
    std::vector<Items::Ability::AbilityType> Equipped;
};

// Whether the wave hurts is derived from Damage, so the two answers cannot disagree: 0 means no
// damage, 1 or more means damage. Push is separate and is reported even when Damage is 0.
class FakeShockWave final : public Platform::Object, public IShockWaveBallHits
{
public:
    bool IsShockWaveDamaged() const override { return Damage > 0; }
    std::int64_t GetDamageValue() const override { return Damage; }
    float ShockWavePushForce() const override { return Push; }
    std::int64_t Damage = 0;
    float Push = 0.0f;
};

// Follows the same rule as the shock wave: a Damage of 0, the default, makes the barrier harmless.
class FakeBarrier final : public Platform::Object, public IBarrierBallHits
{
public:
    bool IsDealDamage() const override { return Damage > 0; }
    std::int64_t GetDamageValue() const override { return Damage; }
    std::int64_t Damage = 0;
};

// Keeps touches and damage requests apart: Balls grows on each touch, Tags on each request for
// damage. Tick is not used up by a request, so while it is true every request succeeds.
class FakeLaser final : public Platform::Object, public ILaserBeamBallHits
{
public:
    void OnBallHit(const Platform::Collider*, BallController* ball) override { Balls.push_back(ball); }
    bool TryTriggerDamage(std::string_view beamTag) override
    {
        // Recorded before the answer is given, so refused requests are listed too. The tag is
        // copied into a string because a string_view does not own its text.
        Tags.emplace_back(beamTag);
        return Tick;
    }
    std::int64_t GetDamageValue(std::string_view) override { return Damage; }
    bool Tick = false;
    std::int64_t Damage = 0;
    std::vector<BallController*> Balls;
    std::vector<std::string> Tags;
};

// Holds plain pointers to the hit controllers, for comparing with TestBall::Hit. They are good
// only as long as the ball's object lives.
class FakeTurret final : public Platform::Object, public ITurretBallHits
{
public:
    void OnBallHit(BallHitController& ball) override { Hits.push_back(&ball); }
    std::vector<BallHitController*> Hits;
};

// Reports no cannon until a test points Transform at one.
class FakeCannon final : public Platform::Object, public Cannon::IMainCannonLocator
{
public:
    Platform::Transform* GetMainCannonTransform() const override { return Transform; }
    Platform::Transform* Transform = nullptr;
};

class FakeFreeze final : public Platform::Object, public IFreezePowerUp
{
public:
    bool IsFreezeActive() const override { return IsActive; }
    bool IsActive = false;
};

// Does nothing on entering or leaving, so a test can switch game state without setting off the
// real state's work.
class IdleState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameStates::GameState) override {}
    void OnStateExit(GameStates::GameState) override {}
};

// Borrowed pointers to one ball's object and components, filled in by MakeBall. Copying the struct
// gives a second handle to the same ball, and destroying the object leaves every copy dangling.
struct TestBall
{
    Platform::SceneObject* Object = nullptr;
    BallController* Controller = nullptr;
    BallBounceController* Bounce = nullptr;
    BallHitController* Hit = nullptr;
    RecordingView* View = nullptr;
    Platform::CircleCollider* Collider = nullptr;

    BallModel& Model() const { return Controller->Model(); }
    Platform::Vector3 Position() const { return Object->GetTransform().GetPosition(); }
};

class BallRig
{
public:
    // Collider radius before any scaling. At MakeBall's default height of 5 and a scale of 1, the
    // lowest point of the ball is at 4.5.
    static constexpr float BallRadius = 0.5f;

    BallRig()
    {
        // The rig's own audio manager knows only the interface clips; this one plays the ball's.
        rig.runtime.GetResources().RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, BallAudioDatabase);
        Platform::Scene& persistent = rig.runtime.Scenes().GetPersistentScene();
        audio = &persistent.CreateObject("Ball Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        // Handed over before rig.Start(), so that the services are started with this manager
        // already in place.
        rig.audio = audio;

        // The table's text must be in the resources before the ContactWorld is made, because layer
        // names are resolved through that world.
        rig.runtime.GetResources().RegisterText(Platform::CollisionLayerTable::ResourcePath, ReadProjectLayers());
        world = std::make_unique<Platform::ContactWorld>(rig.runtime);
        rig.runtime.SetService<Platform::Haptics>(&haptics);

        rig.Start();
        // The factory and the manager are both registered before the manager is injected, so its
        // dependencies can be found in the container.
        rig.container.RegisterInstance(ContainerRegistry(stateFactory));
        rig.container.RegisterInstance(ContainerRegistry(states));
        rig.container.Inject(&states);
        // All seven listed states are swapped for idle ones before the first ChangeGameState.
        // Entering Playing below therefore runs IdleState's empty handler.
        for (GameStates::GameState state :
             {GameStates::GameState::Waiting, GameStates::GameState::StartPlay, GameStates::GameState::Playing,
              GameStates::GameState::Paused, GameStates::GameState::SecondChance, GameStates::GameState::GameOver,
              GameStates::GameState::LevelComplete})
            states.ReplaceStateForTests(state, std::make_unique<IdleState>());
        states.ChangeGameState(GameStates::GameState::Playing);

        levels = &persistent.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        rig.container.RegisterInstance(ContainerRegistry(*levels));
        rig.container.Inject(levels);
        levels->Init();
        // Level 7 is not a multiple of five, so tests begin on an ordinary level. A boss test
        // calls StartLevel again, for example with 10.
        StartLevel(7);
    }
    // A destructor body runs before the members are destroyed, so the world goes while the
    // runtime, haptics and states still exist. Left to member order, it would outlive haptics and
    // the states.
    ~BallRig() { world.reset(); }

    /// A fresh level model; every fifth level is a boss level.
    Levels::LevelModel& StartLevel(std::int32_t level)
    {
        // InitNewLevel takes no argument, so the number has to be in the player data before the
        // call.
        rig.playerData.Get<Data::LevelData>().Level = level;
        levels->InitNewLevel();
        return *levels->GetLevelModel();
    }
    // Usable as soon as the rig is built, because the constructor ends by starting a level. Ask
    // again after StartLevel instead of keeping an old reference.
    Levels::LevelModel& Level() { return *levels->GetLevelModel(); }

    /// Before MakeBall: balls are injected when made.
    void Register(Platform::Object& hook) { rig.container.RegisterInstance(ContainerRegistry(hook)); }

    // Works in four steps whose order matters: add the components, wire their pointers, inject
    // them, then Init the controller with a new model. Init comes last so that it finds the view,
    // hit resolver and integrator connected and their services supplied.
    TestBall MakeBall(BallType type, BallState state, std::int32_t level, std::int64_t value,
                      Platform::Vector3 position = {0.0f, 5.0f, 0.0f})
    {
        TestBall ball;
        ball.Object = &rig.runtime.Scenes().GetPersistentScene().CreateObject("Ball");
        ball.Object->SetLayer(Layer(Config::Constants::Layers::BALL));
        ball.Object->GetTransform().SetPosition(position);
        ball.Collider = &ball.Object->AddComponent<Platform::CircleCollider>();
        ball.Collider->SetRadius(BallRadius);
        ball.Controller = &ball.Object->AddComponent<BallController>();
        ball.Bounce = &ball.Object->AddComponent<BallBounceController>();
        ball.Hit = &ball.Object->AddComponent<BallHitController>();
        ball.View = &ball.Object->AddComponent<RecordingView>();
        // The view, integrator and hit resolver must refer to this ball's own parts. Pointing one
        // at another ball's collider would mix up two balls in the same test.
        ball.View->CircleCollider2D = ball.Collider;
        ball.Bounce->CircleCollider2D = ball.Collider;
        ball.Hit->View = ball.View;
        ball.Controller->View = ball.View;
        ball.Controller->BallHitController = ball.Hit;
        ball.Controller->BounceController = ball.Bounce;
        // Runs after the last AddComponent, since a component added later would miss its
        // injection.
        rig.container.InjectAllComponentsOn(*ball.Object);
        ball.Controller->Init(BallModelFactory::CreateNormalBall(type, state, level, value), 0);
        return ball;
    }

    /// An object on a collision layer, with a circle collider when `radius` is above 0.
    Platform::SceneObject& MakeOther(std::string_view layer, Platform::Vector3 position, float radius = 0.0f)
    {
        // The layer name also serves as the object's name. Nothing is injected here, unlike in
        // MakeBall, so a component added later that needs services must be injected by the test.
        Platform::SceneObject& object = rig.runtime.Scenes().GetPersistentScene().CreateObject(std::string(layer));
        object.SetLayer(Layer(layer));
        object.GetTransform().SetPosition(position);
        if (radius > 0.0f)
            object.AddComponent<Platform::CircleCollider>().SetRadius(radius);
        return object;
    }

    int Layer(std::string_view name) const { return world->NameToLayer(name); }

    // Lists every play the device has recorded, with repeats, as a copy taken at the time of the
    // call. Later sounds need a new call.
    std::vector<std::string> Sounds() const
    {
        std::vector<std::string> clips;
        for (const Platform::AudioPlayRecord& play : rig.audioDevice.GetPlays())
            clips.push_back(play.Clip);
        return clips;
    }

    // Declared first and so destroyed last: the members below are built on its runtime and
    // container.
    Game::Testing::ServicesRig rig;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    // Held by pointer because it can only be made in the constructor body, once the layer table is
    // registered.
    std::unique_ptr<Platform::ContactWorld> world;
    Platform::Haptics haptics;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    Levels::LevelManager* levels = nullptr;

private:
    // ORBBURST_CONTENT_DIR is a compile-time macro here. If the file cannot be opened the result
    // is an empty string, not an error, so a wrong path first shows up in layer lookups.
    static std::string ReadProjectLayers()
    {
        std::ifstream file(std::string(ORBBURST_CONTENT_DIR) + "/CollisionLayers.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

}  // namespace Game::Ball::Testing
