/*
 * Builds the small screens of the screen tests in code and starts a working interface frame around
 * them. The screen builders receive a root object and its screen, create the children through the
 * look helpers, and hand over references such as transitions, canvas group and buttons.
 * RegisterTestScreens ties the builders to resource paths, and MakeTestSettings names the same
 * paths when it sorts the screens into layers, so the two must agree. The fixture's SetUp depends
 * on its order: services, templates, frame, injection hook, and Initialize last. Tests then open
 * screens on the frame and use Settle to let transitions run out.
 */
#include "tests/screens/components/TestScreens.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/LevelProgressTextView.h"
#include "src/screens/components/LevelProgressView.h"
#include "src/screens/components/ProgressBarComponent.h"
#include "src/screens/components/RVButton.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/components/ScoreTextView.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UILayer.h"
#include "src/frameworks/ui_frame/transitions/ScaleScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/SimpleFadeTransition.h"
#include "src/frameworks/ui_frame/transitions/SlideScreenTransition.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace UI::Components::Testing
{
namespace
{

using Kestrane::UIFramework::LayerInfo;
using Kestrane::UIFramework::LayerType;
using Kestrane::UIFramework::ScreenInfo;
using Kestrane::UIFramework::ScreenTemplates;
using Kestrane::UIFramework::UIScreenBase;
using Look = InterfaceLook;
using Platform::UI::TextAnchor;

/// A top-anchored placement `top` units below the parent's top edge.
Look::Placement FromTop(float top, Platform::Vector2 size, float x = 0.0f)
{
    // Anchor and pivot both sit at the top centre and y points up, so the distance is negated.
    // FromTop(180, {900, 160}) covers the band from 180 to 340 below the parent's top edge, and x
    // shifts it sideways from the centre.
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f}, .Position = {x, -top}, .Size = size};
}

void Paint(Platform::UI::RectTransform& rect, Platform::Color colour)
{
    rect.GetSceneObject().AddComponent<Platform::UI::Image>().SetColor(colour);
}

// Gives the screen the group that AlphaOf reads. The builders of PlainPanel, RulesPopup and
// BarePopup do not call this.
void AddGroup(Platform::SceneObject& root, UIScreenBase& screen)
{
    screen.canvasGroup = &root.AddComponent<Platform::UI::AlphaGroup>();
}

void BuildMenu(Platform::SceneObject& root, MenuPanel& screen)
{
    AddGroup(root, screen);
    screen.animator = &root.AddComponent<Platform::Animator>();
    // The sky is created first so that the logo and the button, which come after it, are drawn on
    // top. The other full-size backgrounds follow the same order.
    Paint(Look::Fill(root, "Sky"), Look::Night);
    Look::Label(Look::Place(root, "Logo", FromTop(180.0f, {900.0f, 160.0f})), "ORBBURST", 120, Look::Snow, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);
    Look::TextButton(root, "PlayButton", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                          .Position = {0.0f, 220.0f}, .Size = {640.0f, Look::ButtonHeight}},
                     "PLAY", Look::Accent);
}

// Shared by the HUD, after and top panels. It takes the base type, so it can wire only what
// UIScreenBase itself offers.
void BuildGroupedStrip(Platform::SceneObject& root, UIScreenBase& screen)
{
    AddGroup(root, screen);
    Look::Panel(Look::Place(root, "Strip", FromTop(40.0f, {1000.0f, 120.0f})), Look::Dusk);
}

// The strip lies 1700 to 1820 below the top, at the other end of the 1920 high screen from the
// grouped strips at 40 to 160. Nothing is wired to the screen, which is why its parameter has no
// name.
void BuildPlain(Platform::SceneObject& root, PlainPanel&)
{
    Look::Panel(Look::Place(root, "Strip", FromTop(1700.0f, {1000.0f, 120.0f})), Look::Dusk);
}

// Builds the row of the level card: a track with its fill, and a disc with a level number at
// either end. The pieces hang on the card, while the references go to the view, which sets their
// values later.
Platform::UI::Slider& BuildLevelBar(Platform::SceneObject& card, LevelProgressView& view)
{
    Platform::UI::RectTransform& track = Look::Place(card, "Track", {.Position = {0.0f, -40.0f}, .Size = {640.0f, 44.0f}});
    Look::Panel(track, Look::Night, 22.0f);
    // The 6 unit inset leaves a fill 32 high inside the 44 high track. Both corner radii are half
    // of those heights, 16 and 22, so both shapes end in half circles. Change the height or the
    // inset and the radii must follow.
    Platform::UI::RectTransform& fill = Look::Fill(track.GetSceneObject(), "Fill", 6.0f);
    Look::Panel(fill, Look::Accent, 16.0f);
    Platform::UI::Slider& slider = track.GetSceneObject().AddComponent<Platform::UI::Slider>();
    slider.SetFillRect(&fill);
    view.Slider = &slider;

    // A radius of 55 on a 110 square makes a circle. With centres at 400 to either side the discs
    // start 345 from the middle, which leaves 25 units between them and the track's ends at 320.
    const auto side = [&card](const char* name, float x, Platform::Color colour) -> Platform::UI::RectTransform& {
        Platform::UI::RectTransform& disc = Look::Place(card, name, {.Position = {x, -40.0f}, .Size = {110.0f, 110.0f}});
        Look::Panel(disc, colour, 55.0f, 0.2f);
        return disc;
    };
    Platform::UI::RectTransform& current = side("Current", -400.0f, Look::Accent);
    // The number starts empty because the view writes it.
    view.CurrentLevelText = &Look::Label(Look::Fill(current.GetSceneObject(), "Number", 10.0f), "", 56, Look::Snow,
                                         TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Platform::UI::RectTransform& next = side("Next", 400.0f, Look::Dusk);
    view.NextLevelText = &Look::Label(Look::Fill(next.GetSceneObject(), "Number", 10.0f), "", 56, Look::Snow,
                                      TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    // The boss icon has the size of its disc and is created after the number, so it hides the
    // number when shown. It starts switched off, and the view holds the object itself so that it
    // can switch it on for a boss level.
    for (const bool isNext : {false, true})
    {
        Platform::UI::RectTransform& icon = Look::Place(isNext ? next.GetSceneObject() : current.GetSceneObject(), "BossIcon",
                                                        {.Size = {110.0f, 110.0f}});
        Look::Panel(icon, Look::Alert, 55.0f, 0.2f);
        Look::Label(Look::Fill(icon.GetSceneObject(), "Skull", 14.0f), "\xE2\x98\xA0", 64, Look::Snow);
        icon.GetSceneObject().SetActive(false);
        (isNext ? view.NextLevelBossIcon : view.CurrentLevelBossIcon) = &icon.GetSceneObject();
    }
    return slider;
}

void BuildItemCard(Platform::SceneObject& root, int index, const char* name, Platform::Color colour, bool badge)
{
    // Index 1 is the middle card: 0, 1 and 2 give -320, 0 and 320. Cards are 290 wide, so 30 units
    // stay free between neighbours, and the row of three spans 930 of the screen's 1080.
    const float x = (static_cast<float>(index) - 1.0f) * 320.0f;
    Platform::UI::RectTransform& card = Look::Place(root, name, FromTop(900.0f, {290.0f, 340.0f}, x));
    Look::Panel(card, Look::Dusk, 36.0f, 0.1f);
    // The rows are stacked by hand inside the 340 high card: orb from 40 to 190, name from 210 to
    // 270, price from 270 to 320. A taller row needs the ones below it moved.
    Look::Panel(Look::Place(card.GetSceneObject(), "Orb", FromTop(40.0f, {150.0f, 150.0f})), colour, 75.0f, 0.35f);
    Look::Label(Look::Place(card.GetSceneObject(), "Name", FromTop(210.0f, {250.0f, 60.0f})), name, Look::SmallSize, Look::Snow,
                TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Look::Label(Look::Place(card.GetSceneObject(), "Price", FromTop(270.0f, {250.0f, 50.0f})), "250", Look::SmallSize, Look::Gold);
    if (badge)
        Look::Badge(card.GetSceneObject(), "Badge", {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f}, .Position = {-16.0f, -16.0f},
                                                     .Size = {72.0f, 72.0f}});
}

void BuildStore(Platform::SceneObject& root, StoreScreen& screen)
{
    // Both transitions are components of the same class on one root, so isOutAnimation and the
    // assignments to animIn and animOut are what tell them apart.
    auto& in = root.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
    in.origin = Pelacor::UI::Navbar::Position::Right;
    in.duration = 0.3f;
    auto& out = root.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
    out.origin = Pelacor::UI::Navbar::Position::Right;
    out.isOutAnimation = true;
    out.duration = 0.3f;
    screen.animIn = &in;
    screen.animOut = &out;
    AddGroup(root, screen);

    Paint(Look::Fill(root, "Background"), Look::Night);
    // The anchors stretch from the left to the right edge, so the width of 0 means no difference
    // from the parent's width, not an empty rect. The height of 220 is a real size because both
    // anchors share the same y.
    Platform::UI::RectTransform& header = Look::Place(root, "Header", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                       .Pivot = {0.5f, 1.0f}, .Size = {0.0f, 220.0f}});
    Paint(header, Look::Dusk);
    Look::Label(Look::Fill(header.GetSceneObject(), "Title", 30.0f), "STORE", 88, Look::Snow, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);
    Platform::UI::Button& close = Look::CloseButton(header.GetSceneObject(), "CloseButton",
                                                    {.AnchorMin = {1.0f, 0.5f}, .AnchorMax = {1.0f, 0.5f}, .Pivot = {1.0f, 0.5f},
                                                     .Position = {-40.0f, 0.0f}, .Size = {120.0f, 120.0f}});
    // The listener keeps a reference to the screen. That holds because the button hangs below the
    // screen's own root and goes away with it.
    close.OnClick().AddListener([&screen] { screen.UI_Close(); });

    Look::Label(Look::Place(root, "BestLabel", FromTop(270.0f, {900.0f, 60.0f})), "SCORE", Look::SmallSize, Look::Muted,
                TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Platform::UI::RectTransform& scoreRect = Look::Place(root, "Score", FromTop(330.0f, {900.0f, 110.0f}));
    ScoreTextView& score = scoreRect.GetSceneObject().AddComponent<ScoreTextView>();
    score.Text = &Look::Label(scoreRect, "0", 96, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);

    // On the 1080x1920 screen the card covers x from 50 to 1030 and y from 480 to 840, so its
    // centre is at y 660 and the level bar's at 700. The picture test probes these positions, so
    // moving the card means moving its probes as well.
    Platform::UI::RectTransform& card = Look::Place(root, "LevelCard", FromTop(480.0f, {980.0f, 360.0f}));
    Look::Panel(card, Look::Dusk, 44.0f, 0.1f);
    Look::Label(Look::Place(card.GetSceneObject(), "Heading", FromTop(30.0f, {900.0f, 70.0f})), "LEVEL PROGRESS", Look::BodySize,
                Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    LevelProgressView& progress = card.GetSceneObject().AddComponent<LevelProgressView>();
    BuildLevelBar(card.GetSceneObject(), progress);
    Platform::UI::RectTransform& percentRect = Look::Place(card.GetSceneObject(), "Percent",
                                                           {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                            .Position = {0.0f, 30.0f}, .Size = {900.0f, 60.0f}});
    // The percentage has a view of its own on the text's object, apart from the LevelProgressView
    // on the card that drives bar and discs.
    LevelProgressTextView& percent = percentRect.GetSceneObject().AddComponent<LevelProgressTextView>();
    percent.Text = &Look::Label(percentRect, "", Look::SmallSize, Look::Muted);

    BuildItemCard(root, 0, "LASER", Look::Alert, false);
    BuildItemCard(root, 1, "BARRIER", Look::Accent, true);
    BuildItemCard(root, 2, "TURRET", Look::Gold, false);

    Platform::UI::RectTransform& barRect = Look::Place(root, "ChargeBar", FromTop(1310.0f, {900.0f, 64.0f}));
    ProgressBarComponent& bar = barRect.GetSceneObject().AddComponent<ProgressBarComponent>();
    Look::ProgressBar(barRect, bar, Look::Positive);
    // The colours are set before the progress. The value of 0.7 lies above SemiValue, so the
    // picture shows the bar in the upper part of its range.
    bar.colorLerp = {.Enabled = true, .EmptyColor = Look::Alert, .FullColor = Look::Positive, .SemiColor = Look::Gold, .SemiValue = 0.5f};
    bar.SetProgress(0.7f);

    Look::VideoButton<RVButton>(root, "FreeDiamonds", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                       .Position = {0.0f, 200.0f}, .Size = {760.0f, Look::ButtonHeight}},
                                "FREE DIAMONDS");
}

// The popup gets its three ways to close or claim as button references, so its own code can listen
// to them. The builder adds no listeners itself, unlike the store's.
void BuildRules(Platform::SceneObject& root, RulesPopup& popup)
{
    auto& in = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    in.duration = 0.3f;
    in.xYSplit = 0.1f;
    auto& out = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    out.isOutAnimation = true;
    out.duration = 0.2f;
    popup.animIn = &in;
    popup.animOut = &out;

    // The background button comes before the panel, so the panel lies above it and covers it in
    // the middle of the screen.
    popup.backgroundClose = &Look::BackgroundButton(root, "Background");
    // Centred, the panel covers x from 80 to 1000 and y from 370 to 1550. With a corner radius of
    // 56 the corner's centre is at (136, 426), about 74 away from the picture test's probe at (84,
    // 374), which therefore still sees the dimmed screen.
    Platform::UI::RectTransform& panel = Look::Place(root, "Panel", {.Size = {920.0f, 1180.0f}});
    Look::Panel(panel, Look::Paper, 56.0f);
    Platform::SceneObject& body = panel.GetSceneObject();
    popup.titleText = &Look::Label(Look::Place(body, "Title", FromTop(70.0f, {760.0f, 100.0f})), "TOURNAMENT", Look::TitleSize,
                                   Look::Ink, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    Platform::UI::Text& text = Look::Label(Look::Place(body, "Body", FromTop(200.0f, {800.0f, 220.0f})),
                                           "Play any level to collect stars. The best three players share the prize.",
                                           Look::BodySize, Look::Muted);
    // Best fit goes off so that the size of 46 set next is the one used, rather than a size chosen
    // to suit the box.
    text.SetBestFit(false);
    text.SetFontSize(46);

    Platform::UI::RectTransform& prize = Look::Place(body, "Prize", FromTop(450.0f, {240.0f, 240.0f}));
    Look::Panel(prize, Look::Gold, 120.0f, 0.3f);
    Look::Label(Look::Fill(prize.GetSceneObject(), "Amount", 30.0f), "x3", 88, Look::Ink, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);

    // Here y is the distance from the panel's bottom edge to the button's bottom edge. The two
    // buttons use 260 and 60, so ButtonHeight must stay below 200 or they would overlap.
    const auto bottom = [](float y) {
        return Look::Placement{.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f}, .Position = {0.0f, y},
                               .Size = {680.0f, Look::ButtonHeight}};
    };
    Look::VideoButton<RVButton>(body, "Watch", bottom(260.0f), "WATCH");
    popup.claimButton = &Look::TextButton(body, "ClaimButton", bottom(60.0f), "CLAIM", Look::Positive);
    popup.closeButton = &Look::CloseButton(body, "CloseButton", {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                 .Pivot = {1.0f, 1.0f}, .Position = {-30.0f, -30.0f},
                                                                 .Size = {110.0f, 110.0f}});
}

// Has no button at all, neither in the panel nor behind it. MakeTestSettings lets Escape close it,
// loads it on demand and destroys it on closing.
void BuildBare(Platform::SceneObject& root, BarePopup&)
{
    Platform::UI::RectTransform& panel = Look::Place(root, "Panel", {.Size = {800.0f, 400.0f}});
    Look::Panel(panel, Look::Paper, 48.0f);
    Look::Label(Look::Fill(panel.GetSceneObject(), "Text", Look::PanelPadding), "Nothing to press here", Look::BodySize, Look::Ink);
}

void BuildRankUp(Platform::SceneObject& root, RankUpScreen& screen)
{
    AddGroup(root, screen);
    Paint(Look::Fill(root, "Background"), Look::Dusk);
    Look::Label(Look::Place(root, "Title", FromTop(800.0f, {900.0f, 160.0f})), "RANK UP!", 120, Look::Gold);
}

void BuildFadeCover(Platform::SceneObject& root, FadeCoverScreen& screen)
{
    // The pair differs only in fadeOut, so the flag must be on the component that is given to
    // animOut.
    auto& in = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    auto& out = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    out.fadeOut = true;
    screen.animIn = &in;
    screen.animOut = &out;
    AddGroup(root, screen);
    Paint(Look::Fill(root, "Background"), Look::Night);
}

// The flags stand in a different order from the fields they fill: escape comes first here but
// CloseWithEscape last in the entry. Entry(path, false, false, true), as used for the HUD, sets
// only DestroyOnClose.
ScreenInfo Entry(std::string path, bool escape = false, bool onDemand = false, bool destroyOnClose = false)
{
    return ScreenInfo{.Template = std::move(path), .LoadOnDemand = onDemand, .DestroyOnClose = destroyOnClose, .CloseWithEscape = escape};
}

}  // namespace

// A new test screen needs a line here and an entry with the same path in MakeTestSettings. The
// lambdas adapt the shared strip builder, which takes the base type, to the concrete screen type
// that the template passes.
void RegisterTestScreens(Platform::Resources& resources)
{
    ScreenTemplates::Register<MenuPanel>(resources, "UI/Test/MenuPanel", BuildMenu);
    ScreenTemplates::Register<PlainPanel>(resources, "UI/Test/PlainPanel", BuildPlain);
    ScreenTemplates::Register<HudPanel>(resources, "UI/Test/HudPanel",
                                        [](Platform::SceneObject& root, HudPanel& screen) { BuildGroupedStrip(root, screen); });
    ScreenTemplates::Register<StoreScreen>(resources, "UI/Test/StoreScreen", BuildStore);
    ScreenTemplates::Register<AfterPanel>(resources, "UI/Test/AfterPanel",
                                          [](Platform::SceneObject& root, AfterPanel& screen) { BuildGroupedStrip(root, screen); });
    ScreenTemplates::Register<RulesPopup>(resources, "UI/Test/RulesPopup", BuildRules);
    ScreenTemplates::Register<BarePopup>(resources, "UI/Test/BarePopup", BuildBare);
    ScreenTemplates::Register<RankUpScreen>(resources, "UI/Test/RankUpScreen", BuildRankUp);
    ScreenTemplates::Register<TopPanel>(resources, "UI/Test/TopPanel",
                                        [](Platform::SceneObject& root, TopPanel& screen) { BuildGroupedStrip(root, screen); });
    ScreenTemplates::Register<FadeCoverScreen>(resources, "UI/Test/FadeCoverScreen", BuildFadeCover);
}

// The screens are spread so that tests can compare behaviours: ordinary panels, popups that close
// with Escape, and a second panel layer named Top. The layer names matter too, since ChildrenOf
// looks a layer up by name.
Kestrane::UIFramework::UISettings MakeTestSettings()
{
    Kestrane::UIFramework::UISettings settings;
    settings.layers = {
        LayerInfo{.Name = "Panels", .LayerType = LayerType::Panel,
                  .Screens = {Entry("UI/Test/MenuPanel"), Entry("UI/Test/PlainPanel"), Entry("UI/Test/HudPanel", false, false, true),
                              Entry("UI/Test/StoreScreen"), Entry("UI/Test/AfterPanel")}},
        LayerInfo{.Name = "Popups", .LayerType = LayerType::Popup,
                  .Screens = {Entry("UI/Test/RulesPopup", true), Entry("UI/Test/BarePopup", true, true, true),
                              Entry("UI/Test/RankUpScreen", true)}},
        LayerInfo{.Name = "Top", .LayerType = LayerType::Panel, .Screens = {Entry("UI/Test/TopPanel"), Entry("UI/Test/FadeCoverScreen")}},
    };
    return settings;
}

void ScreenBasesFixture::SetUp()
{
    Journal().clear();
    rig.Start();
    RegisterTestScreens(rig.core.runtime.GetResources());
    frame = &MakeTestSettings().BuildUIFrame();
    Kestrane::InjectionFramework::DiContainer& container = rig.core.container;
    container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*frame));
    // The hook has to be in place before Initialize, or screens created during that call would
    // miss their injection. The frame itself is registered one step earlier, so injected
    // components can already ask for it.
    frame->OnScreenCreated.AddListener([&container](UIScreenBase& screen) { container.InjectAllComponentsOn(screen.GetSceneObject()); });
    frame->Initialize(nullptr);
}

// Press and release get a frame each, so the press is seen before the key goes up, and a second
// call counts as a new press.
void ScreenBasesFixture::PressBack()
{
    rig.input.KeyDown(Platform::KeyCode::Escape);
    rig.Frames();
    rig.input.KeyUp(Platform::KeyCode::Escape);
    rig.Frames();
}

void ScreenBasesFixture::Settle()
{
    // Waits for the canvas to take pointer input again, for at most 120 frames. If input never
    // returns the loop just ends without failing the test. If it is already on, no frame runs here
    // and the 40 frames below are the whole wait.
    for (int i = 0; i < 120 && !frame->GetMainCanvas()->IsPointerInputEnabled(); ++i)
        rig.Frames();
    rig.Frames(40);
}

float ScreenBasesFixture::AlphaOf(const UIScreenBase& screen) const
{
    const Platform::UI::AlphaGroup* group = screen.canvasGroup.Get();
    // -1 lies outside the range of real opacities, so a screen without a group cannot be mistaken
    // for one faded out to 0.
    return group != nullptr ? group->GetAlpha() : -1.0f;
}

// Names come in the order of the layer's children, so tests can check stacking as well as
// visibility. A child that is itself switched off gets the suffix "(off)", while a switched-off
// parent leaves the name unchanged.
std::vector<std::string> ScreenBasesFixture::ChildrenOf(const std::string& layerName) const
{
    std::vector<std::string> names;
    const Platform::SceneObject& layer = frame->GetLayer(layerName).GetSceneObject();
    for (std::size_t i = 0; i < layer.GetChildCount(); ++i)
    {
        const Platform::SceneObject& child = layer.GetChild(i);
        names.push_back(child.GetName() + (child.IsActiveSelf() ? "" : "(off)"));
    }
    return names;
}

}  // namespace UI::Components::Testing
