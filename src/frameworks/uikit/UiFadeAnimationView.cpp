/*
 * Fades one element by scaling the alpha captured in startValue with the from and to factors.
 * InitializeInternal looks up the three possible targets and captures the start colour,
 * RewindInternal applies the from alpha at once, and PlayInternal returns a tween to the to alpha
 * when forward or the from alpha when not. Rewinding and playing both go through
 * RequireStartValue, so a missing target throws before anything is changed.
 */
#include "src/frameworks/uikit/UiFadeAnimationView.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiTweens.h"

#include <stdexcept>

namespace Pelacor::Optimization::Kitloom::UIKit
{

void UiFadeAnimationView::InitializeInternal()
{
    Image.Initialize(*this, false);
    Text.Initialize(*this, false);
    CachedGroup.Initialize(*this, false);
    // A start value that already exists is kept; capturing again after a fade would make the faded
    // alpha the new reference.
    if (startValue.has_value())
        return;
    // A group has no colour, so the last branch stores its alpha with zero RGB, and the group
    // branch of RewindInternal uses only that alpha.
    if (const Platform::UI::Image* image = Image.Value())
        startValue = image->GetColor();
    else if (const Platform::UI::Text* text = Text.Value())
        startValue = text->GetColor();
    else if (const Platform::UI::AlphaGroup* group = CachedGroup.Value())
        startValue = Platform::Color{0.0f, 0.0f, 0.0f, group->GetAlpha()};
}

void UiFadeAnimationView::RewindInternal()
{
    const Platform::Color& start = RequireStartValue();
    // The factor multiplies the captured alpha: a start of 0.8 with from at 0.5 rewinds to 0.4.
    const float alpha = start.a * from;
    const Platform::Color color{start.r, start.g, start.b, alpha};
    if (Platform::UI::Text* text = Text.Value())
        text->SetColor(color);
    else if (Platform::UI::Image* image = Image.Value())
        image->SetColor(color);
    else if (Platform::UI::AlphaGroup* group = CachedGroup.Value())
        group->SetAlpha(alpha);
}

Platform::Tween UiFadeAnimationView::PlayInternal(bool forward)
{
    const float alpha = RequireStartValue().a * (forward ? to : from);
    if (Platform::UI::Text* text = Text.Value())
        return Platform::UI::UiTweens::Fade(*text, alpha, Duration());
    if (Platform::UI::Image* image = Image.Value())
        return Platform::UI::UiTweens::Fade(*image, alpha, Duration());
    // The group cannot be null here: RequireStartValue has found at least one target, and text and
    // image are ruled out above.
    return Platform::UI::UiTweens::Fade(*CachedGroup.Value(), alpha, Duration());
}

const Platform::Color& UiFadeAnimationView::RequireStartValue() const
{
    // Also reached when the element lost all three since initialising: there is nothing left to fade.
    if (!startValue.has_value() || (Image.Value() == nullptr && Text.Value() == nullptr && CachedGroup.Value() == nullptr))
        throw std::logic_error("UiFadeAnimationView on '" + GetSceneObject().GetName() +
                               "' has no image, text or alpha group to fade");
    return *startValue;
}

}  // namespace Pelacor::Optimization::Kitloom::UIKit
