/*
 * Drives the banner controller through a real state manager and a publisher that records its
 * calls, then checks both the publisher's banner and the strip object beside it. Start() builds
 * and wires everything and ends with the controller's Init, and Enter() moves the game from state
 * to state. A test that wants a banner has to say so before Start(), because the strip's position
 * is settled during Init. The last test does without the fixture, to watch a controller that was
 * never initialised.
 */
#include "src/core/services/BannerNoAdsController.h"

#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/ui/RectTransform.h"

#include "tests/support/QuietGameStates.h"

#include <gtest/gtest.h>

#include <memory>

namespace DozuRor::BannerNoAds
{
namespace
{
using Game::GameStates::GameState;
using Kestrane::InjectionFramework::ContainerRegistry;

// The real states need the whole game; the banner only reads which one is active.
class EmptyState final : public Game::GameStates::AGameState
{
public:
    void OnStateEnter(GameState) override {}
    void OnStateExit(GameState) override {}
};

struct BannerNoAdsControllerFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    Kestrane::InjectionFramework::DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    Game::Config::RemoteConfigsManager remoteConfigs;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    Game::GameStates::GameStateManager states;
    // Both pointers are null until Start() fills them. They refer to things created in the
    // runtime's scene and own nothing.
    BannerNoAdsController* controller = nullptr;
    Platform::SceneObject* strip = nullptr;

    BannerNoAdsControllerFixture()
    {
        // The cache is static, so it outlives a fixture. It is cleared before and after each test,
        // or one test's UseNavBar could leak into the next.
        Game::Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::PublisherService>(&publisher);
        publisher.FireInitFinished();
    }
    ~BannerNoAdsControllerFixture() override
    {
        states.Dispose();
        Game::Config::RemoteConfigs::ResetCacheForTests();
    }

    // The order matters: the config text is set before remoteConfigs.Init(), the container holds
    // its instances before anything is injected, and the controller has its parentRect and its
    // injected members before its own Init.
    void Start(bool useNavBar = true)
    {
        publisher.SetRemoteConfigText("UIConfig", useNavBar ? R"({"UseNavBar": true})" : R"({"UseNavBar": false})");
        remoteConfigs.Init();
        container.RegisterInstance(ContainerRegistry(hub));
        container.RegisterInstance(ContainerRegistry(remoteConfigs));
        container.RegisterInstance(ContainerRegistry(stateFactory));
        container.RegisterInstance(ContainerRegistry(states));
        container.Inject(&states);
        states.Init();
        // Values 1 to 7 get an empty state before the first Enter(), so changing between them runs
        // no state logic of its own.
        for (int state = 1; state <= 7; ++state)
            states.ReplaceStateForTests(static_cast<GameState>(state), std::make_unique<EmptyState>());

        Platform::SceneObject& root = runtime.Scenes().GetPersistentScene().CreateObject("BannerNoAds");
        strip = &root.CreateChild("Strip");
        Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(*strip);
        // The non-zero x shows that the lift touches y alone: {12, 0} becomes {12, 145} with a
        // banner and stays {12, 0} without one.
        rect.SetAnchoredPosition({12.0f, 0.0f});
        controller = &root.AddComponent<BannerNoAdsController>();
        controller->parentRect = &rect;
        container.Inject(controller);
        controller->Init();
    }

    // Runs one frame after the change, so the checks that follow see the banner as it stands a
    // frame into the new state.
    void Enter(GameState state)
    {
        states.ChangeGameState(state);
        runtime.RunFrame();
    }
    bool IsBannerShowing() const { return publisher.IsBannerShowing(); }
    bool IsStripShown() const { return strip->IsActiveSelf(); }
};

TEST_F(BannerNoAdsControllerFixture, InitHidesTheStripAndLiftsItAboveAnAvailableBanner)
{
    publisher.SetBannerAvailable(true);
    Start();
    EXPECT_TRUE(controller->IsInitialized());
    EXPECT_FALSE(IsStripShown());
    EXPECT_EQ(Platform::UI::RectTransform::Of(*strip)->GetAnchoredPosition(), (Platform::Vector2{12.0f, 145.0f}));
}

TEST_F(BannerNoAdsControllerFixture, WithoutABannerTheStripStaysWhereItIs)
{
    Start();
    EXPECT_EQ(Platform::UI::RectTransform::Of(*strip)->GetAnchoredPosition(), (Platform::Vector2{12.0f, 0.0f}));
}

// With the bar, Waiting and LevelComplete hide the banner and the other five states show it. The
// last step goes from Waiting straight to Playing, so the return does not depend on passing
// through StartPlay.
TEST_F(BannerNoAdsControllerFixture, WithTheNavBarTheBannerGoesInTheMenuAndComesBackInPlay)
{
    publisher.SetBannerAvailable(true);
    Start();
    struct Step
    {
        GameState State;
        bool Shown;
    };
    const Step steps[] = {
        {GameState::Waiting, false},  {GameState::StartPlay, true},    {GameState::Playing, true},
        {GameState::Paused, true},    {GameState::SecondChance, true}, {GameState::GameOver, true},
        {GameState::LevelComplete, false}, {GameState::Waiting, false}, {GameState::Playing, true},
    };
    // Shown through the publisher and not the controller, so the first step proves that entering
    // Waiting takes down a banner that is really up.
    publisher.ShowBanner();  // as start-up does after entering the menu
    for (const Step& step : steps)
    {
        Enter(step.State);
        EXPECT_EQ(IsBannerShowing(), step.Shown) << static_cast<int>(step.State);
        EXPECT_EQ(IsStripShown(), step.Shown) << static_cast<int>(step.State);
    }
}

// Waiting and LevelComplete are the two states that hide the banner when the bar is on, so they
// are the ones that matter here.
TEST_F(BannerNoAdsControllerFixture, WithoutTheNavBarTheBannerStaysInEveryState)
{
    publisher.SetBannerAvailable(true);
    Start(false);
    for (GameState state : {GameState::Waiting, GameState::Playing, GameState::LevelComplete})
    {
        Enter(state);
        EXPECT_TRUE(IsBannerShowing()) << static_cast<int>(state);
        EXPECT_TRUE(IsStripShown()) << static_cast<int>(state);
    }
}

// Paused, Playing and GameOver would normally bring the banner back, so they show that the
// temporary hide outranks the state. ShowBanner() lifts it at once, with no frame in between, and
// the final Waiting shows that the usual rule applies again.
TEST_F(BannerNoAdsControllerFixture, ATemporaryHideHoldsInEveryStateUntilShowBanner)
{
    publisher.SetBannerAvailable(true);
    Start();
    Enter(GameState::Playing);
    ASSERT_TRUE(IsBannerShowing());

    controller->TemporaryHideBanner();
    for (GameState state : {GameState::Paused, GameState::Playing, GameState::Waiting, GameState::GameOver})
    {
        Enter(state);
        EXPECT_FALSE(IsBannerShowing()) << static_cast<int>(state);
        EXPECT_FALSE(IsStripShown()) << static_cast<int>(state);
    }

    controller->ShowBanner();
    EXPECT_FALSE(controller->IsHiddenTemporary());
    EXPECT_TRUE(IsBannerShowing());
    EXPECT_TRUE(IsStripShown());
    Enter(GameState::Waiting);
    EXPECT_FALSE(IsBannerShowing());
}

TEST_F(BannerNoAdsControllerFixture, ShowBannerAsksThePublisherOnlyWhenABannerIsAvailable)
{
    Start();
    // Forgets whatever was recorded during Start(), so the counts below belong to the two direct
    // calls.
    publisher.ClearCalls();
    controller->ShowBanner();
    EXPECT_TRUE(IsStripShown());
    EXPECT_EQ(publisher.CallCount("ShowBanner"), 0u);
    // Hiding is passed on even with no banner available; only showing depends on availability.
    controller->HideBanner();
    EXPECT_FALSE(IsStripShown());
    EXPECT_EQ(publisher.CallCount("HideBanner"), 1u);
}

TEST(BannerNoAdsController, NothingHappensBeforeInit)
{
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
    runtime.SetService<Platform::PublisherService>(&publisher);
    // A banner is on offer, so the zero counts below cannot be put down to having nothing to show.
    publisher.SetBannerAvailable(true);
    Platform::SceneObject& root = runtime.Scenes().GetPersistentScene().CreateObject("BannerNoAds");
    root.AddComponent<BannerNoAdsController>();
    runtime.RunFrames(3);
    EXPECT_EQ(publisher.CallCount("ShowBanner"), 0u);
    EXPECT_EQ(publisher.CallCount("HideBanner"), 0u);
}

}  // namespace
}  // namespace DozuRor::BannerNoAds
