/*
 * Builds the spinner's objects in code and hands each part to the SpinnerWidget that will drive
 * it. Build() makes the root with its animator, a card on it, the two amounts, the row of segments
 * with its arrow, and the two buttons. The animations are JSON texts whose default states hold
 * scale 0, so the widget, the gains and the multipliers start unseen. The segments get their x
 * ranges here but not their real multipliers or label texts, which come from the widget's Create()
 * and Show().
 */
#include "src/screens/level_end/SpinnerWidgetTemplate.h"

#include "src/screens/level_end/SpinnerWidget.h"

#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace UI::Panels
{
namespace
{

using Look = UI::Components::InterfaceLook;
using Platform::SceneObject;
using Platform::UI::TextAnchor;

constexpr Platform::Color Diamond{0.36f, 0.86f, 0.98f, 1.0f};
constexpr std::array<Platform::Color, 3> SegmentColours{Look::Accent, Look::Positive, Look::Gold};  // edge to middle

// The widget hides at scale 0 until its first showing; "Show" pops it in, "Hide" shrinks it away.
constexpr const char* MainStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Hidden",
    "States": [
      {"Name": "Hidden", "Clip": {"Length": 1, "Loop": true, "Tracks": [{"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0, 0, 1]}]}]}},
      {"Name": "Show", "Clip": {"Length": 0.3, "Tracks": [{"Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [0.6, 0.6, 1]}, {"Time": 0.2, "Value": [1.05, 1.05, 1]}, {"Time": 0.3, "Value": [1, 1, 1]}]}]}},
      {"Name": "Hide", "Clip": {"Length": 0.3, "Tracks": [{"Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.3, "Value": [0, 0, 1]}]}]}}]}]
})";

// The gain ("+240") waits unseen and pops up when added.
constexpr const char* GainStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Clip": {"Length": 1, "Loop": true, "Tracks": [{"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0, 0, 1]}]}]}},
      {"Name": "MultiplierAddCoins", "Clip": {"Length": 0.4, "Tracks": [{"Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [0, 0, 1]}, {"Time": 0.25, "Value": [1.25, 1.25, 1]}, {"Time": 0.4, "Value": [1, 1, 1]}]}]}}]}]
})";

// The result's "x3" beside each amount.
constexpr const char* MultiplierStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Reset",
    "States": [
      {"Name": "Reset", "Clip": {"Length": 1, "Loop": true, "Tracks": [{"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0, 0, 1]}]}]}},
      {"Name": "xMultiplierShow", "Clip": {"Length": 0.4, "Tracks": [{"Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [0, 0, 1]}, {"Time": 0.25, "Value": [1.3, 1.3, 1]}, {"Time": 0.4, "Value": [1, 1, 1]}]}]}}]}]
})";

// The state names in these texts have to match the constants SpinnerWidget plays by name: Show,
// Hide, MultiplierAddCoins, xMultiplierShow and Reset. Renaming one means changing both places.
std::shared_ptr<const Platform::AnimatorController> States(const char* text)
{
    return Platform::AnimatorController::FromJson(text);
}

Platform::Animator& AddAnimator(SceneObject& object, const std::shared_ptr<const Platform::AnimatorController>& states)
{
    Platform::Animator& animator = object.AddComponent<Platform::Animator>(states);
    animator.SetUpdateMode(Platform::AnimatorUpdateMode::Unscaled);  // the widget runs on real time
    return animator;
}

// Places a box by its top centre, measured down from the parent's top edge; y grows upwards, hence
// the minus. At(100, {96, 96}, -390) lies 100 below the top with its centre 390 left of the
// middle.
Look::Placement At(float top, Platform::Vector2 size, float x = 0.0f)
{
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f}, .Position = {x, -top}, .Size = size};
}

void Translate(Platform::UI::Button& button, const std::string& key)
{
    // Relies on the button's text object being named "Label". Without such a child the button
    // keeps the text it was built with.
    if (SceneObject* label = button.GetSceneObject().FindChild("Label"))
        label->AddComponent<Platform::UI::LocalizedText>().SetKey(key);
}

// Plain pointers that own nothing; they only carry the parts from BuildAmount() to Build(), which
// stores them in the widget's references.
struct AmountParts
{
    SceneObject* Icon = nullptr;
    Platform::UI::Text* Count = nullptr;
    Platform::UI::Text* Gain = nullptr;
    Platform::UI::Text* Multiplier = nullptr;
    Platform::Animator* GainAnimator = nullptr;
    Platform::Animator* MultiplierAnimator = nullptr;
};

/// One amount on offer: icon, count, the gain above the count and the result's multiplier beside it.
/// `x` is the icon's centre.
AmountParts BuildAmount(SceneObject& card, const std::string& name, float x, Platform::Color colour, bool isDiamond)
{
    AmountParts parts;
    Platform::UI::RectTransform& icon = Look::Place(card, name + "Icon", At(100.0f, {96.0f, 96.0f}, x));
    // The square turned by 45 degrees stands as a diamond.
    if (isDiamond)
        icon.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Look::Panel(icon, colour, isDiamond ? 14.0f : 48.0f, 0.25f).SetPointerTarget(false);
    parts.Icon = &icon.GetSceneObject();

    // The other parts hang off the icon's x: the count and the gain are centred 160 to its right,
    // the multiplier 310. Coins at -390 therefore have them at -230 and -80, diamonds at 60 have
    // them at 220 and 370.
    parts.Count = &Look::Label(Look::Place(card, name + "Count", At(90.0f, {200.0f, 116.0f}, x + 160.0f)), "0", 84, Look::Snow,
                               TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Platform::UI::RectTransform& gain = Look::Place(card, name + "Gain", At(28.0f, {220.0f, 64.0f}, x + 160.0f));
    parts.Gain = &Look::Label(gain, "", 54, Look::Positive, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // The animator sits on the gain's own object, so scaling it from 0 leaves the count below
    // untouched.
    parts.GainAnimator = &AddAnimator(gain.GetSceneObject(), States(GainStates));
    Platform::UI::RectTransform& multiplier = Look::Place(card, name + "Multiplier", At(104.0f, {110.0f, 80.0f}, x + 310.0f));
    parts.Multiplier = &Look::Label(multiplier, "", 60, Look::Gold, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    parts.MultiplierAnimator = &AddAnimator(multiplier.GetSceneObject(), States(MultiplierStates));
    // Besides its scale of 0 the object starts inactive. The widget activates it for a multiplied
    // result just before it plays the animation, and deactivates it at each Show().
    multiplier.GetSceneObject().SetActive(false);
    return parts;
}

// Lays out the row and records for each segment the x range that GetSpinnerValue() later tests, so
// what the player sees and what is paid come from the same numbers.
void BuildMeter(SceneObject& card, SpinnerWidget& widget)
{
    Platform::UI::RectTransform& meter = Look::Place(card, "Meter", At(270.0f, {SpinnerWidgetTemplate::SegmentCount * SpinnerWidgetTemplate::SegmentWidth, 100.0f}));
    SceneObject& row = meter.GetSceneObject();
    constexpr int count = SpinnerWidgetTemplate::SegmentCount;
    for (int i = 0; i < count; ++i)
    {
        // Centres the row on x 0. Five segments 100 wide would have their centres at -200, -100,
        // 0, 100 and 200.
        const float centre = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * SpinnerWidgetTemplate::SegmentWidth;
        // The same mirrored distance that Create() uses for the multipliers, so colours and values
        // rise together towards the middle. Five segments get distances 0, 1, 2, 1, 0; anything
        // deeper than 2 keeps the last colour.
        const int fromEdge = i < count - 1 - i ? i : count - 1 - i;
        Platform::UI::RectTransform& segment = Look::Place(row, "Segment" + std::to_string(i),
                                                           {.Position = {centre, 0.0f}, .Size = {SpinnerWidgetTemplate::SegmentWidth - 6.0f, 100.0f}});
        Look::Panel(segment, SegmentColours[static_cast<std::size_t>(fromEdge < 3 ? fromEdge : 2)], 16.0f, 0.2f).SetPointerTarget(false);
        Platform::UI::Text& label = Look::Label(Look::Fill(segment.GetSceneObject(), "Label", 4.0f), "", 36, Look::Snow,
                                                TextAnchor::MiddleCenter, Platform::FontFace::Bold);
        label.SetWrapping(false);  // "x1.5" on one line, shrunk to fit
        // The range takes the full width although the panel is drawn 6 narrower, so neighbouring
        // ranges meet and a stop over the slit between two panels still hits one. In the example
        // above the first covers -250 to -150, the next -150 to -50.
        const float half = SpinnerWidgetTemplate::SegmentWidth * 0.5f;
        // The multiplier of 1 holds until Create() writes the configured one. The list runs from
        // left to right, which Create() needs to put the largest value in the middle.
        widget.spinnerResultSegments.push_back({.minMaxPosition = {centre - half, centre + half}, .multiplier = 1.0f, .text = &label});
    }
    // Pointers above and below the row, leaving the segment's label in sight. Its anchored x is its place.
    Platform::UI::RectTransform& arrow = Look::Place(row, "Arrow", {.Position = {widget.spinnerArrowMinPos, 0.0f}, .Size = {72.0f, 220.0f}});
    Look::Label(Look::Place(arrow.GetSceneObject(), "Pointer", At(0.0f, {72.0f, 60.0f})), "\xE2\x96\xBC", 64, Look::Snow);
    Look::Label(Look::Place(arrow.GetSceneObject(), "Tail", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                             .Size = {72.0f, 60.0f}}),
                "\xE2\x96\xB2", 64, Look::Snow);
    // The arrow is a child of the same row as the segments, so its anchored x can be compared with
    // their ranges directly. Under another parent the two would no longer share an origin.
    widget.spinnerArrow = &arrow;
}

}  // namespace

// The widget is part of the parent's tree and the returned reference owns nothing. The caller
// still has to call Create() with its host before the first Show().
SpinnerWidget& SpinnerWidgetTemplate::Build(SceneObject& parent, const Look::Placement& placement)
{
    Platform::UI::RectTransform& rect = Look::Place(parent, "SpinnerWidget", placement);
    SceneObject& root = rect.GetSceneObject();
    SpinnerWidget& widget = root.AddComponent<SpinnerWidget>();
    // On the root, so that its scale hides or shows the whole widget at once while the object
    // itself stays active.
    widget.mainAnimator = &AddAnimator(root, States(MainStates));

    Platform::UI::RectTransform& card = Look::Fill(root, "Card");
    Look::Panel(card, Look::Dusk, 56.0f, 0.1f).SetPointerTarget(false);
    SceneObject& body = card.GetSceneObject();

    const AmountParts coins = BuildAmount(body, "Coins", -390.0f, Look::Gold, false);
    const AmountParts gems = BuildAmount(body, "Gems", 60.0f, Diamond, true);
    // The widget looks nothing up by name. A part left out of these assignments raises no error:
    // its empty reference is simply skipped when used.
    widget.coinsIconTransform = coins.Icon;
    widget.gemsIconTransform = gems.Icon;
    widget.coinsCountText = coins.Count;
    widget.gemsCountText = gems.Count;
    widget.coinsMultiplyText = coins.Gain;
    widget.gemsMultiplyText = gems.Gain;
    widget.addCoinsMultiplyAnimator = coins.GainAnimator;
    widget.addGemsMultiplyAnimator = gems.GainAnimator;
    widget.coinsMultiplier = coins.Multiplier;
    widget.gemsMultiplier = gems.Multiplier;
    widget.coinsMultiplierAnimator = coins.MultiplierAnimator;
    widget.gemsMultiplierAnimator = gems.MultiplierAnimator;

    // Needs the widget to exist already: it appends to the widget's segment list and starts the
    // arrow at the widget's spinnerArrowMinPos.
    BuildMeter(body, widget);

    const Look::VideoButtonParts multiply = Look::BuildVideoButton(body, "MultiplyButton", At(474.0f, {680.0f, Look::ButtonHeight}), "CLAIM");
    multiply.SkipitsIcon->SetActive(false);
    // The same word serves as the text the button is built with and as its translation key;
    // NO_THANKS below works alike.
    Translate(*multiply.Button, "CLAIM");
    widget.multiplyButton = multiply.Button;
    Platform::UI::Button& skip = Look::TextButton(body, "SkipButton", At(650.0f, {460.0f, 96.0f}), "NO_THANKS", Look::Muted);
    Translate(skip, "NO_THANKS");
    widget.skipButton = &skip;
    return widget;
}

}  // namespace UI::Panels
