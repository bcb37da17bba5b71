/*
 * Runs a chain of view animations in which each step is started from the callback of the previous
 * view's promise. Play sets the index, takes a new serial and hands over to PlayStep, which moves
 * the index along until it leaves the list and then resolves the play's promise. Callbacks compare
 * their serial with the current one, so steps left over from an older play do nothing.
 */
#include "src/frameworks/uikit/AnimationSequenceController.h"

#include <string>

namespace Pelacor::Optimization::Kitloom::UIKit
{

void AnimationSequenceController::SetSequence(const std::vector<AbstractAnimationView*>& views)
{
    // A running play keeps its index and takes its next step from the new list.
    sequence.assign(views.begin(), views.end());
}

Platform::Promise AnimationSequenceController::Play(bool forward)
{
    const Platform::Promise superseded = playPromise;
    const std::uint64_t play = ++playSerial;
    // An empty list gives 0 or -1, both outside the list, so PlayStep resolves the promise at
    // once.
    index = forward ? 0 : static_cast<int>(sequence.size()) - 1;
    playPromise = Platform::Promise();
    const Platform::Promise result = playPromise;
    if (forward)
        Rewind();
    PlayStep(this, play, forward);
    // Last, so that a handler of the superseded play which plays again supersedes this play, instead of
    // this play rewinding the views under it.
    superseded.Resolve();
    return result;
}

void AnimationSequenceController::Play(const std::vector<AbstractAnimationView*>& views)
{
    SetSequence(views);
    Play(true);
}

void AnimationSequenceController::Rewind()
{
    for (const Platform::WeakRef<AbstractAnimationView>& view : sequence)
        if (AbstractAnimationView* alive = view.Get())
            alive->Rewind(false);
}

void AnimationSequenceController::OnDestroy()
{
    // Later step callbacks find no controller and return, so nothing else would settle the
    // promise.
    playPromise.Reject("Animation sequence destroyed");
}

void AnimationSequenceController::PlayStep(Platform::WeakRef<AnimationSequenceController> self, std::uint64_t play, bool forward)
{
    AnimationSequenceController* controller = self.Get();
    if (controller == nullptr || controller->playSerial != play)
        return;
    // Loops only past destroyed views; a live one is started and its callbacks do the rest.
    while (controller->IsIndexInside())
    {
        AbstractAnimationView* view = controller->sequence[static_cast<std::size_t>(controller->index)].Get();
        if (view == nullptr)
        {
            controller->index += forward ? 1 : -1;
            continue;
        }
        const Platform::Promise step = view->Play(false, forward);
        step.Then([self, play, forward] {
            AnimationSequenceController* owner = self.Get();
            if (owner == nullptr || owner->playSerial != play)
                return;
            owner->index += forward ? 1 : -1;
            PlayStep(self, play, forward);
        });
        // The view was destroyed mid-step: this sequence cannot go on.
        step.Catch([self, play](const std::string& reason) {
            AnimationSequenceController* owner = self.Get();
            if (owner != nullptr && owner->playSerial == play)
                owner->playPromise.Reject(reason);
        });
        return;
    }
    const Platform::Promise finished = controller->playPromise;
    finished.Resolve();
}

}  // namespace Pelacor::Optimization::Kitloom::UIKit
