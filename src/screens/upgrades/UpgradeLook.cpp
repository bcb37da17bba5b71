/*
 * Builds the controls of an upgrade card in code and hands them to the card's UpgradeTypePanel.
 * ButtonRow drives the work: it makes one row with three holders, fills them with the price, free
 * and maxed buttons, and stores pointers to the results in the panel as it goes. The two sizes
 * differ by a metrics table for the price button and by a separate builder for the video button.
 * Colours and marks come from switches over the upgrade type, with a neutral fallback. No state is
 * kept here; it all lives in the scene objects and the panel.
 */
#include "src/screens/upgrades/UpgradeLook.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/RVButton.h"
#include "src/screens/components/RoundedRectGraphic.h"
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{
namespace
{

using Components::InterfaceLook;
using Game::Data::UpgradeType;
using Platform::UI::TextAnchor;
using Look = InterfaceLook;

constexpr const char* PlayMark = "\xE2\x96\xB6";  // a right-pointing triangle

// Text sizes and heights of the two button sizes.
struct ButtonMetrics
{
    int CaptionSize;
    float CaptionHeight;
    // CaptionTop is measured down from the button's top edge and PriceBottom up from its bottom
    // edge, following the anchors in PriceButton.
    float CaptionTop;
    int CostSize;
    float PriceHeight;
    float PriceBottom;
    float CoinSize;
};
// The caption takes the top 16 + 52 = 68 units and the price the bottom 16 + 84 = 100, so the two
// bands stay apart on a button at least 168 high.
constexpr ButtonMetrics FullMetrics{.CaptionSize = 40, .CaptionHeight = 52.0f, .CaptionTop = 16.0f, .CostSize = 64,
                                    .PriceHeight = 84.0f, .PriceBottom = 16.0f, .CoinSize = 58.0f};
// The same sum gives 60 + 90, so this size needs a height of 150.
constexpr ButtonMetrics CompactMetrics{.CaptionSize = 30, .CaptionHeight = 40.0f, .CaptionTop = 20.0f, .CostSize = 46,
                                       .PriceHeight = 64.0f, .PriceBottom = 26.0f, .CoinSize = 42.0f};

// The anchors sit on the parent's corners and Size is added to the span between them, so zero
// means exactly as large as the parent.
constexpr Look::Placement Stretched{.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 1.0f}, .Size = {0.0f, 0.0f}};

// Finds the text by its child's name, so it depends on the shared button builders calling that
// child "Label". Without such a child or text it returns null, and the callers then leave the
// caption untranslated.
Platform::UI::Text* LabelOf(Platform::SceneObject& button)
{
    Platform::SceneObject* label = button.FindChild("Label");
    return label != nullptr ? label->GetComponent<Platform::UI::Text>() : nullptr;
}

// A disabled control keeps its own colours: the grey "max" mark must not fade to half.
void KeepColoursWhenDisabled(Platform::UI::Button& button)
{
    // The block is read, changed and written back whole, so the colours of the other button states
    // survive.
    Platform::UI::ColorBlock colours = button.GetColors();
    colours.Disabled = {1.0f, 1.0f, 1.0f, 1.0f};
    button.SetColors(colours);
}

Platform::SceneObject& Holder(Platform::SceneObject& row, const std::string& name)
{
    Platform::SceneObject& holder = row.CreateChild(name);
    // The buttons are placed with anchors relative to their holder, so the holder needs a rect of
    // its own before anything goes into it.
    Platform::UI::RectTransform::Ensure(holder);
    return holder;
}

// Fills the holder with the buy button and writes two fields of the panel, UpgradeButton and
// CostText. The caption hangs from the top edge and the price stands on the bottom edge, so a
// taller button widens the gap between them and leaves their sizes alone.
void PriceButton(Platform::SceneObject& holder, UpgradeTypePanel& panel, const ButtonMetrics& metrics)
{
    Platform::UI::RectTransform& rect = Look::Place(holder, "UpgradeButton", Stretched);
    Platform::SceneObject& root = rect.GetSceneObject();
    Components::RoundedRectGraphic& face = Look::Panel(rect, Look::Positive, Look::CornerRadius, 0.18f);
    Platform::UI::Button& button = root.AddComponent<Platform::UI::Button>();
    // The button tints this graphic as its state changes, which is why the face is made first.
    button.SetTargetGraphic(&face);

    // With the anchors spread across the width, -24 makes the caption 24 narrower than the button,
    // a margin of 12 on each side thanks to the centred pivot. The negative Y moves it down from
    // the top.
    Platform::UI::Text& caption =
        Look::Label(Look::Place(root, "Caption", {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f}, .Pivot = {0.5f, 1.0f},
                                                  .Position = {0.0f, -metrics.CaptionTop}, .Size = {-24.0f, metrics.CaptionHeight}}),
                    "Upgrade", metrics.CaptionSize, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    UpgradeLook::Localize(caption, "UPGRADE");

    // The coin and the price side by side, centred together whatever the price's length.
    Platform::UI::RectTransform& price =
        Look::Place(root, "Price", {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                    .Position = {0.0f, metrics.PriceBottom}, .Size = {-24.0f, metrics.PriceHeight}});
    auto& row = price.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    row.SetSpacing(12.0f);
    row.SetChildAlignment(TextAnchor::MiddleCenter);
    // The coin and the price keep the heights given to them below; the row decides only where they
    // sit vertically.
    row.SetChildControlHeight(false);
    // Were this on, spare width would be shared out between the coin and the price and would push
    // them apart instead of leaving them as one centred group.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    UpgradeLook::Coin(price.GetSceneObject(), "Coin", metrics.CoinSize);
    Platform::UI::RectTransform& costRect = Look::Place(price.GetSceneObject(), "Cost", {.Size = {100.0f, metrics.PriceHeight}});
    Platform::UI::Text& cost = Look::Label(costRect, "0", metrics.CostSize, Look::Snow, TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    // Its width comes from the row, which asks for the text's natural width: shrinking would fight it.
    cost.SetBestFit(false);

    panel.UpgradeButton = &button;
    panel.CostText = &cost;
}

// The newer screen's cards are too narrow for the video mark beside the label: the mark sits above it.
Components::RVButton& CompactVideoButton(Platform::SceneObject& holder)
{
    Platform::UI::RectTransform& rect = Look::Place(holder, "FreeUpgradeButton", Stretched);
    Platform::SceneObject& root = rect.GetSceneObject();
    Components::RoundedRectGraphic& face = Look::Panel(rect, Look::Video, Look::CornerRadius, 0.18f);
    Platform::UI::Button& button = root.AddComponent<Platform::UI::Button>();
    button.SetTargetGraphic(&face);

    // The mark spans 16 to 86 below the top edge, and the label further down reaches 14 + 64 = 78
    // above the bottom edge, so they stay clear of each other from a height of 164.
    const Look::Placement markPlace{.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f},
                                    .Position = {0.0f, -16.0f}, .Size = {70.0f, 70.0f}};
    Platform::UI::RectTransform& ads = Look::Place(root, "AdsIcon", markPlace);
    Look::Panel(ads, Look::Snow, 20.0f);
    Platform::UI::RectTransform& play = Look::Fill(ads.GetSceneObject(), "Play");
    play.SetOffsetMin({6.0f, 0.0f});  // the triangle's weight sits left of its box
    Look::Label(play, PlayMark, 40, Look::Video);

    // Centred on the same point as AdsIcon: 22 + 58 / 2 = 51 below the top, against 16 + 70 / 2 =
    // 51. Keep the two sums equal when changing either icon's size.
    Platform::UI::RectTransform& ticket = Look::Place(root, "SkipitsIcon", {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f},
                                                                            .Pivot = {0.5f, 1.0f}, .Position = {0.0f, -22.0f},
                                                                            .Size = {84.0f, 58.0f}});
    ticket.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    Look::Panel(ticket, Look::Gold, 12.0f, 0.12f);
    Look::Label(Look::Fill(ticket.GetSceneObject(), "Mark", 10.0f), "1", 36, Look::Ink, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);

    Platform::UI::Text& label =
        Look::Label(Look::Place(root, "Label", {.AnchorMin = {0.0f, 0.0f}, .AnchorMax = {1.0f, 0.0f}, .Pivot = {0.5f, 0.0f},
                                                .Position = {0.0f, 14.0f}, .Size = {-20.0f, 64.0f}}),
                    "Free!", 46, Look::Snow, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    UpgradeLook::Localize(label, "FREE");

    // The driver gets the button and both icon objects by pointer; they are its own object and
    // that object's children, so they share its lifetime.
    Components::RVButton& driver = root.AddComponent<Components::RVButton>();
    driver.button = &button;
    driver.adsIcon = &ads.GetSceneObject();
    driver.skipitsIcon = &ticket.GetSceneObject();
    return driver;
}

// The shared builder lays out the whole button; what is added here is the translation of its
// label, found by name and skipped if it is not there.
Components::RVButton& FullVideoButton(Platform::SceneObject& holder)
{
    Components::RVButton& driver = Look::VideoButton<Components::RVButton>(holder, "FreeUpgradeButton", Stretched, "Free!");
    if (Platform::UI::Text* label = LabelOf(driver.GetSceneObject()))
        UpgradeLook::Localize(*label, "FREE");
    return driver;
}

}  // namespace

Platform::Color UpgradeLook::TypeColor(UpgradeType type)
{
    switch (type)
    {
    case UpgradeType::FireSpeed: return {0.22f, 0.56f, 0.98f, 1.0f};
    case UpgradeType::FirePower: return {0.95f, 0.33f, 0.30f, 1.0f};
    case UpgradeType::CoinMultiplier: return {1.0f, 0.70f, 0.12f, 1.0f};
    case UpgradeType::OfflineCoinMultiplier: return {0.60f, 0.42f, 0.95f, 1.0f};
    case UpgradeType::Health: return {0.20f, 0.76f, 0.44f, 1.0f};
    // A type without a case of its own, such as None, gets the neutral colour.
    default: return Look::Muted;
    }
}

// Scales the three colour channels and keeps alpha at 1, so the shade is darker but just as
// opaque. FireSpeed's blue of 0.98, for example, becomes about 0.61.
Platform::Color UpgradeLook::TypeShade(UpgradeType type)
{
    const Platform::Color colour = TypeColor(type);
    return {colour.r * 0.62f, colour.g * 0.62f, colour.b * 0.62f, 1.0f};
}

// The marks are spelled as UTF-8 bytes, so they do not depend on the encoding of the source. They
// are string literals, so a caller may keep the pointer and must not free it.
const char* UpgradeLook::TypeMark(UpgradeType type)
{
    switch (type)
    {
    case UpgradeType::FireSpeed: return "\xE2\x9A\xA1";              // high voltage
    case UpgradeType::FirePower: return "\xE2\x9C\xB9";              // a twelve-pointed burst
    case UpgradeType::CoinMultiplier: return "$";
    case UpgradeType::OfflineCoinMultiplier: return "\xE2\x98\xBE";  // a crescent moon: earned while away
    case UpgradeType::Health: return "\xE2\x99\xA5";                 // a heart
    default: return "?";
    }
}

void UpgradeLook::TypeBadge(Platform::SceneObject& parent, UpgradeType type, const Placement& placement, int markSize)
{
    Platform::UI::RectTransform& disc = Look::Place(parent, "TypeBadge", placement);
    // The corner radius is taken from the placement's width, so the placement needs a real, square
    // Size: a stretched one with a zero Size would give a radius of zero and square corners.
    Look::Panel(disc, TypeColor(type), placement.Size.x, 0.2f).SetPointerTarget(false);
    Look::Label(Look::Fill(disc.GetSceneObject(), "Mark", 8.0f), TypeMark(type), markSize, Look::Snow, TextAnchor::MiddleCenter,
                Platform::FontFace::Bold);
}

void UpgradeLook::Coin(Platform::SceneObject& parent, const std::string& name, float diameter)
{
    Platform::UI::RectTransform& rim = Look::Place(parent, name, {.Size = {diameter, diameter}});
    Look::Panel(rim, CoinRim, diameter).SetPointerTarget(false);
    // A layout group takes an item's natural size from this element, so in the price row the coin
    // claims its full diameter beside the text.
    Platform::UI::LayoutElement& element = rim.GetSceneObject().AddComponent<Platform::UI::LayoutElement>();
    element.SetPreferredWidth(diameter);
    element.SetPreferredHeight(diameter);
    // The inset leaves 12% of the diameter as rim on each side: a coin of 58 has a rim of about 7
    // and a face of about 44.
    Look::Panel(Look::Fill(rim.GetSceneObject(), "Face", diameter * 0.12f), Look::Gold, diameter).SetPointerTarget(false);
}

// Adds a new LocalizedText on each call, so call it once per label.
void UpgradeLook::Localize(Platform::UI::Text& label, const std::string& key)
{
    label.GetSceneObject().AddComponent<Platform::UI::LocalizedText>().SetKey(key);
}

// Fills the panel's button, cost and refresher pointers. It does not choose which holder shows:
// none is switched off here, so that choice is left to whoever drives the panel.
void UpgradeLook::ButtonRow(Platform::SceneObject& card, const Placement& placement, UpgradeTypePanel& panel, Size size)
{
    Platform::UI::RectTransform& rowRect = Look::Place(card, "Buttons", placement);
    Platform::SceneObject& row = rowRect.GetSceneObject();
    // Exactly one holder shows at a time and takes the whole row.
    auto& group = row.AddComponent<Platform::UI::HorizontalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    // The refresher sits on the row object itself, next to the layout group.
    panel.ContentRefresher = &row.AddComponent<Components::ContentSizeFitterRefresher>();

    PriceButton(Holder(row, "UpgradeHolder"), panel, size == Size::Full ? FullMetrics : CompactMetrics);

    Platform::SceneObject& freeHolder = Holder(row, "FreeHolder");
    // Both builders return the same driver type, so the panel is wired alike in either size.
    panel.FreeUpgradeButton = size == Size::Full ? &FullVideoButton(freeHolder) : &CompactVideoButton(freeHolder);

    Platform::SceneObject& maxedHolder = Holder(row, "MaxedHolder");
    Platform::UI::Button& maxed = Look::TextButton(maxedHolder, "MaxedUpgradeButton", Stretched, "Max", Look::Muted);
    KeepColoursWhenDisabled(maxed);
    if (Platform::UI::Text* label = LabelOf(maxed.GetSceneObject()))
        Localize(*label, "MAX");
    panel.MaxedUpgradeButton = &maxed;
}

}  // namespace UI::Panels
