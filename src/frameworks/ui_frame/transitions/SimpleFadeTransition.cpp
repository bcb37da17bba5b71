/*
 * Fades a screen by stepping the alpha of its group once a frame on real time. Animate first ends
 * a run that still holds a callback, then stores the group, the two end alphas and the timer, and
 * Update counts that timer down and blends between the alphas. The Update that finds the timer
 * used up puts the alpha at 1 and calls back.
 */
#include "src/frameworks/ui_frame/transitions/SimpleFadeTransition.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/AlphaGroup.h"

namespace Pelacor::UI
{

void SimpleFadeTransition::Animate(Platform::Transform& target, Callback onTransitionCompleteCallback)
{
    if (currentCallback)
    {
        if (Platform::UI::AlphaGroup* earlier = canvasGroup.Get())
            earlier->SetAlpha(endAlpha);
        // Moved out first: the callback may start another fade on this component.
        Callback earlierCallback = std::move(currentCallback);
        currentCallback = nullptr;
        animating = false;
        earlierCallback();
    }
    Platform::SceneObject& object = target.GetSceneObject();
    Platform::UI::AlphaGroup* group = object.GetComponent<Platform::UI::AlphaGroup>();
    if (group == nullptr)
        group = &object.AddComponent<Platform::UI::AlphaGroup>();
    canvasGroup = group;
    startAlpha = fadeOut ? 1.0f : 0.0f;
    endAlpha = fadeOut ? 0.0f : 1.0f;
    currentCallback = std::move(onTransitionCompleteCallback);
    timer = ClampTime(fadeDuration);
    group->SetAlpha(startAlpha);
    animating = true;
}

void SimpleFadeTransition::Update()
{
    if (!animating)
        return;
    Platform::UI::AlphaGroup* group = canvasGroup.Get();
    if (timer > 0.0f)
    {
        timer -= Platform::Runtime::Current().GetClock().UnscaledDeltaTime();
        // Guarded: the duration may have been changed to 0 while this fade runs.
        const float t = fadeDuration > 0.0f ? Platform::Mathf::Clamp01(timer / fadeDuration) : 0.0f;
        // `t` is the share of time left: fading in over 0.5 s with 0.2 s to go gives 0.4, so alpha
        // 1 + (0 - 1) * 0.4 = 0.6. The step that uses up the timer clamps to the end alpha, and
        // completion waits for the next Update.
        if (group != nullptr)
            group->SetAlpha(endAlpha + (startAlpha - endAlpha) * t);
        return;
    }
    if (group != nullptr)
        group->SetAlpha(1.0f);
    animating = false;
    Callback callback = std::move(currentCallback);
    currentCallback = nullptr;
    if (callback)
        callback();
}

}  // namespace Pelacor::UI
