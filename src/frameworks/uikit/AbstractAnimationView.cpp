#include "src/frameworks/uikit/AbstractAnimationView.h"

#include "platform/core/Runtime.h"
#include "platform/tween/TweenManager.h"

namespace Pelacor::Optimization::Kitloom::UIKit
{
namespace
{
double GameTime() { return Platform::Runtime::Current().GetClock().Time(); }
}  // namespace

void AbstractAnimationView::Initialize()
{
    if (initialized)
        return;
    cachedRect.Initialize(*this, false);
    InitializeInternal();
    initialized = true;
}

void AbstractAnimationView::Rewind(bool activate)
{
    Initialize();
    if (activate)
        GetSceneObject().SetActive(true);
    RewindInternal();
}

Platform::Promise AbstractAnimationView::Play(bool disableObjectOnFinish, bool forward)
{
    Initialize();
    this->disableObjectOnFinish = disableObjectOnFinish;
    const Platform::Promise superseded = finishPromise;
    finishPromise = Platform::Promise();
    const Platform::Promise result = finishPromise;

    // Every tween of a play carries the view as its id, so one call ends all of them at their end state.
    Platform::TweenManager::Current().KillId(Platform::TweenId(this), true);
    PlayInternal(forward).SetEase(forward ? easeIn : easeOut).SetId(Platform::TweenId(this));

    isPlaying = true;
    playEndTime = GameTime() + static_cast<double>(duration * blockModifier);
    // The superseded play jumped to its end state above, so it counts as finished. Last, so that a
    // handler of that play which plays again supersedes this play, not the reverse.
    superseded.Resolve();
    return result;
}

void AbstractAnimationView::Update()
{
    if (isPlaying && GameTime() >= playEndTime)
        Finish();
}

void AbstractAnimationView::OnDestroy()
{
    finishPromise.Reject("Animation view destroyed");
}

void AbstractAnimationView::Finish()
{
    isPlaying = false;
    if (disableObjectOnFinish)
        GetSceneObject().SetActive(false);
    // A copy: a handler may start the next play, which replaces the member.
    const Platform::Promise finished = finishPromise;
    finished.Resolve();
}

}  // namespace Pelacor::Optimization::Kitloom::UIKit
