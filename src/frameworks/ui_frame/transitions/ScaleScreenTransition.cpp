#include "src/frameworks/ui_frame/transitions/ScaleScreenTransition.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Pelacor::UI::Navbar
{

void ScaleScreenTransition::Animate(Platform::Transform& target, Callback onTransitionCompleteCallback)
{
    Platform::SceneObject& object = target.GetSceneObject();
    Platform::UI::RectTransform* rect = Platform::UI::RectTransform::Of(object);
    if (rect == nullptr)
    {
        // Finish at once: a popup layer gives pointer input back only from this callback.
        Platform::Log::Error("[ScaleScreenTransition] " + object.GetName() + " is not an interface rectangle");
        if (onTransitionCompleteCallback)
            onTransitionCompleteCallback();
        return;
    }
    const float length = ClampTime(duration);
    Platform::UI::AlphaGroup* group = object.GetComponent<Platform::UI::AlphaGroup>();
    if (doFade)
    {
        if (group == nullptr)
            group = &object.AddComponent<Platform::UI::AlphaGroup>();
        // From wherever the alpha stands: a screen reopened mid-fade does not flash.
        Platform::UI::UiTweens::Fade(*group, isOutAnimation ? 0.0f : 1.0f, ClampTime(length * fadeDurationPercent))
            .SetTimeMode(Platform::TimeMode::Real);
    }
    Platform::TweenManager::Current().KillTarget(Platform::UI::UiTweens::KeyOf(*rect));

    Platform::Transform* transform = &target;
    Platform::WeakRef<Platform::UI::AlphaGroup> fade(group);
    auto cleanUp = [callback = std::move(onTransitionCompleteCallback), transform, fade]() mutable {
        // Moved out first: the callback may start this transition again.
        Callback finished = std::move(callback);
        callback = nullptr;
        if (finished)
            finished();
        transform->SetLocalScale(Platform::Vector3::One());
        if (Platform::UI::AlphaGroup* alpha = fade.Get())
            alpha->SetAlpha(1.0f);
    };

    if (isOutAnimation)
    {
        Platform::TransformTweens::Scale(target, Platform::Vector3::Zero(), length)
            .SetEase(ease)
            .SetTimeMode(Platform::TimeMode::Real)
            .OnComplete(std::move(cleanUp));
        return;
    }
    // The split is subtracted as seconds: a negative one would lengthen the y step past the duration.
    const float split = ClampTime(xYSplit);
    target.SetLocalScale({0.0f, 0.02f, 0.0f});
    Platform::Sequence::Create()
        .Append(Platform::TransformTweens::ScaleX(target, 1.0f, ClampTime(length * split)).SetEase(ease))
        .Append(Platform::TransformTweens::ScaleY(target, 1.0f, ClampTime(length - split)).SetEase(ease))
        .SetTimeMode(Platform::TimeMode::Real)
        .SetTarget(Platform::TweenTarget(target))
        .OnComplete(std::move(cleanUp));
}

}  // namespace Pelacor::UI::Navbar
