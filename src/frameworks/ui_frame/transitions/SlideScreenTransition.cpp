/*
 * Slides a screen between its side offset and anchored position zero with a tween on real time,
 * optionally fading its alpha group alongside. Animate remembers where the rectangle stood, places
 * it at the start of the slide and hands everything the ending needs to the tween's completion
 * handler. That handler calls back first and then restores the position and full alpha. An object
 * without an interface rectangle is reported and calls back at once.
 */
#include "src/frameworks/ui_frame/transitions/SlideScreenTransition.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Pelacor::UI::Navbar
{
namespace
{
// The offset is the rectangle's own size along one axis: at 1080 wide, Left gives {-1080, 0}. None
// gives zero, so the slide goes nowhere but still takes its duration and calls back.
Platform::Vector2 OffsetFor(Position origin, const Platform::UI::RectTransform& rect)
{
    switch (origin)
    {
    case Position::Left:
        return {-rect.GetWidth(), 0.0f};
    case Position::Right:
        return {rect.GetWidth(), 0.0f};
    case Position::Top:
        return {0.0f, rect.GetHeight()};
    case Position::Bottom:
        return {0.0f, -rect.GetHeight()};
    case Position::None:
        break;
    }
    return {0.0f, 0.0f};
}
}  // namespace

void SlideScreenTransition::Animate(Platform::Transform& target, Callback onTransitionCompleteCallback)
{
    Platform::SceneObject& object = target.GetSceneObject();
    Platform::UI::RectTransform* rect = Platform::UI::RectTransform::Of(object);
    if (rect == nullptr)
    {
        // Finish at once: a popup layer gives pointer input back only from this callback.
        Platform::Log::Error("[SlideScreenTransition] " + object.GetName() + " is not an interface rectangle");
        if (onTransitionCompleteCallback)
            onTransitionCompleteCallback();
        return;
    }
    const float length = ClampTime(duration);
    const Platform::Vector2 restPosition = rect->GetAnchoredPosition();
    const Platform::Vector2 offset = OffsetFor(origin, *rect);
    // Opening starts at the offset and ends at zero, closing the reverse. The rest position is
    // read above, before this line overwrites it.
    rect->SetAnchoredPosition(isOutAnimation ? Platform::Vector2::Zero() : offset);
    Platform::TweenManager::Current().KillTarget(Platform::UI::UiTweens::KeyOf(*rect));

    Platform::UI::AlphaGroup* group = object.GetComponent<Platform::UI::AlphaGroup>();
    if (doFade)
    {
        if (group == nullptr)
            group = &object.AddComponent<Platform::UI::AlphaGroup>();
        // The fade has its own length: a duration of 0.5 s and a share of 0.5 end it after 0.25 s,
        // while the slide goes on.
        Platform::UI::UiTweens::Fade(*group, isOutAnimation ? 0.0f : 1.0f, ClampTime(length * fadeDurationPercent))
            .SetTimeMode(Platform::TimeMode::Real);
    }

    Platform::UI::RectTransform* slid = rect;
    Platform::WeakRef<Platform::UI::AlphaGroup> fade(group);
    Platform::UI::UiTweens::AnchorPos(*rect, isOutAnimation ? offset : Platform::Vector2::Zero(), length, true)
        .SetEase(ease)
        .SetTimeMode(Platform::TimeMode::Real)
        .OnComplete([callback = std::move(onTransitionCompleteCallback), slid, restPosition, fade]() mutable {
            // Moved out first: the callback may start this transition again.
            Callback finished = std::move(callback);
            callback = nullptr;
            // The callback runs while the screen still stands at the end of its slide, so one that
            // hides the screen does so before it jumps back to its rest position.
            if (finished)
                finished();
            slid->SetAnchoredPosition(restPosition);
            if (Platform::UI::AlphaGroup* alpha = fade.Get())
                alpha->SetAlpha(1.0f);
        });
}

}  // namespace Pelacor::UI::Navbar
