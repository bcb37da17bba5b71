/*
 * Drives one tab of the upgrade screen: its colours, its shine, its panel's visibility and its
 * button. Whether it is unlocked is worked out afresh from the upgrade levels on each refresh,
 * never stored. Presses go to the owning UpgradePanel, which calls back into ShowPanel on all its
 * tabs.
 */
#include "src/screens/upgrades/UpgradePanelTab.h"

#include "src/screens/upgrades/UpgradePanel.h"
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "src/core/services/UpgradeManager.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace UI::Panels
{
namespace
{
void Paint(const Platform::WeakRef<Platform::UI::Graphic>& graphic, Platform::Color colour)
{
    if (Platform::UI::Graphic* target = graphic.Get())
        target->SetColor(colour);
}
}  // namespace

// The unlock chain runs from speed to power, then health, then coins, then offline coins; one
// level of the step before is enough.
bool UpgradePanelTab::IsUnlocked(Game::Data::UpgradeType type, const Game::Upgrades::UpgradeManager& upgrades,
                                 bool healthUpgradesActive)
{
    using Game::Data::UpgradeType;
    const auto bought = [&upgrades](UpgradeType of) { return upgrades.GetUpgradeLevel(of) > 0; };
    switch (type)
    {
    case UpgradeType::FireSpeed: return true;
    case UpgradeType::FirePower: return bought(UpgradeType::FireSpeed);
    case UpgradeType::Health: return bought(UpgradeType::FirePower);
    case UpgradeType::CoinMultiplier:
        // While health upgrades are off, the chain skips that step. With power at 3 and health and
        // coins at 0, the coin tab is locked with health active and unlocked without it. Once
        // coins have a level the tab stays unlocked, even if health is switched on later.
        return (healthUpgradesActive ? bought(UpgradeType::Health) : bought(UpgradeType::FirePower)) ||
               bought(UpgradeType::CoinMultiplier);
    case UpgradeType::OfflineCoinMultiplier:
        return bought(UpgradeType::CoinMultiplier) || bought(UpgradeType::OfflineCoinMultiplier);
    default: return false;
    }
}

// Without a screen or its manager the tab counts as locked, so it is painted and disabled
// accordingly.
bool UpgradePanelTab::IsUnlocked() const
{
    const UpgradePanel* screen = Screen.Get();
    return screen != nullptr && screen->GetUpgradeManager() != nullptr &&
           IsUnlocked(TypeOfUpgrade, *screen->GetUpgradeManager(), UpgradePanel::AreHealthUpgradesActive());
}

void UpgradePanelTab::RefreshButton()
{
    const bool unlocked = IsUnlocked();
    Paint(MainImage, unlocked ? ButtonColor : DisabledButtonColor);
    Paint(BackgroundImage, unlocked ? BackgroundButtonColor : DisabledBackgroundButtonColor);
    Paint(IconImage, unlocked ? IconColor : DisabledIconColor);
    if (Platform::UI::Button* button = Button.Get())
        button->SetInteractable(unlocked);
}

void UpgradePanelTab::RefreshShine()
{
    Platform::SceneObject* shine = ShineAnimationObject.Get();
    if (shine == nullptr)
        return;
    const UpgradePanel* screen = Screen.Get();
    const Game::Upgrades::UpgradeManager* upgrades = screen != nullptr ? screen->GetUpgradeManager() : nullptr;
    // Both tests are needed: a type may be upgradable by itself while its tab is still locked, and
    // a locked tab must not shine.
    shine->SetActive(upgrades != nullptr && upgrades->CanUpgrade(TypeOfUpgrade) && IsUnlocked());
}

void UpgradePanelTab::ShowPanel(bool shown)
{
    if (UpgradeTypePanel* panel = Panel.Get())
        panel->GetSceneObject().SetActive(shown);
    if (Platform::SceneObject* mark = SelectedMark.Get())
        mark->SetActive(shown);
}

// Reads the flag that ShowPanel sets on the panel's own object, so it still answers true while the
// whole screen is hidden.
bool UpgradePanelTab::IsPanelShown() const
{
    const UpgradeTypePanel* panel = Panel.Get();
    return panel != nullptr && panel->GetSceneObject().IsActiveSelf();
}

Platform::Color UpgradePanelTab::GetTabColor() const
{
    // The colour comes from a child found by name, not from MainImage; without that child or a
    // graphic on it the result is opaque white.
    const Platform::SceneObject* child = GetSceneObject().FindChild(TabColorChildName);
    const Platform::UI::Graphic* graphic = child != nullptr ? child->GetComponent<Platform::UI::Graphic>() : nullptr;
    return graphic != nullptr ? graphic->GetColor() : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

void UpgradePanelTab::Awake()
{
    if (Platform::UI::Button* button = Button.Get())
        button->OnClick().AddListener(
            [this] {
                if (UpgradePanel* screen = Screen.Get())
                    screen->OnTabPressed(*this);
            },
            this);
}

void UpgradePanelTab::OnDestroy()
{
    if (Platform::UI::Button* button = Button.Get())
        button->OnClick().RemoveListeners(this);
}

}  // namespace UI::Panels
