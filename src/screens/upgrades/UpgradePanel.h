#pragma once

#include "src/core/data/UpgradeType.h"

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/ui_frame/UIScreen.h"

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Kestrane::AudioFramework
{
class AudioManager;
}

namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}

namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Platform
{
struct Template;
}

namespace UI::Panels
{

class UpgradePanelTab;

/// The tabbed cannon upgrade screen between levels (the default generation): one tab per coin upgrade,
/// one type panel on show at a time. It opens on the tab of the upgrade on free offer, keeps the tabs'
/// colours and shines in step with the wallet and the unlock chain, and bursts an effect on the card of
/// each upgrade bought while it is open.
class UpgradePanel final : public Kestrane::UIFramework::UIScreen<>, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr int EffectPoolSize = 10;
    /// Where the effect bursts on its card, from the effect template's anchor.
    static constexpr Platform::Vector2 EffectPosition{150.0f, 105.0f};

    // Set on the template. The first tab is the one shown at first.
    const Platform::Template* UpgradeParticleTemplate = nullptr;
    std::vector<Platform::WeakRef<UpgradePanelTab>> Tabs;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Only the generation that remote configuration chose is created.
    bool CanInstantiate() const override;

    /// Shows the tab's panel alone, takes back the effects on show and tells the screens that tint
    /// themselves with the tab's colour.
    void ChangeTab(UpgradePanelTab& tab, bool playSound);
    /// A press on a tab's button.
    void OnTabPressed(UpgradePanelTab& tab);
    /// The cannon-health record's health-upgrade switch changed: the Health tab follows it, and when it
    /// was on show the first tab is shown instead.
    void OnCannonHealthUpgradeStateChanged(bool enabled);

    UpgradePanelTab* FindTab(Game::Data::UpgradeType type) const;
    /// The tab whose panel shows, or null.
    UpgradePanelTab* GetShownTab() const;
    /// Live effects taken from the pool since the last tab change.
    int CountEffectsOnShow() const;
    const Game::Upgrades::UpgradeManager* GetUpgradeManager() const { return upgradeManager; }
    static bool AreHealthUpgradesActive();

protected:
    void OnCreated() override;
    void OnOpening() override;
    void OnClosed() override;
    void OnDestroyed() override;

private:
    void ShowFirstTab();
    void RefreshTabButtons();
    void RefreshShines();
    void OnUpgraded(Game::Data::UpgradeType type);
    void ReturnEffects();
    void ForgetFinishedEffects();

    // Injected; the game scene's services and the project's hub outlive every screen.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Game::Upgrades::UpgradeManager* upgradeManager = nullptr;

    // The pool lives in the process-wide registry; the effects out of it lie under the type panels.
    Kestrane::ObjectPooling::SceneObjectPool* effectPool = nullptr;
    std::vector<Platform::WeakRef<Platform::SceneObject>> effects;
    Kestrane::SignalHub::SignalScope openListeners;  // last, so released first
};

}  // namespace UI::Panels
