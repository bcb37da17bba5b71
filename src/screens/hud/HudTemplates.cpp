/*
 * Builds the object trees of three currency HUDs and registers each builder under its screen's
 * path. A builder receives the root object and the panel component, places a column or a row under
 * the root and fills it with one counter for each entry of a shared table, using HudLook for the
 * counters themselves. The column and the second-generation row also link their counters to the
 * panel's slots; the store's row does not. The two rows hand their size refresher to the panel.
 */
#include "src/screens/hud/HudTemplates.h"

#include "src/screens/hud/HudLook.h"
#include "src/screens/hud/InventoryHudPanel.h"
#include "src/screens/hud/InventoryHudPanelStore.h"
#include "src/screens/hud/InventoryNewHudPanel.h"
#include "src/screens/hud/InventoryNewTypePanel.h"
#include "src/screens/hud/InventoryTypePanel.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/InterfaceLook.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <string>

namespace UI::Panels
{
namespace
{

using Game::Data::InventoryType;
using Look = UI::Components::InterfaceLook;

constexpr float TopMargin = 36.0f;    // below the status bar of a phone
constexpr float SideMargin = 24.0f;
constexpr float StoreTopMargin = 6.0f;
// The second generation's row starts 36 down and is 88 high, so it ends at 124, within the strip.
constexpr float StripHeight = 160.0f;  // the second generation's background strip
constexpr float StripAlpha = 0.35f;     // a shade of black, so it darkens any theme's sky

struct CounterKind
{
    InventoryType Type;
    const char* Name;
};
// The order here is the order on screen, top to bottom in the column and left to right in the
// rows. The names become the names of the counter objects.
constexpr CounterKind Counters[] = {
    {InventoryType::Coin, "Coins"},       {InventoryType::Diamond, "Diamonds"}, {InventoryType::ExtraLife, "ExtraLives"},
    {InventoryType::Skipits, "Skipits"},  {InventoryType::Cup, "Cups"},
};

// Goes by the counter's type, so that must be set before the call; the HudLook makers do so before
// they return.
void AssignCounter(BaseInventoryHudPanel& panel, BaseInventoryTypePanel& counter)
{
    switch (counter.type)
    {
        case InventoryType::Coin:
            panel.CoinTypePanel = &counter;
            break;
        case InventoryType::Diamond:
            panel.DiamondTypePanel = &counter;
            break;
        case InventoryType::ExtraLife:
            panel.ExtraLifeTypePanel = &counter;
            break;
        case InventoryType::Skipits:
            panel.SkipitsTypePanel = &counter;
            break;
        // Meant for cups, but it takes any type not listed above: a new kind in the table needs
        // its own case, or it would replace the cups counter in this slot.
        default:
            panel.CupsTypePanel = &counter;
            break;
    }
}

/// The first generation's column at the top right, from which the counters slide out to the right and
/// the rest close up.
Platform::SceneObject& Column(Platform::SceneObject& root)
{
    // Five counters and the four gaps between them: 5 * 84 + 4 * 12 = 468. The column has no size
    // fitter, so the 5 and the 4 must follow the length of the table.
    const float height = 5.0f * HudLook::ColumnCounterSize.y + 4.0f * HudLook::Spacing;
    Platform::UI::RectTransform& rect = Look::Place(root, "Counters", {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                       .Pivot = {1.0f, 1.0f}, .Position = {-SideMargin, -TopMargin},
                                                                       .Size = {HudLook::ColumnCounterSize.x, height}});
    auto& group = rect.GetSceneObject().AddComponent<Platform::UI::VerticalLayoutGroup>();
    group.SetSpacing(HudLook::Spacing);
    // Aligned to the top right, so the counters still in the layout gather at the top.
    group.SetChildAlignment(Platform::UI::TextAnchor::UpperRight);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    return rect.GetSceneObject();
}

/// A centred row at the top that hugs its counters, so hidden ones leave no gap.
Platform::SceneObject& Row(Platform::SceneObject& root, float top, UI::Components::ContentSizeFitterRefresher*& refresher)
{
    // The width is only a starting value, which the fitter below replaces. With the pivot at the
    // top middle the row grows evenly to both sides and its top edge stays put.
    Platform::UI::RectTransform& rect = Look::Place(root, "Counters", {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f},
                                                                       .Pivot = {0.5f, 1.0f}, .Position = {0.0f, -top},
                                                                       .Size = {HudLook::CounterWidth(InventoryType::Coin),
                                                                                HudLook::CounterHeight}});
    Platform::SceneObject& row = rect.GetSceneObject();
    auto& group = row.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    group.SetSpacing(HudLook::Spacing);
    group.SetChildAlignment(Platform::UI::TextAnchor::MiddleCenter);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    // With all five counters in the layout the preferred width is 232 + 212 + 180 + 180 + 190 plus
    // four gaps of 12, which makes 1042.
    auto& fitter = row.AddComponent<Platform::UI::ContentSizeFitter>();
    fitter.SetHorizontalFit(Platform::UI::FitMode::PreferredSize);
    fitter.SetVerticalFit(Platform::UI::FitMode::PreferredSize);
    // Handed back by reference because the two panels that use a row keep it in members of
    // different names.
    refresher = &row.AddComponent<UI::Components::ContentSizeFitterRefresher>();
    return row;
}

void BuildHud(Platform::SceneObject& root, InventoryHudPanel& panel)
{
    Platform::SceneObject& column = Column(root);
    for (const CounterKind& kind : Counters)
        AssignCounter(panel, HudLook::SlidingCounter(column, kind.Name, kind.Type, HudLook::ColumnCounterSize));
}

// A row at the very top: the store (with the navigation bar, its default) keeps that band free above its tabs.
void BuildStoreHud(Platform::SceneObject& root, InventoryHudPanelStore& panel)
{
    UI::Components::ContentSizeFitterRefresher* refresher = nullptr;
    Platform::SceneObject& row = Row(root, StoreTopMargin, refresher);
    panel.ContentSizeFitterRefresher = refresher;
    // The returned counters are not linked to the panel; each one follows the wallet by itself.
    // Widths vary by currency here, unlike in the column.
    for (const CounterKind& kind : Counters)
        HudLook::SlidingCounter(row, kind.Name, kind.Type, {HudLook::CounterWidth(kind.Type), HudLook::CounterHeight});
}

void BuildNewHud(Platform::SceneObject& root, InventoryNewHudPanel& panel)
{
    // Made before the row, so it lies behind the counters. The anchors span the root's whole
    // width, and the width of 0 adds nothing to that.
    Platform::UI::RectTransform& strip = Look::Place(root, "Background", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                          .Pivot = {0.5f, 1.0f}, .Size = {0.0f, StripHeight}});
    auto& background = strip.GetSceneObject().AddComponent<Platform::UI::Image>();
    background.SetColor({0.0f, 0.0f, 0.0f, StripAlpha});
    // Otherwise the strip would catch touches meant for what lies beneath it.
    background.SetPointerTarget(false);
    panel.background = &background;

    UI::Components::ContentSizeFitterRefresher* refresher = nullptr;
    Platform::SceneObject& row = Row(root, TopMargin, refresher);
    panel.contentSizeFitterRefresher = refresher;
    for (const CounterKind& kind : Counters)
    {
        // Cups are won in play, never bought: their counter opens nothing.
        InventoryNewTypePanel& counter = HudLook::NewCounter(row, kind.Name, kind.Type, kind.Type != InventoryType::Cup);
        // Each counter is recorded twice: in the slot for its currency and in the list, which
        // keeps the table's order.
        AssignCounter(panel, counter);
        panel.allTypePanels.emplace_back(&counter);
    }
}

}  // namespace

void HudTemplates::Register(Platform::Resources& resources)
{
    using Kestrane::UIFramework::ScreenTemplates;
    // The builder's second parameter has to match the panel class named in the template argument,
    // so the two change together.
    ScreenTemplates::Register<InventoryHudPanel>(resources, std::string(InventoryHudPanelPath), BuildHud);
    ScreenTemplates::Register<InventoryNewHudPanel>(resources, std::string(InventoryNewHudPanelPath), BuildNewHud);
    ScreenTemplates::Register<InventoryHudPanelStore>(resources, std::string(InventoryHudPanelStorePath), BuildStoreHud);
}

}  // namespace UI::Panels
