#pragma once

#include "tests/support/HeadlessGame.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/Constants.h"
#include "src/core/data/LevelData.h"
#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/contacts/IBullet.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/physics/ContactInjector.h"
#include "platform/physics/ContactWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace OrbBurst::Testing
{

using Game::GameStates::GameState;

/// The remote health switch is one record for the whole process: put back what it was.
class HealthSwitch
{
public:
    HealthSwitch(Game::Config::CannonHealthConfig& config, bool enabled)
        : config(config), wasEnabled(config.HealthEnabled), wasFlat(config.UseFlatDamage)
    {
        config.HealthEnabled = enabled;
    }
    ~HealthSwitch()
    {
        config.HealthEnabled = wasEnabled;
        config.UseFlatDamage = wasFlat;
    }
    HealthSwitch(const HealthSwitch&) = delete;
    HealthSwitch& operator=(const HealthSwitch&) = delete;

private:
    Game::Config::CannonHealthConfig& config;
    bool wasEnabled;
    bool wasFlat;
};

/// A bullet as the weapons will fire it: alive until it has hit the ball it was aimed at.
class ScriptedBullet final : public Platform::Component, public Game::Items::Weapon::Bullet::IBullet
{
public:
    std::int64_t Damage = 1;

    /// The next volley is new bullets: each may hit every ball once again.
    void Reload() { hitIds.clear(); }

    bool CanHit(const Game::Ball::BallModel& ball) const override { return !hitIds.contains(ball.Id); }
    void SetHit(const Game::Ball::BallModel& ball) override { hitIds.insert(ball.Id); }
    std::int64_t Value() const override { return Damage; }
    float PushForce() const override { return 0.0f; }
    Platform::Transform* Body() const override { return &GetTransform(); }

private:
    std::set<std::uint64_t> hitIds;
};

/// The game booted to the menu, with the play services at hand; StartLevel starts a level as the play
/// button does.
class PlayScenario : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntil([this] { return Boot(); }, 120)) << "the game never reached the menu";
        bulletLayer = game.Runtime().GetService<Platform::ContactWorld>().NameToLayer(Game::Config::Constants::Layers::BULLET);
        Platform::Scene& scene = *game.Runtime().Scenes().GetActiveScene();
        bullet = &scene.CreateObject("ScriptedBullet").AddComponent<ScriptedBullet>();
        listeners.Listen<Game::Signals::BallSpawnedSignal>(*hub, [this](Game::Ball::ABallController*) { ++spawned; });
        listeners.Listen<Game::Signals::BallGroundHitSignal>(*hub, [this](Platform::Vector3, Game::Ball::BallModel*) { ++bounces; });
        listeners.Listen<Game::Signals::SplitBallSignal>(*hub, [this](Platform::Vector3, Game::Ball::BallModel* model) {
            splitFrom.push_back(model->OriginalValue);
        });
        listeners.Listen<Game::Signals::BallSplittedSignal>(*hub, [this](std::span<Game::Ball::ABallController* const> halves) {
            for (Game::Ball::ABallController* half : halves)
                halfValues.push_back(half->Model().OriginalValue);
        });
        listeners.Listen<Game::Signals::BallDestroyedSignal>(*hub, [this](Platform::Vector3, Game::Ball::BallModel*) { ++destroyed; });
    }

    bool Boot()
    {
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        states = container.TryGet<Game::GameStates::GameStateManager>();
        hub = container.TryGet<Kestrane::SignalHub::SignalHub>();
        levels = game.Runtime().FindFirstObjectOfType<Game::Levels::LevelManager>();
        spawner = game.Runtime().FindFirstObjectOfType<Game::Spawn::BallSpawnManager>();
        camera = container.TryGet<Game::Environment::CameraPositionController>();
        // The menu is ready once the camera knows its two heights (a frame after the environment fits it).
        return states != nullptr && hub != nullptr && levels != nullptr && spawner != nullptr && camera != nullptr &&
               states->GetActiveState() == GameState::Waiting && camera->IsInitialized();
    }

    void StartLevel(std::int32_t levelNumber)
    {
        auto* data = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer().TryGet<Game::Data::PlayerDataManager>();
        ASSERT_NE(data, nullptr);
        data->Get<Game::Data::LevelData>().Level = levelNumber;
        // As the play button does: StartPlay builds the level and hands over to Playing a frame later.
        states->ChangeGameState(GameState::StartPlay);
        ASSERT_TRUE(game.RunUntil([this] { return states->GetActiveState() == GameState::Playing; }, 30))
            << "the level never began";
    }

    static Game::Config::CannonHealthConfig& Health()
    {
        return Kestrane::InjectionFramework::ProjectContext::Instance()
            .GetDiContainer()
            .Get<Game::Config::RemoteConfigsManager>()
            .CannonHealthConfig();
    }

    /// Balls that land on the cannon cost health from a pool that never runs out, instead of the run:
    /// for scenarios about something other than dodging.
    void KeepCannonAlive()
    {
        sturdyCannon.emplace(Health(), true);
        Game::Cannon::CannonController* cannon = game.Runtime().FindFirstObjectOfType<Game::Cannon::CannonManager>()->GetMainCannon();
        ASSERT_NE(cannon, nullptr);
        cannon->GetCannonModel()->SetFullHealth(1.0e9f);
        cannon->GetCannonModel()->SetHealth(1.0e9f);
    }

    /// Every ball that is bouncing takes one bullet of `damage` this frame, as a row of fire would.
    void ShootBouncingBalls(std::int64_t damage)
    {
        bullet->Damage = damage;
        bullet->Reload();
        // The hits split and remove balls, so walk a copy.
        const std::vector<Game::Ball::ABallController*> balls = spawner->GetBalls();
        for (Game::Ball::ABallController* ball : balls)
        {
            if (ball->Model().State != Game::Ball::BallState::Normal || ball->BallHitController == nullptr)
                continue;
            Platform::Contact contact;
            contact.OtherObject = &bullet->GetSceneObject();
            contact.OtherLayer = bulletLayer;
            Platform::ContactInjector::Enter(*ball->BallHitController, contact);
        }
    }

    void WriteSnapshot(const char* name)
    {
        // Pictures for people to look at; the run itself asserts nothing about pixels.
        if (const char* folder = std::getenv("ORBBURST_SNAPSHOT_DIR"))
            EXPECT_TRUE(game.Host().WriteScreenshot(std::filesystem::path(folder) / name));
    }

    HeadlessGame game;
    std::optional<HealthSwitch> sturdyCannon;
    Game::GameStates::GameStateManager* states = nullptr;
    Kestrane::SignalHub::SignalHub* hub = nullptr;
    Game::Levels::LevelManager* levels = nullptr;
    Game::Spawn::BallSpawnManager* spawner = nullptr;
    Game::Environment::CameraPositionController* camera = nullptr;
    ScriptedBullet* bullet = nullptr;
    int bulletLayer = -1;
    int spawned = 0;
    int bounces = 0;
    int destroyed = 0;
    std::vector<std::int64_t> splitFrom;
    std::vector<std::int64_t> halfValues;
    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace OrbBurst::Testing
