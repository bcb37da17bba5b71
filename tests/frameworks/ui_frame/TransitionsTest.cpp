/*
 * Plays the screen transitions frame by frame on a runtime made for each test, and checks the pose
 * at the start, part-way and at the end, and how often the completion callback runs. The fixture
 * builds one 400 by 300 rectangle under a canvas; a test adds a transition, calls Animate and
 * steps frames of 1/60 s. Callbacks raise a shared counter, which the frame-stepping helper
 * watches. Animate puts the start pose in place within the call, so tests read it before the first
 * frame, and measured lengths allow a frame or two either way.
 */
#include "src/frameworks/ui_frame/transitions/LegacyAnimationScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/ScaleScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/SimpleFadeTransition.h"
#include "src/frameworks/ui_frame/transitions/SlideScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/TransitionWithAnimator.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/ClipPlayer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Kestrane::UIFramework
{
namespace
{

class TransitionFixture : public ::testing::Test
{
protected:
    // Declared before the tween manager and the interface system because both are constructed from
    // it; members are destroyed in reverse order, so it also outlives them.
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Platform::UI::UiSystem ui{runtime};
    Platform::Scene* scene = nullptr;
    Platform::SceneObject* screen = nullptr;
    Platform::UI::RectTransform* rect = nullptr;
    // Shared by the callbacks that Count() hands out. A test that plays several cases has to set
    // it back to 0, or FramesUntilCalled returns 0 at once for the next case.
    int calls = 0;

    void SetUp() override
    {
        // The pending layouts are reached through a static call, not through this runtime, so work
        // left by an earlier test would otherwise carry over.
        Platform::UI::LayoutRebuilder::ClearPending();
        runtime.Scenes().RegisterScene("Ui", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Ui");
        Platform::SceneObject& canvas = scene->CreateObject("Canvas");
        canvas.AddComponent<Platform::UI::Canvas>();
        screen = &canvas.CreateChild("Screen");
        rect = &Platform::UI::RectTransform::Ensure(*screen);
        rect->SetSizeDelta({400.0f, 300.0f});
        // A resting place away from zero lets the slide test tell "back where it was" from "at
        // zero".
        rect->SetAnchoredPosition({10.0f, 20.0f});
    }

    UITransition::Callback Count()
    {
        // Adds to a count instead of setting a flag, so a second callback shows up as 2. The
        // lambda holds the fixture's address and must not outlive the test.
        return [this] { ++calls; };
    }
    /// Frames of 1/60 s until the callback came, at most `limit`.
    int FramesUntilCalled(int limit = 240)
    {
        // The counter is looked at before each frame: a callback made inside Animate gives 0, and
        // the largest result is limit - 1. The result -1 means that no callback was seen at any of
        // these checks.
        for (int frames = 0; frames < limit; ++frames)
        {
            if (calls > 0)
                return frames;
            runtime.RunFrame();
        }
        return -1;
    }
};

// The x step lasts 0.125 s and the y step 0.25 s, together 0.375 s or 22.5 frames. Twelve frames
// are run before the wait, which leaves about 10.5, hence the expected 11 with a margin of 2.
TEST_F(TransitionFixture, ScaleOpeningGrowsAcrossThenUpwardsOnRealTime)
{
    auto& transition = screen->AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    runtime.GetClock().SetTimeScale(0.0f);  // real time: a paused game still animates its screens
    transition.Animate(screen->GetTransform(), Count());
    EXPECT_EQ(screen->GetTransform().GetLocalScale(), Platform::Vector3(0.0f, 0.02f, 0.0f));
    runtime.RunFrames(4);  // 0.067 s into the 0.125 s of the x step
    const Platform::Vector3 midX = screen->GetTransform().GetLocalScale();
    // After 4 frames x is 0.067 / 0.125, about 0.53 of the way; the bounds from 0.3 to 0.7 leave
    // room for easing. Meanwhile y must still be at its thin starting value.
    EXPECT_GT(midX.x, 0.3f);
    EXPECT_LT(midX.x, 0.7f);
    EXPECT_FLOAT_EQ(midX.y, 0.02f);
    runtime.RunFrames(8);  // 0.2 s: x done, y under way
    EXPECT_FLOAT_EQ(screen->GetTransform().GetLocalScale().x, 1.0f);
    EXPECT_LT(screen->GetTransform().GetLocalScale().y, 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(FramesUntilCalled(), 11, 2);  // done at 0.375 s
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screen->GetTransform().GetLocalScale(), Platform::Vector3::One());
}

// The closing run takes 0.5 s, 30 frames, of which 10 pass before the wait. The callback still
// sees a scale of 0 and only afterwards do scale and alpha go back to 1, so a callback that hides
// the screen does so before it is full size again.
TEST_F(TransitionFixture, ScaleClosingShrinksToNothingThenResetsTheScale)
{
    auto& transition = screen->AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    transition.isOutAnimation = true;
    transition.doFade = true;
    // A scale the transition does not produce, so a callback that did not run cannot pass for one
    // that saw 0.
    float scaleAtCallback = -1.0f;
    transition.Animate(screen->GetTransform(), [&] {
        ++calls;
        scaleAtCallback = screen->GetTransform().GetLocalScale().x;
    });
    auto* group = screen->GetComponent<Platform::UI::AlphaGroup>();
    ASSERT_NE(group, nullptr);  // added for the fade
    runtime.RunFrames(10);
    EXPECT_LT(group->GetAlpha(), 1.0f);
    EXPECT_NEAR(FramesUntilCalled(), 20, 2);
    EXPECT_FLOAT_EQ(scaleAtCallback, 0.0f);
    EXPECT_EQ(screen->GetTransform().GetLocalScale(), Platform::Vector3::One());
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
}

// The start lies one whole rectangle away from zero: 400 across for left and right, 300 up or down
// for top and bottom. The other axis starts at 0, not at the resting 10 or 20. One component
// serves all five cases, so each run must leave the rectangle at its resting place for the next
// one.
TEST_F(TransitionFixture, SlideComesInFromItsOriginAndEndsWhereItWas)
{
    struct Case
    {
        Pelacor::UI::Navbar::Position Origin;
        Platform::Vector2 Start;
    };
    const Case cases[] = {
        {Pelacor::UI::Navbar::Position::Left, {-400.0f, 0.0f}},  {Pelacor::UI::Navbar::Position::Right, {400.0f, 0.0f}},
        {Pelacor::UI::Navbar::Position::Top, {0.0f, 300.0f}},    {Pelacor::UI::Navbar::Position::Bottom, {0.0f, -300.0f}},
        {Pelacor::UI::Navbar::Position::None, {0.0f, 0.0f}},
    };
    auto& transition = screen->AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Origin));
        calls = 0;
        transition.SetOrigin(c.Origin);
        transition.Animate(screen->GetTransform(), Count());
        EXPECT_EQ(rect->GetAnchoredPosition(), c.Start);
        // Half of the 0.5 s move; the wait below covers the other 15 frames.
        runtime.RunFrames(15);
        const Platform::Vector2 mid = rect->GetAnchoredPosition();
        // The cast to int drops any fraction, so the two sides agree only when x is a whole
        // number.
        EXPECT_EQ(mid.x, static_cast<float>(static_cast<int>(mid.x)));  // whole units
        EXPECT_EQ(calls, 0);
        // The whole duration even without a move.
        EXPECT_NEAR(FramesUntilCalled(), 15, 2);
        EXPECT_EQ(rect->GetAnchoredPosition(), Platform::Vector2(10.0f, 20.0f));
    }
}

// One component is started twice, the second time as a fade-out. The second Animate must finish
// the first run, callback included, before it sets its own starting alpha, or the first caller
// would be left waiting.
TEST_F(TransitionFixture, SimpleFadeStartedAgainEndsTheEarlierFadeFirst)
{
    auto& fade = screen->AddComponent<Pelacor::UI::SimpleFadeTransition>();
    // The two runs are counted apart to show which of the callbacks came, and when.
    int firstCalls = 0;
    fade.Animate(screen->GetTransform(), [&] { ++firstCalls; });
    auto* group = screen->GetComponent<Platform::UI::AlphaGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.0f);
    runtime.RunFrames(10);
    EXPECT_GT(group->GetAlpha(), 0.0f);
    EXPECT_LT(group->GetAlpha(), 1.0f);

    fade.fadeOut = true;
    fade.Animate(screen->GetTransform(), [&] { ++calls; });
    // No frame has run since the second Animate, so the first callback came inside that call.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);  // started the fade-out from the top
    runtime.RunFrames(15);
    EXPECT_LT(group->GetAlpha(), 1.0f);

    // Real time: a fade started while play is stopped still ends.
    runtime.GetClock().SetTimeScale(0.0f);
    // The fade lasts 30 frames and 15 have passed on running time; the remaining 15 must pass with
    // the time scale at 0.
    EXPECT_NEAR(FramesUntilCalled(), 15, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);  // even after fading out
}

// The transition goes by the animator's progress through the named state, not by a length of its
// own. The test sets that progress by hand: at 0.6 the callback is still held back, at 1.01 the
// state has played through.
TEST_F(TransitionFixture, AnimatorTransitionWaitsForItsStateToPlayThrough)
{
    auto& animator = screen->AddComponent<Platform::Animator>();
    auto& transition = screen->AddComponent<Pelacor::UI::TransitionWithAnimator>();
    transition.StateName = Pelacor::UI::TransitionWithAnimatorStateNames::Hide;
    Platform::LogCapture log;  // the bare animator has no states of its own; the test stands in for them
    animator.SetRecording(true);
    animator.ForceState("Hide", 0.0f);
    transition.Animate(screen->GetTransform(), Count());
    EXPECT_EQ(animator.GetUpdateMode(), Platform::AnimatorUpdateMode::Unscaled);
    // An assertion that ends the test, because back() on an empty list is undefined.
    ASSERT_FALSE(animator.GetPlayedStates().empty());
    EXPECT_EQ(animator.GetPlayedStates().back(), "Hide");
    animator.ForceState("Hide", 0.6f);
    runtime.RunFrames(3);
    EXPECT_EQ(calls, 0);
    animator.ForceState("Hide", 1.01f);
    runtime.RunFrames(2);
    EXPECT_EQ(calls, 1);
    // The state stays past its end during these frames, so a transition that went on checking
    // would call back again.
    runtime.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

// No frame is run here, so each callback has to come inside Animate itself. A caller that waits
// for the callback would otherwise hang on a screen that lacks the animator, the clip player or
// the rectangle.
TEST_F(TransitionFixture, TransitionsWithoutWhatTheyDriveStillCallBackOnce)
{
    Platform::LogCapture log;
    screen->AddComponent<Pelacor::UI::TransitionWithAnimator>().Animate(screen->GetTransform(), Count());
    EXPECT_EQ(calls, 1);
    screen->AddComponent<Pelacor::UI::Navbar::LegacyAnimationScreenTransition>().Animate(screen->GetTransform(), Count());
    EXPECT_EQ(calls, 2);
    // The message ends with the object's name, which SetUp chose as "Screen".
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[LegacyAnimationScreenTransition] No Animation component in Screen"));
    Platform::SceneObject& plain = scene->CreateObject("Plain");
    plain.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>().Animate(plain.GetTransform(), Count());
    plain.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>().Animate(plain.GetTransform(), Count());
    EXPECT_EQ(calls, 4);
}

TEST_F(TransitionFixture, ClipTransitionPlaysTheClipReversedOnRealTimeAndEndsAfterItsLength)
{
    auto clip = std::make_shared<Platform::AnimationClip>();
    clip->Length = 0.5f;
    Platform::AnimationTrack grow;
    grow.Property = Platform::AnimatedProperty::LocalScale;
    grow.Keys = {{0.0f, {0.0f, 0.0f, 0.0f, 0.0f}}, {0.5f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    clip->Tracks.push_back(grow);
    auto& player = screen->AddComponent<Platform::ClipPlayer>();
    auto& transition = screen->AddComponent<Pelacor::UI::Navbar::LegacyAnimationScreenTransition>();
    transition.clip = clip;
    transition.playReverse = true;
    // Game time stands still from here on, so the movement checked below can only follow real
    // time.
    runtime.GetClock().SetTimeScale(0.0f);
    transition.Animate(screen->GetTransform(), Count());
    EXPECT_EQ(player.GetSpeed(), -1.0f);
    EXPECT_FLOAT_EQ(screen->GetTransform().GetLocalScale().x, 1.0f);  // reversed: from the clip's end
    runtime.RunFrames(15);
    EXPECT_NEAR(screen->GetTransform().GetLocalScale().x, 0.5f, 0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(FramesUntilCalled(), 15, 2);
    EXPECT_FLOAT_EQ(screen->GetTransform().GetLocalScale().x, 0.0f);
    // The player is driven by the transition alone: it does not move the clip again on game time.
    EXPECT_FALSE(player.IsPlaying());

    // A run still going is finished before the next starts.
    int earlier = 0;
    transition.Animate(screen->GetTransform(), [&] { ++earlier; });
    transition.Animate(screen->GetTransform(), Count());
    // Both calls are made without a frame between them, so the second one itself must have ended
    // the first run.
    EXPECT_EQ(earlier, 1);
}

TEST_F(TransitionFixture, OptionalFadesOfScaleAndSlideRunOnRealTimeToo)
{
    runtime.GetClock().SetTimeScale(0.0f);
    auto& scale = screen->AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    scale.doFade = true;
    scale.isOutAnimation = true;
    scale.Animate(screen->GetTransform(), Count());

    // A second object under the same canvas gives the slide its own alpha group; on one object
    // both fades would write to the same alpha.
    Platform::SceneObject& sliding = screen->GetParent()->CreateChild("Sliding");
    Platform::UI::RectTransform::Ensure(sliding).SetSizeDelta({400.0f, 300.0f});
    auto& slide = sliding.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
    slide.doFade = true;
    slide.isOutAnimation = true;
    slide.Animate(sliding.GetTransform(), Count());

    auto* scaleGroup = screen->GetComponent<Platform::UI::AlphaGroup>();
    auto* slideGroup = sliding.GetComponent<Platform::UI::AlphaGroup>();
    ASSERT_NE(scaleGroup, nullptr);
    ASSERT_NE(slideGroup, nullptr);
    // 16 frames are 0.267 s and 32 are 0.533 s, so the first check falls between the end of the
    // fades and the end of the moves, the second after both. The alpha has to stay at 0 in
    // between.
    runtime.RunFrames(16);  // past the fades' 0.25 s, before the moves' 0.5 s
    EXPECT_FLOAT_EQ(scaleGroup->GetAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(slideGroup->GetAlpha(), 0.0f);
    EXPECT_EQ(calls, 0);
    runtime.RunFrames(16);
    EXPECT_EQ(calls, 2);
}

/// A time below 0 counts as 0: the transition ends in its first step and leaves its end state, never a
/// half-way one or a wait for ever.
TEST_F(TransitionFixture, NegativeTimesAreClampedAtZero)
{
    struct Case
    {
        const char* Name;
        // The lambdas spell out the reference as their return type; a deduced type would drop it
        // and return the component by value.
        std::function<UITransition&(Platform::SceneObject&)> Make;
        Platform::Vector3 EndScale;
    };
    const Case cases[] = {
        {"fade", [](Platform::SceneObject& o) -> UITransition& {
             auto& t = o.AddComponent<Pelacor::UI::SimpleFadeTransition>();
             t.fadeDuration = -1.0f;
             return t;
         }, Platform::Vector3::One()},
        {"scale in", [](Platform::SceneObject& o) -> UITransition& {
             auto& t = o.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
             // Multiplied as they stand, -0.5 and -0.25 give 0.125 s, the length of an ordinary x
             // step, so each factor has to be clamped before the product is taken.
             t.duration = -0.5f;
             t.xYSplit = -0.25f;  // the product of two negatives must not become a positive time
             t.doFade = true;
             return t;
         }, Platform::Vector3::One()},
        {"scale in shorter than the split", [](Platform::SceneObject& o) -> UITransition& {
             auto& t = o.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
             // The x step still takes 0.1 * 0.25 = 0.025 s, one and a half frames, which is why
             // the check below allows two frames and not one.
             t.duration = 0.1f;  // the y step, 0.1 - 0.25, takes no time
             return t;
         }, Platform::Vector3::One()},
        {"scale out", [](Platform::SceneObject& o) -> UITransition& {
             auto& t = o.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
             t.duration = -0.5f;
             t.isOutAnimation = true;
             return t;
         }, Platform::Vector3::One()},
        {"slide", [](Platform::SceneObject& o) -> UITransition& {
             auto& t = o.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
             t.duration = -0.5f;
             t.fadeDurationPercent = -2.0f;
             t.doFade = true;
             return t;
         }, Platform::Vector3::One()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new object for each case, so no earlier transition or alpha group takes part.
        Platform::SceneObject& object = screen->GetParent()->CreateChild(c.Name);
        Platform::UI::RectTransform::Ensure(object).SetSizeDelta({400.0f, 300.0f});
        calls = 0;
        c.Make(object).Animate(object.GetTransform(), Count());
        const int frames = FramesUntilCalled(10);
        // Catches the -1 that the helper gives when no callback came.
        EXPECT_GE(frames, 0);
        EXPECT_LE(frames, 2);
        EXPECT_EQ(calls, 1);
        // Two frames more would bring out a second callback or a late change of the end state.
        runtime.RunFrames(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(object.GetTransform().GetLocalScale(), c.EndScale);
        // Only the cases that fade have an alpha group; for the others there is nothing to check.
        if (auto* group = object.GetComponent<Platform::UI::AlphaGroup>())
        {
            EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);
        }
    }

    auto clip = std::make_shared<Platform::AnimationClip>();
    clip->Length = -1.0f;
    screen->AddComponent<Platform::ClipPlayer>();
    auto& legacy = screen->AddComponent<Pelacor::UI::Navbar::LegacyAnimationScreenTransition>();
    legacy.clip = clip;
    calls = 0;
    legacy.Animate(screen->GetTransform(), Count());
    // The helper's -1 would pass this bound as well, so the count checked next is what proves that
    // the callback came.
    EXPECT_LE(FramesUntilCalled(10), 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Kestrane::UIFramework
