/*
 * Builds the level-complete screen in code and hands each part to the panel that drives it. Build
 * makes the parts from back to front: the background button, the fade, the progress card, the
 * multiplier, the missiles, the repair button with the prompt, and the spinner. The multiplier and
 * the missiles share one slot, since the panel shows them one after the other. Animations are JSON
 * texts that find their targets by object name and use fixed distances, so names and sizes here
 * must agree with them. The panel's OnCreated reads these references, so Build has to come before
 * it.
 */
#include "src/screens/level_end/LevelCompleteTemplate.h"

#include "src/screens/level_end/CoinMultiplierLights.h"
#include "src/screens/level_end/CoinMultiplierSpin.h"
#include "src/screens/level_end/LevelCompleteInfoTextView.h"
#include "src/screens/level_end/LevelCompletePanel.h"
#include "src/screens/level_end/LevelEndTemplates.h"
#include "src/screens/level_end/MissileLevelComplete.h"
#include "src/screens/level_end/RepairButton.h"
#include "src/screens/level_end/SpinnerWidget.h"
#include "src/screens/level_end/SpinnerWidgetTemplate.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/LevelProgressView.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/hud/panels/PanelLook.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace UI::Panels
{
namespace
{

using Look = UI::Components::InterfaceLook;
using Platform::SceneObject;
using Platform::UI::TextAnchor;

// The band the screen keeps to, between the currency counters and the side buttons and upgrade screen.
constexpr float ProgressTop = 240.0f;
// From 240 down to 240 + 240 = 480, which leaves 20 free above the slot at 500.
constexpr Platform::Vector2 ProgressSize{1000.0f, 240.0f};
constexpr float SlotTop = 500.0f;  // the coin multiplier, then the missiles; clear of the side buttons at 700
// The slot ends at 500 + 180 = 680.
constexpr Platform::Vector2 SlotSize{780.0f, 180.0f};
constexpr float RepairTop = 770.0f;
constexpr float PromptTop = 823.0f;  // where the repair offer was: the prompt follows it
constexpr float ReelItemHeight = 110.0f;
// The keys in ReelStates rest on this count and the item height. The target has index 6 and lies 6
// x 110 = 660 below the first item, so the strip stops at 660. The near miss lies at 770, and the
// key at 790 runs 20 past it. Change either number and the keys must change too.
constexpr int ReelOtherItems = 6;
constexpr Platform::Color Coin{1.0f, 0.80f, 0.22f, 1.0f};
constexpr Platform::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Platform::Color CardColour{0.13f, 0.16f, 0.32f, 0.92f};

// The reel runs past the target to the near miss, slows there and settles back on the target, whose
// place is the strip's last but one: other items, the target, then the near miss.
constexpr const char* ReelStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Idle",
    "States": [
      {"Name": "Idle", "Clip": {"Length": 1, "Loop": true, "Tracks": []}},
      {"Name": "Spin", "Clip": {"Length": 4, "Tracks": [{"Path": "Strip", "Property": "LocalPosition.y", "Keys": [
        {"Time": 0, "Value": [0]}, {"Time": 1.2, "Value": [700]}, {"Time": 1.75, "Value": [790]},
        {"Time": 2.3, "Value": [660]}, {"Time": 4, "Value": [660]}]}]}}]}]
})";

// Bulbs swell and shrink; the offset parameter sets where in its cycle each one is.
constexpr const char* LightStates = R"({
  "Parameters": [{"Name": "Offset", "Type": "Float", "Default": 0}],
  "Layers": [{"Name": "Base", "DefaultState": "Blink",
    "States": [{"Name": "Blink", "CycleOffsetParameter": "Offset", "Clip": {"Length": 0.9, "Loop": true, "Tracks": [
      {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [0.55, 0.55, 1]}, {"Time": 0.45, "Value": [1.1, 1.1, 1]},
                                          {"Time": 0.9, "Value": [0.55, 0.55, 1]}]}]}}]}]
})";

// The repair offer breathes while it can be pressed.
constexpr const char* RepairStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Pulse",
    "States": [{"Name": "Pulse", "Clip": {"Length": 1.2, "Loop": true, "Tracks": [
      {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.6, "Value": [1.06, 1.06, 1]},
                                          {"Time": 1.2, "Value": [1, 1, 1]}]}]}}]}]
})";

std::shared_ptr<const Platform::AnimatorController> States(const char* text) { return Platform::AnimatorController::FromJson(text); }

/// Pivoted on its centre, so that a punch or a pulse grows it evenly; `top` is its top edge.
PanelLook::Placement Centred(float top, Platform::Vector2 size)
{
    // Gives the centre from the top edge: for the progress card, top 240 and height 240 give y =
    // -240 - 120 = -360.
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 0.5f}, .Position = {0.0f, -top - size.y * 0.5f}, .Size = size};
}

Platform::UI::Image& Picture(Platform::UI::RectTransform& rect, const std::string& picture, Platform::Color colour = Look::Snow)
{
    Platform::UI::Image& image = rect.GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetPicture(picture);
    image.SetColor(colour);
    // The picture lets taps through, so one that lands on it still reaches the background button
    // behind.
    image.SetPointerTarget(false);
    return image;
}

void BuildProgress(SceneObject& root, LevelCompletePanel& panel)
{
    // This is the rect that AnimateProgressText punches, hence the centred pivot.
    Platform::UI::RectTransform& area = Look::Place(root, "ProgressArea", Centred(ProgressTop, ProgressSize));
    PanelLook::Decor(area, CardColour, 48.0f, 0.1f);
    panel.ProgressArea = &area;
    SceneObject& card = area.GetSceneObject();

    Platform::UI::RectTransform& title = Look::Place(card, "LevelCleared", PanelLook::FromTop(18.0f, {940.0f, 110.0f}));
    // Left empty here. LevelCompleteInfoTextView writes the line, and the panel flashes and scales
    // the same text as its ProgressText.
    Platform::UI::Text& cleared = Look::Label(title, "", 84, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    title.GetSceneObject().AddComponent<LevelCompleteInfoTextView>().Text = &cleared;
    panel.ProgressText = &cleared;

    // Current level, bar, next level; shown as the level just won, full.
    UI::Components::LevelProgressView& view = card.AddComponent<UI::Components::LevelProgressView>();
    view.ShowAsCompleted = true;
    panel._levelProgressView = &view;
    // The track and both discs sit at the same y of 62 from the card's bottom, so they read as one
    // row. Move one and the others must follow.
    Platform::UI::RectTransform& track = Look::Place(card, "Track", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f},
                                                                    .Position = {0.0f, 62.0f}, .Size = {600.0f, 40.0f}});
    PanelLook::Decor(track, Look::Night, 20.0f);
    // The fill lies 6 inside the track, so its corners take 20 - 6 = 14 to run parallel to the
    // track's.
    Platform::UI::RectTransform& fill = Look::Fill(track.GetSceneObject(), "Fill", 6.0f);
    PanelLook::Decor(fill, Look::Positive, 14.0f);
    Platform::UI::Slider& slider = track.GetSceneObject().AddComponent<Platform::UI::Slider>();
    slider.SetFillRect(&fill);
    view.Slider = &slider;
    // The corner radius of 52 is half of the 104 side, which makes the square a circle. The coin
    // and the bulbs use the same rule with 50 of 100 and 9 of 18.
    const auto disc = [&card](const char* name, float x, Platform::Color colour) -> SceneObject& {
        Platform::UI::RectTransform& rect = Look::Place(card, name, {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f},
                                                                     .Position = {x, 62.0f}, .Size = {104.0f, 104.0f}});
        PanelLook::Decor(rect, colour, 52.0f, 0.2f);
        return rect.GetSceneObject();
    };
    SceneObject& current = disc("CurrentLevel", -380.0f, Look::Positive);
    SceneObject& next = disc("NextLevel", 380.0f, Look::Accent);
    view.CurrentLevelText = &Look::Label(Look::Fill(current, "Number", 12.0f), "", 52, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    view.NextLevelText = &Look::Label(Look::Fill(next, "Number", 12.0f), "", 52, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // Each disc gets a boss mark of its own full size, made after the number so that it covers it.
    // It starts hidden, and the progress view holds it to show on a boss level.
    for (SceneObject* holder : {&current, &next})
    {
        Platform::UI::RectTransform& icon = Look::Place(*holder, "BossIcon", {.Size = {104.0f, 104.0f}});
        PanelLook::Decor(icon, Look::Alert, 52.0f, 0.2f);
        Look::Label(Look::Fill(icon.GetSceneObject(), "Skull", 16.0f), "\xE2\x98\xA0", 60, Look::Snow);
        icon.GetSceneObject().SetActive(false);
        (holder == &current ? view.CurrentLevelBossIcon : view.NextLevelBossIcon) = &icon.GetSceneObject();
    }
}

/// The reel in its window: the other multipliers, the target and the near miss, one under the other.
void BuildReel(SceneObject& card, LevelCompletePanel& panel)
{
    // The window is 20 taller than one item, so one multiplier fills it and only a sliver of its
    // neighbours can show.
    Platform::UI::RectTransform& window = Look::Place(card, "Reel", {.AnchorMin = {1.0f, 0.5f}, .AnchorMax = {1.0f, 0.5f}, .Pivot = {1.0f, 0.5f},
                                                                    .Position = {-40.0f, 0.0f}, .Size = {220.0f, ReelItemHeight + 20.0f}});
    PanelLook::Decor(window, Look::Night, 24.0f);
    // Clips the strip to the window. Without it all eight items would be seen, running far below
    // the card.
    window.GetSceneObject().AddComponent<Platform::UI::RectMask>();
    CoinMultiplierSpin& spin = window.GetSceneObject().AddComponent<CoinMultiplierSpin>();
    // The animator sits on the window and not on the strip, because the track in ReelStates names
    // its target by a path from here.
    spin.Animator = &window.GetSceneObject().AddComponent<Platform::Animator>(States(ReelStates));
    panel.CoinMultiplierSpin = &spin;

    // The name is the path used in ReelStates; under another name the animation would not find the
    // strip.
    Platform::UI::RectTransform& strip = Look::Place(window.GetSceneObject(), "Strip", {.Size = {220.0f, ReelItemHeight}});
    // Each item hangs 110 below the one before it, so raising the strip by 110 brings the next one
    // into view. The text is a placeholder.
    const auto item = [&strip](int index, const char* name) -> Platform::UI::Text& {
        Platform::UI::RectTransform& rect = Look::Place(strip.GetSceneObject(), name + std::to_string(index),
                                                        {.Position = {0.0f, -static_cast<float>(index) * ReelItemHeight}, .Size = {220.0f, ReelItemHeight}});
        return Look::Label(rect, "x1", 84, Look::Gold, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    };
    // The order down the strip is fixed: Other0 to Other5, then Target6 and NearMiss7. The
    // animation stops by distance and not by name, so a target at another index would not be the
    // item it stops on.
    for (int i = 0; i < ReelOtherItems; ++i)
        spin.OtherItems.emplace_back(&item(i, "Other"));
    spin.TargetItem = &item(ReelOtherItems, "Target");
    spin.NearMissItem = &item(ReelOtherItems + 1, "NearMiss");
}

void BuildCoinMultiplier(SceneObject& root, LevelCompletePanel& panel)
{
    // Two levels are switched apart: the panel hides this whole holder when the spinner is used,
    // while the card inside it comes and goes with each payout.
    SceneObject& old = Look::Fill(root, "CoinMultiplyOld").GetSceneObject();
    panel.coinMultiplyOld = &old;
    Platform::UI::RectTransform& card = Look::Place(old, "CoinMultiplierArea", PanelLook::FromTop(SlotTop, SlotSize));
    PanelLook::Decor(card, CardColour, 48.0f, 0.1f);
    panel.CoinMultiplierArea = &card.GetSceneObject();
    // The same card is both the object that is shown or hidden and the rect that slides sideways.
    panel.CoinMultiplierTransform = &card;
    SceneObject& body = card.GetSceneObject();

    Platform::UI::RectTransform& coin = Look::Place(body, "CoinIcon", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f}, .Pivot = {0.0f, 0.5f},
                                                                       .Position = {48.0f, 0.0f}, .Size = {100.0f, 100.0f}});
    PanelLook::Decor(coin, Coin, 50.0f, 0.25f);
    Look::Label(Look::Fill(coin.GetSceneObject(), "Mark", 18.0f), "$", 56, Look::Ink, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // Starts 20 to the right of the coin, which ends at 48 + 100 = 148, and is 300 wide. It ends
    // at 468, clear of the reel, whose left edge is at 780 - 40 - 220 = 520.
    panel.CoinAmountText = &Look::Label(Look::Place(body, "CoinAmount", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f}, .Pivot = {0.0f, 0.5f},
                                                                         .Position = {168.0f, 0.0f}, .Size = {300.0f, 120.0f}}),
                                        "0", 92, Look::Snow, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    BuildReel(body, panel);

    // Bulbs along the reel's window, chasing each other.
    CoinMultiplierLights& lights = body.AddComponent<CoinMultiplierLights>();
    // One controller serves all the bulbs. Each has its own animator, so the Offset parameter can
    // differ from bulb to bulb.
    const std::shared_ptr<const Platform::AnimatorController> blink = States(LightStates);
    for (int i = 0; i < 6; ++i)
    {
        // Measured from the card's right edge, where the reel spans -260 to -40. The bulbs run
        // from -240 to -240 + 5 x 36 = -60, which keeps 20 free at both ends.
        const float x = -40.0f - 220.0f + 20.0f + static_cast<float>(i) * 36.0f;
        Platform::UI::RectTransform& bulb = Look::Place(body, "Light" + std::to_string(i), {.AnchorMin = {1.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f},
                                                                                            .Position = {x, 16.0f}, .Size = {18.0f, 18.0f}});
        PanelLook::Decor(bulb, Look::Gold, 9.0f);
        lights.LightAnimators.emplace_back(&bulb.GetSceneObject().AddComponent<Platform::Animator>(blink));
    }
}

void BuildMissiles(SceneObject& root, LevelCompletePanel& panel)
{
    SceneObject& area = Look::Fill(root, "MissileLevelArea").GetSceneObject();
    panel.MissileLevelArea = &area;
    Platform::UI::RectTransform& card = Look::Place(area, "MissileLevelComplete", PanelLook::FromTop(SlotTop, SlotSize));
    // The panel can show this area without opening the missiles, when the streak is already past
    // the full one. The card therefore waits at its hidden place, at the slot's height, until it
    // is opened.
    card.SetAnchoredPosition({MissileLevelComplete::HiddenLeftX, -SlotTop});
    PanelLook::Decor(card, CardColour, 48.0f, 0.1f);
    MissileLevelComplete& view = card.GetSceneObject().AddComponent<MissileLevelComplete>();
    panel.MissileLevelComplete = &view;
    view.ActiveBarSprite = LevelEndTemplates::StreakBarOnPicture;
    view.DeactiveBarSprite = LevelEndTemplates::StreakBarOffPicture;
    constexpr float spacing = 230.0f;
    for (int i = 0; i < MissileLevelComplete::FullStreak; ++i)
    {
        // Icons 0, 1 and 2 come to -230, 0 and 230. The fixed 1 centres a row of three, so another
        // FullStreak would need another offset.
        const float x = (static_cast<float>(i) - 1.0f) * spacing;
        Platform::UI::RectTransform& icon = Look::Place(card.GetSceneObject(), "Icon" + std::to_string(i), {.Position = {x, 0.0f}, .Size = {150.0f, 150.0f}});
        // Icons begin with their off picture. The on and off lists are filled in the same order,
        // so one index fits all three.
        view.Icons.emplace_back(&Picture(icon, LevelEndTemplates::MissileOffPicture));
        view.ActiveSprites.emplace_back(LevelEndTemplates::MissileOnPicture);
        view.DeactiveSprites.emplace_back(LevelEndTemplates::MissileOffPicture);
        // Bars join neighbours, so there is one fewer than there are icons: bar 0 lies between
        // icons 0 and 1, and the last icon has none after it.
        if (i + 1 == MissileLevelComplete::FullStreak)
            break;
        // Placed halfway to the next icon. Icons 150 wide at steps of 230 leave a gap of 80, and
        // the bar at 84 slightly more than spans it.
        Platform::UI::RectTransform& bar = Look::Place(card.GetSceneObject(), "Bar" + std::to_string(i),
                                                       {.Position = {x + spacing * 0.5f, 0.0f}, .Size = {84.0f, 24.0f}});
        view.Bars.emplace_back(&Picture(bar, LevelEndTemplates::StreakBarOffPicture));
        // A filled image draws as its rect cut by the fill, in its own colour.
        Platform::UI::Image& filled = Picture(Look::Fill(bar.GetSceneObject(), "Fill", 3.0f), LevelEndTemplates::StreakBarOnPicture, Look::Gold);
        filled.SetType(Platform::UI::ImageType::Filled);
        filled.SetFillMethod(Platform::UI::FillMethod::Horizontal);
        // Starts empty, so only the off picture beneath is seen until the view fills it.
        filled.SetFillAmount(0.0f);
        view.FilledBars.emplace_back(&filled);
    }
}

void BuildRepairAndPrompt(SceneObject& root, LevelCompletePanel& panel)
{
    // Centred so that the pulse to 1.06 grows it evenly on all sides.
    RepairButton& repair = Look::VideoButton<RepairButton>(root, "RepairButton", Centred(RepairTop, {500.0f, Look::ButtonHeight}), "");
    // The caption is found by the name of the button's child. Without such a child the text
    // reference stays unset.
    if (SceneObject* label = repair.GetSceneObject().FindChild("Label"))
        repair.text = label->GetComponent<Platform::UI::Text>();
    repair.animator = &repair.GetSceneObject().AddComponent<Platform::Animator>(States(RepairStates));
    panel.repairButton = &repair;

    // Filled in by TranslatedLabel through the pointer it is given, then passed on because the
    // panel binds its prompt to both the text and the translator.
    Platform::UI::LocalizedText* translator = nullptr;
    panel.tapToContinue = &PanelLook::TranslatedLabel(Look::Place(root, "TapToContinue", PanelLook::FromTop(PromptTop, {540.0f, 64.0f})),
                                                      "TAP_TO_CONTINUE", 52, Look::Snow, &translator);
    panel.tapToContinueTranslator = translator;
}

}  // namespace

void LevelCompleteTemplate::Build(SceneObject& root, LevelCompletePanel& panel)
{
    // Behind everything: a tap anywhere else hands over to the next level.
    panel.BackgroundButton = &Look::BackgroundButton(root, "BackgroundButton");
    Platform::UI::RectTransform& fade = Look::Fill(root, "Fade");
    Platform::UI::Image& dim = fade.GetSceneObject().AddComponent<Platform::UI::Image>();
    dim.SetColor(Dim);
    // The fade darkens without taking taps. It is made before the cards, so it lies behind them
    // and they keep their brightness.
    dim.SetPointerTarget(false);
    panel.fadeObject = &fade.GetSceneObject();

    BuildProgress(root, panel);
    BuildCoinMultiplier(root, panel);
    BuildMissiles(root, panel);
    BuildRepairAndPrompt(root, panel);
    // Made last, so it lies over the other parts. It overlaps the slot of the multiplier, which
    // the panel hides while the spinner is up.
    panel.spinnerWidget = &SpinnerWidgetTemplate::Build(root, Centred(560.0f, {SpinnerWidgetTemplate::Width, SpinnerWidgetTemplate::Height}));
}

}  // namespace UI::Panels
