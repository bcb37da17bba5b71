/*
 * Runs the tabbed upgrade screen: it switches tabs, reacts to purchases and keeps track of the
 * burst effects borrowed from a pool. Creation finds or makes the pool and shows a first tab;
 * opening starts listening for purchases, and closing stops that and gives the effects back. Each
 * purchase puts a burst on the card of its type and then refreshes all tabs, since it may unlock
 * another one. Which tab is on show is not stored but read from the tabs' panels.
 */
#include "src/screens/upgrades/UpgradePanel.h"

#include "src/screens/upgrades/UpgradePanelTab.h"
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/UIConfig.h"
#include "src/core/services/UpgradeManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace UI::Panels
{

using Game::Data::UpgradeType;

void UpgradePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(audioManager).Inject(upgradeManager);
}

bool UpgradePanel::CanInstantiate() const
{
    return !Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::UIConfig>().UseNewUpgradePanel;
}

bool UpgradePanel::AreHealthUpgradesActive()
{
    return Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::CannonHealthConfig>().UpgradesActive();
}

void UpgradePanel::OnCreated()
{
    using Kestrane::ObjectPooling::SceneObjectPool;
    if (UpgradeParticleTemplate != nullptr)
    {
        // A screen made again (a new game scene) finds the pool of the one before it.
        effectPool = SceneObjectPool::GetPoolOfTemplate(*UpgradeParticleTemplate);
        if (effectPool == nullptr)
        {
            // Filled in advance only when newly made; a pool that was found has had its objects
            // already.
            effectPool = &SceneObjectPool::CreatePool(*UpgradeParticleTemplate);
            effectPool->Allocate(EffectPoolSize);
        }
    }
    // Needed even though the call below may do the same: that one returns early when there is no
    // health tab and shows nothing when the tab was inactive.
    ShowFirstTab();
    // The record's switch as it stands; nothing in the game changes it during a run.
    OnCannonHealthUpgradeStateChanged(
        Game::Config::RemoteConfigs::GetItemOrDefault<Game::Config::CannonHealthConfig>().HealthUpgradeEnabled);
}

void UpgradePanel::OnOpening()
{
    // Dropping any earlier listener first means that a repeated opening cannot leave two, which
    // would play two bursts per purchase.
    openListeners.Release();
    openListeners.Listen<Game::Signals::UpgradedSignal>(*signalHub,
                                                        [this](UpgradeType type, int, int) { OnUpgraded(type); });
    // With nothing on free offer, or with its tab missing or switched off, the tab that was on
    // show before stays. The change made here is silent because no one pressed anything.
    const UpgradeType free = upgradeManager->GetFreeUpgradeType();
    if (free != UpgradeType::None)
        if (UpgradePanelTab* tab = FindTab(free); tab != nullptr && tab->GetSceneObject().IsActiveSelf())
            ChangeTab(*tab, false);
    RefreshTabButtons();
    RefreshShines();
}

void UpgradePanel::OnClosed()
{
    openListeners.Release();
    // A burst left half played would replay from where it stopped at the next opening.
    ReturnEffects();
}

// Covers a screen destroyed while open: the listener captures this screen and must not outlive it.
void UpgradePanel::OnDestroyed() { openListeners.Release(); }

// Hides every panel before showing the chosen one, so at most one is visible afterwards, also when
// the chosen tab was already on show.
void UpgradePanel::ChangeTab(UpgradePanelTab& tab, bool playSound)
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* other = each.Get())
            other->ShowPanel(false);
    // An effect is a child of its card, so one left there would come back into view with that tab.
    // The card is hidden by now, but the effect's own active flag, which ReturnEffects tests, is
    // unaffected by that.
    ReturnEffects();
    tab.ShowPanel(true);
    signalHub->Get<Game::Signals::UpgradeTabChangedSignal>().Dispatch(tab.GetTabColor());
    if (playSound)
        audioManager->PlaySound(Game::Config::Constants::Audio::TAB, 1.0f, false);
}

void UpgradePanel::OnTabPressed(UpgradePanelTab& tab)
{
    ChangeTab(tab, true);
    // Refreshed after ChangeTab has activated it, so the card is up to date as it appears.
    if (UpgradeTypePanel* panel = tab.Panel.Get())
        panel->Refresh();
}

void UpgradePanel::OnCannonHealthUpgradeStateChanged(bool enabled)
{
    UpgradePanelTab* health = FindTab(UpgradeType::Health);
    if (health == nullptr)
        return;
    Platform::SceneObject& object = health->GetSceneObject();
    // Read before SetActive overwrites it. A tab that was off and is now switched on leaves the
    // current choice alone.
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(enabled);
    // Also when it stays on: the tab on show may have been the health tab, or none at all.
    if (wasActive)
        ShowFirstTab();
}

// Returns the first match in list order and passes over tabs that no longer exist; null if no tab
// has the type.
UpgradePanelTab* UpgradePanel::FindTab(UpgradeType type) const
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* tab = each.Get(); tab != nullptr && tab->TypeOfUpgrade == type)
            return tab;
    return nullptr;
}

UpgradePanelTab* UpgradePanel::GetShownTab() const
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* tab = each.Get(); tab != nullptr && tab->IsPanelShown())
            return tab;
    return nullptr;
}

// Finished effects can still be in the list, so its size is not the answer: they are inactive and
// are not counted.
int UpgradePanel::CountEffectsOnShow() const
{
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [](const Platform::WeakRef<Platform::SceneObject>& effect) {
        const Platform::SceneObject* object = effect.Get();
        return object != nullptr && object->IsActiveSelf();
    }));
}

// Sets the panels directly instead of through ChangeTab, so it plays no sound, sends no colour
// signal and returns no effects.
void UpgradePanel::ShowFirstTab()
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* tab = each.Get())
            tab->ShowPanel(false);
    if (!Tabs.empty())
        if (UpgradePanelTab* first = Tabs.front().Get())
            first->ShowPanel(true);
}

void UpgradePanel::RefreshTabButtons()
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* tab = each.Get())
            tab->RefreshButton();
}

void UpgradePanel::RefreshShines()
{
    for (const Platform::WeakRef<UpgradePanelTab>& each : Tabs)
        if (UpgradePanelTab* tab = each.Get())
            tab->RefreshShine();
}

void UpgradePanel::OnUpgraded(UpgradeType type)
{
    UpgradePanelTab* tab = FindTab(type);
    UpgradeTypePanel* panel = tab != nullptr ? tab->Panel.Get() : nullptr;
    if (effectPool != nullptr && panel != nullptr)
    {
        ForgetFinishedEffects();
        Platform::SceneObject& effect = effectPool->Pop({}, Platform::Quaternion::Identity(), &panel->GetSceneObject());
        // A pooled object may carry values from its last use or from the change of parent, so
        // scale and position are set on every Pop.
        effect.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        Platform::UI::RectTransform::Ensure(effect).SetAnchoredPosition(EffectPosition);
        effects.emplace_back(&effect);
    }
    // Done even when no burst could be shown, because the purchase affects the tabs either way.
    RefreshTabButtons();
    RefreshShines();
}

void UpgradePanel::ReturnEffects()
{
    if (effectPool != nullptr)
        for (const Platform::WeakRef<Platform::SceneObject>& effect : effects)
            // An effect that finished went back by itself (inactive); one destroyed with its card is gone.
            if (Platform::SceneObject* object = effect.Get(); object != nullptr && object->IsActiveSelf())
                effectPool->Push(*object);
    // Cleared whether or not an effect was pushed, so no object already back in the pool can be
    // pushed a second time.
    effects.clear();
}

// An effect that returned by itself may come out of the pool again: it must not be listed twice.
void UpgradePanel::ForgetFinishedEffects()
{
    std::erase_if(effects, [](const Platform::WeakRef<Platform::SceneObject>& effect) {
        const Platform::SceneObject* object = effect.Get();
        return object == nullptr || !object->IsActiveSelf();
    });
}

}  // namespace UI::Panels
