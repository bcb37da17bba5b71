/*
 * Builds the menu's panels in code. Each Build function gets a root object and its panel
 * component, creates the children under the root and styles them through InterfaceLook and
 * PanelLook; parts the panel has to drive later are stored in its public fields. Register, at the
 * end, ties every builder to its panel type and a resource path. Placements use fixed units, so
 * neighbouring parts depend on each other's numbers, even across builders. Later children draw
 * over earlier ones, so the order of the calls matters as much as the placements.
 */
#include "src/screens/hud/panels/MenuPanelTemplates.h"

#include "src/screens/hud/panels/BoosterDownButton.h"
#include "src/screens/hud/panels/BoosterLevelStartButton.h"
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/ChestButtonPanel.h"
#include "src/screens/hud/panels/HudButtonsPanel.h"
#include "src/screens/hud/panels/LogoPanel.h"
#include "src/screens/hud/panels/MissileButtonPanel.h"
#include "src/screens/hud/panels/PanelLook.h"
#include "src/screens/hud/panels/SwipeToStartPanel.h"
#include "src/screens/hud/panels/TutorialPanel.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/PlayButton.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/components/SwipeToStartHandComponent.h"

#include "src/core/config/Constants.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InvisibleGraphic.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <array>
#include <memory>
#include <string>

namespace UI::Panels
{
namespace
{

using Kestrane::UIFramework::ScreenTemplates;
using Look = UI::Components::InterfaceLook;
using Platform::SceneObject;
using Platform::UI::TextAnchor;

constexpr float SideInset = 40.0f;     // the side buttons' distance from the screen edge
constexpr float SideButton = 220.0f;   // chest and missile buttons
constexpr float HudButton = 170.0f;    // store and items buttons
// The score text in BuildLogo ends at 300 + 110 + 150 = 560, where this area starts, and 560 + 740
// = 1300 is where the tutorial's hint starts. Change one of these and the others need checking.
constexpr float StartAreaTop = 560.0f;     // under the logo
constexpr float StartAreaHeight = 740.0f;  // down to the floor line, where the upgrade sheet begins
constexpr Platform::Color ChestWood{0.62f, 0.38f, 0.18f, 1.0f};
constexpr Platform::Color ChestLid{0.50f, 0.29f, 0.13f, 1.0f};
constexpr Platform::Color MissileBody{0.90f, 0.92f, 0.97f, 1.0f};

// "ButtonWait" rests, "ButtonFull" breathes while the chest waits to be opened, "ChestSequencePlaying"
// pops the button as the popup takes the chest away.
constexpr const char* ChestButtonStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "ButtonWait",
    "States": [
      {"Name": "ButtonWait", "Clip": {"Length": 1, "Loop": true, "Tracks": [
        {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}]}]}},
      {"Name": "ButtonFull", "Clip": {"Length": 1.2, "Loop": true, "Tracks": [
        {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.6, "Value": [1.08, 1.08, 1]},
                                            {"Time": 1.2, "Value": [1, 1, 1]}]}]}},
      {"Name": "ChestSequencePlaying", "Clip": {"Length": 0.5, "Loop": false, "Tracks": [
        {"Property": "LocalScale", "Keys": [{"Time": 0, "Value": [1.15, 1.15, 1]}, {"Time": 0.5, "Value": [1, 1, 1]}]}]}}]}]
})";

// The JSON is parsed on the first call only. The static keeps the controller for the rest of the
// program, so every chest button shares it and the returned reference stays valid.
const std::shared_ptr<const Platform::AnimatorController>& ChestStates()
{
    static const std::shared_ptr<const Platform::AnimatorController> states = Platform::AnimatorController::FromJson(ChestButtonStates);
    return states;
}

/// A round button with a bold translated caption under it.
Platform::UI::Button& CaptionedButton(SceneObject& parent, const std::string& name, const PanelLook::Placement& placement,
                                      const std::string& mark, const std::string& captionKey, Platform::Color colour)
{
    Platform::UI::RectTransform& rect = Look::Place(parent, name, placement);
    // Half the width as corner radius turns a square into a circle: a 170 unit button gets a
    // radius of 85. The placement must be square for the button to come out round.
    UI::Components::RoundedRectGraphic& face = Look::Panel(rect, colour, placement.Size.x * 0.5f, 0.18f);
    Platform::UI::Button& button = rect.GetSceneObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    Look::Label(Look::Fill(rect.GetSceneObject(), "Mark", 30.0f), mark, 76, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // The anchor is the button's bottom centre and the pivot the caption's own top, so -8 leaves a
    // gap of 8 units below the button. For a 170 unit button the caption is 250 wide and reaches
    // 40 past each side, which is just SideInset, so it ends at the parent's edge.
    Platform::UI::RectTransform& caption = Look::Place(rect.GetSceneObject(), "Caption",
                                                       {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 1.0f},
                                                        .Position = {0.0f, -8.0f}, .Size = {placement.Size.x + 80.0f, 56.0f}});
    PanelLook::TranslatedLabel(caption, captionKey, Look::SmallSize, Look::Snow);
    return button;
}

// A button with its caption takes 170 + 8 + 56 = 234 units of height, so the store's block ends at
// 934 and the items button can start at 960. A larger HudButton needs the second position moved
// too.
void BuildHudButtons(SceneObject& root, HudButtonsPanel& panel)
{
    const Platform::Vector2 size{HudButton, HudButton};
    Platform::UI::Button& store = CaptionedButton(root, "StoreButton", PanelLook::TopLeft(SideInset, 700.0f, size), "$", "STORE", Look::Accent);
    Platform::UI::Button& items = CaptionedButton(root, "ItemsButton", PanelLook::TopLeft(SideInset, 960.0f, size), "\xE2\x9A\x94", "NAVBAR_ABILITIES",
                                                  Look::Positive);  // crossed swords
    // The items button is in the list as well as in its own field, so whatever the panel does to
    // the whole list reaches that button too.
    panel.storeHudButtons = {&store.GetSceneObject(), &items.GetSceneObject()};
    panel.itemsButton = &items.GetSceneObject();
}

void BuildLogo(SceneObject& root, LogoPanel& panel)
{
    Platform::UI::RectTransform& area = Look::Place(root, "LogoAndScoreArea", PanelLook::FromTop(300.0f, {900.0f, 300.0f}));
    SceneObject& areaObject = area.GetSceneObject();
    // The panel keeps weak references, which do not hold the objects alive; they live as children
    // under the root.
    panel.logoAndScoreArea = &areaObject;

    // LevelArea and ScoreArea both fill the same rectangle, so they would draw over each other if
    // both were active.
    SceneObject& level = Look::Fill(areaObject, "LevelArea").GetSceneObject();
    panel.LevelArea = &level;
    Platform::UI::Text& levelText = Look::Label(Look::Place(level, "LevelText", PanelLook::FromTop(40.0f, {900.0f, 160.0f})), "Level 1",
                                                120, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    panel.LevelText = &levelText;
    UI::Components::RoundedRectGraphic& underline = PanelLook::Decor(Look::Place(level, "Underline", PanelLook::FromTop(215.0f, {260.0f, 16.0f})),
                                                                     Look::Snow, 8.0f);

    SceneObject& score = Look::Fill(areaObject, "ScoreArea").GetSceneObject();
    // The score starts hidden so that a fresh panel shows the level alone until the panel's own
    // code switches them.
    score.SetActive(false);
    panel.ScoreArea = &score;
    SceneObject& content = Look::Fill(score, "ScoreContent").GetSceneObject();
    panel.ScoreContent = &content;
    Platform::UI::Text& star = Look::Label(Look::Place(content, "Star", PanelLook::FromTop(10.0f, {140.0f, 110.0f})), "\xE2\x98\x85", 96,
                                           Look::Gold);  // the best score's mark: no words to translate
    Platform::UI::Text& scoreText = Look::Label(Look::Place(content, "ScoreText", PanelLook::FromTop(110.0f, {900.0f, 150.0f})), "0", 120,
                                                Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    panel.ScoreText = &scoreText;
    // These two lists are what the panel recolours with the upgrade tab's colour, so the Snow and
    // Gold given above are only starting colours. A new text or shape in the logo keeps its own
    // colour unless it is added here.
    panel.Texts = {&levelText, &scoreText, &star};
    panel.Images = {&underline};

    // The race buttons hang under the root, not under the logo area, so hiding that area leaves
    // them visible. They share one placement, so only one should be active at a time; both start
    // inactive.
    const PanelLook::Placement racePlace = PanelLook::FromTop(360.0f, {640.0f, Look::ButtonHeight});
    Platform::UI::Button& start = Look::TextButton(root, "PiggyRaceStart", racePlace, "PIGGY RACE", Look::Alert);
    Platform::UI::Button& event = Look::TextButton(root, "PiggyRaceEvent", racePlace, "RACE", Look::Gold);
    start.GetSceneObject().SetActive(false);
    event.GetSceneObject().SetActive(false);
    panel.piggyRaceStart = &start.GetSceneObject();
    panel.piggyRaceEvent = &event.GetSceneObject();
    panel.piggyRaceStartButton = &start;
    panel.piggyRaceEventButton = &event;
}

void BuildSwipeToStart(SceneObject& root, SwipeToStartPanel& panel)
{
    // The field between the logo and the upgrade sheet: touching it anywhere starts the level, and the
    // same finger then steers the cannon. First, so the prompt and the hand draw over it.
    Platform::UI::RectTransform& start = Look::Place(root, "StartArea", PanelLook::FromTop(StartAreaTop, {1080.0f, StartAreaHeight}));
    // The invisible graphic gives the area a surface to touch without drawing anything over the
    // play field.
    start.GetSceneObject().AddComponent<Platform::UI::InvisibleGraphic>();
    start.GetSceneObject().AddComponent<UI::Components::PlayButton>();
    // TranslatedLabel fills this local through its last argument, so the panel's field can be set
    // only after that call.
    Platform::UI::LocalizedText* translator = nullptr;
    panel.labelText = &PanelLook::TranslatedLabel(Look::Place(root, "Prompt", PanelLook::FromTop(900.0f, {960.0f, 110.0f})), "SWIPE_TO_START",
                                                  68, Game::Config::Constants::Colors::Grey, &translator);
    panel.translator = translator;
    // The hand sweeps under the prompt as the cannon moves: the track's left edge is its zero.
    Platform::UI::RectTransform& track = Look::Place(root, "HandTrack", PanelLook::FromTop(1010.0f, {UI::Components::SwipeToStartHandComponent::TravelWidth + 140.0f, 150.0f}));
    // Track and hand start at the same left edge, and the track is wider than TravelWidth by the
    // hand's own 140 units. A hand moved by the full TravelWidth therefore ends flush with the
    // track's right edge. Change the hand's width in both places.
    Platform::UI::RectTransform& hand = Look::Place(track.GetSceneObject(), "Hand", {.AnchorMin = {0.0f, 0.5f}, .AnchorMax = {0.0f, 0.5f},
                                                                                     .Pivot = {0.0f, 0.5f}, .Size = {140.0f, 150.0f}});
    Look::Label(hand, "\xE2\x98\x9D", 120, Look::Snow);  // a pointing finger
    hand.GetSceneObject().AddComponent<UI::Components::SwipeToStartHandComponent>();
}

// The switch has no default, so a compiler that checks enum switches can point out a booster
// without a caption. Such a value gets an empty string, never null.
const char* BoosterLabel(BoostersType type)
{
    switch (type)
    {
        case BoostersType::SplitBullets:
            return "SPLIT SHOT";
        case BoostersType::ExtraCannon:
            return "EXTRA CANNON";
        case BoostersType::Shield:
            return "SHIELD";
        case BoostersType::DoubleDamage:
            return "DOUBLE DAMAGE";
        case BoostersType::FastCharge:
            return "FAST CHARGE";
    }
    return "";
}

void BuildBoosterOffer(SceneObject& root, BoosterLevelStartPanel& panel)
{
    // Behind everything: a touch anywhere but on a booster starts the level.
    Platform::UI::RectTransform& area = Look::Fill(root, "SkipArea");
    // The area fills the whole root and is created first, so the booster buttons made below lie
    // over it and take their own touches.
    area.GetSceneObject().AddComponent<Platform::UI::InvisibleGraphic>();
    panel.skipButton = &area.GetSceneObject().AddComponent<BoosterDownButton>();

    // Room for five buttons and their gaps: five heights plus four gaps of 30 are needed, and 5 *
    // (height + 30) leaves 30 units spare. The 5 has to follow the number of types below.
    Platform::UI::RectTransform& list = Look::Place(root, "Boosters", PanelLook::FromTop(520.0f, {800.0f, 5.0f * (Look::ButtonHeight + 30.0f)}));
    Platform::UI::VerticalLayoutGroup& layout = list.GetSceneObject().AddComponent<Platform::UI::VerticalLayoutGroup>();
    layout.SetSpacing(30.0f);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // With size control and forced expansion off, the layout only positions the buttons, and each
    // keeps the size from its own placement, 780 by ButtonHeight.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // The order here is the order of the buttons in the list and in panel.boosterButtons.
    constexpr std::array<BoostersType, 5> types{BoostersType::SplitBullets, BoostersType::ExtraCannon, BoostersType::Shield,
                                                BoostersType::DoubleDamage, BoostersType::FastCharge};
    for (const BoostersType type : types)
    {
        // Only a size is given, since the layout group sets the position.
        BoosterLevelStartButton& button = Look::VideoButton<BoosterLevelStartButton>(
            list.GetSceneObject(), "Booster" + std::string(BoostersTypeName(type)), {.Size = {780.0f, Look::ButtonHeight}}, BoosterLabel(type));
        button.boosterType = type;
        // The button gets its panel and the panel gets the button, so a press can reach the panel
        // and the panel can reach all five buttons.
        button.panel = &panel;
        panel.boosterButtons.emplace_back(&button);
    }

    Platform::UI::LocalizedText* translator = nullptr;
    panel.swipeToStartText = &PanelLook::TranslatedLabel(Look::Place(root, "Prompt", PanelLook::FromTop(1560.0f, {960.0f, 110.0f})),
                                                         "SWIPE_TO_START", 76, Game::Config::Constants::Colors::Grey, &translator);
    panel.translator = translator;
}

void BuildChestButton(SceneObject& root, ChestButtonPanel& panel)
{
    // The pivot is the centre because the animator scales this object: ButtonFull grows it to 1.08
    // and back, evenly on all sides.
    Platform::UI::RectTransform& rect = Look::Place(root, "ChestButton", PanelLook::TopRightCentred(SideInset, 700.0f, {SideButton, SideButton}));
    SceneObject& chest = rect.GetSceneObject();
    UI::Components::RoundedRectGraphic& face = Look::Panel(rect, Look::Dusk, SideButton * 0.5f, 0.2f);
    Platform::UI::Button& button = chest.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    panel._chest = &button;
    // The animator sits on the button's own object, so the face, the drawn chest and the picture
    // scale together. The time label hangs under the root and keeps still.
    panel._animator = &chest.AddComponent<Platform::Animator>(ChestStates());

    // The drawn chest, under the picture of the 3D chest scene when there is one.
    PanelLook::Decor(Look::Place(chest, "Box", {.Position = {0.0f, -22.0f}, .Size = {124.0f, 72.0f}}), ChestWood, 12.0f, 0.25f);
    PanelLook::Decor(Look::Place(chest, "Lid", {.Position = {0.0f, 30.0f}, .Size = {132.0f, 44.0f}}), ChestLid, 18.0f, 0.2f);
    // Made after the box and the lid so that it draws over both.
    PanelLook::Decor(Look::Place(chest, "Lock", {.Position = {0.0f, 6.0f}, .Size = {30.0f, 38.0f}}), Look::Gold, 8.0f);
    Platform::UI::RectTransform& image = Look::Fill(chest, "ChestImage", 10.0f);
    Platform::UI::TextureImage& texture = image.GetSceneObject().AddComponent<Platform::UI::TextureImage>();
    // The picture covers the button to within 10 units of its edges, so it is kept out of pointer
    // hits and the touch is left to the button.
    texture.SetPointerTarget(false);
    panel.chestImage = &texture;

    // The label is 280 wide and 10 from the edge, so its centre is 150 in, the same as the chest's
    // 40 + 110. It runs from 926 to 990, which leaves 20 units above the missile button at 1010.
    Platform::UI::RectTransform& time = Look::Place(root, "TimeLeft", PanelLook::TopRight(SideInset - 30.0f, 700.0f + SideButton + 6.0f, {SideButton + 60.0f, 64.0f}));
    // Empty until the panel writes the time.
    panel._timeLeft = &Look::Label(time, "", Look::SmallSize + 4, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

void BuildMissileButton(SceneObject& root, MissileButtonPanel& panel)
{
    Platform::UI::RectTransform& rect = Look::Place(root, "MissileButton", PanelLook::TopRightCentred(SideInset, 1010.0f, {SideButton, SideButton}));
    SceneObject& missile = rect.GetSceneObject();
    UI::Components::RoundedRectGraphic& face = Look::Panel(rect, Look::Dusk, SideButton * 0.5f, 0.2f);
    Platform::UI::Button& button = missile.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    panel.Button = &button;

    // A missile climbing to the right.
    Platform::UI::RectTransform& body = Look::Place(missile, "Body", {.Position = {4.0f, 22.0f}, .Size = {52.0f, 118.0f}});
    // The nose and the flame are children of the body, so this one rotation tilts the whole
    // missile.
    body.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -35.0f});
    PanelLook::Decor(body, MissileBody, 28.0f, 0.15f);
    PanelLook::Decor(Look::Place(body.GetSceneObject(), "Nose", PanelLook::FromTop(0.0f, {52.0f, 40.0f})), Look::Alert, 20.0f);
    // Anchored to the body's bottom edge with its pivot at its own top, so the flame hangs below
    // the body.
    PanelLook::Decor(Look::Place(body.GetSceneObject(), "Flame", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 1.0f},
                                                                  .Size = {34.0f, 40.0f}}),
                     Look::Video, 17.0f);
    // The streak's picture: one for each win streak, 0 to 3, drawn by the content's picture painter.
    Platform::UI::RectTransform& icon = Look::Place(missile, "Icon", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                                      .Position = {0.0f, 24.0f}, .Size = {120.0f, 18.0f}});
    Platform::UI::Image& iconImage = icon.GetSceneObject().AddComponent<Platform::UI::Image>();
    iconImage.SetColor(Look::Gold);
    iconImage.SetPointerTarget(false);
    panel.Icon = &iconImage;
    // The position in the list is the win streak, so the order must stay.
    // MissileButtonPanel::ShowStreak clamps to the list's length, so a longer list raises the
    // highest streak with its own picture.
    panel.StrikeSprites = {"MissileStreak0", "MissileStreak1", "MissileStreak2", "MissileStreak3"};
}

// The panel parameter has no name because nothing is stored in it; it is there so that the
// signature matches the other builders.
void BuildTutorial(SceneObject& root, TutorialPanel&)
{
    Platform::UI::RectTransform& bubble = Look::Place(root, "Hint", PanelLook::FromTop(1300.0f, {560.0f, 140.0f}));
    // A radius of 70 is half the bubble's height of 140, which makes its ends half circles.
    PanelLook::Decor(bubble, Look::Paper, 70.0f, 0.08f);
    PanelLook::TranslatedLabel(Look::Fill(bubble.GetSceneObject(), "Text", 24.0f), "UPGRADE", Look::ButtonTextSize, Look::Ink);
    Look::Label(Look::Place(root, "Arrow", PanelLook::FromTop(1450.0f, {160.0f, 120.0f})), "\xE2\x96\xBC", 110, Look::Paper);
}

}  // namespace

// The panel type in each call must match the second parameter of its builder. The path is the name
// the template is registered under, so it has to stay the same as the one used to load it.
void MenuPanelTemplates::Register(Platform::Resources& resources)
{
    ScreenTemplates::Register<HudButtonsPanel>(resources, "UI/Panels/HudButtonsPanel", BuildHudButtons);
    ScreenTemplates::Register<LogoPanel>(resources, "UI/Panels/LogoPanel", BuildLogo);
    ScreenTemplates::Register<SwipeToStartPanel>(resources, "UI/Panels/SwipeToStartPanel", BuildSwipeToStart);
    ScreenTemplates::Register<BoosterLevelStartPanel>(resources, "UI/Panels/BoosterLevelStartPanel", BuildBoosterOffer);
    ScreenTemplates::Register<ChestButtonPanel>(resources, "UI/Panels/ChestButtonPanel", BuildChestButton);
    ScreenTemplates::Register<MissileButtonPanel>(resources, "UI/Panels/MissileButtonPanel", BuildMissileButton);
    ScreenTemplates::Register<TutorialPanel>(resources, "UI/Panels/TutorialPanel", BuildTutorial);
}

}  // namespace UI::Panels
