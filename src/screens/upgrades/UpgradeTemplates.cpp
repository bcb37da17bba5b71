/*
 * Builds the scene objects of both upgrade screens and of the burst effect, each through a builder
 * function handed to the template store. Register puts the burst in first, loads it back and
 * passes the pointer on to the tabbed screen's builder. That builder sets a row of tabs above a
 * stack of cards and links each tab to its card's panel; the strip screen sets narrower cards side
 * by side, without tabs. Titles and status texts are left empty here, as each card's
 * UpgradeTypePanel fills them in once it starts.
 */
#include "src/screens/upgrades/UpgradeTemplates.h"

#include "src/screens/components/BadgeComponent.h"
#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/upgrades/UpgradeBurstEffect.h"
#include "src/screens/upgrades/UpgradeLook.h"
#include "src/screens/upgrades/UpgradeNewPanel.h"
#include "src/screens/upgrades/UpgradePanel.h"
#include "src/screens/upgrades/UpgradePanelTab.h"
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/UIScreenBase.h"
#include "src/frameworks/ui_frame/transitions/SimpleFadeTransition.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace UI::Panels
{
namespace
{

using Components::InterfaceLook;
using Game::Data::UpgradeType;
using Kestrane::UIFramework::ScreenTemplates;
using Platform::UI::TextAnchor;
using Look = InterfaceLook;

// The tabs in the order of the unlock chain.
constexpr std::array<UpgradeType, 5> TabOrder{UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::Health,
                                              UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier};

// Above the advert banner at the bottom of the screen; the sheet then fits the ground under the cannon, so
// the cannon stays in view while the player shops.
constexpr float BottomClearance = 155.0f;
// Five tabs with gaps of 22 take 5 * 150 + 4 * 22 = 838 of the row's 1000, and four take 666. A
// sixth would need 1010 and no longer fit.
constexpr float TabWidth = 150.0f;
constexpr float TabHeight = 150.0f;
// The sheet is sized from this too: 1000 wide and 280 + 150 + 20 = 450 high, the last 20 being the
// gap between tabs and cards.
constexpr Platform::Vector2 CardSize{1000.0f, 280.0f};
constexpr Platform::Vector2 EffectSize{420.0f, 420.0f};
// The burst's anchor on its card, and the buy button's: the panel puts the burst at EffectPosition from it,
// which is the button's centre.
constexpr Platform::Vector2 CardEffectAnchor{0.55f, 0.0f};

// Gives each type its own object names, such as CardHealth and TabHealth. A type missing from the
// switch is named None.
std::string NameOf(UpgradeType type)
{
    switch (type)
    {
    case UpgradeType::FireSpeed: return "FireSpeed";
    case UpgradeType::FirePower: return "FirePower";
    case UpgradeType::CoinMultiplier: return "CoinMultiplier";
    case UpgradeType::OfflineCoinMultiplier: return "OfflineCoinMultiplier";
    case UpgradeType::Health: return "Health";
    default: return "None";
    }
}

// For shapes that are only looked at: the graphic stops being a pointer target, so it can't catch
// a press meant for a button it overlaps.
Components::RoundedRectGraphic& Decor(Platform::UI::RectTransform& rect, Platform::Color colour, float radius, float shade = 0.0f)
{
    Components::RoundedRectGraphic& graphic = Look::Panel(rect, colour, radius, shade);
    graphic.SetPointerTarget(false);
    return graphic;
}

// Menu panels fade in and out on real time and can be hidden by a full screen through their group.
void AddFades(Platform::SceneObject& root, Kestrane::UIFramework::UIScreenBase& screen)
{
    screen.canvasGroup = &root.AddComponent<Platform::UI::AlphaGroup>();
    auto& in = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    in.fadeDuration = 0.25f;
    auto& out = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    // A second component of the same class on the same object, so a lookup by type could not tell
    // the two apart. The screen is given each one directly instead.
    out.fadeDuration = 0.2f;
    out.fadeOut = true;
    screen.animIn = &in;
    screen.animOut = &out;
}

void BuildParticle(Platform::SceneObject& root)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(root);
    // The panel places it on the card it bursts on; from this anchor that is the buy button.
    rect.SetAnchors(CardEffectAnchor, CardEffectAnchor);
    rect.SetSizeDelta(EffectSize);
    UpgradeBurstEffect& effect = root.AddComponent<UpgradeBurstEffect>();
    effect.ring = &Decor(Look::Fill(root, "Ring"), Look::Snow, EffectSize.x);
    // One spark for each index below SparkCount, even ones gold and odd ones snow. A radius of 20
    // on a 40 by 40 square makes a circle.
    for (int i = 0; i < UpgradeBurstEffect::SparkCount; ++i)
    {
        Platform::UI::RectTransform& spark = Look::Place(root, "Spark" + std::to_string(i), {.Size = {40.0f, 40.0f}});
        effect.sparks[static_cast<std::size_t>(i)] = &Decor(spark, i % 2 == 0 ? Look::Gold : Look::Snow, 20.0f);
    }
}

// Hands the new panel back through panelOut so that the caller can link it to a tab. Each card
// fills the same parent, so they lie on top of one another, and none is hidden here: that is left
// to the tabs.
void BuildClassicCard(Platform::SceneObject& cards, UpgradeType type, UpgradeTypePanel*& panelOut)
{
    Platform::UI::RectTransform& rect = Look::Fill(cards, "Card" + NameOf(type));
    Platform::SceneObject& card = rect.GetSceneObject();
    Decor(rect, Look::Dusk, 48.0f, 0.08f);
    UpgradeTypePanel& panel = card.AddComponent<UpgradeTypePanel>();
    // Has to be set before the panel starts, since Start and Refresh ask the manager for title,
    // price and state by this type.
    panel.Type = type;

    // The badge spans x 36 to 120 and the title 136 to 456, both in a band 84 high that begins 22
    // below the card's top.
    UpgradeLook::TypeBadge(card, type, {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {0.0f, 1.0f}, .Pivot = {0.0f, 1.0f},
                                        .Position = {36.0f, -22.0f}, .Size = {84.0f, 84.0f}},
                           50);
    // The title keeps left of the buy button, shrinking to fit a long name.
    panel.TitleText = &Look::Label(Look::Place(card, "Title", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {0.0f, 1.0f}, .Pivot = {0.0f, 1.0f},
                                                               .Position = {136.0f, -22.0f}, .Size = {320.0f, 84.0f}}),
                                   "", 54, Look::Snow, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    // Level with the buy button.
    panel.StatusText = &Look::Label(Look::Place(card, "Status", {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {0.0f, 0.0f},
                                                                 .Pivot = {0.0f, 0.5f}, .Position = {48.0f, UpgradePanel::EffectPosition.y},
                                                                 .Size = {400.0f, 110.0f}}),
                                    "", 70, Look::Gold, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    // On a card 1000 wide the anchor lies 550 from the left, on the bottom edge, and
    // EffectPosition is added to it. A different anchor or offset here would leave the burst off
    // the button's centre.
    UpgradeLook::ButtonRow(card, {.AnchorMin = CardEffectAnchor, .AnchorMax = CardEffectAnchor, .Position = UpgradePanel::EffectPosition,
                                  .Size = {460.0f, Look::ButtonHeight}},
                           panel, UpgradeLook::Size::Full);
    panelOut = &panel;
}

// Sets up the whole tab except its Panel, as the card does not exist yet; BuildClassic fills that
// in afterwards.
UpgradePanelTab& BuildTab(Platform::SceneObject& row, UpgradeType type, UpgradePanel& screen)
{
    Platform::UI::RectTransform& rect = Look::Place(row, "Tab" + NameOf(type), {.Size = {TabWidth, TabHeight}});
    Platform::SceneObject& root = rect.GetSceneObject();
    UpgradePanelTab& tab = root.AddComponent<UpgradePanelTab>();
    tab.Screen = &screen;
    tab.TypeOfUpgrade = type;
    // Both colour sets are stored because RefreshButton repaints the same graphics when the lock
    // state changes. The graphics below start in the normal set.
    tab.ButtonColor = UpgradeLook::TypeColor(type);
    tab.BackgroundButtonColor = UpgradeLook::TypeShade(type);
    tab.IconColor = Look::Snow;
    tab.DisabledButtonColor = UpgradeLook::DisabledButton;
    tab.DisabledBackgroundButtonColor = UpgradeLook::DisabledBackground;
    tab.DisabledIconColor = UpgradeLook::DisabledIcon;

    // A face on a darker lip, so the tab reads as a key to press.
    tab.BackgroundImage = &Decor(Look::Fill(root, "Background"), tab.BackgroundButtonColor, 44.0f);
    // The name matters: GetTabColor finds this child by it and gives white when there is none.
    Platform::UI::RectTransform& faceRect = Look::Fill(root, std::string(UpgradePanelTab::TabColorChildName));
    // Inset by 6 at the sides and top but 20 at the bottom, so a 150 by 150 tab gets a face of 138
    // by 124 with the lip showing under it.
    faceRect.SetOffsetMin({6.0f, 20.0f});
    faceRect.SetOffsetMax({-6.0f, -6.0f});
    // Made with Look::Panel and not Decor, which would switch off its pointer target: this is the
    // graphic the button works with.
    Components::RoundedRectGraphic& face = Look::Panel(faceRect, tab.ButtonColor, 40.0f, 0.1f);
    tab.MainImage = &face;
    tab.IconImage = &Look::Label(Look::Fill(faceRect.GetSceneObject(), "Icon", 18.0f), UpgradeLook::TypeMark(type), 84, tab.IconColor,
                                 TextAnchor::MiddleCenter, Platform::FontFace::Bold);

    Platform::UI::Button& button = root.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);
    // A local copy, so the change takes effect only through SetColors; the other states keep the
    // colours they had.
    Platform::UI::ColorBlock colours = button.GetColors();
    colours.Disabled = {1.0f, 1.0f, 1.0f, 1.0f};  // a locked tab shows its own disabled colours, not a fade
    button.SetColors(colours);
    tab.Button = &button;

    // The pivot is the mark's top edge, so it hangs from 12 below the tab. A radius of 7 on a
    // height of 14 rounds the ends fully.
    Platform::UI::RectTransform& mark = Look::Place(root, "Selected", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f},
                                                                      .Pivot = {0.5f, 1.0f}, .Position = {0.0f, -12.0f},
                                                                      .Size = {96.0f, 14.0f}});
    Decor(mark, Look::Snow, 7.0f);
    // Hidden until ShowPanel turns it on together with the tab's card.
    mark.GetSceneObject().SetActive(false);
    tab.SelectedMark = &mark.GetSceneObject();

    Platform::UI::RectTransform& shine = Look::Place(root, "Shine", {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                    .Position = {-12.0f, -12.0f}, .Size = {64.0f, 64.0f}});
    Decor(shine, Look::Gold, 32.0f, 0.15f);
    Look::Label(Look::Fill(shine.GetSceneObject(), "Arrow", 12.0f), "\xE2\x96\xB2", 32, Look::Ink, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);
    shine.GetSceneObject().AddComponent<Components::BadgeComponent>();
    // Hidden as well at first; the tab keeps a reference so that RefreshShine can reach the object
    // while it is inactive.
    shine.GetSceneObject().SetActive(false);
    tab.ShineAnimationObject = &shine.GetSceneObject();
    return tab;
}

void BuildClassic(Platform::SceneObject& root, UpgradePanel& screen, const Platform::Template* particle)
{
    AddFades(root, screen);
    screen.UpgradeParticleTemplate = particle;

    // The pivot is the sheet's bottom edge, which stands on the clearance, so its top comes to 155
    // + 450 = 605 above the bottom of the screen.
    Platform::UI::RectTransform& sheet =
        Look::Place(root, "Sheet", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                    .Position = {0.0f, BottomClearance}, .Size = {CardSize.x, CardSize.y + TabHeight + 20.0f}});
    Platform::UI::RectTransform& tabs =
        Look::Place(sheet.GetSceneObject(), "Tabs", {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f},
                                                     .Size = {CardSize.x, TabHeight}});
    // A hidden tab (health while its upgrades are off) leaves no gap.
    auto& row = tabs.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(22.0f);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // The row only positions the tabs. With control and expansion off, each keeps the 150 by 150
    // from BuildTab and isn't stretched to fill the row.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    Platform::UI::RectTransform& cards =
        Look::Place(sheet.GetSceneObject(), "Cards", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                      .Size = CardSize});
    // Builds a tab and a card for health too, whatever the configuration says. Tabs enter the
    // screen's list in the order in which they stand in the row.
    for (const UpgradeType type : TabOrder)
    {
        UpgradePanelTab& tab = BuildTab(tabs.GetSceneObject(), type, screen);
        UpgradeTypePanel* panel = nullptr;
        BuildClassicCard(cards.GetSceneObject(), type, panel);
        tab.Panel = panel;
        screen.Tabs.emplace_back(&tab);
    }
}

// Stacks the parts in one column, measured from the top: badge 22 to 114, title 124 to 208, status
// 212 to 276. The button row stands 14 above the bottom edge. The panel isn't handed back, as no
// tab has to switch it.
void BuildCompactCard(Platform::SceneObject& strip, UpgradeType type)
{
    Platform::UI::RectTransform& rect = Look::Place(strip, "Card" + NameOf(type), {});
    Platform::SceneObject& card = rect.GetSceneObject();
    // Equal flexible widths share the strip evenly. Five cards with gaps of 14 get (1040 - 56) / 5
    // = 196.8 each, and four get (1040 - 42) / 4 = 249.5.
    card.AddComponent<Platform::UI::LayoutElement>().SetFlexibleWidth(1.0f);
    Decor(rect, Look::Dusk, 36.0f, 0.08f);
    UpgradeTypePanel& panel = card.AddComponent<UpgradeTypePanel>();
    panel.Type = type;

    UpgradeLook::TypeBadge(card, type, {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f},
                                        .Position = {0.0f, -22.0f}, .Size = {92.0f, 92.0f}},
                           52);
    // The anchors stretch across the card, so the width is relative to it: -20 leaves 10 free on
    // each side.
    Platform::UI::Text& title = Look::Label(Look::Place(card, "Title", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                        .Pivot = {0.5f, 1.0f}, .Position = {0.0f, -124.0f},
                                                                        .Size = {-20.0f, 84.0f}}),
                                            "", 34, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    title.SetWrapping(true);  // "Offline earnings" takes two lines on a card this narrow
    panel.TitleText = &title;
    panel.StatusText = &Look::Label(Look::Place(card, "Status", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                 .Pivot = {0.5f, 1.0f}, .Position = {0.0f, -212.0f},
                                                                 .Size = {-20.0f, 64.0f}}),
                                    "", 44, Look::Gold, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    UpgradeLook::ButtonRow(card, {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f}, .Pivot = {0.5f, 0.0f}, .Position = {0.0f, 14.0f},
                                  .Size = {-20.0f, Look::ButtonHeight}},
                           panel, UpgradeLook::Size::Compact);
}

// Health joins when its upgrades are on as the screen is made; remote configuration is fetched by then.
void BuildNew(Platform::SceneObject& root, UpgradeNewPanel& screen)
{
    AddFades(root, screen);
    Platform::UI::RectTransform& strip =
        Look::Place(root, "Strip", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                    .Position = {0.0f, BottomClearance}, .Size = {1040.0f, 490.0f}});
    auto& row = strip.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(14.0f);
    // Read once per build, so a later change of configuration doesn't alter a strip already made.
    // With no health card, the others share its width.
    const bool withHealth = Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::CannonHealthConfig>().UpgradesActive();
    // The same order as TabOrder, so both screens list the types alike; a new type has to be added
    // to both lists.
    for (const UpgradeType type : {UpgradeType::FireSpeed, UpgradeType::FirePower, UpgradeType::Health, UpgradeType::CoinMultiplier,
                                   UpgradeType::OfflineCoinMultiplier})
        if (type != UpgradeType::Health || withHealth)
            BuildCompactCard(strip.GetSceneObject(), type);
}

}  // namespace

// The burst must be registered before it is loaded back, and loaded before the tabbed screen's
// builder captures it.
void UpgradeTemplates::Register(Platform::Resources& resources)
{
    resources.RegisterTemplate(UpgradeParticlePath, BuildParticle);
    // The store keeps templates for the life of the runtime, so the screen may hold the effect's.
    const Platform::Template* particle = resources.LoadTemplate(UpgradeParticlePath);
    // Captured by value, because the builder can run after Register has returned and its local
    // variable is gone.
    ScreenTemplates::Register<UpgradePanel>(resources, UpgradePanelPath, [particle](Platform::SceneObject& root, UpgradePanel& screen) {
        BuildClassic(root, screen, particle);
    });
    // This screen takes no burst, so BuildNew fits the callback as it is.
    ScreenTemplates::Register<UpgradeNewPanel>(resources, UpgradeNewPanelPath, BuildNew);
}

}  // namespace UI::Panels
