/*
 * Keeps a button usable while a rewarded video is loaded or the player holds Skipits, and swaps
 * its two icons to match. Click and video listeners live from OnEnable to OnDisable, while the
 * wallet listener lasts from Start to OnDestroy. Video notices, wallet changes and enabling all
 * end in OnRewardedVideoLoadComplete, which sets the interactable state.
 */
#include "src/screens/components/RVButton.h"

#include "src/core/config/Constants.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/publisher/PublisherService.h"
#include "platform/ui/Button.h"

namespace UI::Components
{
namespace
{
Platform::PublisherService* Publisher()
{
    // Without a runtime or a publisher this gives null, which callers treat as no video and
    // nothing to subscribe to.
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    return runtime != nullptr ? runtime->TryGetService<Platform::PublisherService>() : nullptr;
}
}  // namespace

void RVButton::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(audioManager).InjectOptional(playerDataManager).InjectOptional(signalHub);
}

bool RVButton::IsSkipitsAvailable() const
{
    // Before Start, or without a player data manager, there is no inventory and the answer is
    // false.
    return inventoryData != nullptr && inventoryData->Get(Game::Data::InventoryType::Skipits) > 0.0;
}

bool RVButton::IsRewardedVideoAvailable()
{
    const Platform::PublisherService* publisher = Publisher();
    return publisher != nullptr && publisher->IsRewardedVideoAvailable();
}

void RVButton::SetInteractable(bool interactable) const
{
    if (Platform::UI::Button* target = button.Get())
        target->SetInteractable(interactable);
}

void RVButton::OnEnable()
{
    SetInteractable(true);
    OnRewardedVideoLoadComplete(IsRewardedVideoAvailable());
    // The first enable comes before Start has fetched the inventory, so the icons wait for Start.
    // Later enables refresh them here, because wallet changes are ignored while the button is
    // disabled.
    if (initialized)
        UpdateUI();
    if (Platform::UI::Button* target = button.Get())
        target->OnClick().AddListener([this] { OnRVButtonClicked(); }, this);
    if (Platform::PublisherService* publisher = Publisher())
        publisher->AddRewardedVideoLoadedListener(this, [this](bool loaded) { OnRewardedVideoLoadComplete(loaded); });
}

void RVButton::Start()
{
    if (playerDataManager != nullptr)
        inventoryData = &playerDataManager->Get<Game::Data::InventorySuperData>();
    if (signalHub != nullptr)
        listeners.Listen<Game::Signals::InventoryChangedSignal>(
            *signalHub, [this](Game::Data::InventoryType type, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {
                if (type == Game::Data::InventoryType::Skipits)
                    OnSkipitsChanged();
            });
    // Repeats the check made in OnEnable, since tickets can count only now that the inventory is
    // known.
    UpdateUI();
    OnRewardedVideoLoadComplete(IsRewardedVideoAvailable());
    initialized = true;
}

void RVButton::OnDisable()
{
    // Both removals use the same owner key as OnEnable; without them each re-enable would add a
    // second listener.
    if (Platform::UI::Button* target = button.Get())
        target->OnClick().RemoveListeners(this);
    if (Platform::PublisherService* publisher = Publisher())
        publisher->RemoveRewardedVideoLoadedListener(this);
}

void RVButton::OnDestroy() { listeners.Release(); }

void RVButton::OnSkipitsChanged()
{
    if (!IsActiveAndEnabled())
        return;
    UpdateUI();
    // The ticket that kept the button usable may be gone (or one arrived): the button follows the wallet
    // at once, not only at the next video notice.
    OnRewardedVideoLoadComplete(IsRewardedVideoAvailable());
}

void RVButton::UpdateUI()
{
    // With no inventory the icons stay as the template set them.
    if (inventoryData == nullptr)
        return;
    const bool hasTickets = IsSkipitsAvailable();
    if (Platform::SceneObject* icon = adsIcon.Get())
        icon->SetActive(!hasTickets);
    if (Platform::SceneObject* icon = skipitsIcon.Get())
        icon->SetActive(hasTickets);
}

void RVButton::OnRVButtonClicked()
{
    // Locks the button against a second press. With a ticket in hand it is unlocked at once;
    // otherwise it stays locked until a video notice, a ticket change or the next enable.
    SetInteractable(false);
    audioManager->PlaySound(Game::Config::Constants::Audio::BUTTON, 1.0f, false);
    if (IsSkipitsAvailable())
        SetInteractable(true);
}

void RVButton::OnRewardedVideoLoadComplete(bool loaded)
{
    SetInteractable(loaded || IsSkipitsAvailable());
}

}  // namespace UI::Components
