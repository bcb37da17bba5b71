#pragma once

#include "src/frameworks/uikit/AbstractAnimationView.h"
#include "src/frameworks/uikit/Directions.h"

#include "platform/core/Math.h"

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// Slides an element in from one screen width beside its resting place and out to one screen width
/// beside it. Only Left and Right have an offset: a view set to Top or Bottom raises a not-implemented
/// error when it initialises.
class UiMoveAnimationView final : public AbstractAnimationView
{
public:
    Directions InPosition() const { return inPosition; }
    void SetInPosition(Directions direction) { inPosition = direction; }
    Directions OutPosition() const { return outPosition; }
    void SetOutPosition(Directions direction) { outPosition = direction; }

    /// Anchored positions captured at initialisation.
    Platform::Vector2 InPos() const { return inPos; }
    Platform::Vector2 OutPos() const { return outPos; }
    Platform::Vector2 CurrentPos() const { return currentPos; }

protected:
    void InitializeInternal() override;
    void RewindInternal() override;
    Platform::Tween PlayInternal(bool forward) override;

private:
    Platform::UI::RectTransform& Rect() const;

    Directions inPosition = Directions::Left;
    Directions outPosition = Directions::Left;
    Platform::Vector2 inPos;
    Platform::Vector2 outPos;
    Platform::Vector2 currentPos;
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
