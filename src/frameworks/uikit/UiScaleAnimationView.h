#pragma once

#include "src/frameworks/uikit/AbstractAnimationView.h"

#include "platform/core/Math.h"

#include <optional>

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// Scales an element between `fromMultiplier` and `toMultiplier` times the local scale it had when the
/// view initialised, or punches it by that much when `punch` is set.
class UiScaleAnimationView final : public AbstractAnimationView
{
public:
    float FromMultiplier() const { return fromMultiplier; }
    void SetFromMultiplier(float multiplier) { fromMultiplier = multiplier; }
    float ToMultiplier() const { return toMultiplier; }
    void SetToMultiplier(float multiplier) { toMultiplier = multiplier; }
    bool IsPunch() const { return punch; }
    void SetPunch(bool isPunch) { punch = isPunch; }
    std::optional<Platform::Vector3> StartScale() const { return startScale; }

protected:
    void InitializeInternal() override;
    void RewindInternal() override;
    Platform::Tween PlayInternal(bool forward) override;

private:
    float fromMultiplier = 0.0f;
    float toMultiplier = 1.0f;
    bool punch = false;
    std::optional<Platform::Vector3> startScale;
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
