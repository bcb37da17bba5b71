/*
 * Checks a boss's view: the hit flash, the restart on Init, the value label and the mouth that
 * opens on a release. The fixture lets the rig build a complete boss and takes the view from its
 * scene object. Tests call the view directly, then run single frames, because the flash is timed
 * in frames and is judged by what shows after each one.
 */
#include "src/playfield/balls/boss/BossBallView.h"

#include "src/playfield/balls/boss/BossEightBallController.h"

#include "tests/playfield/balls/boss/BossRig.h"

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Ball
{
namespace
{
using Boss::BossTemplates;
using Boss::Testing::BossRig;

struct BossViewFixture : ::testing::Test
{
    BossRig rig;
    BossEightBallController* boss = nullptr;
    BossBallView* view = nullptr;

    void SetUp() override
    {
        rig.SetLevel(5, 20, 0);
        boss = &rig.MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, BallType::BossEight, 1500);
        // Looked up on the finished boss, so the tests use the view as the template wires it. The
        // checks stop a test here rather than at a null pointer later.
        view = boss->GetSceneObject().GetComponent<BossBallView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->hitFlashRenderer, nullptr);
    }

    /// Runs `frames` frames, hitting before the frames listed, and counts how often the flash appears.
    int FlashesOver(int frames, std::vector<int> hitFrames)
    {
        // Counts changes from hidden to shown, so a flash visible for two frames in a row counts
        // once.
        int flashes = 0;
        bool shown = false;
        for (int frame = 0; frame < frames; ++frame)
        {
            for (int hit : hitFrames)
                if (hit == frame)
                    view->ShakeOnHit();
            rig.rig.runtime.RunFrame();
            const bool showing = view->hitFlashRenderer->IsEnabled();
            flashes += showing && !shown ? 1 : 0;
            shown = showing;
        }
        return flashes;
    }
};

TEST_F(BossViewFixture, ThreeHitsWithinSixFramesGiveOneFlashAndALaterHitAnother)
{
    // The hit before frame 5 still falls inside the running flash and is ignored. Had it restarted
    // the flash, a second appearance would fall within the twelve frames.
    EXPECT_EQ(FlashesOver(12, {0, 2, 5}), 1);
    EXPECT_FALSE(view->IsFlashRunning());
    EXPECT_EQ(FlashesOver(12, {0}), 1);
}

TEST_F(BossViewFixture, TheFlashShowsForTwoFramesAfterThreeAndEndsAfterSix)
{
    view->ShakeOnHit();
    std::vector<bool> shown;
    std::vector<bool> running;
    for (int frame = 0; frame < 8; ++frame)
    {
        rig.rig.runtime.RunFrame();
        shown.push_back(view->hitFlashRenderer->IsEnabled());
        running.push_back(view->IsFlashRunning());
    }
    // Entry i is the state after frame i + 1, so the flash is visible after the third and fourth
    // frames.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true, false, false, false, false}));
    // Running is true after five frames and false after the sixth, the one that ends the flash.
    EXPECT_EQ(std::count(running.begin(), running.end(), true), 5);
}

TEST_F(BossViewFixture, InitStopsAFlashUnderWayAndShowsTheNewBoss)
{
    view->ShakeOnHit();
    // Three frames bring the flash to its visible part, so Init has something to hide.
    rig.rig.runtime.RunFrames(3);
    ASSERT_TRUE(view->hitFlashRenderer->IsEnabled());
    // Recording starts just before Init, so the played states compared below are those Init
    // causes.
    view->Animator->SetRecording(true);

    boss->Init(BallModelFactory::CreateNormalBall(BallType::BossEight, BallState::Appearing, 0, 2500), 20);

    EXPECT_FALSE(view->hitFlashRenderer->IsEnabled());
    EXPECT_FALSE(view->IsFlashRunning());
    EXPECT_EQ(view->Animator->GetPlayedStates(), std::vector<std::string>{BossBallView::IdleState});
    EXPECT_EQ(view->Label->GetText(), "2.5k");
    // Back to front from the new base, the value on top.
    for (std::size_t i = 0; i < view->Renderers.size(); ++i)
        EXPECT_EQ(view->Renderers[i]->GetSortingOrder(), 20 + static_cast<int>(i));
    // The label takes the order after the last renderer; adding a renderer to the boss moves it up
    // by itself.
    EXPECT_EQ(view->Label->GetSortingOrder(), 20 + static_cast<int>(view->Renderers.size()));
}

TEST_F(BossViewFixture, ARefreshAfterAHitShowsTheValueLeft)
{
    boss->Model().Value = 999;
    view->Refresh();
    EXPECT_EQ(view->Label->GetText(), "999");
}

TEST_F(BossViewFixture, AReleaseOpensTheMouthForAMomentThenClosesIt)
{
    Platform::SceneObject* mouthOpen = boss->GetSceneObject().FindChild("Visual")->FindChild("MouthOpen");
    ASSERT_NE(mouthOpen, nullptr);
    rig.rig.runtime.RunFrame();
    EXPECT_FALSE(mouthOpen->IsActiveSelf());

    view->AnimateBallSpawn();
    // A frame is needed for the animator to apply the new state to the objects.
    rig.rig.runtime.RunFrame();
    EXPECT_TRUE(mouthOpen->IsActiveSelf());
    EXPECT_FALSE(boss->mouthClosed->IsActiveSelf());

    // Long enough for the release state to finish and fall back to idle without a further call.
    rig.RunSeconds(0.7);
    EXPECT_EQ(view->Animator->GetCurrentStateName(), BossBallView::IdleState);
    EXPECT_FALSE(mouthOpen->IsActiveSelf());
    EXPECT_TRUE(boss->mouthClosed->IsActiveSelf());
}

}  // namespace
}  // namespace Game::Ball
