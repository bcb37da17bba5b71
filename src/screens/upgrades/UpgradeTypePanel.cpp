/*
 * Keeps one upgrade card in step with the upgrade manager. Start subscribes to upgrades, wallet
 * changes and language changes; those that concern this card lead to Refresh, which rereads the
 * manager and chooses the button holder to show. Presses go to the manager, either directly or
 * after a rewarded video, and the card itself is redrawn by the signals. The buy button's shake is
 * restarted by each refresh and ends when the panel is disabled or destroyed.
 */
#include "src/screens/upgrades/UpgradeTypePanel.h"

#include "src/screens/components/ContentSizeFitterRefresher.h"
#include "src/screens/components/RVButton.h"

#include "src/core/data/InventoryType.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/os/Culture.h"
#include "platform/publisher/PublisherService.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{
namespace
{
// False also when there is no runtime or publisher service, so the card then offers the paid
// button.
bool IsRewardedVideoAvailable()
{
    const Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    const Platform::PublisherService* publisher =
        runtime != nullptr ? runtime->TryGetService<Platform::PublisherService>() : nullptr;
    return publisher != nullptr && publisher->IsRewardedVideoAvailable();
}

// A label that is unset or already gone is skipped.
void SetLabel(const Platform::WeakRef<Platform::UI::Text>& label, std::string text)
{
    if (Platform::UI::Text* target = label.Get())
        target->SetText(std::move(text));
}
}  // namespace

void UpgradeTypePanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(upgradeManager).Inject(signalHub).Inject(adsManager);
}

// Injection must have run by now, as signalHub and upgradeManager are used without a check.
void UpgradeTypePanel::Start()
{
    using Game::Signals::ChangeLanguage;
    using Game::Signals::InventoryChangedSignal;
    using Game::Signals::UpgradedSignal;
    listeners.Listen<UpgradedSignal>(*signalHub, [this](Game::Data::UpgradeType type, int, int) {
        if (type == Type)
            Refresh();
    });
    // Any coin change may make the price affordable or not.
    listeners.Listen<InventoryChangedSignal>(
        *signalHub, [this](Game::Data::InventoryType type, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {
            if (type == Game::Data::InventoryType::Coin)
                Refresh();
        });
    listeners.Listen<ChangeLanguage>(*signalHub, [this] { Refresh(); });
    // The second argument marks this panel as the owner, which is how OnDestroy removes its
    // listeners again.
    if (Platform::UI::Button* button = UpgradeButton.Get())
        button->OnClick().AddListener([this] { OnUpgradeClicked(); }, this);
    if (Components::RVButton* video = FreeUpgradeButton.Get())
        if (Platform::UI::Button* button = video->Button())
            button->OnClick().AddListener([this] { OnFreeUpgradeClicked(); }, this);
    SetLabel(TitleText, upgradeManager->GetUpgradeTitle(Type));
    started = true;
    Refresh();
}

void UpgradeTypePanel::OnEnable()
{
    // The first activation comes before injection; Start refreshes then.
    if (started)
        Refresh();
}

// The shake loops without end on real time, so hiding the card has to stop it; the refresh in
// OnEnable restarts it if the button is usable.
void UpgradeTypePanel::OnDisable() { StopShake(); }

void UpgradeTypePanel::OnDestroy()
{
    StopShake();
    // The signal and button callbacks capture this panel, so they must be gone before it is.
    listeners.Release();
    if (Platform::UI::Button* button = UpgradeButton.Get())
        button->OnClick().RemoveListeners(this);
    if (Components::RVButton* video = FreeUpgradeButton.Get())
        if (Platform::UI::Button* button = video->Button())
            button->OnClick().RemoveListeners(this);
}

void UpgradeTypePanel::Refresh()
{
    // Refresh is public and may be called before injection.
    if (upgradeManager == nullptr)
        return;
    const bool isFree = upgradeManager->GetFreeUpgradeType() == Type;
    // Read once so that both holders below decide on the same answer; two differing reads could
    // show both buttons or neither.
    const bool isVideoAvailable = IsRewardedVideoAvailable();
    const bool isMaxed = upgradeManager->IsMaxed(Type);

    SetLabel(StatusText, upgradeManager->GetStatusText(Type));
    SetLabel(CostText, upgradeManager->GetUpgradeCost(Type).ToLine("0.?", Platform::Culture::Current().DecimalSeparator()));

    if (Platform::UI::Button* button = UpgradeButton.Get())
    {
        button->SetInteractable(upgradeManager->CanUpgrade(Type));
        // The cap comes first, then a free offer with a video ready; the paid button takes the
        // rest. On offer without a video gives !(false || (true && false)), so the paid button
        // shows.
        ShowHolder(button, !(isMaxed || (isFree && isVideoAvailable)));
    }
    // Must follow the interactable flag and the holder's state set above, since Shake reads both.
    Shake();
    ShowHolder(FreeUpgradeButton.Get(), isFree && !isMaxed && isVideoAvailable);
    if (Platform::UI::Button* button = MaxedUpgradeButton.Get())
    {
        button->SetInteractable(false);
        ShowHolder(button, isMaxed);
    }
    // Comes last, once the texts and the visible holder are settled.
    if (Components::ContentSizeFitterRefresher* refresher = ContentRefresher.Get())
        refresher->RefreshContentFitters();
}

void UpgradeTypePanel::OnUpgradeClicked()
{
    // The button's state dates from the last refresh, so the check is repeated at the press.
    if (upgradeManager->CanUpgrade(Type))
        upgradeManager->Upgrade(Type, 1);
}

void UpgradeTypePanel::OnFreeUpgradeClicked()
{
    // The manager outlives this panel's scene but not the run: held weakly, as the video ends frames later.
    const Platform::WeakRef<Game::Upgrades::UpgradeManager> upgrades(upgradeManager);
    // Copied so that the callback never touches this panel, which may be gone when the video ends.
    const Game::Data::UpgradeType type = Type;
    adsManager->TryShowRewardedVideo(
        [upgrades, type](bool isWatched) {
            // A skipped or failed video grants nothing. The offer may also have lapsed while the video
            // played, which FreeUpgrade refuses.
            if (!isWatched)
                return;
            if (Game::Upgrades::UpgradeManager* manager = upgrades.Get())
                manager->FreeUpgrade(type);
        },
        FreeUpgradePlacement);
}

void UpgradeTypePanel::Shake()
{
    // Stopping first keeps repeated refreshes from stacking sequences, and leaves the button at
    // rest if the check below fails.
    StopShake();
    Platform::UI::Button* button = UpgradeButton.Get();
    if (button == nullptr || !IsHolderShown(*button) || !button->GetInteractableFlag())
        return;
    Platform::Transform& transform = button->GetTransform();
    // With the default values one round is a punch of 0.5 s and a pause of 1.6 s, 2.1 s in all; -1
    // repeats it forever.
    shake = Platform::Sequence::Create()
                .Append(Platform::TransformTweens::PunchRotation(transform, _punchRotation, _punchDuration, _punchVibrato, 0.0f))
                .AppendInterval(_punchInterval)
                .SetLoops(-1)
                .SetTimeMode(Platform::TimeMode::Real)
                .SetTarget(transform);
}

void UpgradeTypePanel::StopShake()
{
    shake.Kill();
    shake = {};
    // A punch may be cut off in mid-swing, which would leave the button tilted.
    if (Platform::UI::Button* button = UpgradeButton.Get())
        button->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
}

// The holder's own flag and this panel's place in the hierarchy: during this panel's enable hook the
// children's hierarchy flags are not brought up to date yet.
bool UpgradeTypePanel::IsHolderShown(const Platform::Component& button) const
{
    // A button without a parent counts as not shown, so it doesn't shake.
    const Platform::SceneObject* holder = button.GetSceneObject().GetParent();
    return holder != nullptr && holder->IsActiveSelf() && GetSceneObject().IsActiveInHierarchy();
}

// Switches the button's parent, not the button. Null is accepted so that callers can pass a weak
// reference's Get() directly.
void UpgradeTypePanel::ShowHolder(Platform::Component* button, bool shown)
{
    if (button == nullptr)
        return;
    if (Platform::SceneObject* holder = button->GetSceneObject().GetParent())
        holder->SetActive(shown);
}

}  // namespace UI::Panels
