/*
 * Turns simple distances from the parent's edges into anchored placements, and makes the
 * decorative shapes and translated labels that the panel templates share.
 */
#include "src/screens/hud/panels/PanelLook.h"

#include "src/screens/components/RoundedRectGraphic.h"

#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{

PanelLook::Placement PanelLook::FromTop(float top, Platform::Vector2 size, float x)
{
    // Y grows upwards, so a distance down from the top edge becomes a negative position.
    return {.AnchorMin = {0.5f, 1.0f}, .AnchorMax = {0.5f, 1.0f}, .Pivot = {0.5f, 1.0f}, .Position = {x, -top}, .Size = size};
}

PanelLook::Placement PanelLook::TopLeft(float side, float top, Platform::Vector2 size)
{
    return {.AnchorMin = {0.0f, 1.0f}, .AnchorMax = {0.0f, 1.0f}, .Pivot = {0.0f, 1.0f}, .Position = {side, -top}, .Size = size};
}

PanelLook::Placement PanelLook::TopRight(float side, float top, Platform::Vector2 size)
{
    return {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f}, .Pivot = {1.0f, 1.0f}, .Position = {-side, -top}, .Size = size};
}

PanelLook::Placement PanelLook::TopRightCentred(float side, float top, Platform::Vector2 size)
{
    // The position is that of the centre, so half the size is added to each distance: side 40, top
    // 700 and a size of 220 give (-150, -810), the same rectangle as TopRight.
    return {.AnchorMin = {1.0f, 1.0f}, .AnchorMax = {1.0f, 1.0f}, .Pivot = {0.5f, 0.5f},
            .Position = {-side - size.x * 0.5f, -top - size.y * 0.5f}, .Size = size};
}

UI::Components::RoundedRectGraphic& PanelLook::Decor(Platform::UI::RectTransform& rect, Platform::Color colour, float radius, float shade)
{
    UI::Components::RoundedRectGraphic& shape = UI::Components::InterfaceLook::Panel(rect, colour, radius, shade);
    // Keeps the shape from catching touches meant for a button or the field beneath.
    shape.SetPointerTarget(false);
    return shape;
}

Platform::UI::Text& PanelLook::TranslatedLabel(Platform::UI::RectTransform& rect, const std::string& key, int size, Platform::Color colour,
                                               Platform::UI::LocalizedText** translator)
{
    // The key is passed as the first text, and the LocalizedText on the same object replaces it
    // later.
    Platform::UI::Text& label = UI::Components::InterfaceLook::Label(rect, key, size, colour, Platform::UI::TextAnchor::MiddleCenter,
                                                                     Platform::FontFace::Bold);
    Platform::UI::LocalizedText& localized = rect.GetSceneObject().AddComponent<Platform::UI::LocalizedText>();
    localized.SetKey(key);
    // Callers that won't change the key later can leave the pointer out.
    if (translator != nullptr)
        *translator = &localized;
    return label;
}

}  // namespace UI::Panels
