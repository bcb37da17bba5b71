/*
 * Builds interface pieces in code: rects, rounded panels, labels, buttons, a progress bar and a
 * badge. Place and Fill create a child rect, Panel and Label add a graphic to a rect they are
 * given, and the larger builders combine these. Text goes into a child of its own, because the
 * outer object already carries the panel graphic. The functions keep no state; results are
 * returned as references or pointers into the scene, or stored in the bar passed in.
 */
#include "src/screens/components/InterfaceLook.h"

#include "src/screens/components/BadgeComponent.h"
#include "src/screens/components/ProgressBarComponent.h"
#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InvisibleGraphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace UI::Components
{
namespace
{
// Shared by the text, close and video buttons, so a change here alters all three.
constexpr float ButtonShade = 0.18f;
// Also sets the ticket's size and the left edge of the video button's label, so those move with
// it.
constexpr float IconSize = 104.0f;
constexpr const char* PlayMark = "\xE2\x96\xB6";   // a right-pointing triangle
constexpr const char* CrossMark = "\xE2\x9C\x95";  // a multiplication x
}  // namespace

// Anchors and pivot are set first, since size and position are measured relative to them. Where
// the two anchors coincide, Size is the rect's actual size; where they differ, it is added to the
// stretched span.
Platform::UI::RectTransform& InterfaceLook::Place(Platform::SceneObject& parent, const std::string& name, const Placement& placement)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(parent.CreateChild(name));
    rect.SetAnchors(placement.AnchorMin, placement.AnchorMax);
    rect.SetPivot(placement.Pivot);
    rect.SetSizeDelta(placement.Size);
    rect.SetAnchoredPosition(placement.Position);
    return rect;
}

Platform::UI::RectTransform& InterfaceLook::Fill(Platform::SceneObject& parent, const std::string& name, float inset)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(parent.CreateChild(name));
    rect.StretchToParent();
    rect.SetOffsetMin({inset, inset});
    // The upper offset is measured from the parent's top right corner, hence the minus sign. An
    // inset of 20 in a 400 by 120 parent leaves 360 by 80.
    rect.SetOffsetMax({-inset, -inset});
    return rect;
}

// The graphic is returned so that a caller can make it a button's target or switch off its pointer
// handling.
RoundedRectGraphic& InterfaceLook::Panel(Platform::UI::RectTransform& rect, Platform::Color colour, float radius, float shade)
{
    RoundedRectGraphic& panel = rect.GetSceneObject().AddComponent<RoundedRectGraphic>();
    panel.SetColor(colour);
    panel.SetCornerRadius(radius);
    panel.SetShade(shade);
    return panel;
}

Platform::UI::Text& InterfaceLook::Label(Platform::UI::RectTransform& rect, const std::string& text, int size,
                                         Platform::Color colour, Platform::UI::TextAnchor alignment, Platform::FontFace face)
{
    Platform::UI::Text& label = rect.GetSceneObject().AddComponent<Platform::UI::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetFontFace(face);
    label.SetColor(colour);
    label.SetAlignment(alignment);
    // Translations run longer than the English text: shrink rather than spill out of the rect.
    label.SetBestFit(true);
    // Text may shrink to half its size but not below 10: size 56 ranges from 28 to 56, size 16
    // from 10 to 16.
    label.SetBestFitRange(std::max(10, size / 2), size);
    // A label lets presses through to the button graphic behind it.
    label.SetPointerTarget(false);
    return label;
}

Platform::UI::Button& InterfaceLook::TextButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement,
                                                const std::string& label, Platform::Color colour)
{
    Platform::UI::RectTransform& rect = Place(parent, name, placement);
    RoundedRectGraphic& face = Panel(rect, colour, CornerRadius, ButtonShade);
    Platform::UI::Button& button = rect.GetSceneObject().AddComponent<Platform::UI::Button>();
    // The panel is the graphic the button tints for its states, so it has to exist before the
    // button is wired.
    button.SetTargetGraphic(&face);
    Label(Fill(rect.GetSceneObject(), "Label", 20.0f), label, ButtonTextSize, Snow, Platform::UI::TextAnchor::MiddleCenter,
          Platform::FontFace::Bold);
    return button;
}

Platform::UI::Button& InterfaceLook::CloseButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement)
{
    Platform::UI::RectTransform& rect = Place(parent, name, placement);
    // The radius is the full width, twice what a circle needs in a square rect.
    RoundedRectGraphic& face = Panel(rect, Muted, placement.Size.x, ButtonShade);
    Platform::UI::Button& button = rect.GetSceneObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    // The cross is half the button's height, cut to a whole number: a height of 75 gives size 37.
    Label(Fill(rect.GetSceneObject(), "Cross"), CrossMark, static_cast<int>(placement.Size.y * 0.5f), Snow,
          Platform::UI::TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    return button;
}

// Covers the whole parent with a press area that draws nothing; the graphic is there because a
// button needs one to receive presses.
Platform::UI::Button& InterfaceLook::BackgroundButton(Platform::SceneObject& parent, const std::string& name)
{
    Platform::UI::RectTransform& rect = Fill(parent, name);
    Platform::UI::InvisibleGraphic& area = rect.GetSceneObject().AddComponent<Platform::UI::InvisibleGraphic>();
    Platform::UI::Button& button = rect.GetSceneObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&area);
    // There is nothing visible to tint, so state transitions are off.
    button.SetTransition(Platform::UI::SelectableTransition::None);
    return button;
}

// Builds one button with two alternative icons over the same left-hand spot. Neither is hidden
// here; both objects are handed back so that the caller can choose which one shows.
InterfaceLook::VideoButtonParts InterfaceLook::BuildVideoButton(Platform::SceneObject& parent, const std::string& name,
                                                                const Placement& placement, const std::string& label)
{
    Platform::UI::RectTransform& rect = Place(parent, name, placement);
    Platform::SceneObject& root = rect.GetSceneObject();
    RoundedRectGraphic& face = Panel(rect, Video, CornerRadius, ButtonShade);
    Platform::UI::Button& button = root.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);

    const Placement iconPlace{.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f}, .Pivot = {0.0f, 0.5f},
                              .Position = {32.0f, 0.0f}, .Size = {IconSize, IconSize}};
    Platform::UI::RectTransform& ads = Place(root, "AdsIcon", iconPlace);
    Panel(ads, Snow, 26.0f);
    Platform::UI::RectTransform& play = Fill(ads.GetSceneObject(), "Play");
    // Moving only the left edge by 8 shifts the centre of the box 4 to the right.
    play.SetOffsetMin({8.0f, 0.0f});  // the triangle's weight sits left of its box
    Label(play, PlayMark, 56, Video);

    // A ticket: a gold stub with a notch in each end.
    Platform::UI::RectTransform& ticket = Place(root, "SkipitsIcon", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f},
                                                                      .Pivot = {0.0f, 0.5f}, .Position = {28.0f, 0.0f},
                                                                      .Size = {IconSize + 12.0f, IconSize * 0.72f}});
    // The tilt is on the ticket itself, so the notches and the mark added below turn with it.
    ticket.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 12.0f});
    Panel(ticket, Gold, 14.0f, 0.12f);
    // The side value doubles as the horizontal anchor: 0 is the left end, 1 the right. The notches
    // take the button's own colour, so they look cut out, and radius 15 on a 30 square makes them
    // round.
    for (const float side : {0.0f, 1.0f})
        Panel(Place(ticket.GetSceneObject(), side == 0.0f ? "NotchLeft" : "NotchRight",
                    {.AnchorMin = {side, 0.5f}, .AnchorMax = {side, 0.5f}, .Size = {30.0f, 30.0f}}),
              Video, 15.0f);
    Label(Fill(ticket.GetSceneObject(), "Mark", 16.0f), "1", 44, Ink, Platform::UI::TextAnchor::MiddleCenter,
          Platform::FontFace::Bold);

    Platform::UI::RectTransform& text = Fill(root, "Label", 16.0f);
    // Replaces the left inset from Fill: 32 + 104 + 20 = 156, clear of the ads icon, which ends at
    // 136, and of the untilted ticket, which ends at 144. The bottom inset stays 16.
    text.SetOffsetMin({32.0f + IconSize + 20.0f, 16.0f});
    Label(text, label, ButtonTextSize, Snow, Platform::UI::TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    return {.Button = &button, .AdsIcon = &ads.GetSceneObject(), .SkipitsIcon = &ticket.GetSceneObject()};
}

// The rect needs its height in the size delta before this call, as the corner radius is taken from
// it: a height of 60 gives 18. A vertically stretched rect would report only its difference from
// the parent.
void InterfaceLook::ProgressBar(Platform::UI::RectTransform& rect, ProgressBarComponent& bar, Platform::Color fill)
{
    Panel(rect, Mist, rect.GetSizeDelta().y * 0.3f);
    Platform::UI::RectTransform& fillRect = Fill(rect.GetSceneObject(), "Fill", 8.0f);
    Platform::UI::Image& image = fillRect.GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetColor(fill);
    // A filled image shows a share of itself from one side, so progress changes the fill amount
    // and not the rect's width.
    image.SetType(Platform::UI::ImageType::Filled);
    image.SetFillMethod(Platform::UI::FillMethod::Horizontal);
    image.SetPointerTarget(false);
    // Links the image to the bar; no starting amount is set here.
    bar.fillImage = &image;
}

BadgeComponent& InterfaceLook::Badge(Platform::SceneObject& parent, const std::string& name, const Placement& placement)
{
    Platform::UI::RectTransform& rect = Place(parent, name, placement);
    // Neither the disc nor the mark takes presses, so a badge lying over a button does not block
    // it.
    Panel(rect, Alert, placement.Size.x, 0.15f).SetPointerTarget(false);
    // The mark takes 0.7 of the height: 40 gives size 28.
    Label(Fill(rect.GetSceneObject(), "Mark"), "!", static_cast<int>(placement.Size.y * 0.7f), Snow,
          Platform::UI::TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // The component sits on the outer object, so its shake and punch move the disc and the mark
    // together.
    return rect.GetSceneObject().AddComponent<BadgeComponent>();
}

}  // namespace UI::Components
