/*
 * Flies coins across a full-screen overlay and checks when they appear, where they land and when
 * the flight's promise settles. The controller passes a flight to its screen, which shows itself,
 * makes one coin a frame from a hidden prototype, raises Spawn and Remove for it, and hides again
 * when the last running flight ends. The fixture counts those events and looks for coins among the
 * screen's children. Spawning goes by frames but movement by game time, which the paused and
 * overlapping cases rely on.
 */
#include "src/frameworks/uikit/ScreenspaceCurrencyController.h"
#include "src/frameworks/uikit/ScreenspaceCurrencyScreen.h"

#include "tests/frameworks/uikit/UiKitFixture.h"

#include "platform/core/Random.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
{
namespace
{
using Platform::Vector2;
using Platform::Vector3;

// The overlay canvas maps screen pixels one to one; its centre (540, 960) is the screen rect's origin.
constexpr Vector3 From{640.0f, 960.0f, 7.0f};  // local (100, 0); z is ignored
constexpr Vector3 To{540.0f, 1760.0f, 0.0f};   // local (0, 800)
// The target in the screen's own coordinates: (540 - 540, 1760 - 960) = (0, 800). It has to change
// together with the screen point above, or no landing will be recognised.
constexpr Vector2 LocalTo{0.0f, 800.0f};

/// A full-screen currency screen with an inactive prototype coin, and a controller that points at it.
struct CurrencyFixture : UiKitTesting::UiKitFixture
{
    ScreenspaceCurrencyScreen* screen = nullptr;
    ScreenspaceCurrencyController* controller = nullptr;
    int spawned = 0;
    int removed = 0;
    int removedAtTarget = 0;

    void SetUp() override
    {
        UiKitFixture::SetUp();
        ScreenspaceCurrencyController::ResetForTests();
        // With a fixed seed, whatever is drawn from Platform::Random repeats from run to run, so
        // timing and positions stay comparable.
        Platform::Random::SetSeed(7);
        Platform::SceneObject& screenObject = MakeElement("CurrencyScreen");
        Platform::UI::RectTransform::Of(screenObject)->StretchToParent();
        screen = &screenObject.AddComponent<ScreenspaceCurrencyScreen>();
        Platform::SceneObject& prototypeObject = screenObject.CreateChild("Coin");
        Platform::UI::RectTransform::Ensure(prototypeObject).SetSizeDelta({40.0f, 40.0f});
        prototypeObject.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
        auto& prototype = prototypeObject.AddComponent<Platform::UI::Image>();
        prototype.SetColor({1.0f, 0.8f, 0.1f, 1.0f});
        screen->SetPrototypeImage(&prototype);
        screen->SetMoveDuration(0.5f);
        // The screen starts hidden, so a test that finds it active knows that a flight has shown
        // it.
        screenObject.SetActive(false);

        controller = &scene->CreateObject("Controller").AddComponent<ScreenspaceCurrencyController>();
        controller->SetScreenspaceCurrencyScreen(screen);

        // These listeners are added before any frame has run, so they count the coin that a flight
        // makes within the Play call itself. They also account for one listener on each event in
        // the singleton test.
        screen->Spawn.AddListener([this] { ++spawned; });
        screen->Remove.AddListener([this] {
            ++removed;
            // The arriving coin is still there (it goes at the end of the frame), standing on the target.
            if (CoinsAt(LocalTo) > 0)
                ++removedAtTarget;
        });
    }
    void TearDown() override { ScreenspaceCurrencyController::ResetForTests(); }

    // Counts the coins within 0.01 units of a local point. The prototype is a child of the same
    // object, so it is left out by address.
    int CoinsAt(Vector2 local) const
    {
        int count = 0;
        const Platform::SceneObject& object = screen->GetSceneObject();
        for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        {
            const Platform::SceneObject& child = object.GetChild(i);
            const Vector3 position = child.GetTransform().GetLocalPosition();
            if (&child != &screen->PrototypeImage()->GetSceneObject() && std::abs(position.x - local.x) < 0.01f &&
                std::abs(position.y - local.y) < 0.01f)
                ++count;
        }
        return count;
    }
    /// Coins made so far and not yet destroyed.
    std::size_t LiveCoins() const { return screen->GetSceneObject().GetChildCount() - 1; }
};

TEST_F(CurrencyFixture, NoCoinsDeactivatesAtTheNextFrameCheckAndResolves)
{
    // A flight of no coins still shows the screen and takes one frame to end, so callers get the
    // same show, hide and resolve steps as for a real flight.
    const Platform::Promise flown = controller->Play(0, "Coin", From, To);
    EXPECT_TRUE(screen->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(flown.IsPending());
    Frames();
    EXPECT_TRUE(flown.IsResolved());
    EXPECT_FALSE(screen->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(spawned, 0);
    EXPECT_EQ(LiveCoins(), 0u);
}

TEST_F(CurrencyFixture, TenCoinsSpawnOneAFrameAndAllLandOnTheTargetBeforeTheResolve)
{
    std::vector<int> spawnedByFrame;
    bool resolvedAfterLastRemove = false;
    const Platform::Promise flown = controller->Play(10, "Gem", From, To);
    // Stores what was true when the promise resolved; checking the count after the loop could not
    // tell whether the last removal came before or after.
    flown.Then([&] { resolvedAfterLastRemove = removed == 10; });
    EXPECT_EQ(spawned, 1);  // the first coin comes with the call
    // Child 0 is the prototype, so the first coin is child 1.
    Platform::UI::Image* first = screen->GetSceneObject().GetChild(1).GetComponent<Platform::UI::Image>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPicture(), "Gem");
    EXPECT_TRUE(first->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(screen->PrototypeImage()->GetSceneObject().IsActiveSelf());
    // A new coin starts at scale zero on the burst point, even though the prototype itself is
    // scaled to 1.5.
    EXPECT_EQ(first->GetTransform().GetLocalScale(), (Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), (Vector3{100.0f, 0.0f, 0.0f}));

    for (int i = 0; i < 9; ++i)
    {
        Frames();
        spawnedByFrame.push_back(spawned);
    }
    // The first coin came with the call, so after frame n there are n + 1 coins and the tenth
    // appears in frame 9.
    EXPECT_EQ(spawnedByFrame, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_TRUE(FramesUntil([&] { return !flown.IsPending(); }));
    EXPECT_TRUE(flown.IsResolved());
    EXPECT_TRUE(resolvedAfterLastRemove);
    EXPECT_EQ(removed, 10);
    EXPECT_EQ(removedAtTarget, 10);
    EXPECT_FALSE(screen->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(LiveCoins(), 0u);
    // The last coin was made in frame 9 and flies 0.6 s: 36 tween steps, frames 9 to 44. The routine sees
    // no coin left at its check in frame 45.
    EXPECT_EQ(runtime.GetClock().FrameCount(), 45u);
}

TEST_F(CurrencyFixture, AFlightStandsStillWhilePlayIsPausedAndLandsOnceItResumes)
{
    SetTimeScale(0.0f);
    const Platform::Promise flown = controller->Play(3, "Coin", From, To);
    // Spawning is counted in frames and goes on at time scale zero: one coin with the call and two
    // in the next frames. The flights run on game time and do not move in all 120 frames.
    Frames(120);
    EXPECT_EQ(spawned, 3);
    EXPECT_EQ(removed, 0);
    EXPECT_TRUE(flown.IsPending());
    EXPECT_EQ(CoinsAt({100.0f, 0.0f}), 3);  // still at the burst point, not grown
    SetTimeScale(1.0f);
    ASSERT_TRUE(FramesUntil([&] { return !flown.IsPending(); }, 60));
    EXPECT_TRUE(flown.IsResolved());
    EXPECT_EQ(removedAtTarget, 3);
}

TEST_F(CurrencyFixture, OverlappingFlightsEachRunToTheirEndAndTheLastHidesTheScreen)
{
    const Platform::Promise first = controller->Play(1, "Coin", From, To);
    // The first coin flies 36 steps and its flight ends at about frame 37. The second flight
    // starts at frame 10 and makes its thirtieth coin in frame 39, so the two overlap at that
    // point.
    Frames(10);
    // Thirty coins, one a frame: the second flight is still spawning when the first lands.
    const Platform::Promise second = controller->Play(30, "Coin", From, To);
    ASSERT_TRUE(FramesUntil([&] { return !first.IsPending(); }));
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    // The first flight has ended but must not hide the screen under the second one's coins.
    EXPECT_TRUE(screen->GetSceneObject().IsActiveSelf());
    EXPECT_LT(spawned, 31);

    ASSERT_TRUE(FramesUntil([&] { return !second.IsPending(); }));
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(spawned, 31);
    EXPECT_EQ(removed, 31);
    EXPECT_EQ(removedAtTarget, 31);
    EXPECT_FALSE(screen->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(LiveCoins(), 0u);
}

TEST_F(CurrencyFixture, HidingTheScreenStopsEveryFlightAndTheNextFlightStillHidesItAtItsEnd)
{
    const Platform::Promise first = controller->Play(5, "Coin", From, To);
    const Platform::Promise second = controller->Play(5, "Coin", From, To);
    // By now each flight has three of its five coins out, one from the call and one from each
    // frame. Hiding the screen ends the spawning, so the removals are compared with the coins
    // really made, not with ten.
    Frames(2);
    screen->GetSceneObject().SetActive(false);
    EXPECT_EQ(first.RejectionReason(), "Host stopped");
    EXPECT_EQ(second.RejectionReason(), "Host stopped");
    // Coins already out still land.
    Frames(60);
    EXPECT_EQ(removed, spawned);

    // The stopped flights no longer count: a new one hides the screen when it ends.
    const Platform::Promise next = controller->Play(0, "Coin", From, To);
    Frames();
    EXPECT_TRUE(next.IsResolved());
    EXPECT_FALSE(screen->GetSceneObject().IsActiveSelf());
}

TEST_F(CurrencyFixture, TheControllerIsTheSceneSingletonAndListensToItsScreenFromItsFirstFrame)
{
    EXPECT_EQ(ScreenspaceCurrencyController::Instance(), controller);
    EXPECT_EQ(screen->Spawn.ListenerCount(), 1);
    // The one listener so far is the fixture's own. The controller adds its pair during its first
    // frame and takes both off again when it is destroyed, so the screen is not left calling a
    // controller that is gone.
    Frames();
    EXPECT_EQ(screen->Spawn.ListenerCount(), 2);
    EXPECT_EQ(screen->Remove.ListenerCount(), 2);
    runtime.DestroyImmediate(controller->GetSceneObject());
    EXPECT_EQ(screen->Spawn.ListenerCount(), 1);
    EXPECT_EQ(screen->Remove.ListenerCount(), 1);

    // This controller was given no screen, so playing is reported as a setup error rather than
    // quietly dropped.
    auto& lonely = scene->CreateObject("Lonely").AddComponent<ScreenspaceCurrencyController>();
    EXPECT_THROW(lonely.Play(1, "Coin", From, To), std::logic_error);
}

}  // namespace
}  // namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
