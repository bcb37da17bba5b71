/*
 * Assembles popups from code and registers them with the resources, each under its own path with
 * the function that builds it. A builder first calls Shell for the transitions, background button
 * and paper panel, then places its content on the panel and stores the parts the popup needs in
 * the popup's public fields. Labels left empty get their text later, from the popup or from a
 * LocalizedText that translates a key. The missile and bar pictures are drawn from primitives and
 * found by name, so they are registered ahead of the templates.
 */
#include "src/screens/popups/PopupTemplates.h"

#include "src/screens/popups/CannonItemPopup.h"
#include "src/screens/popups/ConfirmationPopup.h"
#include "src/screens/popups/ItemUnlockedPopup.h"
#include "src/screens/popups/MessagePopup.h"
#include "src/screens/popups/MissilePopup.h"
#include "src/screens/popups/RewardedVideoLoadingPopup.h"
#include "src/screens/popups/SkipitsPopup.h"
#include "src/screens/popups/ThemeLockedPopup.h"
#include "src/screens/popups/ThemeUnlockedPopup.h"
#include "src/screens/popups/WelcomeBackPopup.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RVButton.h"
#include "src/screens/components/RoundedRectGraphic.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"
#include "src/frameworks/ui_frame/transitions/ScaleScreenTransition.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteShape.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Popups
{
namespace
{

using Kestrane::UIFramework::ScreenTemplates;
using Look = UI::Components::InterfaceLook;
using Platform::UI::TextAnchor;

// Widths shared by the popups: content leaves (920 - 820) / 2 = 50 at each side of the panel, a
// wide button (920 - 680) / 2 = 120.
constexpr float PanelWidth = 920.0f;
constexpr float ContentWidth = 820.0f;
constexpr float WideButton = 680.0f;

// Places a rect by its top edge, centred across the parent and shifted by x. The offset is negated
// because y grows upward, so FromTop(200, {400, 400}) covers 200 to 600 below the parent's top.
Look::Placement FromTop(float top, Platform::Vector2 size, float x = 0.0f)
{
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f}, .Position = {x, -top}, .Size = size};
}

// The mirror of FromTop: `bottom` is the gap below the rect. Content placed from the top does not
// move with it, so lowering a panel's height can make the two meet.
Look::Placement FromBottom(float bottom, Platform::Vector2 size = {WideButton, Look::ButtonHeight})
{
    return {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f}, .Pivot = {0.5f, 0.0f}, .Position = {0.0f, bottom}, .Size = size};
}

/// The text translates its key itself, now and at every language change.
Platform::UI::Text& Localized(Platform::UI::Text& text, const char* key)
{
    text.GetSceneObject().AddComponent<Platform::UI::LocalizedText>().SetKey(key);
    return text;
}

// The button must have a Text in its subtree, since the lookup is dereferenced directly.
Platform::UI::Text& LabelOf(Platform::UI::Button& button)
{
    return *button.GetSceneObject().GetComponentInChildren<Platform::UI::Text>(true);
}

Platform::UI::Text& Title(Platform::SceneObject& body, const std::string& text, float top = 60.0f)
{
    return Look::Label(Look::Place(body, "Title", FromTop(top, {ContentWidth, 110.0f})), text, Look::TitleSize, Look::Ink,
                       TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

Platform::UI::Text& Body(Platform::SceneObject& body, const std::string& name, const std::string& text, float top, float height)
{
    return Look::Label(Look::Place(body, name, FromTop(top, {ContentWidth, height})), text, Look::BodySize, Look::Muted);
}

/// The scale-in, scale-out frame of every popup, a full-screen background button beneath, and the paper
/// panel in the middle; returns the panel. A panel that is no pointer target lets a tap anywhere reach
/// the background button.
Platform::SceneObject& Shell(Platform::SceneObject& root, Kestrane::UIFramework::UIScreenBase& screen, float height,
                             Platform::UI::Button*& background, bool panelTakesTaps = true)
{
    // Two transitions of one class sit on the root; isOutAnimation and the animIn and animOut
    // slots tell them apart.
    auto& in = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    in.duration = 0.3f;
    in.xYSplit = 0.1f;
    auto& out = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
    out.isOutAnimation = true;
    out.duration = 0.2f;
    screen.animIn = &in;
    screen.animOut = &out;

    background = &Look::BackgroundButton(root, "Background");
    Platform::UI::RectTransform& panel = Look::Place(root, "Panel", {.Size = {PanelWidth, height}});
    Look::Panel(panel, Look::Paper, 56.0f).SetPointerTarget(panelTakesTaps);
    return panel.GetSceneObject();
}

/// A rounded well on the panel holding a picture.
Platform::UI::Image& PictureWell(Platform::SceneObject& body, float top, float size, float inset)
{
    Platform::UI::RectTransform& well = Look::Place(body, "PictureWell", FromTop(top, {size, size}));
    Look::Panel(well, Look::Mist, 48.0f);
    // The inset comes off each side: a well of 340 with an inset of 50 leaves a picture of 240.
    Platform::UI::Image& image = Look::Fill(well.GetSceneObject(), "Picture", inset).GetSceneObject().AddComponent<Platform::UI::Image>();
    image.SetPointerTarget(false);
    return image;
}

// A glyph or number sized for a layout row. The font takes four fifths of the height, cut to a
// whole number: 110 gives 88, 150 gives 120.
Platform::UI::Text& CoinMark(Platform::SceneObject& parent, const std::string& name, Platform::Vector2 size, const char* glyph,
                             Platform::Color colour)
{
    Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(parent.CreateChild(name));
    rect.SetSizeDelta(size);
    return Look::Label(rect, glyph, static_cast<int>(size.y * 0.8f), colour, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
}

// Unlike the other builders, which just hand their buttons to the popup, this one connects cancel
// and confirm itself. The button texts start empty, and the popup gets both labels to fill in.
void BuildConfirmation(Platform::SceneObject& root, ConfirmationPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 820.0f, background);
    popup.backgroundButton = background;
    popup.titleLabel = &Title(body, "");
    popup.messageLabel = &Body(body, "Message", "", 200.0f, 330.0f);

    Platform::UI::RectTransform& row = Look::Place(body, "Buttons", FromBottom(60.0f, {ContentWidth, Look::ButtonHeight}));
    auto& layout = row.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(40.0f);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    // 390 + 40 + 390 = 820, exactly the content width. The row controls neither size, so the
    // buttons keep theirs, and with centred alignment one left alone would stand in the middle.
    const Look::Placement half{.Size = {390.0f, Look::ButtonHeight}};
    Platform::UI::Button& cancel = Look::TextButton(row.GetSceneObject(), "CancelButton", half, "", Look::Muted);
    cancel.OnClick().AddListener([&popup] { popup.UI_Cancel(); });
    popup.cancelButtonObject = &cancel.GetSceneObject();
    popup.cancelButtonLabel = &LabelOf(cancel);
    Platform::UI::Button& confirm = Look::TextButton(row.GetSceneObject(), "ConfirmButton", half, "", Look::Positive);
    confirm.OnClick().AddListener([&popup] { popup.UI_Confirm(); });
    popup.confirmButtonLabel = &LabelOf(confirm);
}

void BuildMessage(Platform::SceneObject& root, MessagePopup& popup)
{
    Platform::UI::Button* background = nullptr;
    // The last argument lets taps through the panel: there is no button on it, and a tap on the
    // notice is meant to close it through the background button. The text stays empty until
    // MessagePopup::OnOpening sets it.
    Platform::SceneObject& body = Shell(root, popup, 420.0f, background, false);
    popup.backgroundButton = background;
    popup.text = &Look::Label(Look::Fill(body, "Text", Look::PanelPadding), "", Look::BodySize, Look::Ink, TextAnchor::MiddleCenter,
                              Platform::FontFace::Bold);
}

// From the top the parts take 60 to 170, 200 to 540, 580 to 680 and 690 to 890; the claim button
// stands 60 above the bottom. In a panel of 1160 that leaves 1160 - 890 - 60 = 210 for the
// button's height.
void BuildItemUnlocked(Platform::SceneObject& root, ItemUnlockedPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 1160.0f, background);
    popup.backgroundButton = background;
    popup.headerText = &Title(body, "");
    Platform::UI::Image& icon = PictureWell(body, 200.0f, 340.0f, 50.0f);
    icon.SetPicture("Circle");
    popup.iconImage = &icon;
    popup.itemNameText = &Look::Label(Look::Place(body, "Name", FromTop(580.0f, {ContentWidth, 100.0f})), "", 68, Look::Ink,
                                      TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    popup.itemDescriptionText = &Body(body, "Description", "", 690.0f, 200.0f);
    popup.closeButton = &Look::TextButton(body, "CloseButton", FromBottom(60.0f), "", Look::Positive);
    Localized(LabelOf(*popup.closeButton.Get()), "CLAIM");
}

void BuildThemeLocked(Platform::SceneObject& root, ThemeLockedPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 1180.0f, background);
    popup.backgroundButton = background;
    Localized(Title(body, ""), "NAVBAR_THEME");
    Platform::UI::Image& fill = PictureWell(body, 200.0f, 400.0f, 24.0f);
    fill.SetPicture("RoundedSquare");
    fill.SetColor({Look::Accent.r, Look::Accent.g, Look::Accent.b, 0.85f});
    // A radial fill shows the square as a sector that grows with the fill amount, so this image
    // can show progress around the well as the slider does along the bar. No amount is set here.
    fill.SetType(Platform::UI::ImageType::Filled);
    fill.SetFillMethod(Platform::UI::FillMethod::Radial360);
    fill.SetFillOrigin(2);
    popup.ThumbnailBgImage = &fill;
    popup.InfoText = &Look::Label(Look::Place(body, "Info", FromTop(640.0f, {ContentWidth, 110.0f})), "", 60, Look::Ink,
                                  TextAnchor::MiddleCenter, Platform::FontFace::Bold);

    Platform::UI::RectTransform& track = Look::Place(body, "ProgressSlider", FromTop(780.0f, {700.0f, 44.0f}));
    Look::Panel(track, Look::Mist, 22.0f);
    // The bar lies 6 inside the track on each side: 44 - 12 = 32 high, so its radius of 16 gives
    // round ends, as 22 does for the track.
    Platform::UI::RectTransform& bar = Look::Fill(track.GetSceneObject(), "Fill", 6.0f);
    Look::Panel(bar, Look::Accent, 16.0f);
    auto& slider = track.GetSceneObject().AddComponent<Platform::UI::Slider>();
    slider.SetFillRect(&bar);
    popup.ProgressSlider = &slider;
    popup.ProgressText = &Look::Label(Look::Place(body, "Progress", FromTop(840.0f, {700.0f, 64.0f})), "", Look::SmallSize, Look::Muted);
    popup.OkButton = &Look::TextButton(body, "OkButton", FromBottom(60.0f), "", Look::Accent);
    Localized(LabelOf(*popup.OkButton.Get()), "OK");
}

// The locked popup's layout without the slider: title, well and info line keep their places, the
// progress line moves up from 840 to 760 and the panel is 60 shorter. The well's picture is left
// unset here and has no radial fill.
void BuildThemeUnlocked(Platform::SceneObject& root, ThemeUnlockedPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 1120.0f, background);
    popup.backgroundButton = background;
    Localized(Title(body, ""), "ITEMS_UNLOCKED");
    popup.ThumbnailBgImage = &PictureWell(body, 200.0f, 400.0f, 24.0f);
    popup.InfoText = &Look::Label(Look::Place(body, "Info", FromTop(640.0f, {ContentWidth, 110.0f})), "", 60, Look::Ink,
                                  TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    popup.ProgressText = &Look::Label(Look::Place(body, "Progress", FromTop(760.0f, {700.0f, 64.0f})), "", Look::SmallSize, Look::Positive,
                                      TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    popup.OkButton = &Look::TextButton(body, "OkButton", FromBottom(60.0f), "", Look::Positive);
    Localized(LabelOf(*popup.OkButton.Get()), "OK");
}

void BuildCannonItem(Platform::SceneObject& root, CannonItemPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 1060.0f, background);
    popup.backgroundButton = background;
    Localized(Title(body, ""), "NAVBAR_CANNON");
    popup.ThumbnailImage = &PictureWell(body, 200.0f, 400.0f, 30.0f);

    // The price on the unlock button: a diamond and the amount, in a row kept centred by its layout.
    Platform::UI::RectTransform& face = Look::Place(body, "UnlockButton", FromBottom(270.0f));
    // Assembled by hand rather than with Look::TextButton, because its face holds a row of two
    // marks instead of one label.
    Platform::UI::Button& unlock = face.GetSceneObject().AddComponent<Platform::UI::Button>();
    unlock.SetTargetGraphic(&Look::Panel(face, Look::Accent, Look::CornerRadius, 0.18f));
    popup.UnlockButton = &unlock;
    Platform::UI::RectTransform& row = Look::Fill(face.GetSceneObject(), "Price", 20.0f);
    auto& layout = row.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(16.0f);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    // Widths come from the children's preferred widths, so the amount takes the room its digits
    // need and the pair stays centred; heights stay as CoinMark set them.
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    CoinMark(row.GetSceneObject(), "Diamond", {80.0f, 110.0f}, "\xE2\x97\x86", Look::Snow);  // a black diamond
    Platform::UI::Text& amount = CoinMark(row.GetSceneObject(), "Amount", {300.0f, 110.0f}, "", Look::Snow);
    amount.SetBestFit(false);
    amount.SetFontSize(Look::ButtonTextSize);
    popup.DiamondAmountText = &amount;
    popup.contentSizeFitterRefresher = &row.GetSceneObject().AddComponent<UI::Components::ContentSizeFitterRefresher>();

    // Its top edge is at 70 + 150 = 220, 50 below the unlock button at 270. The well ends 1060 -
    // 600 = 460 above the panel's bottom, so the unlock button can be at most 190 high.
    popup.OkButton = &Look::TextButton(body, "OkButton", FromBottom(70.0f, {WideButton, 150.0f}), "", Look::Muted);
    Localized(LabelOf(*popup.OkButton.Get()), "OK");
}

// MissilePopup::Refresh chooses the pictures by index, so the lists filled here must stay in step:
// one lit and one dark picture name for each icon, and one bar fewer than icons.
void BuildMissile(Platform::SceneObject& root, MissilePopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 980.0f, background);
    popup.backgroundButton = background;
    Title(body, "Missile streak");
    Body(body, "Text", "Win levels in a row to arm up to three missiles. They fire on their own at the start of each level.", 190.0f,
         220.0f);
    for (int i = 0; i < 3; ++i)
    {
        Platform::UI::RectTransform& slot = Look::Place(body, "Icon" + std::to_string(i), FromTop(450.0f, {180.0f, 180.0f}, (i - 1) * 280.0f));
        auto& icon = slot.GetSceneObject().AddComponent<Platform::UI::Image>();
        icon.SetPointerTarget(false);
        popup.Icons.emplace_back(&icon);
        popup.ActiveSprites.emplace_back(PopupTemplates::MissileOnPicture);
        popup.DeactiveSprites.emplace_back(PopupTemplates::MissileOffPicture);
    }
    for (int i = 0; i < 2; ++i)
    {
        // The icons are centred at x = -280, 0 and 280, with gaps of 100 between them. Bar i sits
        // halfway between icons i and i + 1, at -140 and 140; 90 wide, it leaves 5 free on each
        // side. Its middle, 525 + 15 = 540, matches the icons' 450 + 90.
        Platform::UI::RectTransform& slot = Look::Place(body, "Bar" + std::to_string(i), FromTop(525.0f, {90.0f, 30.0f}, i * 280.0f - 140.0f));
        auto& bar = slot.GetSceneObject().AddComponent<Platform::UI::Image>();
        bar.SetPointerTarget(false);
        popup.Bars.emplace_back(&bar);
    }
    popup.ActiveBarSprite = PopupTemplates::StreakBarOnPicture;
    popup.DeactiveBarSprite = PopupTemplates::StreakBarOffPicture;
    popup.OkButton = &Look::TextButton(body, "OkButton", FromBottom(60.0f), "", Look::Accent);
    Localized(LabelOf(*popup.OkButton.Get()), "OK");
}

// The text is fixed, so no label goes to the popup. Taps pass through the panel as in
// BuildMessage, since it has no button of its own.
void BuildVideoLoading(Platform::SceneObject& root, RewardedVideoLoadingPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 400.0f, background, false);
    popup.backgroundButton = background;
    Look::Label(Look::Fill(body, "Text", Look::PanelPadding), "No video is ready right now.\nPlease try again in a moment.", Look::BodySize,
                Look::Ink);
}

void BuildWelcomeBack(Platform::SceneObject& root, WelcomeBackPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 1120.0f, background);
    popup.backgroundButton = background;
    Title(body, "Welcome back!");
    Body(body, "Text", "Your cannon kept collecting coins while you were away.", 180.0f, 160.0f);

    Platform::UI::RectTransform& row = Look::Place(body, "Coins", FromTop(390.0f, {ContentWidth, 160.0f}));
    auto& layout = row.GetSceneObject().AddComponent<Platform::UI::HorizontalLayoutGroup>();
    layout.SetSpacing(24.0f);
    layout.SetChildAlignment(TextAnchor::MiddleCenter);
    layout.SetChildControlWidth(true);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    Platform::UI::RectTransform& coin = Platform::UI::RectTransform::Ensure(row.GetSceneObject().CreateChild("Coin"));
    coin.SetSizeDelta({130.0f, 130.0f});
    // The row controls widths, so the size delta alone would not hold the coin at 130; the
    // preferred width does. Its height, which the row leaves alone, comes from the size delta.
    coin.GetSceneObject().AddComponent<Platform::UI::LayoutElement>().SetPreferredWidth(130.0f);
    // Both radii are half the side, which makes circles: 130 / 2 = 65, and inside a rim of 18,
    // (130 - 36) / 2 = 47.
    Look::Panel(coin, Look::Gold, 65.0f, 0.25f);
    Look::Panel(Look::Fill(coin.GetSceneObject(), "Rim", 18.0f), {0.93f, 0.68f, 0.12f, 1.0f}, 47.0f);
    Platform::UI::Text& amount = CoinMark(row.GetSceneObject(), "Amount", {500.0f, 150.0f}, "", Look::Ink);
    amount.SetBestFit(false);
    amount.SetFontSize(110);
    popup.coinsEarnedText = &amount;
    popup.contentSizeFitterRefresher = &row.GetSceneObject().AddComponent<UI::Components::ContentSizeFitterRefresher>();

    // Placed 200 above the collect button, so Look::ButtonHeight has to stay below 200 for a gap
    // to remain.
    popup.doubleCollectButton = &Look::VideoButton<UI::Components::RVButton>(body, "DoubleCollectButton", FromBottom(260.0f), "x2");
    popup.collectButton = &Look::TextButton(body, "CollectButton", FromBottom(60.0f), "", Look::Positive);
    Localized(LabelOf(*popup.collectButton.Get()), "CLAIM");
}

void BuildSkipits(Platform::SceneObject& root, SkipitsPopup& popup)
{
    Platform::UI::Button* background = nullptr;
    Platform::SceneObject& body = Shell(root, popup, 900.0f, background);
    popup.backgroundButton = background;
    Platform::UI::Text& heading = Look::Label(Look::Place(body, "Heading", FromTop(60.0f, {ContentWidth, 220.0f})), "", Look::TitleSize,
                                              Look::Ink, TextAnchor::MiddleCenter, Platform::FontFace::Bold);
    popup.skipitsCountText = &heading;

    // A ticket: a gold stub with a notch in each end, and the count beside it.
    Platform::UI::RectTransform& ticket = Look::Place(body, "Ticket", FromTop(340.0f, {250.0f, 170.0f}, -120.0f));
    // Turns about the ticket's pivot, which FromTop puts at the middle of its top edge; the
    // notches are children and turn with it.
    ticket.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    Look::Panel(ticket, Look::Gold, 26.0f, 0.15f);
    // Discs in the panel's own colour look like cuts in the ends. If the panel stops being
    // Look::Paper, they have to change with it.
    for (const float side : {0.0f, 1.0f})
        Look::Panel(Look::Place(ticket.GetSceneObject(), side == 0.0f ? "NotchLeft" : "NotchRight",
                                {.AnchorMin = {side, 0.5f}, .AnchorMax = {side, 0.5f}, .Size = {56.0f, 56.0f}}),
                    Look::Paper, 28.0f);
    // Level with the ticket: 345 + 80 and 340 + 85 both give 425. It starts at 170 - 130 = 40,
    // while the untilted stub ends at -120 + 125 = 5.
    popup.countText = &Look::Label(Look::Place(body, "Count", FromTop(345.0f, {260.0f, 160.0f}, 170.0f)), "", 104, Look::Ink,
                                   TextAnchor::MiddleLeft, Platform::FontFace::Bold);
    popup.collectButton = &Look::TextButton(body, "CollectButton", FromBottom(60.0f), "", Look::Positive);
    Localized(LabelOf(*popup.collectButton.Get()), "CLAIM");
}

// A blank sheet with no primitives yet. The callers below draw around its centre, so a size of 100
// runs from -50 to 50 with y upward.
Platform::SpriteShape Picture(const char* name, float width, float height)
{
    Platform::SpriteShape shape;
    shape.Name = name;
    shape.Width = width;
    shape.Height = height;
    return shape;
}

/// A missile standing upright: body, nose, fins and, when armed, its flame.
Platform::SpriteShape MissilePicture(const char* name, bool armed)
{
    using Platform::SpritePrimitiveKind;
    const Platform::Color bodyColour = armed ? Look::Alert : Look::Mist;
    const Platform::Color finColour = armed ? Look::Ink : Look::Muted;
    Platform::SpriteShape shape = Picture(name, 100.0f, 100.0f);
    // Order matters: the fins come first so that the body, 11 wide to each side, covers their
    // inner edges at 8, and the small circle comes after the body that would hide it.
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = finColour, .Points = {{-24.0f, -30.0f}, {-8.0f, -10.0f}, {-8.0f, -34.0f}}});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = finColour, .Points = {{8.0f, -34.0f}, {8.0f, -10.0f}, {24.0f, -30.0f}}});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Capsule, .Center = {0.0f, 2.0f}, .Size = {22.0f, 76.0f}, .Fill = bodyColour});
    shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Circle, .Center = {0.0f, 14.0f}, .Radius = 6.0f, .Fill = Look::Snow});
    // The flame starts at -38, just under the body's end at 2 - 38 = -36, and its tip touches the
    // picture's lower edge at -50.
    if (armed)
        shape.Primitives.push_back({.Kind = SpritePrimitiveKind::Polygon, .Fill = Look::Gold, .Points = {{-7.0f, -38.0f}, {0.0f, -50.0f}, {7.0f, -38.0f}}});
    return shape;
}

Platform::SpriteShape BarPicture(const char* name, Platform::Color colour)
{
    Platform::SpriteShape shape = Picture(name, 100.0f, 30.0f);
    shape.Primitives.push_back({.Kind = Platform::SpritePrimitiveKind::Capsule, .Size = {100.0f, 30.0f}, .Fill = colour});
    return shape;
}

// The names are the ones BuildMissile hands to MissilePopup, which sets its pictures by name, so
// both sides must use the same constants.
void RegisterPictures()
{
    Platform::SpriteShapeLibrary& library = Platform::SpriteShapeLibrary::Shared();
    library.Register(MissilePicture(PopupTemplates::MissileOnPicture, true));
    library.Register(MissilePicture(PopupTemplates::MissileOffPicture, false));
    library.Register(BarPicture(PopupTemplates::StreakBarOnPicture, Look::Gold));
    library.Register(BarPicture(PopupTemplates::StreakBarOffPicture, Look::Mist));
}

}  // namespace

// Each path is "UI/Popups/" followed by the class name. A new popup needs its builder and a line
// here; the builder takes the popup type named in the template argument, so the two must match.
void PopupTemplates::Register(Platform::Resources& resources)
{
    RegisterPictures();
    ScreenTemplates::Register<ConfirmationPopup>(resources, "UI/Popups/ConfirmationPopup", BuildConfirmation);
    ScreenTemplates::Register<MessagePopup>(resources, "UI/Popups/MessagePopup", BuildMessage);
    ScreenTemplates::Register<ItemUnlockedPopup>(resources, "UI/Popups/ItemUnlockedPopup", BuildItemUnlocked);
    ScreenTemplates::Register<ThemeLockedPopup>(resources, "UI/Popups/ThemeLockedPopup", BuildThemeLocked);
    ScreenTemplates::Register<ThemeUnlockedPopup>(resources, "UI/Popups/ThemeUnlockedPopup", BuildThemeUnlocked);
    ScreenTemplates::Register<CannonItemPopup>(resources, "UI/Popups/CannonItemPopup", BuildCannonItem);
    ScreenTemplates::Register<MissilePopup>(resources, "UI/Popups/MissilePopup", BuildMissile);
    ScreenTemplates::Register<RewardedVideoLoadingPopup>(resources, "UI/Popups/RewardedVideoLoadingPopup", BuildVideoLoading);
    ScreenTemplates::Register<WelcomeBackPopup>(resources, "UI/Popups/WelcomeBackPopup", BuildWelcomeBack);
    ScreenTemplates::Register<SkipitsPopup>(resources, "UI/Popups/SkipitsPopup", BuildSkipits);
}

}  // namespace UI::Popups
