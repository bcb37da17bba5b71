/*
 * Plays the scale, fade and move views frame by frame and checks both where an animation leaves
 * its element and when its promise settles. A test adds a view to a new element, usually calls
 * Rewind to take up the start state, then calls Play, whose first flag hides the element on finish
 * and whose second picks forward or backward. The promise settles at 80 % of the tween, so end
 * values are read some frames after it. The last tests cover plays that interrupt one another,
 * including from inside a promise chain, and the destruction of a playing view.
 */
#include "src/frameworks/uikit/UiFadeAnimationView.h"
#include "src/frameworks/uikit/UiMoveAnimationView.h"
#include "src/frameworks/uikit/UiScaleAnimationView.h"

#include "tests/frameworks/uikit/UiKitFixture.h"

#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Pelacor::Optimization::Kitloom::UIKit
{
namespace
{
using Platform::Vector3;
using AnimationViewFixture = UiKitTesting::UiKitFixture;

TEST_F(AnimationViewFixture, ScaleViewGrowsWithOutBackResolvesAtEightyPercentAndShrinksWithInBack)
{
    Platform::SceneObject& element = MakeElement("Badge");
    // A scale other than one shows that the view works from the element's own scale: the grow has
    // to end at 2, not at 1.
    element.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto& view = element.AddComponent<UiScaleAnimationView>();

    view.Rewind(false);
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{0.0f, 0.0f, 0.0f}));

    const Platform::Promise shown = view.Play(false, true);
    Frames(4);  // 0.067 s: out-back is past its end here
    EXPECT_GT(element.GetTransform().GetLocalScale().x, 2.0f);
    EXPECT_TRUE(shown.IsPending());
    EXPECT_TRUE(view.IsPlaying());
    Frames();  // 0.083 s: past 80 % of 0.1 s
    EXPECT_TRUE(shown.IsResolved());
    EXPECT_FALSE(view.IsPlaying());
    EXPECT_TRUE(element.IsActiveSelf());
    Frames();  // 0.1 s: the tween ran on to its end
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{2.0f, 2.0f, 1.0f}));

    // The two frame runs below make six steps of 1/60 s, the full 0.1 s, so the last checks see
    // the tween's end value and not just the settled promise.
    const Platform::Promise hidden = view.Play(false, false);
    Frames(2);  // in-back first swings away from its end
    EXPECT_GT(element.GetTransform().GetLocalScale().x, 2.0f);
    Frames(4);
    EXPECT_TRUE(hidden.IsResolved());
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{0.0f, 0.0f, 0.0f}));
    // The element now stands at zero, yet the captured start scale is still the original. Were it
    // read again on each play, a later grow would have nothing to grow to.
    EXPECT_EQ(view.StartScale(), (Vector3{2.0f, 2.0f, 1.0f}));
}

TEST_F(AnimationViewFixture, PunchScaleViewEndsWhereItStarted)
{
    Platform::SceneObject& element = MakeElement("Badge");
    auto& view = element.AddComponent<UiScaleAnimationView>();
    view.SetPunch(true);
    view.SetFromMultiplier(1.0f);
    view.SetToMultiplier(0.5f);
    view.Play(false, true);
    // The punch may swing to either side of the resting scale, so the largest absolute distance
    // from 1 is kept. Without this check a view that did not move at all would pass, since start
    // and end are equal.
    float widest = 0.0f;
    for (int i = 0; i < 5; ++i)
    {
        Frames();
        widest = std::max(widest, std::abs(element.GetTransform().GetLocalScale().x - 1.0f));
    }
    EXPECT_GT(widest, 0.05f);
    Frames(10);
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(AnimationViewFixture, FadeViewFadesTextFirstThenImageThenGroupAndDeactivatesOnFinish)
{
    enum class Has
    {
        Image,
        TextAndImage,
        Group,
    };
    // All three set-ups start from an alpha of 0.8, so one target serves them all: 0.8 * 0.25 =
    // 0.2.
    for (Has has : {Has::Image, Has::TextAndImage, Has::Group})
    {
        SCOPED_TRACE(static_cast<int>(has));
        Platform::SceneObject& element = MakeElement("Panel");
        Platform::UI::Image* image = nullptr;
        Platform::UI::Text* text = nullptr;
        Platform::UI::AlphaGroup* group = nullptr;
        if (has == Has::Group)
        {
            group = &element.AddComponent<Platform::UI::AlphaGroup>();
            group->SetAlpha(0.8f);
        }
        else
        {
            image = &element.AddComponent<Platform::UI::Image>();
            image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        }
        if (has == Has::TextAndImage)
        {
            text = &element.AddComponent<Platform::UI::Text>();
            // The text's own alpha differs from the image's on purpose. A fade that started from
            // it would end at 0.5 * 0.25 = 0.125 instead of 0.2.
            text->SetColor({1.0f, 0.0f, 0.0f, 0.5f});
        }
        auto& view = element.AddComponent<UiFadeAnimationView>();
        view.SetFrom(0.25f);

        // A backward play ends at the "from" value, which is a factor on the start alpha, and the
        // first flag hides the element once the promise settles.
        const Platform::Promise faded = view.Play(true, false);
        ASSERT_TRUE(FramesUntil([&] { return !faded.IsPending(); }));
        EXPECT_TRUE(faded.IsResolved());
        EXPECT_FALSE(element.IsActiveSelf());
        Frames(2);  // the fade runs on to its end although the element is hidden
        // The start colour comes from the image when there is one, while the fade goes to the text.
        const float target = 0.8f * 0.25f;
        if (text != nullptr)
        {
            EXPECT_FLOAT_EQ(text->GetColor().a, target);
            EXPECT_FLOAT_EQ(image->GetColor().a, 0.8f);
        }
        else if (image != nullptr)
        {
            EXPECT_FLOAT_EQ(image->GetColor().a, target);
        }
        else
        {
            EXPECT_FLOAT_EQ(group->GetAlpha(), target);
        }

        view.Rewind(true);
        EXPECT_TRUE(element.IsActiveSelf());
        if (text != nullptr)
        {
            // The text was red before the fade. It now carries the image's red, green and blue as
            // well, so the whole start colour is taken over, not just its alpha.
            EXPECT_EQ(text->GetColor(), (Platform::Color{0.2f, 0.4f, 0.6f, target}));
        }
        runtime.DestroyImmediate(element);
    }
}

TEST_F(AnimationViewFixture, FadeViewWithNothingToFadeIsASetupError)
{
    // The element has no text, image or alpha group. Both entry points must report that, since a
    // caller may play without rewinding first.
    auto& view = MakeElement("Empty").AddComponent<UiFadeAnimationView>();
    EXPECT_THROW(view.Rewind(false), std::logic_error);
    EXPECT_THROW(view.Play(false, true), std::logic_error);
}

TEST_F(AnimationViewFixture, MoveViewComesInFromTheLeftAndLeavesToTheRight)
{
    Platform::SceneObject& element = MakeElement("Card", {30.0f, -40.0f});
    auto& rect = *Platform::UI::RectTransform::Of(element);
    auto& view = element.AddComponent<UiMoveAnimationView>();
    view.SetInPosition(Directions::Left);
    view.SetOutPosition(Directions::Right);

    // The offset is 1080 units, the canvas width, added to the resting x only: in from 30 - 1080 =
    // -1050, out to 30 + 1080 = 1110, with y staying at -40.
    view.Rewind(false);
    EXPECT_EQ(rect.GetAnchoredPosition(), (Platform::Vector2{30.0f - 1080.0f, -40.0f}));
    view.Play(false, true);
    Frames(6);
    EXPECT_EQ(rect.GetAnchoredPosition(), (Platform::Vector2{30.0f, -40.0f}));
    view.Play(false, false);
    Frames(6);
    EXPECT_EQ(rect.GetAnchoredPosition(), (Platform::Vector2{30.0f + 1080.0f, -40.0f}));
    // The resting place was captured once: moving the element meanwhile does not change it.
    EXPECT_EQ(view.CurrentPos(), (Platform::Vector2{30.0f, -40.0f}));
}

TEST_F(AnimationViewFixture, MoveViewRefusesTopAndBottom)
{
    for (Directions direction : {Directions::Top, Directions::Bottom})
    {
        auto& view = MakeElement("Card").AddComponent<UiMoveAnimationView>();
        view.SetOutPosition(direction);
        // The setter accepts the direction; the error comes when the view has to work out its
        // positions, here already in Rewind.
        EXPECT_THROW(view.Rewind(false), std::logic_error);
    }
}

TEST_F(AnimationViewFixture, ASecondPlayJumpsTheFirstToItsEndAndResolvesItsPromise)
{
    Platform::SceneObject& element = MakeElement("Badge");
    auto& view = element.AddComponent<UiScaleAnimationView>();
    view.Rewind(false);
    // Counted rather than flagged, because the continuation must run exactly once: the superseded
    // tween must not settle the promise a second time. The count is checked again after the second
    // play has ended.
    int firstContinued = 0;
    const Platform::Promise first = view.Play(false, true);
    first.Then([&] {
        ++firstContinued;
        // The chain carries on inside the second play, after it took over.
        EXPECT_TRUE(view.IsPlaying());
    });
    Frames(2);

    const Platform::Promise second = view.Play(false, false);
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));  // the grow completed at once
    EXPECT_TRUE(first.IsResolved());
    EXPECT_EQ(firstContinued, 1);
    EXPECT_TRUE(second.IsPending());
    ASSERT_TRUE(FramesUntil([&] { return !second.IsPending(); }));
    EXPECT_TRUE(second.IsResolved());
    EXPECT_EQ(firstContinued, 1);
}

TEST_F(AnimationViewFixture, APlayStartedByTheSupersededPlaysChainTakesOver)
{
    Platform::SceneObject& element = MakeElement("Badge");
    auto& view = element.AddComponent<UiScaleAnimationView>();
    view.Rewind(false);
    Platform::Promise fromChain;
    // This continuation runs inside the backward Play call below, which resolves the first
    // promise. The nested play therefore begins, and fromChain is assigned, before that outer call
    // returns.
    view.Play(false, true).Then([&] { fromChain = view.Play(false, true); });
    Frames(2);

    const Platform::Promise second = view.Play(false, false);
    // The chain's play came last, so it is the one running; the backward play it superseded is done.
    EXPECT_TRUE(second.IsResolved());
    EXPECT_TRUE(fromChain.IsPending());
    // Six frames cover the nested play's whole 0.1 s. Ending at full scale shows that the
    // superseded backward play no longer writes to the element.
    Frames(6);
    EXPECT_TRUE(fromChain.IsResolved());
    EXPECT_EQ(element.GetTransform().GetLocalScale(), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(AnimationViewFixture, DestroyingAViewMidPlayRejectsItsPromise)
{
    Platform::SceneObject& element = MakeElement("Badge");
    // Only the promise is kept, not the view, as the view is gone after the destroy. The rejection
    // comes within DestroyImmediate, with no frame in between, so a waiting chain is not left
    // pending.
    const Platform::Promise played = element.AddComponent<UiScaleAnimationView>().Play(false, true);
    Frames();
    runtime.DestroyImmediate(element);
    EXPECT_TRUE(played.IsRejected());
    Frames(10);  // the tween died with its element
}

}  // namespace
}  // namespace Pelacor::Optimization::Kitloom::UIKit
