/*
 * Slides an element between three anchored positions worked out once at initialisation: the
 * resting place and two places one screen width beside it. Rewinding jumps to the in position,
 * playing forward tweens to the resting place, and playing backward tweens to the out position,
 * each from wherever the element then is.
 */
#include "src/frameworks/uikit/UiMoveAnimationView.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiTweens.h"

#include <stdexcept>
#include <string>

namespace Pelacor::Optimization::Kitloom::UIKit
{
namespace
{
Platform::Vector2 Shifted(Platform::Vector2 position, Directions direction)
{
    // Read on each call, but the results are stored at initialisation, so a later change of screen
    // width does not move them. With a width of 1080 and a resting x of 50, Left gives -1030 and
    // Right gives 1130.
    const auto screenWidth = static_cast<float>(Platform::Runtime::Current().GetDevice().ScreenWidth());
    switch (direction)
    {
    case Directions::Left:
        return {position.x - screenWidth, position.y};
    case Directions::Right:
        return {position.x + screenWidth, position.y};
    case Directions::Top:
        throw std::logic_error("UiMoveAnimationView: the direction Top is not implemented");
    case Directions::Bottom:
        throw std::logic_error("UiMoveAnimationView: the direction Bottom is not implemented");
    }
    // Reached only by a value that matches none of the four cases, such as one cast from an
    // integer.
    throw std::logic_error("UiMoveAnimationView: unknown direction " + std::to_string(static_cast<int>(direction)));
}
}  // namespace

void UiMoveAnimationView::InitializeInternal()
{
    // The element has to sit at its resting place now, because this position becomes the target of
    // the forward slide.
    const Platform::Vector2 resting = Rect().GetAnchoredPosition();
    inPos = Shifted(resting, inPosition);
    outPos = Shifted(resting, outPosition);
    currentPos = resting;
}

void UiMoveAnimationView::RewindInternal() { Rect().SetAnchoredPosition(inPos); }

Platform::Tween UiMoveAnimationView::PlayInternal(bool forward)
{
    return Platform::UI::UiTweens::AnchorPos(Rect(), forward ? currentPos : outPos, Duration());
}

Platform::UI::RectTransform& UiMoveAnimationView::Rect() const
{
    Platform::UI::RectTransform* rect = CachedRect();
    if (rect == nullptr)
        throw std::logic_error("UiMoveAnimationView on '" + GetSceneObject().GetName() + "' has no rect to move");
    return *rect;
}

}  // namespace Pelacor::Optimization::Kitloom::UIKit
