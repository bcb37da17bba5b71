#pragma once

// The whole game booted headless to the menu, with the menu and play states as the game makes them and
// a few things swapped for control: the publisher is a scripted one (so rewarded videos are there or not
// as a case says), the services of other subsystems that the states ask for are recording fakes, and the
// three end-of-run states are quiet stand-ins that only note their entries, so the menu can be entered
// "from" any of them without their own rules running.

#include "tests/support/HeadlessGame.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/BoostersConfig.h"
#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatType.h"
#include "src/core/gameflow/TutorialManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/IBoostersOffer.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/IDravikController.h"
#include "src/core/services/ILeaguePopupShower.h"
#include "src/core/services/IMissileProjectiles.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Runtime.h"
#include "platform/os/Haptics.h"
#include "platform/publisher/RecordingPublisher.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Game::GameStates::PlayStatesTesting
{

using GameStates::GameState;

class FakeDravik final : public Platform::Object, public Meta::IDravikController
{
public:
    bool IsActive() const override { return Active; }
    bool IsEnabled() const override { return Enabled; }
    void TryShow() override {}
    void Hide() override {}
    void HideButton() override {}
    void FinishMatch() override { ++Finished; }
    void SetWaitingStateAfterDelay() override { ++WaitingRequested; }
    bool Active = false;
    bool Enabled = false;
    int Finished = 0;
    int WaitingRequested = 0;
};

class FakeCrossPromo final : public Platform::Object, public CrossPromo::ICrossPromoOpener
{
public:
    void TryOpenCrossPromo() override { ++Calls; }
    int Calls = 0;
};

class FakeLeague final : public Platform::Object, public Meta::ILeaguePopupShower
{
public:
    void ShowLeaguePopup(std::function<void()> onFinish, bool) override
    {
        ++Calls;
        if (onFinish)
            onFinish();
    }
    int Calls = 0;
};

class FakeTournaments final : public Platform::Object, public Meta::ITournamentButton
{
public:
    void ActivateTournamentButtonPanel() override { ++Calls; }
    int Calls = 0;
};

class FakeMissiles final : public Platform::Object, public Items::IMissileProjectiles
{
public:
    void SetToInitialState() override { ++Calls; }
    int Calls = 0;
};

class FakeBoosters final : public Platform::Object, public Boosters::IBoostersOffer
{
public:
    bool CanShowBoosters() const override { return false; }  // the states never ask: they ask the offer gate
    bool HasActiveBooster() const override { return Active; }
    bool Active = false;
};

/// Stands in for an end-of-run state: notes each entry.
class NotedState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameState previousState) override { entries.push_back(previousState); }
    void OnStateExit(GameState) override {}
    std::vector<GameState> entries;
};

class PlayStatesScenario : public ::testing::Test
{
protected:
    // Remote records are cached for the process: each scenario starts from the defaults and leaves none
    // of its changes behind.
    PlayStatesScenario() { Config::RemoteConfigs::ResetCacheForTests(); }
    ~PlayStatesScenario() override
    {
        game.reset();
        Config::RemoteConfigs::ResetCacheForTests();
    }

    void SetUp() override
    {
        game = std::make_unique<OrbBurst::Testing::HeadlessGame>();
        ASSERT_TRUE(game->RunUntil([this] { return Boot(); }, 240)) << "the game never reached the menu";
        Platform::Runtime& runtime = game->Runtime();
        livePublisher = &runtime.GetService<Platform::PublisherService>();
        publisher = std::make_unique<Platform::RecordingPublisher>();
        runtime.SetService<Platform::PublisherService>(publisher.get());
        audio = dynamic_cast<Platform::NullAudioDevice*>(&runtime.GetService<Platform::AudioDevice>());
        haptics = &runtime.GetService<Platform::Haptics>();
        // Balls of the running level never end it by themselves: a case scripts its own hits.
        SetCannonImmunity(true);

        using Kestrane::InjectionFramework::ContainerRegistry;
        for (Platform::Object* fake : std::vector<Platform::Object*>{&dravik, &crossPromo, &league, &tournaments, &missiles, &boosters})
            container->RegisterInstance(ContainerRegistry(*fake));
        for (GameState state : {GameState::Waiting, GameState::StartPlay, GameState::Playing, GameState::Paused})
            container->Inject(states->GetState(state));
        for (GameState state : {GameState::SecondChance, GameState::GameOver, GameState::LevelComplete})
        {
            container->Unregister(ContainerRegistry(*states->GetState(state)));
            auto noted = std::make_unique<NotedState>();
            endStates.push_back(noted.get());
            states->ReplaceStateForTests(state, std::move(noted));
        }
    }

    void TearDown() override
    {
        // The scripted publisher goes first, with its routines, while the game it ran them in still exists.
        if (livePublisher != nullptr)
            game->Runtime().SetService<Platform::PublisherService>(livePublisher);
        publisher.reset();
    }

    bool Boot()
    {
        container = &Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        states = container->TryGet<GameStates::GameStateManager>();
        hub = container->TryGet<Kestrane::SignalHub::SignalHub>();
        frame = container->TryGet<Kestrane::UIFramework::UIFrame>();
        cannons = container->TryGet<Cannon::CannonManager>();
        levels = container->TryGet<Levels::LevelManager>();
        data = container->TryGet<Data::PlayerDataManager>();
        stats = container->TryGet<Stats::StatManager>();
        tutorial = container->TryGet<Tutorial::TutorialManager>();
        camera = container->TryGet<Environment::CameraPositionController>();
        spawner = game->Runtime().FindFirstObjectOfType<Spawn::BallSpawnManager>();
        return states != nullptr && hub != nullptr && frame != nullptr && cannons != nullptr && levels != nullptr &&
               data != nullptr && stats != nullptr && tutorial != nullptr && camera != nullptr && spawner != nullptr &&
               states->GetActiveState() == GameState::Waiting && camera->IsInitialized() && cannons->GetMainCannon() != nullptr;
    }

    void Frames(int count) { game->RunFrames(count); }
    void SetCannonImmunity(bool isImmune) { container->Get<Config::ConfigManager>().Configs().CANNON_IMMUNITY = isImmune; }
    /// Long enough for every screen transition to end (they run on real time).
    void Settle() { Frames(90); }

    /// The menu, entered from `previous` (a state the menu may follow).
    void EnterMenuFrom(GameState previous)
    {
        states->ChangeGameState(previous);
        states->ChangeGameState(GameState::Waiting);
        Settle();
    }

    /// Someone who has played before (no first start), on `level`.
    void ReturningPlayer(int level)
    {
        stats->SetStat(Data::StatType::GamesPlayed, 3);
        data->Get<Data::LevelData>().Level = level;
    }

    /// From the menu into play, the way the play button does it; false when play did not begin.
    bool StartLevel()
    {
        states->ChangeGameState(GameState::StartPlay);
        Frames(2);
        return states->GetActiveState() == GameState::Playing;
    }

    template <class TScreen>
    bool Visible() const
    {
        return frame->IsVisible<TScreen>();
    }

    Cannon::CannonModel& MainCannonModel() const { return *cannons->GetMainCannon()->GetCannonModel(); }
    Config::CannonHealthConfig& HealthConfig() const { return Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>(); }
    Config::BoostersConfig& BoostersConfig() const { return Config::RemoteConfigs::GetItemOrDefault<Config::BoostersConfig>(); }
    NotedState& EndState(GameState state) const { return *endStates[static_cast<std::size_t>(state) - static_cast<std::size_t>(GameState::SecondChance)]; }
    std::size_t Plays(std::string_view clip) const { return audio != nullptr ? audio->CountPlays(clip) : 0; }

    std::unique_ptr<OrbBurst::Testing::HeadlessGame> game;
    // Rewarded videos unavailable until a case makes them so.
    std::unique_ptr<Platform::RecordingPublisher> publisher;
    Platform::PublisherService* livePublisher = nullptr;
    Platform::NullAudioDevice* audio = nullptr;
    Platform::Haptics* haptics = nullptr;

    Kestrane::InjectionFramework::DiContainer* container = nullptr;
    GameStates::GameStateManager* states = nullptr;
    Kestrane::SignalHub::SignalHub* hub = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
    Cannon::CannonManager* cannons = nullptr;
    Levels::LevelManager* levels = nullptr;
    Data::PlayerDataManager* data = nullptr;
    Stats::StatManager* stats = nullptr;
    Tutorial::TutorialManager* tutorial = nullptr;
    Environment::CameraPositionController* camera = nullptr;
    Spawn::BallSpawnManager* spawner = nullptr;
    std::vector<NotedState*> endStates;  // SecondChance, GameOver, LevelComplete

    FakeDravik dravik;
    FakeCrossPromo crossPromo;
    FakeLeague league;
    FakeTournaments tournaments;
    FakeMissiles missiles;
    FakeBoosters boosters;
};

}  // namespace Game::GameStates::PlayStatesTesting
