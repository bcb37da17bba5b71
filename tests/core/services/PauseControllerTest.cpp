/*
 * Checks the path from an application notice to a paused game. The runtime's focus and pause
 * notices reach two listener components, which turn them into signals on the hub; the pause
 * controller hears those, restarts the store timer and, on a loss of focus during play, asks the
 * state manager for Paused. The fixture also records the signals as words, so the listeners can be
 * checked without the controller. Components do nothing until they are injected and initialised,
 * and what they depend on must be registered before that.
 */
#include "src/core/services/PauseController.h"

#include "src/core/services/ApplicationFocusListener.h"
#include "src/core/services/ApplicationPauseListener.h"
#include "src/core/services/IStoreDiamondsForAdsController.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include "tests/support/QuietGameStates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Pause
{
namespace
{

using GameStates::GameState;
using Kestrane::InjectionFramework::ContainerRegistry;

// Takes the place of the real states, so entering or leaving one has no effects and the tests see
// just which state is active.
class QuietState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameState) override {}
    void OnStateExit(GameState) override {}
};

// Counts the restarts, so a test can tell one call per notice from a missed or doubled one.
class CountingStoreTimer final : public Platform::Object, public IStoreDiamondsForAdsController
{
public:
    void UpdateTimer() override { ++Calls; }
    int Calls = 0;
};

// The project's two listeners and the scene's pause controller, fed by the runtime's application notices
// the way the window's minimise and focus events feed them.
struct PauseFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Kestrane::InjectionFramework::DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    CountingStoreTimer storeTimer;
    Platform::SceneObject* project = nullptr;
    std::vector<std::string> heard;
    // Its value is never used: its address is the key under which the fixture adds its listeners
    // and later removes them.
    int owner = 0;

    void SetUp() override
    {
        container.RegisterInstance(ContainerRegistry(hub));
        container.RegisterInstance(ContainerRegistry(stateFactory));
        container.RegisterInstance(ContainerRegistry(states));
        container.Inject(&states);
        // Replaces the states numbered 1 to 7 before a test changes state, so no real state's
        // enter or exit code runs.
        for (int state = 1; state <= 7; ++state)
            states.ReplaceStateForTests(static_cast<GameState>(state), std::make_unique<QuietState>());
        project = &runtime.Scenes().GetPersistentScene().CreateObject("ProjectInstaller");
        hub.Get<Signals::ApplicationPauseStatusChangedSignal>().AddListener(
            &owner, [this](bool paused) { heard.push_back(paused ? "paused" : "resumed"); });
        hub.Get<Signals::ApplicationFocusStatusChangedSignal>().AddListener(
            &owner, [this](bool hasFocus) { heard.push_back(hasFocus ? "focus" : "no focus"); });
    }
    // The recording lambdas hold this fixture, so they leave the hub before its members are
    // destroyed.
    void TearDown() override { hub.RemoveAllListeners(&owner); }

    template <class T>
    T& AddInjected()
    {
        // The scene object owns the component; callers get a reference. Injection comes before
        // Init() because Init() may need the injected services.
        T& component = project->AddComponent<T>();
        container.Inject(&component);
        component.Init();
        return component;
    }
    void AddListeners()
    {
        AddInjected<ApplicationPauseListener>();
        AddInjected<ApplicationFocusListener>();
    }
};

// The order and the words both matter: each notice gives exactly one signal, and the flag keeps
// its sense, so false for focus arrives as a loss.
TEST_F(PauseFixture, ApplicationNoticesBecomeSignals)
{
    AddListeners();
    runtime.NotifyFocus(false);
    runtime.NotifyPause(true);
    runtime.NotifyPause(false);
    runtime.NotifyFocus(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
}

TEST_F(PauseFixture, NoticesBeforeTheListenersAreInjectedAreDropped)
{
    // AddInjected is bypassed on purpose, leaving the components in the scene without a hub. A
    // notice at that point must be ignored, not fail.
    project->AddComponent<ApplicationPauseListener>();
    project->AddComponent<ApplicationFocusListener>();
    runtime.NotifyPause(true);
    runtime.NotifyFocus(false);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PauseFixture, LosingFocusPausesOnlyWhilePlaying)
{
    container.RegisterInstance(ContainerRegistry(storeTimer));
    AddListeners();
    AddInjected<PauseController>();
    struct Case
    {
        GameState Active;
        bool HasFocus;
        GameState After;
    };
    // The second row shows that gaining focus never pauses; the others show that losing it changes
    // Playing and leaves the menu, an existing pause and the second chance as they were.
    const Case cases[] = {
        {GameState::Playing, false, GameState::Paused},  {GameState::Playing, true, GameState::Playing},
        {GameState::Waiting, false, GameState::Waiting}, {GameState::Paused, false, GameState::Paused},
        {GameState::SecondChance, false, GameState::SecondChance},
    };
    for (const Case& c : cases)
    {
        // Sets the starting state afresh, because an earlier row may have left the game paused.
        states.ChangeGameState(c.Active);
        runtime.NotifyFocus(c.HasFocus);
        EXPECT_EQ(states.GetActiveState(), c.After) << static_cast<int>(c.Active) << " focus " << c.HasFocus;
    }
}

TEST_F(PauseFixture, EveryPauseAndFocusNoticeRestartsTheStoreTimer)
{
    container.RegisterInstance(ContainerRegistry(storeTimer));
    AddListeners();
    AddInjected<PauseController>();
    states.ChangeGameState(GameState::Playing);
    runtime.NotifyPause(true);
    runtime.NotifyFocus(false);
    runtime.NotifyFocus(true);
    runtime.NotifyPause(false);
    // Two pause notices and two focus notices make four calls, so both values of each flag count.
    // The state check after it shows that neither regained focus nor a resume takes the game out
    // of Paused.
    EXPECT_EQ(storeTimer.Calls, 4);
    EXPECT_EQ(states.GetActiveState(), GameState::Paused);
    // Being paused by the system is no loss of focus: only the focus notice pauses play.
    states.ChangeGameState(GameState::Playing);
    runtime.NotifyPause(true);
    EXPECT_EQ(states.GetActiveState(), GameState::Playing);
}

// The store timer exists in the fixture but is not registered, so the controller must treat it as
// optional and still pause.
TEST_F(PauseFixture, WithoutTheStoreThePauseStillHappens)
{
    AddListeners();
    AddInjected<PauseController>();
    states.ChangeGameState(GameState::Playing);
    runtime.NotifyFocus(false);
    EXPECT_EQ(states.GetActiveState(), GameState::Paused);
}

TEST_F(PauseFixture, ADestroyedControllerNoLongerListens)
{
    container.RegisterInstance(ContainerRegistry(storeTimer));
    AddListeners();
    PauseController& controller = AddInjected<PauseController>();
    runtime.Destroy(controller);
    // Runs a frame before the next notice, so that a removal put off until the frame is also done.
    runtime.RunFrame();
    states.ChangeGameState(GameState::Playing);
    runtime.NotifyFocus(false);
    // The two listeners are still alive and still send the signal, so an unchanged state shows
    // that the controller itself stopped listening.
    EXPECT_EQ(states.GetActiveState(), GameState::Playing);
    EXPECT_EQ(storeTimer.Calls, 0);
}

}  // namespace
}  // namespace Game::Pause
