/*
 * Sets up a scene in which a test can drive the spawner frame by frame. The constructor registers
 * templates and the boss catalogue, creates the scene components and starts the services; Start()
 * then binds, injects and initialises them, so the configuration can still be changed in between.
 * Play() takes the flow into a level, RunSeconds() advances it and Burst() ends a ball. The calls
 * that leave the spawner for its neighbours land in one ordered list, so a test can check their
 * sequence as well as their content.
 */
#pragma once

// The spawner wired as the game installer wires it, over the core services' rig: the level manager, a
// state machine whose states do nothing (only the flow matters here), the camera's play area, the boss
// catalogue, and small test balls and bosses, so nothing here depends on the real ball views. The
// collaborators of higher layers are recording fakes.

#include "tests/support/QuietGameStates.h"
#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/boss/BossInfoCollection.h"
#include "src/playfield/balls/boss/BossManager.h"
#include "src/playfield/spawn/BallSpawnManager.h"
#include "src/playfield/spawn/IBossChestPopupOpener.h"
#include "src/playfield/spawn/IBossCoinsSpawner.h"
#include "src/playfield/spawn/IBossDestroyFx.h"
#include "src/playfield/spawn/IFinalBallVignette.h"
#include "src/playfield/spawn/IGameplayTextAlertOpener.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/services/IBoostersOffer.h"
#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Spawn::Testing
{

/// The test ball's radius is 0.5 at level 0 and grows by 0.25 a level (its scale is 1 + level / 2).
class TestBallView final : public Ball::ABallView
{
public:
    // The scale is set after the base Init, so the value from the level stands whatever the base
    // does to the transform. Level 0 gives a scale of 1.0, level 1 gives 1.5 and level 2 gives
    // 2.0.
    void Init(Ball::BallModel* model, std::int32_t order) override
    {
        ABallView::Init(model, order);
        const float scale = 1.0f + 0.5f * static_cast<float>(model->Level);
        GetTransform().SetLocalScale({scale, scale, scale});
    }
};

class TestBallController final : public Ball::ABallController
{
public:
    // Motion is cleared before the base Init, so an instance that is initialised again starts from
    // rest, while anything the base adds through the two setters is kept.
    void Init(const Ball::BallModel& newModel, std::int32_t order) override
    {
        Velocity = {};
        Torque = 0.0f;
        ABallController::Init(newModel, order);
    }
    // Adds to the velocity instead of replacing it: (1, 0) followed by (0, 2) leaves (1, 2).
    // Torque adds up in the same way, and Init is what returns both to zero.
    void SetInitialVelocity(Platform::Vector2 force) override { Velocity += force; }
    void SetInitialTorque(float torque) override { Torque += torque; }
    Platform::Vector2 GetVelocity() const override { return Velocity; }

    Platform::Vector2 Velocity;
    float Torque = 0.0f;
};

inline constexpr const char* BallTemplatePath = "Test/Ball";
inline constexpr const char* PowerUpBallTemplatePath = "Test/PowerUpBall";

// Wires one object from the inside out: the collider first, then the view that points to it, then
// the controller that points to the view. The pointers refer to components of the same root, so
// objects built separately do not share a collider or a view.
inline void BuildTestBall(Platform::SceneObject& root)
{
    auto& collider = root.AddComponent<Platform::CircleCollider>();
    collider.SetRadius(0.5f);
    auto& view = root.AddComponent<TestBallView>();
    view.CircleCollider2D = &collider;
    root.AddComponent<TestBallController>().View = &view;
}

// Current points at the object's own Info, so an edit to Info shows through Theme() at once. A
// test can point Current elsewhere, or set it to null to have no theme.
class FakeTheme final : public Platform::Object, public ICurrentTheme
{
public:
    ThemeInfo* Theme() const override { return Current; }
    ThemeInfo Info;
    ThemeInfo* Current = &Info;
};

// Refuses both questions, which keeps the boosters out of the flow under test.
class FakeBoosters final : public Platform::Object, public Boosters::IBoostersOffer
{
public:
    bool CanShowBoosters() const override { return false; }
    bool HasActiveBooster() const override { return false; }
};

class QuietState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameStates::GameState) override {}
    void OnStateExit(GameStates::GameState) override {}
};

/// Every call the spawner makes to the screens, the drops, the effects and the chest popup, in order.
class RecordingNeighbours final : public Platform::Object,
                                  public IFinalBallVignette,
                                  public IGameplayTextAlertOpener,
                                  public IBossCoinsSpawner,
                                  public IBossDestroyFx,
                                  public IBossChestPopupOpener
{
public:
    void ShowFinalBallVignette() override { Calls.push_back("vignette"); }
    void OpenGameplayTextAlert(const std::string& textName, float closeDelay) override
    {
        // The delay is cut to whole seconds, so a text named "Boss" with a delay of 2.9 is
        // recorded as "alert Boss 2".
        Calls.push_back("alert " + textName + " " + std::to_string(static_cast<int>(closeDelay)));
    }
    void SpawnBossCoins(Platform::Vector3 position, float multiplier) override
    {
        // to_string writes six decimals and the first three characters are kept: 1.5 becomes
        // "1.500000" and then "1.5". Further digits are cut and not rounded, so 1.25 is recorded
        // as "1.2".
        Calls.push_back("coins x" + std::to_string(multiplier).substr(0, 3));
        LastPosition = position;
    }
    void DestroyBossFx(Platform::Vector3 position) override
    {
        Calls.push_back("fx");
        LastPosition = position;
    }
    void OpenBossChestPopup(Platform::Vector3 position, float delay) override
    {
        Calls.push_back("chest after " + std::to_string(static_cast<int>(delay)));
        LastPosition = position;
    }

    std::vector<std::string> Calls;
    // Shared by the coins, effect and chest calls, so it holds the position of the latest of them
    // only; the vignette and the alert leave it alone.
    Platform::Vector3 LastPosition;
};

class SpawnerRig
{
public:
    SpawnerRig()
    {
        // A fixed seed, set before anything is created, keeps the random draws the same from run
        // to run.
        Platform::Random::SetSeed(11);
        Platform::Resources& resources = runtime().GetResources();
        resources.RegisterTemplate(BallTemplatePath, BuildTestBall);
        resources.RegisterTemplate(PowerUpBallTemplatePath, BuildTestBall);
        const Ball::BallType bossTypes[] = {Ball::BallType::BossEight, Ball::BallType::BossFloat, Ball::BallType::BossRoll};
        std::vector<Ball::Boss::BossInfo> bosses;
        // Each boss gets a template path ending in the number of its type. The template has to be
        // registered before it is loaded for the catalogue entry.
        for (Ball::BallType type : bossTypes)
        {
            const std::string path = "Test/Boss" + std::to_string(static_cast<int>(type));
            resources.RegisterTemplate(path, BuildTestBall);
            bosses.emplace_back(resources.LoadTemplate(path), type);
        }
        resources.RegisterAsset<Ball::Boss::BossInfoCollection>(
            std::string(Ball::Boss::BossInfoCollection::ResourcePath),
            std::make_shared<const Ball::Boss::BossInfoCollection>(std::move(bosses)));
        // These paths must match the ones registered above, or the theme would name templates that
        // do not exist.
        theme.Info.BallTemplate = BallTemplatePath;
        theme.Info.PowerUpBallTemplate = PowerUpBallTemplatePath;

        // The scene's builder is empty because the objects are added by hand below.
        runtime().Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        Platform::Scene& play = runtime().Scenes().LoadScene("Play");
        Platform::SceneObject& cameraObject = play.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        mainCamera = &cameraObject.AddComponent<Platform::Camera>();
        levels = &play.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        bosses_ = &play.CreateObject("BossManager").AddComponent<Ball::Boss::BossManager>();
        spawner = &play.CreateObject("BallSpawnManager").AddComponent<BallSpawnManager>();
        services.Start();
        // The rig's audio database has none of the spawner's clips; which sound plays is not tested here.
        services.audio->TurnOffSounds();
    }

    // The pool is reset through a static call, so its contents can outlive a rig. This body runs
    // before the members are destroyed, so the runtime still exists during the reset, and the next
    // test starts without objects from this one.
    ~SpawnerRig() { Kestrane::ObjectPooling::SceneObjectPool::ResetForTests(); }

    /// Binds, injects and starts everything; change the configuration between construction and this.
    void Start()
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        // All ten objects are registered before the first Inject, so an injected object can find
        // any of the others whatever the order below.
        for (Platform::Object* object : std::vector<Platform::Object*>{&stateFactory, &states, &theme, &boosters, mainCamera, &camera,
                                                                        levels, bosses_, spawner, &neighbours})
            services.container.RegisterInstance(ContainerRegistry(*object));
        services.container.Inject(&states);
        // Runs after the state machine is injected, so the quiet states replace whatever the
        // injection put in place for the numbers 1 to 7.
        for (int state = 1; state <= 7; ++state)
            states.ReplaceStateForTests(static_cast<GameStates::GameState>(state), std::make_unique<QuietState>());
        services.container.Inject(&camera);
        camera.SetInitial();
        services.container.Inject(levels);
        services.container.Inject(spawner);
        // The spawner is initialised last, when the level and boss managers are ready.
        levels->Init();
        bosses_->Init();
        spawner->Init();
    }

    Platform::Runtime& runtime() { return services.runtime; }
    Config::BallGameCoreConfig& BallConfig() { return services.remoteConfigs.BallGameCoreConfig(); }
    Config::LevelsPresetsConfig& Presets() { return services.remoteConfigs.LevelsPresetsConfig(); }
    std::int32_t CurrentLevel() { return services.playerData.Get<Data::LevelData>().Level; }
    // Dereferences without a check, so call it only once a level model exists, for example after
    // Play().
    Levels::LevelModel& Model() { return *levels->GetLevelModel(); }

    /// Builds the level's model as the StartPlay state does and enters Playing.
    void Play(std::int32_t level)
    {
        // Written first, because InitNewLevel takes no argument and the level number reaches it
        // only through the player data.
        services.playerData.Get<Data::LevelData>().Level = level;
        states.ChangeGameState(GameStates::GameState::StartPlay);
        levels->InitNewLevel();
        states.ChangeGameState(GameStates::GameState::Playing);
    }
    // Counts 60 frames to a second and rounds to the nearest frame: 0.33 seconds is 19.8 frames
    // and runs 20, where a plain cast would run 19.
    void RunSeconds(double seconds) { runtime().RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    TestBallController& BallAt(std::size_t index) const
    {
        // The unchecked cast holds because every template this rig registers is built by
        // BuildTestBall. An index past the end throws from at().
        return static_cast<TestBallController&>(*spawner->GetBalls().at(index));
    }
    /// What the hit resolution does when a ball's value is gone.
    void Burst(Ball::ABallController& ball)
    {
        // Value and state change before the dispatch, so the listeners already find the ball
        // blasted and worth nothing.
        ball.Model().Value = 0;
        ball.Model().State = Ball::BallState::Blasted;
        services.hub.Get<Signals::DestroyBallSignal>().Dispatch(&ball.GetSceneObject());
    }

    // Declared first, and so destroyed last: the tween manager below is constructed from its
    // runtime.
    Game::Testing::ServicesRig services;
    Platform::TweenManager tweens{services.runtime};
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    FakeTheme theme;
    FakeBoosters boosters;
    Environment::CameraPositionController camera;
    RecordingNeighbours neighbours;
    // The four pointers are filled by the constructor and refer to components of the Play scene;
    // the rig does not delete them.
    Platform::Camera* mainCamera = nullptr;
    Levels::LevelManager* levels = nullptr;
    Ball::Boss::BossManager* bosses_ = nullptr;
    BallSpawnManager* spawner = nullptr;
};

}  // namespace Game::Spawn::Testing
