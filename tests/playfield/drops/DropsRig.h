#pragma once

// The drop manager wired as the game installer wires it, over the core services' rig: the level manager,
// a bare state machine (only its registration matters), an idle spawner with no balls, the real drop
// templates, a tween manager, and recording fakes for the collaborators of higher layers. The audio
// manager is replaced by one whose database holds the drops' clips, so every start and its pitch are
// recorded.

#include "tests/support/QuietGameStates.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/drops/ADrop.h"
#include "src/playfield/drops/DropManager.h"
#include "src/playfield/drops/DropTemplates.h"
#include "src/playfield/drops/GenericDrop.h"
#include "src/playfield/drops/IEquippedWeaponSource.h"
#include "src/playfield/drops/ILeagueCupDrops.h"
#include "src/playfield/drops/IPowerUpStarter.h"
#include "src/playfield/drops/ITournamentStarDrops.h"
#include "src/playfield/cannon/IMainCannonLocator.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/tween/TweenManager.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Drops::Testing
{

// The clips the drops play, with no repeat interval and no cap, so every start is recorded.
inline constexpr const char* DropsAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Coin", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "PowerUpAppears", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "PowerUpCollected", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

// A generic drop that goes straight back to its pool when collected.
inline constexpr const char* PlainGenericPath = "Prefabs/GenericDrops/test_plain";
inline constexpr const char* PlainGenericId = "test_plain";

inline void BuildPlainGeneric(Platform::SceneObject& root)
{
    auto& collider = root.AddComponent<Platform::CircleCollider>();
    collider.SetRadius(0.5f);
    root.GetTransform().SetLocalScale({0.44f, 0.44f, 0.44f});
    auto& drop = root.AddComponent<GenericDrop>();
    drop.CircleCollider2D = &collider;
    drop.Id = PlainGenericId;
    drop.AllocateCount = 2;
}

class FakePowerUps final : public Platform::Object, public IPowerUpStarter
{
public:
    void StartPowerUp(PowerUps::PowerUpType type) override { Started.push_back(type); }
    std::vector<PowerUps::PowerUpType> Started;
};

class FakeWeapon final : public Platform::Object, public IEquippedWeaponSource
{
public:
    std::optional<std::int32_t> GetEquippedWeaponConfigId() const override { return WeaponId; }
    std::optional<std::int32_t> WeaponId;
};

class FakeLeague final : public Platform::Object, public ILeagueCupDrops
{
public:
    bool IsFeatureEnabled() const override { return Enabled; }
    bool Enabled = false;
};

class FakeTournaments final : public Platform::Object, public ITournamentStarDrops
{
public:
    bool IsFeatureEnabled() const override { return Enabled; }
    bool NeedStarDrop() const override { return NeedStars; }
    bool Enabled = false;
    bool NeedStars = false;
};

class FakeCannon final : public Platform::Object, public Cannon::IMainCannonLocator
{
public:
    Platform::Transform* GetMainCannonTransform() const override
    {
        return Cannon.Get() != nullptr ? &Cannon->GetTransform() : nullptr;
    }
    Platform::WeakRef<Platform::SceneObject> Cannon;
};

class DropsRig
{
public:
    DropsRig()
    {
        Platform::Random::SetSeed(7);
        Platform::Resources& resources = services.runtime.GetResources();
        resources.RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, DropsAudioDatabase);
        Platform::SceneObject& audioObject = services.runtime.Scenes().GetPersistentScene().CreateObject("Drops Audio");
        audio = &audioObject.AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        services.audio = audio;
        DropTemplates::Register(resources);
        resources.RegisterTemplate(PlainGenericPath, BuildPlainGeneric);

        services.runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        Platform::Scene& play = services.runtime.Scenes().LoadScene("Play");
        levels = &play.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        // Never started: its list of balls stays empty.
        Platform::SceneObject& spawnerObject = play.CreateObject("BallSpawnManager");
        spawnerObject.SetActive(false);
        spawner = &spawnerObject.AddComponent<Spawn::BallSpawnManager>();
        services.Start();
    }
    ~DropsRig() { Kestrane::ObjectPooling::SceneObjectPool::ResetForTests(); }

    /// Binds, injects and starts the level and drop managers; choose the fakes and the tables first.
    void Start(bool withHigherLayers = true)
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        std::vector<Platform::Object*> bound{&stateFactory, &states, levels, spawner, &manager};
        if (withHigherLayers)
            bound.insert(bound.end(), {&powerUps, &weapon, &league, &tournaments, &cannon});
        for (Platform::Object* object : bound)
            services.container.RegisterInstance(ContainerRegistry(*object));
        services.container.Inject(levels);
        services.container.Inject(&manager);
        levels->Init();
        manager.Init();
    }

    /// A fresh attempt at `level` (every fifth is a boss level).
    Levels::LevelModel& StartLevel(std::int32_t level)
    {
        services.playerData.Get<Data::LevelData>().Level = level;
        levels->InitNewLevel();
        return *levels->GetLevelModel();
    }

    void Burst(Ball::BallType type, std::int32_t level, Platform::Vector3 position = {1.0f, 3.0f, 0.0f})
    {
        Ball::BallModel model(type, Ball::BallState::None, level, 10);
        services.hub.Get<Signals::BallDestroyedSignal>().Dispatch(position, &model);
    }

    std::vector<ADrop*> Drops() const
    {
        std::vector<ADrop*> alive;
        for (const Platform::WeakRef<ADrop>& drop : manager.GetDrops())
            if (ADrop* live = drop.Get())
                alive.push_back(live);
        return alive;
    }
    template <class T>
    std::vector<T*> DropsOf() const
    {
        std::vector<T*> found;
        for (ADrop* drop : Drops())
            if (auto* match = dynamic_cast<T*>(drop))
                found.push_back(match);
        return found;
    }
    std::vector<std::int32_t> Values() const
    {
        std::vector<std::int32_t> values;
        for (ADrop* drop : Drops())
            values.push_back(drop->GetValue());
        return values;
    }

    /// Frames of 1/60 s of real and game time.
    void RunSeconds(double seconds) { services.runtime.RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Game::Testing::ServicesRig services;
    Platform::TweenManager tweens{services.runtime};
    Kestrane::AudioFramework::AudioManager* audio = nullptr;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    Levels::LevelManager* levels = nullptr;
    Spawn::BallSpawnManager* spawner = nullptr;
    FakePowerUps powerUps;
    FakeWeapon weapon;
    FakeLeague league;
    FakeTournaments tournaments;
    FakeCannon cannon;
    DropManager manager;
};

}  // namespace Game::Drops::Testing
