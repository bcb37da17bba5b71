/*
 * Animates a floating text that pops up, rises and shrinks away while it sways and flushes with
 * colour. OnEnable starts a sequence for movement and scale and a separate tween for sway and
 * colour; OnDisable stops both.
 */
#include "src/playfield/effects/FloaterFxComponent.h"

#include "src/playfield/effects/FxLabel.h"

#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>

namespace Game::Fx
{

void FloaterFxComponent::SetText(std::string_view text)
{
    FxLabel::SetText(Text, Outline, text);
    // Runs after the text is set, so the label is fitted with its new content.
    if (Text != nullptr)
        FxLabel::KeepInsideField(*Text, 1.0f);
}

void FloaterFxComponent::OnEnable()
{
    using Platform::TransformTweens;
    Platform::Transform& transform = GetTransform();
    transform.SetLocalRotation(Platform::Quaternion::Identity());
    transform.SetLocalScale(Platform::Vector3::Zero());
    sequence.Kill();
    // The rise starts from the position held on enabling, so place the object first. Insert at 0
    // runs the pop alongside the rise; the shrink waits for the rise to end.
    sequence = Platform::Sequence::Create()
                   .Append(TransformTweens::MoveY(transform, transform.GetPosition().y + RiseDistance, RiseSeconds)
                               .SetEase(Platform::Ease::Linear))
                   .Append(TransformTweens::Scale(transform, 0.0f, ShrinkSeconds).SetEase(Platform::Ease::Linear))
                   .Insert(0.0f, TransformTweens::Scale(transform, 1.0f, PopSeconds).SetEase(Platform::Ease::OutBack))
                   .SetTimeMode(Platform::TimeMode::Real);

    if (Text != nullptr)
        Text->SetColor(Platform::Color::White());
    colorTween.Kill();
    colorTween = Platform::Tween::Value(this, 0.0f, FlushCycles, FlushSeconds, [this](float t) { ApplyFlush(t); })
                     .SetEase(Platform::Ease::Linear)
                     .SetTimeMode(Platform::TimeMode::Real);
}

// At t = 2.25 the colour is a quarter of the way to FlushColor; it snaps back to white at each
// whole number.
void FloaterFxComponent::ApplyFlush(float t)
{
    GetTransform().SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, std::cos(t) * SwayDegrees}));
    if (Text != nullptr)
        Text->SetColor(Platform::Color::Lerp(Platform::Color::White(), FlushColor, t - std::floor(t)));
}

void FloaterFxComponent::OnDisable()
{
    sequence.Kill();
    colorTween.Kill();
}

}  // namespace Game::Fx
