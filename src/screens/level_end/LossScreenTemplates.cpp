/*
 * Builds the object trees of the second chance, game over and skip level screens. Each build
 * function creates children under the root it is given and stores pointers to the parts that
 * change later in the panel's fields, so the panel need not search for them by name. Siblings are
 * created from back to front, which makes the order of the calls decide what covers what and which
 * button gets a tap. Positions are mostly measured downwards from the top edge, and texts are
 * given as translation keys.
 */
#include "src/screens/level_end/LossScreenTemplates.h"

#include "src/screens/level_end/ContinueGameOverButton.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/ScoreRecordView.h"
#include "src/screens/level_end/SecondChancePanel.h"
#include "src/screens/level_end/SkipLevelPanel.h"
#include "src/screens/level_end/SpinnerWidget.h"
#include "src/screens/level_end/SpinnerWidgetTemplate.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RVButton.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/hud/panels/PanelLook.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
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

constexpr Platform::Color Backdrop{0.03f, 0.04f, 0.10f, 0.62f};
constexpr Platform::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Platform::Color CardColour{0.13f, 0.16f, 0.32f, 0.92f};
constexpr Platform::Color Diamond{0.36f, 0.86f, 0.98f, 1.0f};
constexpr Platform::Color Heart{0.93f, 0.24f, 0.30f, 1.0f};
// Shared by the choices of both revive groups, and its width by the crystal card too, so that
// everything in the column lines up.
constexpr Platform::Vector2 ChoiceSize{680.0f, Look::ButtonHeight};

// The weekend offer pops up when it is announced.
constexpr const char* CrystalStates = R"({
  "Parameters": [{"Name": "Appear", "Type": "Trigger"}],
  "Layers": [{"Name": "Base", "DefaultState": "Shown",
    "States": [
      {"Name": "Shown", "Clip": {"Length": 1, "Loop": true, "Tracks": [{"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}]}]}},
      {"Name": "Appear", "Clip": {"Length": 0.4, "Tracks": [{"Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [0.3, 0.3, 1]}, {"Time": 0.25, "Value": [1.08, 1.08, 1]}, {"Time": 0.4, "Value": [1, 1, 1]}]}]}}],
    "Transitions": [{"From": "Any", "To": "Appear", "Conditions": [{"Parameter": "Appear"}]},
                    {"From": "Appear", "To": "Shown", "HasExitTime": true, "ExitTime": 1}]}]
})";

/// Pivoted on its centre, so that it pops in evenly; `top` is its top edge.
PanelLook::Placement Centred(float top, Platform::Vector2 size)
{
    // The anchor is the middle of the parent's top edge and y grows upwards, so going down is
    // negative. With top 600 and a height of 200 the centre lands at -700, which puts the upper
    // edge at -600.
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 0.5f}, .Position = {0.0f, -top - size.y * 0.5f}, .Size = size};
}

// Attaches a translation key to the child named "Label" of a finished button, and does nothing
// when there is no such child. Renaming that child would therefore leave the button showing its
// raw key without any error.
void Translate(Platform::UI::Button& button, const std::string& key)
{
    if (SceneObject* label = button.GetSceneObject().FindChild("Label"))
        label->AddComponent<Platform::UI::LocalizedText>().SetKey(key);
}

// Covers the whole root with one flat colour. The image is no pointer target, so taps go through
// it to the buttons behind; otherwise the game over screen's fade would swallow every tap meant
// for what lies under it.
Platform::UI::Image& Shade(SceneObject& root, const char* name, Platform::Color colour)
{
    Platform::UI::Image& image = Look::Fill(root, name).GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetColor(colour);
    image.SetPointerTarget(false);
    return image;
}

/// An object the panel shows, hides and scales, holding one button that fills it.
SceneObject& Holder(SceneObject& parent, const char* name, const PanelLook::Placement& placement)
{
    return Look::Place(parent, name, placement).GetSceneObject();
}

// With the anchors in opposite corners the size is added to the parent's own, so zero means
// exactly as large as the holder, and the button follows when its holder is resized.
PanelLook::Placement FillHolder() { return {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 1.0f}, .Size = {0.0f, 0.0f}}; }

/// A choice button with a currency mark and an amount on its left and its translated action on the right.
Platform::UI::Button& ChoiceButton(SceneObject& holder, const char* name, Platform::Color colour, const char* mark, Platform::Color markColour,
                                   Platform::UI::Text** amount)
{
    // The key doubles as the first text, until the translation replaces it. The caller's `amount`
    // is written without a check, so it must point to a real pointer; the text behind it starts
    // empty and is for the panel to fill.
    Platform::UI::Button& button = Look::TextButton(holder, name, FillHolder(), "REVIVE", colour);
    Translate(button, "REVIVE");
    // The price well takes about the first 290 units of the button, so the label's left offset
    // moves in by that much. Change the two together.
    if (SceneObject* label = button.GetSceneObject().FindChild("Label"))
        label->GetComponent<Platform::UI::RectTransform>()->SetOffsetMin({290.0f, 20.0f});
    SceneObject& body = button.GetSceneObject();
    Platform::UI::RectTransform& well = Look::Place(body, "Price", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f}, .Pivot = {0.0f, 0.5f},
                                                                    .Position = {22.0f, 0.0f}, .Size = {270.0f, 126.0f}});
    PanelLook::Decor(well, Look::Night, 34.0f);
    // Inside the 270-unit well the mark runs from 14 to 104, and the amount from 104 to 260. A
    // wider mark needs the amount moved by the same distance.
    Look::Label(Look::Place(well.GetSceneObject(), "Mark", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f}, .Pivot = {0.0f, 0.5f},
                                                            .Position = {14.0f, 0.0f}, .Size = {90.0f, 90.0f}}),
                mark, 72, markColour, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    *amount = &Look::Label(Look::Place(well.GetSceneObject(), "Amount", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f},
                                                                         .Pivot = {0.0f, 0.5f}, .Position = {104.0f, 0.0f}, .Size = {156.0f, 100.0f}}),
                           "", 64, Look::Snow, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    return button;
}

// Fills the group for the video and extra life offers. It uses the same tops as BuildNextRevive,
// 600 and 900, so the two groups would overlap if both were shown.
void BuildFirstRevive(SceneObject& root, SecondChancePanel& panel)
{
    SceneObject& first = Look::Fill(root, "FirstReviveRoot").GetSceneObject();
    panel.FirstReviveRoot = &first;

    // The video offer: the button, and under it a bar that empties as the offer runs out.
    SceneObject& video = Holder(first, "VideoHolder", Centred(600.0f, {ChoiceSize.x, Look::ButtonHeight + 54.0f}));
    // The button is pinned to the top of its holder and the 30-unit countdown track to the bottom.
    // The holder is 54 units taller than the button, which leaves a gap of 24 between them.
    UI::Components::RVButton& watch = Look::VideoButton<UI::Components::RVButton>(
        video, "WatchRewardedAdsButton", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f}, .Pivot = {0.5f, 1.0f}, .Size = {0.0f, Look::ButtonHeight}},
        "REVIVE");
    Translate(*watch.Button(), "REVIVE");
    Platform::UI::RectTransform& track = Look::Place(video, "Countdown", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                                          .Size = {ChoiceSize.x - 80.0f, 30.0f}});
    PanelLook::Decor(track, Look::Night, 15.0f);
    // A filled image draws as its rect cut by the fill, in its own colour.
    Platform::UI::Image& fill = Look::Fill(track.GetSceneObject(), "Fill", 6.0f).GetSceneObject().AddComponent<Platform::UI::Image>();
    fill.SetColor(Look::Video);
    fill.SetType(Platform::UI::ImageType::Filled);
    // The bar shortens along its width. No fill amount is set here; that is driven through the
    // image stored in WatchRewardedAdsFillImage.
    fill.SetFillMethod(Platform::UI::FillMethod::Horizontal);
    fill.SetPointerTarget(false);
    panel.WatchRewardedAdsFillImage = &fill;
    panel.WatchRewardedAdsButton = &watch;

    SceneObject& life = Holder(first, "SpendLifeHolder", Centred(900.0f, ChoiceSize));
    // ChoiceButton writes to a plain local pointer, which is then copied into the panel's field.
    Platform::UI::Text* lives = nullptr;
    panel.SpendLifeButton = &ChoiceButton(life, "SpendLifeButton", Look::Positive, "\xE2\x99\xA5", Heart, &lives);
    panel.CurrentExtraLifeText = lives;
}

// Fills the group with the timed crystal offer and the diamond price. The card stands where the
// first group has its video button, and the paid choice keeps its place at 900.
void BuildNextRevive(SceneObject& root, SecondChancePanel& panel)
{
    SceneObject& next = Look::Fill(root, "NextReviveRoot").GetSceneObject();
    panel.NextReviveRoot = &next;

    Platform::UI::RectTransform& crystal = Look::Place(next, "CrystalRevivePanel", Centred(600.0f, {ChoiceSize.x, 200.0f}));
    PanelLook::Decor(crystal, Look::Dusk, 48.0f, 0.1f);
    // The card rests in Shown at full scale. Firing the Appear trigger runs its scale from 0.3
    // past full size to 1.08 at 0.25 seconds and back to 1 at 0.4, then returns to Shown. Both
    // states meet at scale 1, so the change makes no jump. The trigger name in the JSON must match
    // the one the panel fires.
    panel.CrystalRevivePanel = &crystal.GetSceneObject().AddComponent<Platform::Animator>(Platform::AnimatorController::FromJson(CrystalStates));
    // A clock face: the offer runs out.
    Platform::UI::RectTransform& clock = Look::Place(crystal.GetSceneObject(), "Clock", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f},
                                                                                         .Pivot = {0.0f, 0.5f}, .Position = {56.0f, 0.0f},
                                                                                         .Size = {104.0f, 104.0f}});
    Platform::UI::Image& face = clock.GetSceneObject().AddComponent<Platform::UI::Image>();
    face.SetPicture("Ring");
    face.SetColor(Look::Gold);
    face.SetPointerTarget(false);
    // Both hands have their pivot at the lower end, so a rotation swings them around that end and
    // not around their middle. They are only a drawing: nothing here moves them, and the remaining
    // time is told by the text beside them.
    PanelLook::Decor(Look::Place(clock.GetSceneObject(), "HourHand", {.Pivot = {0.5f, 0.0f}, .Size = {12.0f, 30.0f}}), Look::Gold, 6.0f);
    Platform::UI::RectTransform& minute = Look::Place(clock.GetSceneObject(), "MinuteHand", {.Pivot = {0.5f, 0.0f}, .Size = {10.0f, 38.0f}});
    minute.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -110.0f});
    PanelLook::Decor(minute, Look::Gold, 5.0f);
    // Stretched across the card, the negative width is taken off the card's own: 680 - 230 leaves
    // 450. Shifted right by 70, the text runs from 185 to 635, clear of the clock, which ends at
    // 160.
    panel.CrystalReviveTimerText = &Look::Label(Look::Place(crystal.GetSceneObject(), "Timer", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {1.0f, 0.5f},
                                                                                                .Pivot = {0.5f, 0.5f}, .Position = {70.0f, 0.0f},
                                                                                                .Size = {-230.0f, 130.0f}}),
                                                "00:00:00", 96, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);

    SceneObject& diamonds = Holder(next, "SpendDiamondsHolder", Centred(900.0f, ChoiceSize));
    Platform::UI::Text* cost = nullptr;
    panel.SpendDiamondsButton = &ChoiceButton(diamonds, "SpendDiamondsButton", Look::Accent, "\xE2\x97\x86", Diamond, &cost);
    panel.ReviveCostText = cost;
}

}  // namespace

// Lays out the backdrop, the background button, the title, both revive groups and the retry
// button, in that order. The groups and the retry button must come after the background button, or
// it would lie over them and take their taps.
void LossScreenTemplates::BuildSecondChance(SceneObject& root, SecondChancePanel& panel)
{
    Shade(root, "Backdrop", Backdrop);
    // Behind the choices: a tap beside them gives up, once retrying is offered.
    Platform::UI::Button& background = Look::BackgroundButton(root, "RetryButtonBackground");
    // Starts switched off, so a stray tap beside the choices does nothing until the panel
    // activates it.
    background.GetSceneObject().SetActive(false);
    panel.RetryButtonBackground = &background;
    PanelLook::TranslatedLabel(Look::Place(root, "Title", PanelLook::FromTop(330.0f, {960.0f, 150.0f})), "SECOND_CHANCE", 112, Look::Snow);

    BuildFirstRevive(root, panel);
    BuildNextRevive(root, panel);

    // The holder is what gets scaled or hidden, while RetryButton points to the button inside it.
    // Unlike the background button, this one is left active as built.
    SceneObject& retry = Holder(root, "RetryHolder", Centred(1300.0f, {480.0f, Look::ButtonHeight}));
    Platform::UI::Button& retryButton = Look::TextButton(retry, "RetryButton", FillHolder(), "RETRY", Look::Muted);
    Translate(retryButton, "RETRY");
    panel.RetryButton = &retryButton;
}

// Builds the verdict card, the bonus offer and the spinner over a button that fills the screen.
// The fade and the spinner come last so that they cover the rest.
void LossScreenTemplates::BuildGameOver(SceneObject& root, GameOverPanel& panel)
{
    // Behind everything: once it shows, a tap anywhere leads back to the menu. The prompt lies on the
    // play field itself, in the theme's prompt colour.
    Platform::UI::Button& continueButton = Look::BackgroundButton(root, "ContinueButton");
    continueButton.GetSceneObject().AddComponent<ContinueGameOverButton>().button = &continueButton;
    // The panel keeps the object here, not the button component. The prompt is its child, so
    // switching this object off hides the prompt and stops the taps together.
    panel.continueButton = &continueButton.GetSceneObject();
    // TranslatedLabel hands back the translating component through this pointer, which gives the
    // panel access to the prompt's translation as well as to its text.
    Platform::UI::LocalizedText* translator = nullptr;
    panel.tapToContinue = &PanelLook::TranslatedLabel(Look::Place(continueButton.GetSceneObject(), "TapToContinue",
                                                                  PanelLook::FromTop(1520.0f, {900.0f, 90.0f})),
                                                      "TAP_TO_CONTINUE", 64, Look::Snow, &translator);
    panel.tapToContinueTranslator = translator;

    Platform::UI::RectTransform& card = Look::Place(root, "Verdict", PanelLook::FromTop(300.0f, {960.0f, 380.0f}));
    PanelLook::Decor(card, CardColour, 56.0f, 0.1f);
    PanelLook::TranslatedLabel(Look::Place(card.GetSceneObject(), "Title", PanelLook::FromTop(50.0f, {900.0f, 160.0f})), "GAME_OVER", 128,
                               Look::Snow);
    // Within the 380-unit card the title ends at 210 and the record runs from 235 to 331. Its
    // pivot is in the middle, so any scaling grows it evenly. The text stays empty until a record
    // is written to it.
    Platform::UI::RectTransform& record = Look::Place(card.GetSceneObject(), "ScoreRecord", Centred(235.0f, {900.0f, 96.0f}));
    ScoreRecordView& recordView = record.GetSceneObject().AddComponent<ScoreRecordView>();
    recordView._text = &Look::Label(record, "", 68, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    panel.scoreRecordView = &recordView;

    // The bonus offer: the coins on offer over the video button that shakes for attention.
    Platform::UI::RectTransform& area = Look::Place(root, "BonusCoinsArea", PanelLook::FromTop(760.0f, {820.0f, 420.0f}));
    // The verdict card ends at 680, so this area, starting at 760, keeps 80 units away from it.
    PanelLook::Decor(area, CardColour, 56.0f, 0.1f);
    panel.BonusCoinsArea = &area.GetSceneObject();
    Platform::UI::RectTransform& row = Look::Place(area.GetSceneObject(), "Amount", PanelLook::FromTop(36.0f, {740.0f, 150.0f}));
    auto& layout = row.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // The layout sets the widths from what each child prefers but leaves the heights alone.
    // Without forced expansion the coin and the number stay side by side and are centred as a
    // pair, not spread over the row.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    Platform::UI::RectTransform& coin = Platform::UI::RectTransform::Ensure(row.GetSceneObject().CreateChild("CoinIcon"));
    coin.SetSizeDelta({110.0f, 110.0f});
    // The row controls widths, so the coin must state its own; the size set above then counts only
    // for its height.
    coin.GetSceneObject().AddComponent<Platform::UI::LayoutElement>().SetPreferredWidth(110.0f);
    PanelLook::Decor(coin, Look::Gold, 55.0f, 0.25f);
    Look::Label(Look::Fill(coin.GetSceneObject(), "Mark", 20.0f), "$", 60, Look::Ink, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Platform::UI::RectTransform& amountRect = Platform::UI::RectTransform::Ensure(row.GetSceneObject().CreateChild("Text"));
    amountRect.SetSizeDelta({560.0f, 140.0f});
    Platform::UI::Text& amount = Look::Label(amountRect, "0", 104, Look::Gold, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    // With fitting and wrapping off, the amount stays on one line at its full size, and its
    // preferred width follows the number of digits. The row can then centre the coin and the
    // number by their real width.
    amount.SetBestFit(false);
    amount.SetWrapping(false);
    panel.BonusCoinsAmountText = &amount;
    panel.ContentSizeFitterRefresher = &row.GetSceneObject().AddComponent<UI::Components::ContentSizeFitterRefresher>();
    UI::Components::RVButton& claim = Look::VideoButton<UI::Components::RVButton>(
        area.GetSceneObject(), "BonusCoinsClaimButton", Centred(210.0f, {640.0f, Look::ButtonHeight}), "CLAIM");
    Translate(*claim.Button(), "CLAIM");
    panel.BonusCoinsClaimButton = &claim;
    // The same object as BonusCoinsClaimButton, stored as its rect. Centred gave it a middle
    // pivot, so it turns or scales in place when it is animated.
    panel.BonusCoinsButton = claim.GetSceneObject().GetComponent<Platform::UI::RectTransform>();

    // Created after the cards and the prompt but before the spinner, so it darkens the former and
    // leaves the latter bright. It is active as built; showing and hiding it goes through
    // fadeObject.
    Platform::UI::Image& fade = Shade(root, "Fade", Dim);
    panel.fadeObject = &fade.GetSceneObject();
    panel.spinnerWidget = &SpinnerWidgetTemplate::Build(root, Centred(720.0f, {SpinnerWidgetTemplate::Width, SpinnerWidgetTemplate::Height}));
}

// Adds a single video button and no backdrop, so whatever lies behind this screen stays visible
// and can still be tapped around the button.
void LossScreenTemplates::BuildSkipLevel(SceneObject& root, SkipLevelPanel& panel)
{
    UI::Components::RVButton& skip = Look::VideoButton<UI::Components::RVButton>(root, "SkipLevelButton",
                                                                                Centred(420.0f, {620.0f, Look::ButtonHeight}), "SKIP_LEVEL");
    Translate(*skip.Button(), "SKIP_LEVEL");
    panel.SkipLevelButton = &skip;
}

}  // namespace UI::Panels
