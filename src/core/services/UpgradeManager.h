#pragma once

#include "src/core/data/UpgradeType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/ItemPlacement.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrane::AudioFramework
{
class AudioManager;
}

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Config
{
class ConfigManager;
class RemoteConfigsManager;
}  // namespace Game::Config

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game::Inventory
{
class InventoryManager;
}

namespace Game::Utils
{
class GameTime;
class ITextTranslator;
}  // namespace Game::Utils

namespace Game::Upgrades
{

/// The five coin upgrades of the cannon: levels (saved in UpgradeData), prices, maxima, buying, the timed
/// free-upgrade offer (FreeUpgradeData), the texts the upgrade screens show and the upgrade sound.
///
/// The localisation service lives above the game core and is injected when the scene binds one; without
/// it a text key stands for its own translation.
class UpgradeManager final : public Platform::Object,
                             public Kestrane::InjectionFramework::IInitializable,
                             public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr double ComboSeconds = 0.25;  // real seconds between upgrade sounds that raise the pitch

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override {}

    /// 0 when never upgraded.
    int GetUpgradeLevel(Data::UpgradeType type) const;
    /// The coin price of the next level, also for the type on free offer: that one is free only through
    /// FreeUpgrade, which ends the offer.
    Utils::SuperNumber GetUpgradeCost(Data::UpgradeType type) const;
    static Utils::SuperNumber CalculatePrice(std::int64_t startPrice, float multiplierStart, float multiplierEnd,
                                             float multiplierDecl, int upgradesBought);
    /// Health and the other types never max out.
    bool IsMaxed(Data::UpgradeType type) const;
    bool IsUpgradedOnce(Data::UpgradeType type) const { return GetUpgradeLevel(type) > 0; }
    bool CanUpgrade(Data::UpgradeType type) const;
    static Inventory::ItemPlacement GetTypePlacement(Data::UpgradeType type);

    /// Buys `amount` levels, charging the sum of their successive prices. False, and nothing changes,
    /// when the coins do not cover that sum or `amount` is below 1.
    bool Upgrade(Data::UpgradeType type, int amount);
    /// Takes the free offer: one level without cost; the offer ends and its cooldown restarts. False, and
    /// nothing changes, for a type that is not on offer.
    bool FreeUpgrade(Data::UpgradeType type);
    void SetUpgrade(Data::UpgradeType type, int amount);

    Data::UpgradeType GetFreeUpgradeType() const;
    /// Withdraws, keeps or makes the free offer; run on entering the menu and the level-complete state.
    void CheckFreeUpgrades();

    /// "Button", then "Upgrade" at a pitch that rises with quick repeats, up to 1.3.
    void PlayUpgradeSound();

    /// The value shown for an upgrade; empty for a type without one.
    std::string GetStatusText(Data::UpgradeType type) const;
    std::string GetUpgradeTitle(Data::UpgradeType type) const;

private:
    /// The price of `amount` levels from `upgradesBought` on; none as soon as the sum passes `budget`.
    std::optional<Utils::SuperNumber> PriceOfLevels(int upgradesBought, int amount,
                                                    std::optional<Utils::SuperNumber> budget) const;
    void SaveLevel(Data::UpgradeType type, int level);
    bool IsFreeCandidate(Data::UpgradeType type) const;
    void OfferFreeUpgrade(bool isHealthActive);
    std::string Translate(const char* key) const;

    // Injected; all live as long as the game scene. The translator is optional (see above).
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Inventory::InventoryManager* inventoryManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Utils::GameTime* gameTime = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Utils::ITextTranslator* localization = nullptr;

    int upgradeCombo = 0;  // upgrade sounds played in quick succession
};

}  // namespace Game::Upgrades
