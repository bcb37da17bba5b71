/*
 * Builds the object trees of the in-level panels and the edge vignette in code and registers each
 * builder under a resource path. A builder places children under the root it is given, then stores
 * pointers to the parts that must be driven later, either in the panel's own fields or in a
 * component it adds. The panel builders go through ScreenTemplates and receive their typed panel.
 * The vignette builder gets a bare root instead, so it sets up its own canvas, scaler and
 * components.
 */
#include "src/screens/hud/panels/PlayPanelTemplates.h"

#include "src/screens/hud/panels/BossFightPanel.h"
#include "src/screens/hud/panels/FinalBallVignette.h"
#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/hud/panels/GameplayTextAlert.h"
#include "src/screens/hud/panels/PanelLook.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/hud/panels/ScorePanel.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/components/ScoreTextView.h"
#include "src/screens/components/VignetteComponent.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{
namespace
{

using Kestrane::UIFramework::ScreenTemplates;
using Look = UI::Components::InterfaceLook;
using Platform::SceneObject;
using Platform::UI::TextAnchor;

// Passed to both the pause button and the score, so changing it moves the two together.
constexpr float HudTop = 230.0f;  // below the currency counters
constexpr Platform::Color Shadow{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Platform::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};

// The rounded face doubles as the button's target graphic, so the face has to exist before the
// button is wired to it.
void BuildPauseButton(SceneObject& root, PauseButtonPanel& panel)
{
    Platform::UI::RectTransform& rect = Look::Place(root, "PauseButton", PanelLook::TopLeft(40.0f, HudTop, {140.0f, 140.0f}));
    UI::Components::RoundedRectGraphic& face = Look::Panel(rect, Look::Dusk, 40.0f, 0.18f);
    Platform::UI::Button& button = rect.GetSceneObject().AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    // The two positions lie 36 apart and each bar is 20 wide, which leaves a gap of 16 between
    // them. The sign of x also picks the name.
    for (const float x : {-18.0f, 18.0f})
        PanelLook::Decor(Look::Place(rect.GetSceneObject(), x < 0.0f ? "BarLeft" : "BarRight", {.Position = {x, 0.0f}, .Size = {20.0f, 64.0f}}),
                         Look::Snow, 6.0f);
    panel.Button = &button;
}

// The dim picture is for looks only: with its pointer target off it cannot swallow the tap meant
// for BackgroundButton.
void BuildGamePaused(SceneObject& root, GamePausedPanel& panel)
{
    Platform::UI::Image& dim = Look::Fill(root, "Dim").GetSceneObject().AddComponent<Platform::UI::Image>();
    dim.SetColor(Dim);
    dim.SetPointerTarget(false);
    panel.BackgroundButton = &Look::BackgroundButton(root, "BackgroundButton");
    PanelLook::TranslatedLabel(Look::Place(root, "PausedTitle", PanelLook::FromTop(720.0f, {960.0f, 170.0f})), "PAUSED", 140, Look::Snow);
    PanelLook::TranslatedLabel(Look::Place(root, "PausedHint", PanelLook::FromTop(930.0f, {960.0f, 90.0f})), "TAP_TO_RESUME", Look::BodySize + 8,
                               Look::Mist);
}

// The panel argument stays unnamed because ScorePanel has no field to fill; the text is bound to
// the ScoreTextView instead.
void BuildScore(SceneObject& root, ScorePanel&)
{
    Platform::UI::RectTransform& rect = Look::Place(root, "Score", PanelLook::FromTop(HudTop, {640.0f, 140.0f}));
    UI::Components::ScoreTextView& score = rect.GetSceneObject().AddComponent<UI::Components::ScoreTextView>();
    score.Text = &Look::Label(rect, "0", 120, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

void BuildBossFight(SceneObject& root, BossFightPanel&)
{
    Platform::UI::RectTransform& banner = Look::Place(root, "Banner", PanelLook::FromTop(460.0f, {1080.0f, 170.0f}));
    PanelLook::Decor(banner, Look::Alert, 0.0f, 0.25f);
    // The anchors sit on the banner's two bottom corners, so a width of 0 means no difference from
    // the banner's own width: the stripe spans all 1080 units. The pivot on the lower edge makes
    // its height of 12 grow into the banner.
    PanelLook::Decor(Look::Place(banner.GetSceneObject(), "Stripe", {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                                     .Size = {0.0f, 12.0f}}),
                     Look::Gold, 0.0f);
    PanelLook::TranslatedLabel(Look::Fill(banner.GetSceneObject(), "BossTitle", 20.0f), "BOSS_FIGHT", 96, Look::Snow);
}

void BuildTextAlert(SceneObject& root, GameplayTextAlert& alert)
{
    const PanelLook::Placement place = PanelLook::FromTop(720.0f, {1000.0f, 170.0f});
    // The shadow starts as a copy of the text's placement and is then offset by (6, -8), so a
    // change to `place` moves both labels and keeps their distance.
    PanelLook::Placement shadowPlace = place;
    shadowPlace.Position += Platform::Vector2{6.0f, -8.0f};
    // Both labels use the same size, font and anchor, and must carry the same words for the shadow
    // to fit. They start empty, and the alert gets a pointer to each.
    alert.secondText = &Look::Label(Look::Place(root, "Shadow", shadowPlace), "", 112, Shadow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    alert.text = &Look::Label(Look::Place(root, "Text", place), "", 112, Look::Gold, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

void BuildScreenVignette(SceneObject& root)
{
    Platform::UI::RectTransform::Ensure(root);
    Platform::UI::Canvas& canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas.SetRenderMode(Platform::UI::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetSortingLayerName("UI");
    canvas.SetSortingOrder(PlayPanelTemplates::VignetteSortingOrder);
    Platform::UI::CanvasScaler& scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    scaler.SetScaleMode(Platform::UI::CanvasScaleMode::ScaleWithScreenSize);
    // Sizes under this canvas are in units of a 1080 x 1920 portrait layout, which the scaler fits
    // to the real screen.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});

    // Both components sit on the root and not on Edge, so they stay active while Edge is switched
    // off.
    UI::Components::VignetteComponent& vignette = root.AddComponent<UI::Components::VignetteComponent>();
    root.AddComponent<FinalBallVignette>().vignette = &vignette;
    SceneObject& edge = Look::Fill(root, "Edge").GetSceneObject();
    Platform::UI::Image& image = edge.AddComponent<Platform::UI::Image>();
    image.SetPicture("Vignette");
    image.SetPointerTarget(false);  // the flash must never take the finger from the play field
    // Edge starts hidden; the vignette component reaches it through the Image bound below.
    edge.SetActive(false);
    vignette.Image = &image;
}

}  // namespace

// The path is the key under which a template is found, so it must match the one used to load that
// panel.
void PlayPanelTemplates::Register(Platform::Resources& resources)
{
    ScreenTemplates::Register<PauseButtonPanel>(resources, "UI/Panels/PauseButtonPanel", BuildPauseButton);
    ScreenTemplates::Register<GamePausedPanel>(resources, "UI/Panels/GamePausedPanel", BuildGamePaused);
    ScreenTemplates::Register<ScorePanel>(resources, "UI/Panels/ScorePanel", BuildScore);
    ScreenTemplates::Register<BossFightPanel>(resources, "UI/Panels/BossFightPanel", BuildBossFight);
    ScreenTemplates::Register<GameplayTextAlert>(resources, "UI/Panels/GameplayTextAlert", BuildTextAlert);
    resources.RegisterTemplate(ScreenVignettePath, BuildScreenVignette);
}

}  // namespace UI::Panels
