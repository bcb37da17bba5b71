#pragma once

// The whole game booted headless to the menu, with the three end-of-run states made afresh after small
// fakes for the league, the tournaments and the cross-promotion gate were bound in place of whatever
// serves them. The other four states are replaced by quiet ones, so a test drives the flow by hand and
// sees only what the end states do. Real time runs at one fixed frame of 1/60 s per step.

#include "tests/support/HeadlessGame.h"
#include "tests/support/QuietGameStates.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/gameflow/GameOverState.h"
#include "src/core/gameflow/LevelCompleteState.h"
#include "src/core/gameflow/SecondChanceState.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/ICrossPromoOpener.h"
#include "src/core/services/ILeaguePopupShower.h"
#include "src/core/services/ITournamentButton.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonManager.h"

#include "platform/core/Runtime.h"
#include "platform/net/ManualReachability.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <typeindex>
#include "src/playfield/spawn/IBossChestPopupOpener.h"

#include <utility>
#include <vector>

namespace Game::GameStates::Testing
{

class FakeLeague final : public Platform::Object, public Meta::ILeaguePopupShower
{
public:
    void ShowLeaguePopup(std::function<void()> onFinish, bool refreshLeagues) override
    {
        ++Calls;
        LastRefresh = refreshLeagues;
        if (onFinish)
            onFinish();  // no rank-up to show
    }
    int Calls = 0;
    bool LastRefresh = false;
};

class FakeTournaments final : public Platform::Object, public Meta::ITournamentButton
{
public:
    void ActivateTournamentButtonPanel() override { ++Calls; }
    int Calls = 0;
};

class FakeCrossPromo final : public Platform::Object, public CrossPromo::ICrossPromoOpener
{
public:
    void TryOpenCrossPromo() override { ++Calls; }
    int Calls = 0;
};

/// The boss chest the spawner opens; the tests close it by its signal.
class FakeBossChest final : public Platform::Object, public Spawn::IBossChestPopupOpener
{
public:
    void OpenBossChestPopup(Platform::Vector3, float) override { ++Calls; }
    int Calls = 0;
};

/// Each game reads the remote records afresh, and what a test changes in them dies with its game.
struct FreshRemoteConfigs
{
    FreshRemoteConfigs() { Config::RemoteConfigs::ResetCacheForTests(); }
    ~FreshRemoteConfigs() { Config::RemoteConfigs::ResetCacheForTests(); }
};

class EndStatesRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.RunUntil([this] { return Boot(); }, 240)) << "the game never reached the menu";
        ASSERT_NE(Container().TryGet<FlightModeController>(), nullptr) << "the states cannot find the offline controller";
        reachability = dynamic_cast<Platform::ManualReachability*>(game.Runtime().TryGetService<Platform::Reachability>());
        ASSERT_NE(reachability, nullptr);

        BindInPlace<Meta::ILeaguePopupShower>(league);
        BindInPlace<Meta::ITournamentButton>(tournaments);
        BindInPlace<CrossPromo::ICrossPromoOpener>(crossPromo);
        BindInPlace<Spawn::IBossChestPopupOpener>(bossChest);

        secondChance = &Replace<SecondChanceState>(GameState::SecondChance);
        gameOver = &Replace<GameOverState>(GameState::GameOver);
        levelComplete = &Replace<LevelCompleteState>(GameState::LevelComplete);
        for (GameState quiet : {GameState::Waiting, GameState::StartPlay, GameState::Playing, GameState::Paused})
            Replace<OrbBurst::Testing::QuietState>(quiet);
    }

    void TearDown() override
    {
        // The container is the game's: give back what the rig took away before the game tears down.
        using Kestrane::InjectionFramework::ContainerRegistry;
        for (const Hidden& hidden : hiddenServices)
        {
            Container().Unregister(ContainerRegistry(hidden.Type, *hidden.Fake));
            Container().RegisterInstance(ContainerRegistry(hidden.Type, *hidden.Real));
        }
        for (const Hidden& fake : boundFakes)
            Container().Unregister(ContainerRegistry(fake.Type, *fake.Fake));
    }

    Kestrane::InjectionFramework::DiContainer& Container()
    {
        return Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
    }

    /// The level `levelNumber` built and in play, as the start-play state would leave it.
    void StartLevel(std::int32_t levelNumber)
    {
        Container().Get<Data::PlayerDataManager>().Get<Data::LevelData>().Level = levelNumber;
        states->ChangeGameState(GameState::StartPlay);
        levels->InitNewLevel();
        states->ChangeGameState(GameState::Playing);
    }

    void Frames(int count) { game.RunFrames(count); }
    /// Enough frames for `seconds` of real time to have passed, and one more for the routines to run.
    void RealSeconds(double seconds) { game.RunFrames(static_cast<int>(std::ceil(seconds * 60.0)) + 1); }

    template <class TScreen>
    bool IsVisible()
    {
        return Container().Get<Kestrane::UIFramework::UIFrame>().IsVisible<TScreen>();
    }
    Kestrane::UIFramework::UIFrame& Frame() { return Container().Get<Kestrane::UIFramework::UIFrame>(); }
    Stats::StatManager& Stats() { return Container().Get<Stats::StatManager>(); }
    Data::PlayerDataManager& PlayerData() { return Container().Get<Data::PlayerDataManager>(); }

    FreshRemoteConfigs freshRemoteConfigs;  // before the game: made first, gone last
    OrbBurst::Testing::HeadlessGame game;
    GameStateManager* states = nullptr;
    Kestrane::SignalHub::SignalHub* hub = nullptr;
    Levels::LevelManager* levels = nullptr;
    Cannon::CannonManager* cannons = nullptr;
    Platform::ManualReachability* reachability = nullptr;
    SecondChanceState* secondChance = nullptr;
    GameOverState* gameOver = nullptr;
    LevelCompleteState* levelComplete = nullptr;
    FakeLeague league;
    FakeTournaments tournaments;
    FakeCrossPromo crossPromo;
    FakeBossChest bossChest;

    /// The level-complete state made again in a game without the boss chest popup.
    void RemakeLevelCompleteWithoutBossChest()
    {
        Container().Unregister(Kestrane::InjectionFramework::ContainerRegistry(typeid(Spawn::IBossChestPopupOpener), bossChest));
        std::erase_if(boundFakes, [this](const Hidden& fake) { return fake.Fake == &bossChest; });
        levelComplete = &Replace<LevelCompleteState>(GameState::LevelComplete);
    }

private:
    struct Hidden
    {
        std::type_index Type;
        Platform::Object* Fake;
        Platform::Object* Real;
    };

    bool Boot()
    {
        auto& container = Container();
        states = container.TryGet<GameStateManager>();
        hub = container.TryGet<Kestrane::SignalHub::SignalHub>();
        levels = game.Runtime().FindFirstObjectOfType<Levels::LevelManager>();
        cannons = game.Runtime().FindFirstObjectOfType<Cannon::CannonManager>();
        return states != nullptr && hub != nullptr && levels != nullptr && cannons != nullptr &&
               cannons->GetMainCannon() != nullptr && states->GetActiveState() == GameState::Waiting;
    }

    /// Binds the fake under the interface alone; a service that already serves it steps aside meanwhile.
    template <class TInterface, class TFake>
    void BindInPlace(TFake& fake)
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        const std::type_index type(typeid(TInterface));
        if (auto* real = dynamic_cast<Platform::Object*>(Container().TryGet<TInterface>()))
        {
            Container().Unregister(ContainerRegistry(type, *real));
            hiddenServices.push_back({type, &fake, real});
        }
        else
        {
            boundFakes.push_back({type, &fake, nullptr});
        }
        Container().RegisterInstance(ContainerRegistry(type, fake));
    }

    /// A new state made by the container, in place of the one the game made.
    template <class TState>
    TState& Replace(GameState state)
    {
        if (AGameState* old = states->GetState(state))
            Container().Unregister(Kestrane::InjectionFramework::ContainerRegistry(*old));
        std::unique_ptr<TState> created = Container().CreateFromNew<TState>();
        TState& result = *created;
        states->ReplaceStateForTests(state, std::move(created));
        return result;
    }

    std::vector<Hidden> hiddenServices;
    std::vector<Hidden> boundFakes;
};

}  // namespace Game::GameStates::Testing
