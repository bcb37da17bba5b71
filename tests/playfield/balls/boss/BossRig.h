/*
 * Builds the surroundings of a boss in the constructor, in an order that matters: resource texts
 * go in before the components that load them, and services are registered before the objects
 * injected with them. A test then calls SetLevel if the default of level 5 does not suit it,
 * MakeBoss for the boss, and RunSeconds to let time pass. Results are read from the boss itself,
 * from the public members or through PlaysOf.
 */
#pragma once

// A boss as the game makes one: the boss templates registered in the resource store, an instance taken
// under a ball root and injected from a container holding the services the bosses call (the real level,
// statistics, audio, slow-motion and configuration services, a play camera showing the field up to
// y = 13.15, the project's collision layers). The spawner is present but never woken: its releases need
// a whole play field, so the release rule is checked through BossReleaseRules with a fake spawner.

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/BallModelFactory.h"
#include "src/playfield/balls/boss/BossBallView.h"
#include "src/playfield/balls/boss/BossTemplates.h"
#include "src/playfield/cannon/IMainCannonLocator.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/states/GameStateManager.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenManager.h"

#include "tests/support/QuietGameStates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Game::Ball::Boss::Testing
{

using Kestrane::InjectionFramework::ContainerRegistry;

inline constexpr const char* BossAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Bounce4", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

// Being a Platform::Object as well lets it be handed to the BossRig constructor. The locator gives
// null until a test sets Transform.
class FakeCannon final : public Platform::Object, public Cannon::IMainCannonLocator
{
public:
    Platform::Transform* GetMainCannonTransform() const override { return Transform; }
    Platform::Transform* Transform = nullptr;
};

class BossRig
{
public:
    static constexpr float CameraY = 5.15f;
    static constexpr float CameraHalfHeight = 8.0f;
    // The orthographic size is half the height of the view, so the top edge is 5.15 + 8 = 13.15
    // and the bottom edge 5.15 - 8 = -2.85.
    static constexpr float ViewTop = CameraY + CameraHalfHeight;

    explicit BossRig(Platform::Object* cannon = nullptr)
    {
        // A fixed seed makes the random draws that follow, such as shuffled bags, the same in each
        // run.
        Platform::Random::SetSeed(7);
        Platform::Scene& persistent = rig.runtime.Scenes().GetPersistentScene();
        // The database text has to be in the store before the manager's Init.
        rig.runtime.GetResources().RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, BossAudioDatabase);
        audio = &persistent.CreateObject("Boss Audio").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        rig.audio = audio;
        // The layer table must likewise be registered before the contact world is built.
        rig.runtime.GetResources().RegisterText(Platform::CollisionLayerTable::ResourcePath, ReadProjectLayers());
        world = std::make_unique<Platform::ContactWorld>(rig.runtime);
        // With null nothing is registered, which is how a test gets a boss that finds no cannon.
        if (cannon != nullptr)
            rig.AddOptional(*cannon);
        rig.Start();

        rig.container.RegisterInstance(ContainerRegistry(stateFactory));

        rig.container.RegisterInstance(ContainerRegistry(states));
        levels = &persistent.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        rig.container.RegisterInstance(ContainerRegistry(*levels));
        // Injection comes before Init, so that the level manager has its services when Init runs.
        rig.container.Inject(levels);
        levels->Init();
        rig.container.RegisterInstance(ContainerRegistry(slowMotion));
        rig.container.Inject(&slowMotion);

        Platform::SceneObject& cameraObject = persistent.CreateObject("Main Camera");
        cameraObject.GetTransform().SetPosition({0.0f, CameraY, -10.0f});
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(CameraHalfHeight);
        rig.container.RegisterInstance(ContainerRegistry(*camera));

        Platform::SceneObject& spawnerObject = persistent.CreateObject("BallSpawnManager");
        // Switched off before the component is added, which is what keeps the spawner from waking.
        // It can still be injected into a boss.
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<Spawn::BallSpawnManager>();
        rig.container.RegisterInstance(ContainerRegistry(*spawner));

        ballRoot = &persistent.CreateObject("BallRoot");
        Boss::BossTemplates::Register(rig.runtime.GetResources());
        // Besides giving a known start, this overwrites an extra ball count that an earlier test
        // may have left in the configuration, which is reached statically and not owned by the
        // rig.
        SetLevel(5, 0, 0);
    }
    // Drops the contact world ahead of the members declared after it, which would otherwise be
    // destroyed first.
    ~BossRig() { world.reset(); }

    // Call it before MakeBoss, since a boss may take its numbers while it is being initialised.
    void SetLevel(std::int32_t level, std::int64_t failedAttempts, std::int32_t additionalMaxVisibleBalls)
    {
        rig.playerData.Get<Data::LevelData>().Level = level;
        rig.stats.SetStat(Data::StatType::LevelAttempts, failedAttempts);
        Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>().AdditionalMaxVisibleBallsCount =
            additionalMaxVisibleBalls;
    }

    /// A boss object of the template at `path`, injected and initialised as the spawner does it.
    template <class TController>
    TController& MakeBoss(std::string_view path, BallType type, std::int64_t health = 155)
    {
        const Platform::Template* source = rig.runtime.GetResources().LoadTemplate(std::string(path));
        // ASSERT works only in functions returning void, and this one returns a reference, hence
        // EXPECT.
        EXPECT_NE(source, nullptr) << path;
        Platform::SceneObject& boss = rig.runtime.Instantiate(*source, ballRoot, {0.0f, 7.0f, 0.0f});
        // Must come before Init, which may already use the injected services.
        rig.container.InjectAllComponentsOn(boss);
        auto* controller = boss.GetComponent<TController>();
        EXPECT_NE(controller, nullptr) << path;
        controller->Init(BallModelFactory::CreateNormalBall(type, BallState::Appearing, 0, health), 12);
        return *controller;
    }

    // Time runs at 60 frames a second. The added 0.5 rounds to the nearest frame, so that a
    // product landing a hair under a whole number, say 233.9999, still gives 234 frames.
    void RunSeconds(double seconds) { rig.runtime.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Counts exact matches of the clip name since the rig was made; a test interested in one
    // moment has to compare two counts.
    int PlaysOf(std::string_view clip) const
    {
        int count = 0;
        for (const Platform::AudioPlayRecord& play : rig.audioDevice.GetPlays())
            count += play.Clip == clip ? 1 : 0;
        return count;
    }

    // Declared first and so destroyed last, because the tween manager and the contact world are
    // built on its runtime.
    Game::Testing::ServicesRig rig;
    Platform::TweenManager tweens{rig.runtime};
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    std::unique_ptr<Platform::ContactWorld> world;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    SlowMotion::SlowMotionManager slowMotion;
    Levels::LevelManager* levels = nullptr;
    Platform::Camera* camera = nullptr;
    Spawn::BallSpawnManager* spawner = nullptr;
    Platform::SceneObject* ballRoot = nullptr;

private:
    // A file that cannot be opened gives an empty text, not an exception.
    static std::string ReadProjectLayers()
    {
        std::ifstream file(std::string(ORBBURST_CONTENT_DIR) + "/CollisionLayers.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

}  // namespace Game::Ball::Boss::Testing
