/*
 * Lets the autoplay finger play a level that the test has started, working through the game's
 * input instead of scripted bullets. The level must be in play before the finger is created, and
 * it gets some frames before its state is read. One test follows it to a completed level, the
 * other through lifting off for a popup, tapping it away and pressing down again.
 */
#include "tests/scenario/PlayScenario.h"

#include "app/lib/autoplay/AutoplayFinger.h"

#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/screens/popups/MessagePopup.h"
#include "src/screens/popups/MessagePopupProperties.h"

#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <memory>

namespace OrbBurst::Testing
{
namespace
{

/// The finger on a level the test started itself, with the cannon's hits counted.
class AutoplayFingerPlay : public PlayScenario
{
protected:
    // The base set-up comes first because it boots the game and fills in the signal hub that the
    // extra listener needs.
    void SetUp() override
    {
        PlayScenario::SetUp();
        cannons = game.Runtime().FindFirstObjectOfType<Game::Cannon::CannonManager>();
        ASSERT_NE(cannons, nullptr);
        listeners.Listen<Game::Signals::CannonHitSignal>(*hub, [this](Game::Cannon::CannonModel*, Game::Ball::BallModel*, float) { ++cannonHits; });
    }

    void StartFinger()
    {
        finger = std::make_unique<Autoplay::AutoplayFinger>(game.Runtime(), game.Runtime().GetService<Platform::Input>());
    }

    // Runs before the fixture's members are destroyed, so the finger goes while the runtime and
    // input it was given still exist.
    void TearDown() override { finger.reset(); }

    Game::Cannon::CannonManager* cannons = nullptr;
    std::unique_ptr<Autoplay::AutoplayFinger> finger;
    // Appears in the message when a level is not completed; taking hits does not fail a test.
    int cannonHits = 0;
};

TEST_F(AutoplayFingerPlay, HoldsFireOnTheFieldAndClearsALevel)
{
    StartLevel(2);
    StartFinger();
    game.RunFrames(30);
    EXPECT_TRUE(finger->IsHolding());
    const Platform::Input& input = game.Runtime().GetService<Platform::Input>();
    EXPECT_TRUE(input.GetPrimary()) << "the finger is not down";

    // The limit is 18000 frames, five minutes at 60 a second; the run ends as soon as the level is
    // complete.
    const bool completed = game.RunUntil([&] { return states->GetActiveState() == GameState::LevelComplete; }, 60 * 60 * 5);
    ASSERT_TRUE(completed) << destroyed << " balls burst, " << cannonHits << " hits taken";
    EXPECT_GE(destroyed, 2);
}

TEST_F(AutoplayFingerPlay, LeavesTheFieldForAPopupTapsItAwayAndTakesUpPlayAgain)
{
    StartLevel(2);
    StartFinger();
    game.RunFrames(30);
    // Without this, the check that the finger lifts could pass for a finger that had not been down
    // at all.
    ASSERT_TRUE(finger->IsHolding());
    auto* frame = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer().TryGet<Kestrane::UIFramework::UIFrame>();
    ASSERT_NE(frame, nullptr);
    UI::Popups::MessagePopupProperties notice;
    notice.Message = "A notice over play";
    notice.Duration = 60.0f;  // it would close itself only long after the finger has acted
    frame->Open<UI::Popups::MessagePopup>(notice);

    ASSERT_TRUE(game.RunUntil([&] { return !finger->IsHolding(); }, 5)) << "the finger stayed on the field under the popup";
    ASSERT_TRUE(game.RunUntil([&] { return !frame->IsVisible<UI::Popups::MessagePopup>(); }, 60 * 3)) << "the popup was never tapped away";
    // Exactly one tap: more would mean that it went on tapping after the notice had closed, or
    // that the first one missed.
    EXPECT_EQ(finger->TapCount(), 1);
    EXPECT_TRUE(game.RunUntil([&] { return finger->IsHolding(); }, 30)) << "play was not taken up again";
}

}  // namespace
}  // namespace OrbBurst::Testing
