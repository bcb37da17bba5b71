/*
 * Scales an element relative to the start scale captured at initialisation. Rewinding and playing
 * both dereference startScale, so InitializeInternal has to run before either.
 */
#include "src/frameworks/uikit/UiScaleAnimationView.h"

#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace Pelacor::Optimization::Kitloom::UIKit
{
namespace
{
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;
}  // namespace

void UiScaleAnimationView::InitializeInternal()
{
    // Captured only once, so initialising again after a rewind does not take the rewound scale as
    // the reference.
    if (!startScale.has_value())
        startScale = GetTransform().GetLocalScale();
}

void UiScaleAnimationView::RewindInternal() { GetTransform().SetLocalScale(*startScale * fromMultiplier); }

Platform::Tween UiScaleAnimationView::PlayInternal(bool forward)
{
    // For a punch this value is the punch amount, not a scale to end at.
    const Platform::Vector3 scale = *startScale * (forward ? toMultiplier : fromMultiplier);
    if (punch)
        return Platform::TransformTweens::PunchScale(GetTransform(), scale, Duration(), PunchVibrato, PunchElasticity);
    return Platform::TransformTweens::Scale(GetTransform(), scale, Duration());
}

}  // namespace Pelacor::Optimization::Kitloom::UIKit
