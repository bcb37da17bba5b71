#pragma once

#include "src/frameworks/uikit/AbstractAnimationView.h"
#include "src/frameworks/uikit/CachedComponentModel.h"

#include "platform/core/Math.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <optional>

namespace Pelacor::Optimization::Kitloom::UIKit
{

/// Fades an element between `from` and `to` times the alpha it had when the view initialised. It fades
/// the text when the element has one, else the image, else the alpha group; an element with none of them
/// is a setup error, raised on rewind and play.
class UiFadeAnimationView final : public AbstractAnimationView
{
public:
    float From() const { return from; }
    void SetFrom(float alphaFactor) { from = alphaFactor; }
    float To() const { return to; }
    void SetTo(float alphaFactor) { to = alphaFactor; }
    /// Unset until initialised (or set on the template).
    std::optional<Platform::Color> StartValue() const { return startValue; }
    void SetStartValue(Platform::Color color) { startValue = color; }

protected:
    void InitializeInternal() override;
    void RewindInternal() override;
    Platform::Tween PlayInternal(bool forward) override;

private:
    const Platform::Color& RequireStartValue() const;

    float from = 0.0f;
    float to = 1.0f;
    ::Kitloom::Assembly::Tools::CachedComponentModel<Platform::UI::Image> Image;
    ::Kitloom::Assembly::Tools::CachedComponentModel<Platform::UI::Text> Text;
    ::Kitloom::Assembly::Tools::CachedComponentModel<Platform::UI::AlphaGroup> CachedGroup;
    std::optional<Platform::Color> startValue;
};

}  // namespace Pelacor::Optimization::Kitloom::UIKit
