#pragma once

#include "src/screens/components/InterfaceLook.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace Platform::UI
{
class LocalizedText;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace UI::Components
{
class RoundedRectGraphic;
}

namespace UI::Panels
{

/// Placements and parts shared by the menu and play panels' templates. The panels lie over the play
/// field, so everything drawn only for looks is kept from taking the finger (only buttons do).
class PanelLook final
{
public:
    PanelLook() = delete;

    using Placement = UI::Components::InterfaceLook::Placement;

    /// Centred horizontally (shifted by `x`), `top` units below the parent's top edge.
    static Placement FromTop(float top, Platform::Vector2 size, float x = 0.0f);
    /// The top-left (or top-right) corner `side` units in from the edge and `top` units down.
    static Placement TopLeft(float side, float top, Platform::Vector2 size);
    static Placement TopRight(float side, float top, Platform::Vector2 size);
    /// As TopRight, pivoted on its centre, so that a pulse grows it evenly.
    static Placement TopRightCentred(float side, float top, Platform::Vector2 size);

    /// A rounded shape drawn for looks only.
    static UI::Components::RoundedRectGraphic& Decor(Platform::UI::RectTransform& rect, Platform::Color colour,
                                                     float radius = UI::Components::InterfaceLook::CornerRadius, float shade = 0.0f);
    /// A bold label that translates `key` (the key itself shows until it wakes).
    static Platform::UI::Text& TranslatedLabel(Platform::UI::RectTransform& rect, const std::string& key, int size,
                                               Platform::Color colour, Platform::UI::LocalizedText** translator = nullptr);
};

}  // namespace UI::Panels
