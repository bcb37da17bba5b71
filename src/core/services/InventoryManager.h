#pragma once

#include "src/core/data/InventoryType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/ItemPlacement.h"

#include "src/frameworks/injection/IDisposable.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Object.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Config
{
class ConfigManager;
}

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game::Stats
{
class IItemTransactionReporter;
}

namespace Game::Inventory
{

/// The wallet: one SuperNumber balance per currency, kept in the saved record InventorySuperData (the
/// wallet holds no copy). Every change is clamped, reported and announced with InventoryChangedSignal
/// before the call returns, and saved at once, except while a level is in play: a pickup there would
/// write the record to storage for every coin, so the changes made in play are written together when
/// play stops (the game leaves the Playing state, the application is paused, or the wallet is torn down
/// as the game closes). A crash in the middle of a level loses that level's pickups, nothing older.
class InventoryManager final : public Platform::Object,
                               public Kestrane::InjectionFramework::IInitializable,
                               public Kestrane::InjectionFramework::IInjectable,
                               public Kestrane::InjectionFramework::IDisposable
{
public:
    using ItemPlacement = Inventory::ItemPlacement;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Follows the game state and the application's pause, to know when play stops.
    void Init() override;
    /// Writes what play left unsaved.
    void Dispose() override;

    /// Zero for a currency that has no balance yet.
    Utils::SuperNumber Get(Data::InventoryType type) const;
    /// Adds a signed amount (negative to spend) and clamps the result into 0..GetMaxValue(type); spending
    /// more than the balance leaves 0, so callers that must not overspend check first.
    void Add(Data::InventoryType type, Utils::SuperNumber amount, ItemPlacement placement);
    /// Overwrites the balance as given: no clamping, no analytics (leagues, tournaments, cheats).
    void Set(Data::InventoryType type, Utils::SuperNumber amount);
    Utils::SuperNumber GetMaxValue(Data::InventoryType type) const;

private:
    void CheckSendAnalytics(Data::InventoryType type, Utils::SuperNumber amount, Utils::SuperNumber after,
                            Utils::SuperNumber before, ItemPlacement placement);
    void Store(Data::InventoryType type, Utils::SuperNumber before, Utils::SuperNumber after);
    void SaveHeldChanges();

    // Injected; the scene's services outlive each other's use here.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Stats::IItemTransactionReporter* analyticsManager = nullptr;

    bool isInPlay = false;
    bool hasHeldChanges = false;
    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Inventory
