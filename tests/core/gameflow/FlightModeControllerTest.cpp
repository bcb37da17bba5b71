/*
 * Drives the offline controller through its two jobs: stopping play when the connection drops, and
 * refusing to start a level without one. Start supplies the remote record, reports the publisher
 * as ready and builds the controller; EnterState then registers the watch, the reachability switch
 * is flipped, and frames are run by hand. Results are read from the popup, the time scale and the
 * recorded events. The project context and the remote record cache are shared by the whole
 * process, so they are reset before and after each test.
 */
#include "src/core/gameflow/FlightModeController.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/gameflow/FlightModeControllerTemplate.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/net/ManualReachability.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <ostream>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Game::GameStates
{
namespace
{

using Kestrane::InjectionFramework::ContainerRegistry;
using Kestrane::InjectionFramework::ProjectContext;

// The controller made from its template, as the project installer makes it, over the recording publisher,
// a reachability switch and the real slow-motion manager (its built-in tuning: 0.5 s and 0.1 s on real time).
struct FlightModeFixture : ::testing::Test
{
    // Declared first because the tween manager is built on it. Members are destroyed in reverse
    // order, so the runtime outlives everything below it.
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Platform::RecordingPublisher publisher;
    Platform::ManualReachability reachability{true};
    Kestrane::SignalHub::SignalHub hub;
    Kestrane::InjectionFramework::DiContainer container;
    Config::ConfigManager configManager;
    SlowMotion::SlowMotionManager slowMotion;
    FlightModeController* controller = nullptr;

    void SetUp() override
    {
        ProjectContext::ResetForTests();
        Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
        runtime.SetService<Platform::Reachability>(&reachability);
        // The hub goes into the project-wide container, while the config manager sits in the
        // fixture's own, which serves only to inject the slow-motion manager by hand.
        ProjectContext::Instance().GetDiContainer().RegisterInstance(ContainerRegistry(hub));
        container.RegisterInstance(ContainerRegistry(configManager));
        container.Inject(&slowMotion);
        slowMotion.Init();
        FlightModeControllerTemplate::Register(runtime.GetResources());
        // With a count of 0 the rules do not apply yet, as the case tables below show, so 1 is the
        // lowest count at which play is watched.
        publisher.SetGameCount(1);
    }
    void TearDown() override
    {
        // As the host does: the controller goes while the services it lets go of still exist.
        runtime.Scenes().UnloadAll();
        runtime.SetService<Platform::PublisherService>(nullptr);
        // The project container outlives this fixture and still refers to its hub, so it is
        // emptied before the hub is destroyed.
        ProjectContext::ResetForTests();
        Config::RemoteConfigs::ResetCacheForTests();
    }

    // The text must be in place before the publisher reports ready, and the controller comes last
    // so that it finds the record on arrival. The default text switches the in-game popup on,
    // because an empty record leaves it off.
    void Start(const std::string& remoteText = R"({"InGamePopupEnabled": true})")
    {
        publisher.SetRemoteConfigText("FlightModeConfig", remoteText);
        publisher.FireInitFinished();
        controller = MakeController();
    }
    // Relies on the template that SetUp registered. It returns the new controller without storing
    // it, so a test can make a second one and still hold the first in the member.
    FlightModeController* MakeController()
    {
        const Platform::Template* source = runtime.GetResources().LoadTemplate(FlightModeControllerTemplate::Path);
        return runtime.Instantiate(*source).GetComponent<FlightModeController>();
    }

    // The playing state registers on entry; the manager announces every change after the entry.
    void EnterState(GameState previous, GameState next)
    {
        // Going from Paused back to Playing registers again, so PauseAndResume also covers a
        // second registration while play is already held.
        if (next == GameState::Playing)
            controller->RegisterToInGameDisconnection();
        hub.Get<Signals::GameStateChangedSignal>().Dispatch(previous, next);
    }
    // Rounds to the nearest frame at 60 per second, so 5.9 s is 354 frames even if the product
    // falls just below a whole number.
    void RunSeconds(double seconds) { runtime.RunFrames(static_cast<int>(std::lround(seconds * 60.0))); }
    float TimeScale() { return runtime.GetClock().TimeScale(); }
    bool IsPopupShown() const { return controller->_PopUpBlocker.Get()->IsActiveSelf(); }
    // Reads the button's own flag, which can be set while the popup itself is hidden; the tests
    // expect exactly that once a hold has ended.
    bool IsCloseButtonShown() const { return controller->_popupCloseButton.Get()->IsActiveSelf(); }
    std::size_t EventCount(const std::string& name) const
    {
        std::size_t count = 0;
        for (const Platform::CustomAnalyticsEvent& event : publisher.CustomEvents())
            count += event.Name == name ? 1 : 0;
        return count;
    }

    /// The drop is seen at the next 3-second check and acted on at the one after it.
    void LoseConnectionUntilHeld()
    {
        reachability.SetReachable(false);
        // In the worst case the drop comes right after a check: it is seen almost 3 s later and
        // acted on 3 s after that. Seven seconds of frames cover this with one to spare.
        ASSERT_TRUE(runtime.RunUntil([this] { return controller->IsInGamePopupOpen(); }, 7 * 60));
    }
    void ReconnectUntilShut()
    {
        reachability.SetReachable(true);
        // One second of frames and one more: while play is held, the return of the connection must
        // be noticed much sooner than the 3-second checks would allow.
        ASSERT_TRUE(runtime.RunUntil([this] { return !controller->IsInGamePopupOpen(); }, 61));
    }
};

// --- Holding play while offline -----------------------------------------------------------------------

struct HoldCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    void (*BeforeDrop)(FlightModeFixture&);  // then settled
    void (*WhileHeld)(FlightModeFixture&);   // then settled, still offline
    float ScaleAfterReconnection;            // once everything has settled
};

// GoogleTest finds this by argument lookup and prints the case by its name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.Name; }

void Nothing(FlightModeFixture&) {}
void SlowDown(FlightModeFixture& f) { f.slowMotion.SetSlowMotion(0.3f); }
void BackToNormal(FlightModeFixture& f) { f.slowMotion.SetToNormal(false); }
void Pause(FlightModeFixture& f)
{
    f.EnterState(GameState::Playing, GameState::Paused);
    f.slowMotion.StopTime(false);
}
// Asks in turn for 0, normal speed and 0.3 while the hold is on. The last request differs from the
// 1.0 in force before the drop, so the case can tell a kept request from a restored old scale.
void PauseAndResume(FlightModeFixture& f)
{
    Pause(f);
    f.RunSeconds(0.5);
    f.slowMotion.SetToNormal(false);
    f.EnterState(GameState::Paused, GameState::Playing);
    f.slowMotion.SetSlowMotion(0.3f);
}

class FlightModeHold : public FlightModeFixture, public ::testing::WithParamInterface<HoldCase>
{
};

TEST_P(FlightModeHold, PlayStaysStoppedOfflineAndGetsBackTheScaleInForce)
{
    const HoldCase& c = GetParam();
    Start();
    EnterState(GameState::StartPlay, GameState::Playing);
    c.BeforeDrop(*this);
    // Longer than the 0.5 s of the slow-motion tuning, so the scale has settled before the
    // connection goes and the hold does not begin halfway through a change.
    RunSeconds(1.0);

    LoseConnectionUntilHeld();
    EXPECT_TRUE(IsPopupShown());
    EXPECT_FALSE(IsCloseButtonShown());
    c.WhileHeld(*this);
    // The frames that follow still run in real time, 120 of them. If a request made during the
    // hold got through, game time would move on, so the exact comparison is intended.
    const double gameTime = runtime.GetClock().Time();
    RunSeconds(2.0);
    // Whatever the game asked for meanwhile, not one frame of play went by.
    EXPECT_EQ(runtime.GetClock().Time(), gameTime);
    EXPECT_EQ(TimeScale(), 0.0f);

    ReconnectUntilShut();
    RunSeconds(1.0);
    EXPECT_FALSE(IsPopupShown());
    // The hold hides this button because the player must not dismiss it. The popup that refuses a
    // start uses the same button, so it has to be back afterwards.
    EXPECT_TRUE(IsCloseButtonShown());
    EXPECT_FLOAT_EQ(TimeScale(), c.ScaleAfterReconnection);
    EXPECT_FALSE(controller->IsHoldingPlay());
}

// The last number is the scale asked for most recently, held or not: SlowedWhileHeld goes from 1
// to 0.3, BackToNormalWhileHeld from 0.3 to 1. A pause on either side leaves 0, since reconnecting
// must not resume a paused game. PausedBeforeTheDrop also shows that the checks go on while game
// time stands still.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlightModeHold,
    ::testing::Values(HoldCase{"NormalSpeed", Nothing, Nothing, 1.0f}, HoldCase{"SlowMotionBeforeTheDrop", SlowDown, Nothing, 0.3f},
                      HoldCase{"SlowedWhileHeld", Nothing, SlowDown, 0.3f}, HoldCase{"BackToNormalWhileHeld", SlowDown, BackToNormal, 1.0f},
                      HoldCase{"PausedWhileHeld", Nothing, Pause, 0.0f}, HoldCase{"PausedBeforeTheDrop", Pause, Nothing, 0.0f},
                      HoldCase{"PausedAndResumedWhileHeld", Nothing, PauseAndResume, 0.3f}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.Name); });

TEST_F(FlightModeFixture, TheHoldOpensOneCheckAfterTheDropIsSeenAndShutsWithinASecond)
{
    Start();
    EnterState(GameState::StartPlay, GameState::Playing);
    reachability.SetReachable(false);
    // The first check (at 3 s) notices, the next one (at 6 s) acts.
    RunSeconds(5.9);
    EXPECT_FALSE(controller->IsInGamePopupOpen());
    EXPECT_EQ(TimeScale(), 1.0f);
    // Brings the total to 366 frames, just past the second check at 360; the 354 frames before it
    // ended just short of that check.
    RunSeconds(0.2);
    EXPECT_TRUE(controller->IsInGamePopupOpen());
    EXPECT_EQ(TimeScale(), 0.0f);
    ASSERT_NE(publisher.FindCustomEvent("offline_mode_ingame_popup_on"), nullptr);

    reachability.SetReachable(true);
    RunSeconds(1.05);
    EXPECT_FALSE(controller->IsInGamePopupOpen());
    EXPECT_EQ(TimeScale(), 1.0f);
    ASSERT_NE(publisher.FindCustomEvent("offline_mode_ingame_popup_off"), nullptr);
}

TEST_F(FlightModeFixture, TheRegistrationCallbacksRunWithTheHoldAndTheReturn)
{
    Start();
    std::vector<float> offAt;
    std::vector<float> onAt;
    // Registers directly because EnterState passes no callbacks, and keeps its order: the
    // registration first, then the state change.
    controller->RegisterToInGameDisconnection([&] { offAt.push_back(TimeScale()); }, [&] { onAt.push_back(TimeScale()); });
    hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::StartPlay, GameState::Playing);
    LoseConnectionUntilHeld();
    ReconnectUntilShut();
    // One entry in each list proves that each callback ran once. The values prove the order: play
    // has already stopped when the first runs, and has its speed back when the second does.
    EXPECT_EQ(offAt, std::vector<float>{0.0f});
    EXPECT_EQ(onAt, std::vector<float>{1.0f});
}

// --- The end of the watch -----------------------------------------------------------------------------

TEST_F(FlightModeFixture, UnregisteringEndsTheWatchAndLeavesTheScaleToTheStateThatEndedTheLevel)
{
    Start();
    EnterState(GameState::StartPlay, GameState::Playing);
    LoseConnectionUntilHeld();

    // The level-complete entry: the watch ends first, then the state restores normal speed itself.
    controller->UnregisterFromInGameDisconnection();
    EXPECT_FALSE(controller->IsWatching());
    EXPECT_FALSE(controller->IsHoldingPlay());
    EXPECT_FALSE(IsPopupShown());
    EXPECT_TRUE(IsCloseButtonShown());
    // Ending the watch hides the popup and drops the hold but does not touch the scale. Whoever
    // unregisters during a hold must restore the speed, as the next line does.
    EXPECT_EQ(TimeScale(), 0.0f);
    slowMotion.SetToNormal(false);
    hub.Get<Signals::GameStateChangedSignal>().Dispatch(GameState::Playing, GameState::LevelComplete);
    RunSeconds(1.0);
    EXPECT_EQ(TimeScale(), 1.0f);

    // Offline and on, nothing watches any more.
    const std::size_t shownBefore = EventCount("offline_mode_ingame_popup_on");
    // The connection is still down, and ten seconds span three checks, so a watch left running
    // would have opened the popup again. The count is compared with the earlier one because the
    // first hold already recorded an event.
    RunSeconds(10.0);
    EXPECT_FALSE(controller->IsInGamePopupOpen());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(EventCount("offline_mode_ingame_popup_on"), shownBefore);
}

TEST_F(FlightModeFixture, TheRemoteRulesDecideWhetherPlayIsWatched)
{
    struct Case
    {
        const char* Remote;
        int GameCount;
        bool AdsOff;
        bool Watched;
        bool PopupOpens;
    };
    const Case cases[] = {
        {R"({"InGamePopupEnabled": true})", 1, false, true, true},
        {R"({})", 1, false, false, false},  // off by default
        {R"({"InGamePopupEnabled": true, "FlightModeEnabled": false})", 1, false, false, false},
        {R"({"InGamePopupEnabled": true})", 0, false, false, false},  // before the first counted game
        {R"({"InGamePopupEnabled": true, "AllowedGames": 3})", 2, false, false, false},
        {R"({"InGamePopupEnabled": true})", 1, true, true, false},  // watched, but never shown without adverts
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Remote) + " games " + std::to_string(c.GameCount));
        // The records are cached once read, so without this every case would run under the rules
        // of the first.
        Config::RemoteConfigs::ResetCacheForTests();
        publisher.SetGameCount(c.GameCount);
        publisher.SetAdsSwitchedOff(c.AdsOff);
        reachability.SetReachable(true);
        Start(c.Remote);
        EnterState(GameState::StartPlay, GameState::Playing);
        EXPECT_EQ(controller->IsWatching(), c.Watched);
        reachability.SetReachable(false);
        // Long enough for the check that sees the drop and the one that acts on it, at 3 s and 6
        // s.
        RunSeconds(7.0);
        EXPECT_EQ(controller->IsInGamePopupOpen(), c.PopupOpens);
        EXPECT_EQ(TimeScale(), c.PopupOpens ? 0.0f : 1.0f);
        controller->UnregisterFromInGameDisconnection();
        // The old controller must be gone before the next case makes its own, because a second one
        // removes itself.
        runtime.DestroyImmediate(controller->GetSceneObject());
        // In the case where the popup opened, unregistering left the scale at 0, and the next case
        // expects to begin at 1.
        slowMotion.SetToNormal(true);
    }
}

TEST_F(FlightModeFixture, ARegistrationBeforeTheRemoteRecordArrivesWaitsForIt)
{
    publisher.SetRemoteConfigText("FlightModeConfig", R"({"InGamePopupEnabled": true})");
    // Made without Start, which would report the publisher as ready first. Here the registration
    // has to come before that report, and a single frame after it must be enough to begin the
    // watch.
    controller = MakeController();
    EnterState(GameState::StartPlay, GameState::Playing);
    RunSeconds(0.5);
    EXPECT_FALSE(controller->IsWatching());
    publisher.FireInitFinished();
    runtime.RunFrame();
    EXPECT_TRUE(controller->IsWatching());
}

// --- Starting a level ---------------------------------------------------------------------------------

TEST_F(FlightModeFixture, AStartIsRefusedOnlyOfflineOnceTheRuleApplies)
{
    struct Case
    {
        const char* Name;
        const char* Remote;
        int GameCount;
        bool AdsOff;
        bool Online;
        bool Started;
    };
    // The first two rows differ only in the game count: at 0 a start goes through offline, at 1 it
    // is refused. The others show that a connection, switched-off adverts or either remote switch
    // lets the start through.
    const Case cases[] = {
        {"fresh install offline", "{}", 0, false, false, true},
        {"a counted game offline", "{}", 1, false, false, false},
        {"a counted game online", "{}", 1, false, true, true},
        {"adverts off offline", "{}", 5, true, false, true},
        {"popup switched off", R"({"UsePopUp": false})", 5, false, false, true},
        {"blocking switched off", R"({"FlightModeEnabled": false})", 5, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        Config::RemoteConfigs::ResetCacheForTests();
        // The publisher keeps its events from case to case, so each case counts from here: a
        // refusal adds exactly one, a start adds none.
        const std::size_t eventsBefore = publisher.CustomEvents().size();
        publisher.SetGameCount(c.GameCount);
        publisher.SetAdsSwitchedOff(c.AdsOff);
        reachability.SetReachable(c.Online);
        Start(c.Remote);
        int starts = 0;
        controller->TryStartGame([&] { ++starts; });
        // No frame has run since the call, so the callback must have been invoked within
        // TryStartGame itself, and not at all when the start is refused.
        EXPECT_EQ(starts, c.Started ? 1 : 0);
        EXPECT_EQ(IsPopupShown(), !c.Started);
        // Stops the test on a mismatch, because the block below reads the last event and needs it
        // to be the one this refusal added.
        ASSERT_EQ(publisher.CustomEvents().size(), eventsBefore + (c.Started ? 0 : 1));
        if (!c.Started)
        {
            const Platform::CustomAnalyticsEvent* event = &publisher.CustomEvents().back();
            EXPECT_EQ(event->Name, "offline_mode_popup");
            ASSERT_EQ(event->Properties.size(), 1u);
            EXPECT_EQ(event->Properties[0].Key, "Game_count");
            EXPECT_EQ(std::get<std::int64_t>(event->Properties[0].Value), c.GameCount);
            EXPECT_EQ(event->Type, Platform::AnalyticsEventType::Custom);
            EXPECT_EQ(event->Providers.size(), 3u);
        }
        runtime.DestroyImmediate(controller->GetSceneObject());
    }
}

TEST_F(FlightModeFixture, TheBlockingPopupKeepsItsCloseButtonAndShowsTheRemoteText)
{
    Start(R"({"PopUpText": "Offline, sorry."})");
    // Switched off only after the controller was made, with no frame in between: the connection is
    // judged at the moment of the call.
    reachability.SetReachable(false);
    controller->TryStartGame([] {});
    ASSERT_TRUE(IsPopupShown());
    EXPECT_EQ(controller->_popUpText.Get()->GetText(), "Offline, sorry.");
    ASSERT_TRUE(IsCloseButtonShown());
    // Invokes the button's click event as a tap would; the popup must be hidden at once, without
    // waiting for a frame.
    controller->_popupCloseButton.Get()->GetComponent<Platform::UI::Button>()->OnClick().Invoke();
    EXPECT_FALSE(IsPopupShown());
}

TEST_F(FlightModeFixture, ASecondControllerRemovesItself)
{
    Start();
    // Capturing begins after the first controller exists, so the error can only come from making
    // the second.
    Platform::LogCapture log;
    MakeController();
    // Gives the removal a frame to take effect; the count of live controllers below would
    // otherwise depend on when destroyed objects disappear.
    runtime.RunFrame();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Two Flight Mode Controllers Present In Scene"));
    EXPECT_EQ(FlightModeController::Instance(), controller);
    std::vector<FlightModeController*> live;
    runtime.FindObjectsOfType(live);
    EXPECT_EQ(live.size(), 1u);
}

TEST_F(FlightModeFixture, TheControllerOutlivesSceneChanges)
{
    runtime.Scenes().RegisterScene("First", [](Platform::Scene&) {});
    runtime.Scenes().RegisterScene("Second", [](Platform::Scene&) {});
    // Loaded before Start, so that the controller is made while this scene is current and the
    // second load would take it along if it belonged to the scene.
    runtime.Scenes().LoadScene("First");
    Start();
    runtime.Scenes().LoadScene("Second");
    runtime.RunFrame();
    EXPECT_EQ(FlightModeController::Instance(), controller);
}

}  // namespace
}  // namespace Game::GameStates
