#include "src/screens/popups/OfflinePopupLook.h"

#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI::Popups
{
namespace
{

using Look = UI::Components::InterfaceLook;

constexpr int InterfaceObjectLayer = 5;
// The same dimming as the frame's popups, so the blocker reads as one of them.
constexpr Platform::Color BlockerColor{0.0f, 0.0f, 0.0f, 0.75f};
constexpr float PanelWidth = 920.0f;
constexpr float PanelHeight = 760.0f;
constexpr float ContentWidth = 820.0f;
constexpr float CloseSize = 130.0f;

// Overlay: a canvas of its own needs no scene camera, and the blocker must work in every scene.
void AddCanvas(Platform::SceneObject& root)
{
    root.SetLayer(InterfaceObjectLayer);
    Platform::UI::Canvas& canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas.SetRenderMode(Platform::UI::CanvasRenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(OfflinePopupLook::SortingOrder);
    Platform::UI::CanvasScaler& scaler = root.AddComponent<Platform::UI::CanvasScaler>();
    scaler.SetScaleMode(Platform::UI::CanvasScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    scaler.SetScreenMatchMode(Platform::UI::ScreenMatchMode::Expand);
    scaler.SetReferencePixelsPerUnit(100.0f);
}

}  // namespace

OfflinePopupLook::Parts OfflinePopupLook::Build(Platform::SceneObject& root)
{
    AddCanvas(root);
    Platform::SceneObject& blocker = Look::Fill(root, "PopUpBlocker").GetSceneObject();
    // The dimming itself takes the touches, so nothing under the popup can be reached.
    blocker.AddComponent<Platform::UI::Image>().SetColor(BlockerColor);

    Platform::UI::RectTransform& panel = Look::Place(blocker, "Panel", {.Size = {PanelWidth, PanelHeight}});
    Look::Panel(panel, Look::Paper, 56.0f);
    Platform::SceneObject& body = panel.GetSceneObject();
    // A plain mark rather than a word: the warning reads the same in every language.
    Look::Label(Look::Place(body, "Mark", {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f},
                                           .Position = {0.0f, -70.0f}, .Size = {ContentWidth, 150.0f}}),
                "\xE2\x9A\xA0", 130, Look::Alert, Platform::UI::TextAnchor::MiddleCenter, Platform::FontFace::Bold);  // a warning sign
    Platform::UI::Text& message = Look::Label(Look::Place(body, "Message", {.AnchorMin = {0.5f, 0.0f}, .AnchorMax = {0.5f, 0.0f},
                                                                            .Pivot = {0.5f, 0.0f}, .Position = {0.0f, 70.0f},
                                                                            .Size = {ContentWidth, 460.0f}}),
                                              "", Look::BodySize, Look::Ink);
    Platform::UI::Button& close = Look::CloseButton(body, "CloseButton", {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f},
                                                                          .Pivot = {1.0f, 1.0f}, .Position = {-30.0f, -30.0f}, .Size = {CloseSize, CloseSize}});
    blocker.SetActive(false);
    return Parts{.Blocker = blocker, .Message = message, .CloseButton = close};
}

}  // namespace UI::Popups
