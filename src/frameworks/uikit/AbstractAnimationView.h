#pragma once

#include "src/frameworks/uikit/CachedComponentModel.h"

#include "platform/core/Component.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Promise.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// An interface element that animates itself in (forward) and out (backward). A play returns a promise
/// that resolves once `blockModifier` of the duration has passed in game time, so the next step of a
/// chain overlaps the end of the animation; the tween itself runs on to the full duration.
///
/// A play that is superseded by another before it finished has its promise resolved: the element has
/// jumped to that play's end state, so its chain carries on. A running play's promise is rejected when
/// the view is destroyed, so that chain ends instead of hanging.
class AbstractAnimationView : public Platform::Component
{
public:
    /// Once per view: finds the element's rect and captures the start state the view returns to.
    void Initialize();
    /// Puts the element in the start state of a forward play at once (a running tween is not stopped).
    void Rewind(bool activate);
    /// Ends a running play at its end state, then plays forward or backward.
    Platform::Promise Play(bool disableObjectOnFinish, bool forward);

    float Duration() const { return duration; }
    void SetDuration(float seconds) { duration = seconds; }
    Platform::Ease EaseIn() const { return easeIn; }
    void SetEaseIn(Platform::Ease ease) { easeIn = ease; }
    Platform::Ease EaseOut() const { return easeOut; }
    void SetEaseOut(Platform::Ease ease) { easeOut = ease; }
    float BlockModifier() const { return blockModifier; }
    void SetBlockModifier(float fraction) { blockModifier = fraction; }
    Platform::UI::RectTransform* CachedRect() const { return cachedRect.Value(); }
    bool IsPlaying() const { return isPlaying; }

    void Update() override;
    void OnDestroy() override;

protected:
    virtual void InitializeInternal() {}
    virtual void RewindInternal() = 0;
    /// The tween of one play over `duration`; the base sets its ease and id.
    virtual Platform::Tween PlayInternal(bool forward) = 0;

private:
    void Finish();

    ::Kitloom::Assembly::Tools::CachedComponentModel<Platform::UI::RectTransform> cachedRect;
    float duration = 0.1f;
    Platform::Ease easeIn = Platform::Ease::OutBack;
    Platform::Ease easeOut = Platform::Ease::InBack;
    float blockModifier = 0.8f;
    bool initialized = false;
    bool isPlaying = false;
    double playEndTime = 0.0;  // scaled game seconds, as the clock reads them
    bool disableObjectOnFinish = false;
    Platform::Promise finishPromise = Platform::Promise::Resolved();
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
