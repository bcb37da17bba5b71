/*
 * Animates one praise word while its object is enabled. Enabling picks a word, resets the pose and
 * starts two tweens, one for the motion and one for the colour; disabling kills both, so the
 * object can be enabled again from a clean start. The tweens run independently: the motion
 * sequence is what IsAnimating reports, while the colour tween just repaints Text between the two
 * colours drawn at the start.
 */
#include "src/playfield/effects/WordingFxComponent.h"

#include "src/playfield/effects/FxLabel.h"

#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>

namespace Game::Fx
{

void WordingFxComponent::ColorsOfHue(double hue, Platform::Color& start, Platform::Color& end)
{
    // In double: 100000 plus a hue keeps only two decimals of it in single precision.
    const double wrapped = hue + 100000.0;
    // Taking off the floor leaves the part of a turn, also for negative hues: -0.25 becomes
    // 99999.75 and then 0.75.
    const auto h = static_cast<float>(wrapped - std::floor(wrapped));
    start = Platform::Color::FromHsl(h, 0.5f, 0.5f);
    end = Platform::Color::FromHsl(h, 0.9f, 0.75f);
}

void WordingFxComponent::PickWord()
{
    if (Keys.empty())
        return;
    // The upper bound is exclusive, so the index stays inside Keys.
    const int index = Platform::Random::Default().IntBetween(0, static_cast<int>(Keys.size()));
    FxLabel::SetText(Text, Outline, Keys[static_cast<std::size_t>(index)]);
    // Fitted for the scale the hold ends at, 1.0 + 0.1 = 1.1, so a word near the border does not
    // grow out of the field.
    if (Text != nullptr)
        FxLabel::KeepInsideField(*Text, 1.0f + HoldGrowth);
}

void WordingFxComponent::OnEnable()
{
    using Platform::Ease;
    using Platform::TransformTweens;
    PickWord();
    Platform::Transform& transform = GetTransform();
    transform.SetLocalEulerAngles({0.0f, 0.0f, StartAngle});
    transform.SetLocalScale(Platform::Vector3::Zero());
    sequence.Kill();

    const float tilt = Platform::Random::Default().FloatBetween(-MaxTiltDegrees, MaxTiltDegrees);
    auto turnTo = [&transform](float degrees, float seconds) {
        return TransformTweens::RotateLocal(transform, {0.0f, 0.0f, degrees}, seconds).SetEase(Ease::Linear);
    };
    // The appended steps end at 0.4 s (four turns), 0.425 s (tilt), 0.925 s (hold) and 1.125 s
    // (shrink). The inserted pop runs beside them from 0 to 0.5 s.
    sequence = Platform::Sequence::Create()
                   .Append(turnTo(-540.0f, TurnStepSeconds))
                   .Append(turnTo(-360.0f, TurnStepSeconds))
                   .Append(turnTo(-180.0f, TurnStepSeconds))
                   .Append(turnTo(0.0f, TurnStepSeconds))
                   .Append(turnTo(tilt, TiltSeconds))
                   .Append(turnTo(tilt + HoldTurnDegrees, HoldSeconds))
                   .Join(TransformTweens::Scale(transform, HoldGrowth, HoldSeconds).SetRelative().SetEase(Ease::OutBack))
                   .Append(TransformTweens::Scale(transform, 0.0f, ShrinkSeconds).SetEase(Ease::InBack))
                   .Insert(0.0f, TransformTweens::Scale(transform, 1.0f, PopSeconds).SetEase(Ease::OutBack))
                   .SetTimeMode(Platform::TimeMode::Real);

    ColorsOfHue(Platform::Random::Default().Fraction(), startColor, endColor);
    if (Text != nullptr)
        Text->SetColor(startColor);
    colorTween.Kill();
    // t runs from 0 to 4 and its fraction is the blend: at t = 2.25 the colour is a quarter of the
    // way to endColor, and at each whole number it jumps back to startColor.
    colorTween = Platform::Tween::Value(this, 0.0f, ShimmerCycles, ShimmerSeconds, [this](float t) {
                     if (Text != nullptr)
                         Text->SetColor(Platform::Color::Lerp(startColor, endColor, t - std::floor(t)));
                 })
                     .SetEase(Ease::Linear)
                     .SetTimeMode(Platform::TimeMode::Real);
}

void WordingFxComponent::OnDisable()
{
    sequence.Kill();
    colorTween.Kill();
}

}  // namespace Game::Fx
