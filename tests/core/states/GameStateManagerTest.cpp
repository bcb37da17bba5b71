/*
 * Checks the order in which the state manager leaves one state, enters the next and signals the
 * change. The fixture injects a signal hub and a factory of do-nothing states, then tests swap in
 * scripted states where they need to watch. Scripted states and the hub listener append to one
 * shared trace, so comparing that vector with the expected lines checks both the order of the
 * steps and what the manager reported during each.
 */
#include "src/core/states/GameStateManager.h"

#include "src/core/states/IGameStateFactory.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Game::GameStates
{
namespace
{
using Kestrane::InjectionFramework::ContainerRegistry;
using Kestrane::InjectionFramework::DiContainer;

// States are traced by number: 0 is what the manager reports before the first change, 1 is
// Waiting, 2 is StartPlay and 3 is Playing.
std::string Name(GameState state) { return std::to_string(static_cast<int>(state)); }

class ScriptedState final : public AGameState
{
public:
    ScriptedState(std::string name, std::vector<std::string>& trace, GameStateManager& manager)
        : m_name(std::move(name)), m_trace(trace), m_manager(manager)
    {
    }
    void OnStateEnter(GameState previous) override
    {
        m_trace.push_back("enter " + m_name + " from " + Name(previous) + " active " + Name(m_manager.GetActiveState()));
        // The hook runs after the enter line is recorded, so a change made inside it is traced
        // below that line. It stays unset in most tests, and calling an empty std::function would
        // throw.
        if (onEnter)
            onEnter();
    }
    void OnStateExit(GameState next) override
    {
        // The manager still reports the old state as active here, as in "exit Waiting to 2 active
        // 1".
        m_trace.push_back("exit " + m_name + " to " + Name(next) + " active " + Name(m_manager.GetActiveState()));
    }
    std::function<void()> onEnter;

private:
    std::string m_name;
    std::vector<std::string>& m_trace;
    GameStateManager& m_manager;
};

class QuietState final : public AGameState
{
public:
    void OnStateEnter(GameState) override {}
    void OnStateExit(GameState) override {}
};

/// The real states need the whole game; the manager's rules only need seven objects to switch between.
class QuietStateFactory final : public Platform::Object, public IGameStateFactory
{
public:
    std::unique_ptr<AGameState> Create(GameState state, DiContainer& container) override
    {
        // Recording each request lets a test compare the whole sequence, so a missing, doubled or
        // reordered state shows up.
        asked.push_back(state);
        return container.CreateFromNew<QuietState>();
    }
    std::vector<GameState> asked;
};

struct GameStateManagerFixture : ::testing::Test
{
    DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    QuietStateFactory factory;
    GameStateManager manager;
    std::vector<std::string> trace;
    int owner = 0;

    void SetUp() override
    {
        // The hub and the factory must be in the container before Inject, and Inject must come
        // before Init, which asks the factory for the states.
        container.RegisterInstance(ContainerRegistry(hub));
        container.RegisterInstance(ContainerRegistry(factory));
        container.Inject(&manager);
        manager.Init();
        // The address of owner is only a key, with which TearDown removes this listener. Its two
        // arguments are traced beside the manager's own fields because the two can differ when
        // changes nest.
        hub.Get<Signals::GameStateChangedSignal>().AddListener(&owner, [this](GameState previous, GameState next) {
            trace.push_back("signal " + Name(previous) + " -> " + Name(next) + " active " +
                            Name(manager.GetActiveState()) + " previous " + Name(manager.GetPreviousState()));
        });
    }
    void TearDown() override
    {
        hub.RemoveAllListeners(&owner);
        manager.Dispose();
    }
    ScriptedState& Script(GameState state, const std::string& name)
    {
        auto scripted = std::make_unique<ScriptedState>(name, trace, manager);
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object in place, so the result stays usable for as long as the manager keeps that state.
        ScriptedState& result = *scripted;
        manager.ReplaceStateForTests(state, std::move(scripted));
        return result;
    }
};

TEST_F(GameStateManagerFixture, InitAsksTheFactoryForTheSevenStatesInOrder)
{
    const std::vector<GameState> expected{GameState::Waiting,      GameState::StartPlay, GameState::Playing,
                                          GameState::Paused,       GameState::SecondChance,
                                          GameState::GameOver,     GameState::LevelComplete};
    EXPECT_EQ(factory.asked, expected);
    for (int state = 1; state <= 7; ++state)
        EXPECT_NE(manager.GetState(static_cast<GameState>(state)), nullptr) << state;
}

TEST_F(GameStateManagerFixture, ExitThenEnterThenSignalWithTheFieldsOfEachStep)
{
    Script(GameState::Waiting, "Waiting");
    Script(GameState::StartPlay, "StartPlay");
    manager.ChangeGameState(GameState::Waiting);
    manager.ChangeGameState(GameState::StartPlay);
    const std::vector<std::string> expected{
        "enter Waiting from 0 active 1",
        "signal 0 -> 1 active 1 previous 0",
        "exit Waiting to 2 active 1",
        "enter StartPlay from 1 active 2",
        "signal 1 -> 2 active 2 previous 1",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(GameStateManagerFixture, ChangingToTheActiveStateDoesNothing)
{
    Script(GameState::Paused, "Paused");
    manager.ChangeGameState(GameState::Paused);
    // Drops the lines of the first change, so an empty trace proves that the second request caused
    // no exit, enter or signal.
    trace.clear();
    manager.ChangeGameState(GameState::Paused);
    EXPECT_TRUE(trace.empty());
}

TEST_F(GameStateManagerFixture, AChangeRequestedInsideAnEnterRunsToItsEndFirst)
{
    ScriptedState& startPlay = Script(GameState::StartPlay, "StartPlay");
    Script(GameState::Playing, "Playing");
    startPlay.onEnter = [this] { manager.ChangeGameState(GameState::Playing); };
    manager.ChangeGameState(GameState::StartPlay);
    // The inner change to 3 completes, signal included, before the outer one sends its own. The
    // last signal therefore says 0 -> 2 while the manager already reports 3 as active, so a
    // listener can't take the signal's target for the current state.
    const std::vector<std::string> expected{
        "enter StartPlay from 0 active 2",
        "exit StartPlay to 3 active 2",
        "enter Playing from 2 active 3",
        "signal 2 -> 3 active 3 previous 2",
        "signal 0 -> 2 active 3 previous 2",
    };
    EXPECT_EQ(trace, expected);
}

TEST_F(GameStateManagerFixture, AnUnknownTargetFailsBeforeTheOldStateExits)
{
    Script(GameState::Waiting, "Waiting");
    manager.ChangeGameState(GameState::Waiting);
    trace.clear();
    // No state is registered under 42. The empty trace shows that the target is looked up before
    // Waiting is told to exit, so a failed change leaves Waiting active.
    EXPECT_THROW(manager.ChangeGameState(static_cast<GameState>(42)), std::logic_error);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(manager.GetActiveState(), GameState::Waiting);
}

TEST_F(GameStateManagerFixture, DisposeUnregistersTheStates)
{
    manager.Dispose();
    EXPECT_THROW(container.Get<QuietState>(), std::logic_error);
    manager.Init();  // TearDown disposes again
}

}  // namespace
}  // namespace Game::GameStates
