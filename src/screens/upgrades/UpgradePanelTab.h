#pragma once

#include "src/core/data/UpgradeType.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

#include <string_view>

namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Platform::UI
{
class Button;
class Graphic;
}  // namespace Platform::UI

namespace UI::Panels
{

class UpgradePanel;
class UpgradeTypePanel;

/// One tab of the tabbed upgrade screen: the button that chooses it and the type panel it shows. A tab
/// is usable once the upgrades before it in the unlock chain have been bought; a locked tab takes its
/// disabled colours and ignores presses. Its shine shows while its upgrade can be bought.
class UpgradePanelTab final : public Platform::Component
{
public:
    /// The child whose colour is the tab's colour, sent to the screens that tint themselves with it.
    static constexpr std::string_view TabColorChildName = "TabButton";

    // Set on the template.
    Platform::WeakRef<UpgradePanel> Screen;
    Platform::WeakRef<Platform::UI::Button> Button;
    Platform::WeakRef<UpgradeTypePanel> Panel;
    Platform::WeakRef<Platform::UI::Graphic> BackgroundImage;
    Platform::WeakRef<Platform::UI::Graphic> MainImage;
    Platform::WeakRef<Platform::UI::Graphic> IconImage;
    Platform::Color ButtonColor;
    Platform::Color BackgroundButtonColor;
    Platform::Color IconColor;
    Platform::Color DisabledButtonColor;
    Platform::Color DisabledBackgroundButtonColor;
    Platform::Color DisabledIconColor;
    Platform::WeakRef<Platform::SceneObject> ShineAnimationObject;
    /// Marks the tab whose panel shows.
    Platform::WeakRef<Platform::SceneObject> SelectedMark;
    Game::Data::UpgradeType TypeOfUpgrade = Game::Data::UpgradeType::None;

    /// The unlock chain: fire speed is always open, fire power after a fire-speed level, health after a
    /// fire-power level, coins after the step before them (health while health upgrades are active, else
    /// fire power) or once bought, offline earnings after coins or once bought; anything else never.
    static bool IsUnlocked(Game::Data::UpgradeType type, const Game::Upgrades::UpgradeManager& upgrades,
                           bool healthUpgradesActive);
    bool IsUnlocked() const;

    /// Normal colours and usable when unlocked, disabled colours and not usable otherwise.
    void RefreshButton();
    void RefreshShine();
    /// Shows or hides the tab's type panel and its selected mark.
    void ShowPanel(bool shown);
    bool IsPanelShown() const;
    /// The colour of the child named TabColorChildName; white when there is none.
    Platform::Color GetTabColor() const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace UI::Panels
