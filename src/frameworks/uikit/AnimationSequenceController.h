#pragma once

#include "src/frameworks/uikit/AbstractAnimationView.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Promise.h"

#include <cstdint>
#include <vector>

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// Plays a list of animation views one after the other: forward from the first (rewinding them all
/// first), backward from the last. Each view starts when the previous one's promise resolves.
///
/// A new play supersedes a running one: the running play's remaining steps never start and its promise
/// is resolved, so whatever waited on it carries on. A view played from elsewhere meanwhile counts as
/// finished and the sequence goes on with the next one; a view destroyed mid-step rejects the sequence,
/// and a view destroyed since the list was set is skipped.
class AnimationSequenceController final : public Platform::Component
{
public:
    void SetSequence(const std::vector<AbstractAnimationView*>& views);
    std::size_t Count() const { return sequence.size(); }

    Platform::Promise Play(bool forward);
    /// Replaces the list with a copy of `views` and plays it forward.
    void Play(const std::vector<AbstractAnimationView*>& views);
    /// Initialises and rewinds every view, without activating any.
    void Rewind();

    int Index() const { return index; }

    void OnDestroy() override;

private:
    // Parameters by value: each step runs from the previous view's promise, frames after the call.
    static void PlayStep(Platform::WeakRef<AnimationSequenceController> self, std::uint64_t play, bool forward);
    bool IsIndexInside() const { return index >= 0 && static_cast<std::size_t>(index) < sequence.size(); }

    std::vector<Platform::WeakRef<AbstractAnimationView>> sequence;
    int index = 0;
    Platform::Promise playPromise = Platform::Promise::Resolved();
    std::uint64_t playSerial = 0;  // bumped by every play, so the steps of a superseded play stop
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
