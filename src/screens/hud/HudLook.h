#pragma once

#include "src/core/data/InventoryType.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

#include <string>

namespace Platform::UI
{
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace UI::Panels
{

class InventoryNewTypePanel;
class InventoryTypePanel;

/// The look of the currency counters, for the HUD templates: a dark capsule with the currency's icon on
/// the left and its amount beside it. Icons are drawn from shapes; none of them takes touches.
class HudLook final
{
public:
    HudLook() = delete;

    static constexpr float CounterHeight = 88.0f;
    static constexpr Platform::Vector2 ColumnCounterSize{236.0f, 84.0f};
    static constexpr float IconSize = 64.0f;
    static constexpr int AmountSize = 42;
    static constexpr float Spacing = 12.0f;

    /// Width of a counter in a row: coins run to the longest amounts, tickets and lives to the shortest.
    static float CounterWidth(Game::Data::InventoryType type);

    /// The currency's picture in a square rect `size` across, its left edge `inset` from the parent's and
    /// its pivot in its middle, so that its position is the picture's centre.
    static Platform::SceneObject& Icon(Platform::SceneObject& parent, Game::Data::InventoryType type, float inset, float size);

    /// A second-generation counter under `row` (a layout group), leaving the row while hidden; with
    /// `tappable` it is a button, marked "+" when the shop sells its currency.
    static InventoryNewTypePanel& NewCounter(Platform::SceneObject& row, const std::string& name, Game::Data::InventoryType type,
                                             bool tappable);
    /// A first-generation counter under a layout group: a cell whose capsule slides out to the right.
    static InventoryTypePanel& SlidingCounter(Platform::SceneObject& group, const std::string& name, Game::Data::InventoryType type,
                                              Platform::Vector2 size);

private:
    /// The capsule's content: icon, amount and, when asked, the "+" mark on the icon's corner.
    static void Fill(Platform::SceneObject& capsule, Game::Data::InventoryType type, float iconSize, bool plusMark,
                     Platform::SceneObject*& icon, Platform::UI::Text*& amount);
};

}  // namespace UI::Panels
