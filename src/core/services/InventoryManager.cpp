/*
 * Keeps the currency balances in the saved record and puts each change through one route. Add
 * works out a clamped balance, reports it to analytics and hands it to Store, while Set goes to
 * Store directly. Store writes the record, saves it or marks it as held while a level is in play,
 * then dispatches the change signal. The listeners made in Init maintain the in-play flag and
 * trigger the held save; until they run, every change is saved at once.
 */
#include "src/core/services/InventoryManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/services/IItemTransactionReporter.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "src/core/states/GameState.h"

namespace Game::Inventory
{

using Data::InventoryType;
using Utils::SuperNumber;

void InventoryManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(configManager).Inject(playerDataManager).Inject(analyticsManager);
}

void InventoryManager::Init()
{
    using GameStates::GameState;
    listeners.Listen<Signals::GameStateChangedSignal>(*signalHub, [this](GameState, GameState next) {
        isInPlay = next == GameState::Playing;
        if (!isInPlay)
            SaveHeldChanges();
    });
    // A pause leaves isInPlay as it was, so changes made after resuming the same level are held
    // again until the next pause or state change.
    listeners.Listen<Signals::ApplicationPauseStatusChangedSignal>(*signalHub, [this](bool paused) {
        if (paused)
            SaveHeldChanges();
    });
}

void InventoryManager::Dispose()
{
    SaveHeldChanges();
    listeners.Release();
}

SuperNumber InventoryManager::Get(InventoryType type) const
{
    return playerDataManager->Get<Data::InventorySuperData>().Get(type);
}

void InventoryManager::Add(InventoryType type, SuperNumber amount, ItemPlacement placement)
{
    const SuperNumber before = Get(type);
    const SuperNumber sum = before + amount;
    // With a balance of 30 and an amount of -50 the sum is -20, so 0 is stored, while analytics
    // still receives the requested -50.
    SuperNumber after = sum < 0.0 ? SuperNumber{} : sum;
    const SuperNumber maxValue = GetMaxValue(type);
    if (after > maxValue)
        after = maxValue;
    // The record still holds the old balance at this point, so the new one is passed along;
    // calling Get during the report would return the old value.
    CheckSendAnalytics(type, amount, after, before, placement);
    Store(type, before, after);
}

// The current balance is read only to give the change signal its before value.
void InventoryManager::Set(InventoryType type, SuperNumber amount) { Store(type, Get(type), amount); }

SuperNumber InventoryManager::GetMaxValue(InventoryType type) const
{
    const Config::Configs& configs = configManager->Configs();
    switch (type)
    {
    case InventoryType::Coin: return SuperNumber::ConvertToSuperNumber(static_cast<double>(configs.MAX_COINS));
    case InventoryType::Diamond: return SuperNumber::ConvertToSuperNumber(static_cast<double>(configs.MAX_DIAMONDS));
    case InventoryType::ExtraLife: return SuperNumber::ConvertToSuperNumber(static_cast<double>(configs.MAX_EXTRALIFE));
    // Currencies without a configured cap are bounded only by the number type, so Add's upper
    // clamp needs no special case for them.
    default: return SuperNumber::MaxValue();
    }
}

// Coins are the soft currency and reported only when spent; diamonds and lives both ways; the league and
// tournament currencies never.
void InventoryManager::CheckSendAnalytics(InventoryType type, SuperNumber amount, SuperNumber after, SuperNumber before,
                                          ItemPlacement placement)
{
    using Currency = Stats::IItemTransactionReporter::Currency;
    const bool isGained = after > before;
    const Platform::TransactionType direction = isGained ? Platform::TransactionType::In : Platform::TransactionType::Out;
    switch (type)
    {
    case InventoryType::Coin:
        if (!isGained)
            analyticsManager->SendItemTransaction(Platform::TransactionType::Out, amount, after, Platform::ItemType::SoftCurrency,
                                                  type, placement, Currency::Coins, nullptr);
        break;
    case InventoryType::Diamond:
        analyticsManager->SendItemTransaction(direction, amount, after, Platform::ItemType::HardCurrency, type, placement,
                                              Currency::Diamonds, nullptr);
        break;
    case InventoryType::ExtraLife:
        analyticsManager->SendItemTransaction(direction, amount, after, Platform::ItemType::HardCurrency, type, placement,
                                              Currency::ExtraLife, nullptr);
        break;
    default: break;
    }
}

void InventoryManager::Store(InventoryType type, SuperNumber before, SuperNumber after)
{
    playerDataManager->Get<Data::InventorySuperData>().Set(type, after);
    if (isInPlay)
        hasHeldChanges = true;
    else
        playerDataManager->Save<Data::InventorySuperData>();
    // Dispatched after the record is written, so a listener that calls Get reads the new balance,
    // even when the save is still held.
    signalHub->Get<Signals::InventoryChangedSignal>().Dispatch(type, before, after);
}

void InventoryManager::SaveHeldChanges()
{
    // Pauses and state changes outside play usually find nothing held, and this spares them a
    // storage write.
    if (!hasHeldChanges)
        return;
    hasHeldChanges = false;
    playerDataManager->Save<Data::InventorySuperData>();
}

}  // namespace Game::Inventory
