#pragma once

#include "src/screens/components/InterfaceLook.h"

#include "src/core/data/UpgradeType.h"

#include "platform/core/Math.h"

#include <string>

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{
class Text;
}

namespace UI::Panels
{

class UpgradeTypePanel;

/// The look shared by both generations of the upgrade screen: a colour and a mark per upgrade, and the
/// row of the three buttons an upgrade card carries (buy, free by video, at its cap), in a full size for
/// the tabbed screen's card and a compact one for the narrow cards of the newer screen.
class UpgradeLook final
{
public:
    UpgradeLook() = delete;

    using Placement = Components::InterfaceLook::Placement;

    static constexpr Platform::Color DisabledButton{0.30f, 0.33f, 0.45f, 1.0f};
    static constexpr Platform::Color DisabledBackground{0.19f, 0.21f, 0.32f, 1.0f};
    static constexpr Platform::Color DisabledIcon{0.52f, 0.55f, 0.66f, 1.0f};
    static constexpr Platform::Color CoinRim{0.86f, 0.58f, 0.08f, 1.0f};

    enum class Size
    {
        Full,
        Compact,
    };

    static Platform::Color TypeColor(Game::Data::UpgradeType type);
    /// The type's colour, darkened: the lip under a tab.
    static Platform::Color TypeShade(Game::Data::UpgradeType type);
    /// A DejaVu glyph that stands for the upgrade.
    static const char* TypeMark(Game::Data::UpgradeType type);

    /// A disc of the type's colour with its mark.
    static void TypeBadge(Platform::SceneObject& parent, Game::Data::UpgradeType type, const Placement& placement, int markSize);
    /// A coin picture: a gold disc inside a darker rim.
    static void Coin(Platform::SceneObject& parent, const std::string& name, float diameter);
    /// Translates `key` into the label whenever it is shown and whenever the language changes.
    static void Localize(Platform::UI::Text& label, const std::string& key);

    /// The row of the card's buttons, each in a holder of its own, wired into `panel`.
    static void ButtonRow(Platform::SceneObject& card, const Placement& placement, UpgradeTypePanel& panel, Size size);
};

}  // namespace UI::Panels
