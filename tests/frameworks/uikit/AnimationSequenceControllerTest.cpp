#include "src/frameworks/uikit/AnimationSequenceController.h"

#include "src/frameworks/uikit/UiScaleAnimationView.h"

#include "tests/frameworks/uikit/UiKitFixture.h"

#include <array>

namespace Pelacor::Optimization::Kitloom::UIKit
{
namespace
{
using Platform::Vector3;

/// Three scale views of 0.1 s (each counted finished after 0.08 s, five frames) under one controller.
struct SequenceFixture : UiKitTesting::UiKitFixture
{
    std::array<UiScaleAnimationView*, 3> views{};
    AnimationSequenceController* controller = nullptr;
    std::array<int, 3> startFrames{-1, -1, -1};

    void SetUp() override
    {
        UiKitFixture::SetUp();
        for (std::size_t i = 0; i < views.size(); ++i)
            views[i] = &MakeElement("View" + std::to_string(i)).AddComponent<UiScaleAnimationView>();
        controller = &scene->CreateObject("Sequence").AddComponent<AnimationSequenceController>();
        controller->SetSequence({views[0], views[1], views[2]});
    }

    void NoteStarts()
    {
        for (std::size_t i = 0; i < views.size(); ++i)
            if (views[i] != nullptr && views[i]->IsPlaying() && startFrames[i] < 0)
                startFrames[i] = frame;
    }
    /// Frames until `promise` settles, noting the frame in which each view began to play.
    void RunSequence(const Platform::Promise& promise)
    {
        NoteStarts();
        for (int i = 0; i < 120 && promise.IsPending(); ++i)
        {
            Frames();
            NoteStarts();
        }
    }
    Vector3 ScaleOf(int i) const { return views[static_cast<std::size_t>(i)]->GetTransform().GetLocalScale(); }
};

TEST_F(SequenceFixture, ForwardRewindsAllThenPlaysEachWhenThePreviousResolves)
{
    const Platform::Promise played = controller->Play(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScaleOf(i), (Vector3{0.0f, 0.0f, 0.0f}));
    RunSequence(played);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_EQ(frame, 15);
    EXPECT_EQ(startFrames, (std::array<int, 3>{0, 5, 10}));
    Frames(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ScaleOf(i), (Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(SequenceFixture, BackwardStartsWithTheLastAndDoesNotRewind)
{
    const Platform::Promise played = controller->Play(false);
    EXPECT_EQ(ScaleOf(0), (Vector3{1.0f, 1.0f, 1.0f}));  // not rewound
    RunSequence(played);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_EQ(startFrames, (std::array<int, 3>{10, 5, 0}));
    EXPECT_EQ(controller->Index(), -1);
}

TEST_F(SequenceFixture, ANewPlaySupersedesTheRunningOneWhoseStepsStopAndWhosePromiseResolves)
{
    const Platform::Promise first = controller->Play(true);
    Frames(7);  // the second view is playing; left alone, the first play would start the third at frame 10
    const Platform::Promise second = controller->Play(true);
    EXPECT_TRUE(first.IsResolved());
    EXPECT_TRUE(second.IsPending());
    RunSequence(second);
    EXPECT_TRUE(second.IsResolved());
    // The second play starts over from the first view and walks the list once: 7, 12, 17, done at 22.
    EXPECT_EQ(startFrames[2], 17);
    EXPECT_EQ(frame, 22);
    EXPECT_EQ(controller->Index(), 3);
}

TEST_F(SequenceFixture, AViewPlayedFromElsewhereCountsAsFinishedAndDestroyedViewsAreSkipped)
{
    const Platform::Promise interrupted = controller->Play(true);
    Frames(2);
    views[0]->Play(false, false);
    // The sequence moves on at once; the outside play of the first view keeps running.
    EXPECT_EQ(controller->Index(), 1);
    EXPECT_TRUE(views[0]->IsPlaying());
    EXPECT_TRUE(views[1]->IsPlaying());
    RunSequence(interrupted);
    EXPECT_TRUE(interrupted.IsResolved());
    EXPECT_EQ(frame, 12);  // the second view from frame 2, the third from frame 7

    runtime.DestroyImmediate(views[1]->GetSceneObject());
    views[1] = nullptr;
    startFrames = {-1, -1, -1};
    const Platform::Promise skipping = controller->Play(true);
    RunSequence(skipping);
    EXPECT_TRUE(skipping.IsResolved());
    EXPECT_EQ(startFrames[0], 12);
    EXPECT_EQ(startFrames[2], 17);
}

TEST_F(SequenceFixture, AViewDestroyedMidStepRejectsTheSequence)
{
    const Platform::Promise played = controller->Play(true);
    Frames(2);
    runtime.DestroyImmediate(views[0]->GetSceneObject());
    views[0] = nullptr;
    EXPECT_TRUE(played.IsRejected());
    EXPECT_EQ(played.RejectionReason(), "Animation view destroyed");
    EXPECT_FALSE(views[1]->IsPlaying());
}

TEST_F(SequenceFixture, AnEmptyListResolvesAtOnceAndPlayWithViewsReplacesTheList)
{
    controller->SetSequence({});
    EXPECT_TRUE(controller->Play(true).IsResolved());
    EXPECT_TRUE(controller->Play(false).IsResolved());

    controller->Play(std::vector<AbstractAnimationView*>{views[2]});
    EXPECT_EQ(controller->Count(), 1u);
    EXPECT_TRUE(views[2]->IsPlaying());
    EXPECT_FALSE(views[0]->IsPlaying());
}

}  // namespace
}  // namespace Pelacor::Optimization::Kitloom::UIKit
