/*
 * Prices and sells upgrade levels for coins and runs the timed free-upgrade offer. Costs and
 * purchases share PriceOfLevels, which sums a PriceCurve built from the configuration and can give
 * up once a budget is passed. Levels live in UpgradeData and the offer in FreeUpgradeData, both
 * edited in place through the player data manager and then saved. A change of level reads the old
 * level, saves the new one and only then dispatches UpgradedSignal, so a listener that reads the
 * level back sees the new value. CheckFreeUpgrades makes or withdraws the offer, and FreeUpgrade
 * takes it.
 */
#include "src/core/services/UpgradeManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/time/GameTime.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/os/Culture.h"
#include "platform/publisher/PublisherService.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Upgrades
{

using Data::UpgradeType;
using Utils::SuperNumber;

namespace
{

// Bounds, in seconds, of the random wait drawn with each free offer: three minutes to half an
// hour.
constexpr float FreeCooldownMinSeconds = 180.0f;
constexpr float FreeCooldownMaxSeconds = 1800.0f;

// The localisation tables write "{0}" where the value goes.
std::string FormatFirst(std::string format, std::string_view value)
{
    constexpr std::string_view Placeholder = "{0}";
    // Replaces every placeholder, not just the first. The search resumes behind the inserted text,
    // so a value that itself contains "{0}" is not expanded again and cannot loop forever.
    for (std::size_t at = format.find(Placeholder); at != std::string::npos; at = format.find(Placeholder, at + value.size()))
        format.replace(at, Placeholder.size(), value);
    return format;
}

// The price curve walked one level at a time, so that buying several levels prices each at its own level
// without working the curve out again from the start. The factor steps in single precision and the price in
// double, in the same order for every caller, so the prices stay those the players have always seen.
class PriceCurve
{
public:
    // With a start price of 10 and a factor going from 2.0 down to 1.5 in steps of 0.25,
    // PriceAfter gives 1, 3, 35 (10 x 2.0 x 1.75), 52 (52.5 rounded down) and 78 (78.75 rounded
    // down).
    PriceCurve(std::int64_t startPrice, float multiplierStart, float multiplierEnd, float multiplierDecl)
        : product(static_cast<double>(startPrice)), factor(multiplierStart), end(multiplierEnd), decl(multiplierDecl)
    {
    }

    /// The price of the level after `upgradesBought`; asked in rising order.
    double PriceAfter(int upgradesBought)
    {
        // The first two levels are cheap on purpose.
        if (upgradesBought == 0)
            return 1.0;
        // The two fixed prices return before the product is advanced, so the first request for
        // level 2 or higher catches up on all the skipped factors in the loop below.
        if (upgradesBought == 1)
            return 3.0;
        // A damaged save may hold any level: past the double range the price saturates anyway.
        while (steps < upgradesBought && !std::isinf(product))
        {
            // The current factor is applied before it is lowered, so the first multiplication uses
            // the full starting factor.
            product *= static_cast<double>(factor);
            const float next = factor - decl;
            factor = next > end ? next : end;
            ++steps;
        }
        // Only the returned price is rounded down. The product keeps its fraction, as rounding it
        // here would shift all later prices.
        return std::floor(product);
    }

private:
    double product;  // the start price times every factor so far
    float factor;
    float end;
    float decl;
    // Factors already multiplied into the product. It never goes back, so asking for a lower level
    // after a higher one would return the higher level's price.
    int steps = 0;
};

const Config::CannonHealthConfig& HealthConfig() { return Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>(); }

Platform::PublisherService& Publisher() { return Platform::Runtime::Current().GetService<Platform::PublisherService>(); }

}  // namespace

// Only the translator is optional, and Translate checks it for null. The other pointers are
// dereferenced without a check, so injection has to come before any call that uses them.
void UpgradeManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(playerDataManager)
        .Inject(inventoryManager)
        .Inject(configManager)
        .Inject(gameTime)
        .Inject(audioManager)
        .Inject(remoteConfigsManager)
        .InjectOptional(localization);
}

int UpgradeManager::GetUpgradeLevel(UpgradeType type) const { return playerDataManager->Get<Data::UpgradeData>().Get(type); }

SuperNumber UpgradeManager::GetUpgradeCost(UpgradeType type) const
{
    // One level and no budget, so the price comes back whether or not the coins cover it.
    // CanUpgrade makes that comparison.
    return PriceOfLevels(GetUpgradeLevel(type), 1, std::nullopt).value_or(SuperNumber::MaxValue());
}

// Each level costs the last one times a factor that shrinks by `multiplierDecl` per level down to
// `multiplierEnd`.
SuperNumber UpgradeManager::CalculatePrice(std::int64_t startPrice, float multiplierStart, float multiplierEnd,
                                           float multiplierDecl, int upgradesBought)
{
    // A fresh curve for each call, so callers may ask for levels in any order. For 0 and 1
    // upgrades bought the result is 1 and 3, whatever the start price.
    PriceCurve curve(startPrice, multiplierStart, multiplierEnd, multiplierDecl);
    return SuperNumber::ConvertToSuperNumber(curve.PriceAfter(upgradesBought));
}

// Sums the prices of successive levels on a single curve. If the prices run 1, 3, 35, three levels
// from 0 cost 39: a budget of 39 is enough, while 38 gives no price at the third level.
std::optional<SuperNumber> UpgradeManager::PriceOfLevels(int upgradesBought, int amount,
                                                          std::optional<SuperNumber> budget) const
{
    const Config::Configs& configs = configManager->Configs();
    PriceCurve curve(configs.UPGRADE_START_COST, configs.UPGRADE_COST_MULTIPLIER_START,
                     configs.UPGRADE_COST_MULTIPLIER_END, configs.UPGRADE_COST_MULTIPLIER_DECREASE_STEP);
    double total = 0.0;
    for (int i = 0; i < amount; ++i)
    {
        // Added in 64 bits because a saved level near the int maximum plus the index would
        // overflow. Past the maximum the level stays there and its price repeats.
        total += curve.PriceAfter(Platform::Mathf::SaturateToInt32(std::int64_t{upgradesBought} + i));
        // Prices only grow: once past the budget no later level brings the sum back, and once infinite
        // nothing changes it any more.
        if (budget.has_value() && SuperNumber::ConvertToSuperNumber(total) > *budget)
            return std::nullopt;
        if (std::isinf(total))
            break;
    }
    return SuperNumber::ConvertToSuperNumber(total);
}

bool UpgradeManager::IsMaxed(UpgradeType type) const
{
    const Config::Configs& configs = configManager->Configs();
    // Compared with >= below, so that a level above its maximum, which SetUpgrade can store, still
    // counts as maxed.
    const int level = GetUpgradeLevel(type);
    switch (type)
    {
    case UpgradeType::FireSpeed: return level >= configs.MAX_FIRE_SPEED_UPGRADE;
    case UpgradeType::FirePower: return level >= configs.MAX_FIRE_POWER_UPGRADE;
    case UpgradeType::CoinMultiplier: return level >= configs.MAX_COIN_MULTIPLIER_UPGRADE;
    case UpgradeType::OfflineCoinMultiplier: return level >= configs.MAX_OFFLINE_COIN_MULTIPLIER_UPGRADE;
    default: return false;
    }
}

bool UpgradeManager::CanUpgrade(UpgradeType type) const
{
    // Coins equal to the price are enough, in line with PriceOfLevels, which refuses only a sum
    // above the budget.
    return inventoryManager->Get(Data::InventoryType::Coin) >= GetUpgradeCost(type) && !IsMaxed(type);
}

// Gives the placement that Upgrade passes along with its coin charge.
Inventory::ItemPlacement UpgradeManager::GetTypePlacement(UpgradeType type)
{
    using Inventory::ItemPlacement;
    switch (type)
    {
    case UpgradeType::FireSpeed: return ItemPlacement::upgrade_fire_speed;
    case UpgradeType::FirePower: return ItemPlacement::upgrade_fire_damage;
    case UpgradeType::CoinMultiplier: return ItemPlacement::upgrade_coins;
    case UpgradeType::OfflineCoinMultiplier: return ItemPlacement::upgrade_offline;
    case UpgradeType::Health: return ItemPlacement::upgrade_health;
    default: return ItemPlacement::none;
    }
}

bool UpgradeManager::Upgrade(UpgradeType type, int amount)
{
    // A negative amount would get a price of zero from the empty sum and then lower the level for
    // free.
    if (amount < 1)
        return false;
    const int old = GetUpgradeLevel(type);
    const SuperNumber coins = inventoryManager->Get(Data::InventoryType::Coin);
    // The coins serve as the budget, so an unaffordable request ends here before anything is
    // charged or saved, and a huge amount stops at the first level that is too dear.
    const std::optional<SuperNumber> price = PriceOfLevels(old, amount, coins);
    if (!price.has_value())
        return false;
    inventoryManager->Add(Data::InventoryType::Coin, -*price, GetTypePlacement(type));
    const int level = Platform::Mathf::SaturateToInt32(std::int64_t{old} + amount);
    SaveLevel(type, level);
    PlayUpgradeSound();
    // Carries both levels, so one signal covers a purchase of several: buying 3 from level 4
    // reports 4 and 7.
    signalHub->Get<Signals::UpgradedSignal>().Dispatch(type, old, level);
    return true;
}

bool UpgradeManager::FreeUpgrade(UpgradeType type)
{
    // None needs its own test: with no offer standing, GetFreeUpgradeType also returns None and
    // the comparison alone would let it through.
    if (type == UpgradeType::None || type != GetFreeUpgradeType())
        return false;
    const int old = GetUpgradeLevel(type);
    const int level = Platform::Mathf::SaturateToInt32(std::int64_t{old} + 1);
    SaveLevel(type, level);
    Data::FreeUpgradeData& offer = playerDataManager->Get<Data::FreeUpgradeData>();
    offer.SelectedUpgradeType = UpgradeType::None;
    // Only the start is reset. The duration drawn when the offer was made stays in force for the
    // next wait.
    offer.CooldownStartTime = gameTime->UnscaledTimestamp();
    playerDataManager->Save<Data::FreeUpgradeData>();
    PlayUpgradeSound();
    signalHub->Get<Signals::UpgradedSignal>().Dispatch(type, old, level);
    return true;
}

// Here the amount is the new level itself, not a number of levels to add. Nothing is charged, no
// sound plays and the maximum is not consulted, but listeners are still told.
void UpgradeManager::SetUpgrade(UpgradeType type, int amount)
{
    const int old = GetUpgradeLevel(type);
    SaveLevel(type, amount);
    signalHub->Get<Signals::UpgradedSignal>().Dispatch(type, old, amount);
}

UpgradeType UpgradeManager::GetFreeUpgradeType() const
{
    return playerDataManager->Get<Data::FreeUpgradeData>().SelectedUpgradeType;
}

// An offer lapses as soon as no video can be shown; a new one comes once a video can be shown and the
// cooldown drawn at the previous offer (or restarted by the last free upgrade) has run out.
void UpgradeManager::CheckFreeUpgrades()
{
    Data::FreeUpgradeData& offer = playerDataManager->Get<Data::FreeUpgradeData>();
    const Platform::PublisherService& publisher = Publisher();
    // With ads switched off the offer is withdrawn on every check, and the cooldown fields stay as
    // they are.
    if (publisher.AreAdsSwitchedOff())
    {
        offer.SelectedUpgradeType = UpgradeType::None;
        playerDataManager->Save<Data::FreeUpgradeData>();
        return;
    }
    const bool isVideoAvailable = publisher.IsRewardedVideoAvailable();
    if (offer.SelectedUpgradeType != UpgradeType::None)
    {
        // A standing offer has no time limit of its own; it stays while a video can be shown.
        if (isVideoAvailable)
            return;
        // The cooldown is not restarted here. It has been running since the offer was made, so a
        // replacement may come at the next check that finds a video.
        offer.SelectedUpgradeType = UpgradeType::None;
        playerDataManager->Save<Data::FreeUpgradeData>();
        return;
    }
    const double now = gameTime->UnscaledTimestamp();
    // A start time of zero means that no cooldown has begun. The first such check only starts the
    // clock, so no offer is made at once.
    if (offer.CooldownStartTime == 0.0)
    {
        offer.CooldownStartTime = now;
        playerDataManager->Save<Data::FreeUpgradeData>();
        return;
    }
    if (!isVideoAvailable || !gameTime->HasSecondsPassedSince(offer.CooldownStartTime, offer.CooldownDurationInSeconds))
        return;
    OfferFreeUpgrade(HealthConfig().UpgradesActive());
}

// A type must have been bought at least once before it can be given away.
bool UpgradeManager::IsFreeCandidate(UpgradeType type) const { return !IsMaxed(type) && GetUpgradeLevel(type) >= 1; }

void UpgradeManager::OfferFreeUpgrade(bool isHealthActive)
{
    std::vector<UpgradeType> candidates;
    for (const UpgradeType type : {UpgradeType::FireSpeed, UpgradeType::FirePower})
        if (IsFreeCandidate(type))
            candidates.push_back(type);
    // Health has no maximum, so it only has to be active and bought once.
    if (isHealthActive && GetUpgradeLevel(UpgradeType::Health) >= 1)
        candidates.push_back(UpgradeType::Health);
    for (const UpgradeType type : {UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier})
        if (IsFreeCandidate(type))
            candidates.push_back(type);
    // The offer data is left untouched, so the cooldown remains expired and the next check tries
    // again.
    if (candidates.empty())
        return;
    // After the shuffle the front element is a random pick, so the order in which the candidates
    // were added does not matter.
    Utils::Extensions::Shuffle(candidates);

    // The more the player has upgraded, the longer the next offer may take, up to half an hour.
    std::int64_t levels = std::int64_t{GetUpgradeLevel(UpgradeType::FireSpeed)} + GetUpgradeLevel(UpgradeType::FirePower)
                          + GetUpgradeLevel(UpgradeType::CoinMultiplier) + GetUpgradeLevel(UpgradeType::OfflineCoinMultiplier);
    if (isHealthActive)
        levels += GetUpgradeLevel(UpgradeType::Health);
    // Each level adds two seconds to the upper bound: 60 levels give 2 x 60 + 180 = 300 seconds,
    // and the cap of 1800 is reached at 810 levels.
    const float longest = std::min(2.0f * static_cast<float>(levels) + FreeCooldownMinSeconds, FreeCooldownMaxSeconds);

    Data::FreeUpgradeData& offer = playerDataManager->Get<Data::FreeUpgradeData>();
    offer.SelectedUpgradeType = candidates.front();
    offer.CooldownDurationInSeconds = Platform::Random::Default().FloatBetween(FreeCooldownMinSeconds, longest);
    // The wait counts from the making of the offer, so the time it stands unused is part of it
    // unless FreeUpgrade restarts the clock.
    offer.CooldownStartTime = gameTime->UnscaledTimestamp();
    playerDataManager->Save<Data::FreeUpgradeData>();
}

void UpgradeManager::PlayUpgradeSound()
{
    audioManager->PlaySound("Button", 1.0f, false);
    const double now = Platform::Runtime::Current().GetClock().RealtimeSinceStartup();
    // The last play time has to be read before "Upgrade" is played again below, or the gap would
    // be measured against this very call. A slower repeat drops the pitch straight back to normal.
    if (now - audioManager->GetLastPlayTime("Upgrade") < ComboSeconds)
        ++upgradeCombo;
    else
        upgradeCombo = 0;
    constexpr float PitchRise = 1.3f - 1.0f;
    // The pitch climbs in ten steps and then holds: a combo of 5 gives 1.15, and 10 or more gives
    // 1.3.
    const float pitch = 1.0f + PitchRise * std::min(1.0f, std::max(0.0f, static_cast<float>(upgradeCombo) / 10.0f));
    audioManager->PlaySound("Upgrade", pitch, false);
}

std::string UpgradeManager::GetStatusText(UpgradeType type) const
{
    const Platform::Culture& culture = Platform::Culture::Current();
    // Held in 64 bits so that the sums and products below cannot overflow for a level at the int
    // maximum.
    const std::int64_t level = GetUpgradeLevel(type);
    switch (type)
    {
    case UpgradeType::FireSpeed:
        return FormatFirst(Translate("FIRE_FREQUENCE_VALUE"),
                           culture.FormatInteger(level + remoteConfigsManager->GameCoreConfig().CannonStartFireSpeed));
    case UpgradeType::FirePower:
    case UpgradeType::CoinMultiplier:
    // Level 0 reads 100%, and each level adds ten points, so level 3 reads 130%.
    case UpgradeType::OfflineCoinMultiplier: return culture.FormatInteger(level * 10 + 100) + "%";
    case UpgradeType::Health:
    {
        // Uses level + 1, so that a cannon without health upgrades still shows one share. With a
        // ratio of 1.5, level 2 gives 4.5, shown as 4.
        const float health = std::floor(HealthConfig().UpgradeHealthRatio * static_cast<float>(level + 1));
        return FormatFirst(Translate("HEALTH_POINT"), culture.ShortestText(health));
    }
    default: return {};
    }
}

std::string UpgradeManager::GetUpgradeTitle(UpgradeType type) const
{
    switch (type)
    {
    case UpgradeType::FireSpeed: return "Fire speed";
    case UpgradeType::FirePower: return "Fire power";
    case UpgradeType::CoinMultiplier: return "Coins";
    case UpgradeType::OfflineCoinMultiplier: return "Offline earnings";
    case UpgradeType::Health: return "Health";
    default: return {};
    }
}

// Set changes the record held by the player data manager and Save follows at once, so callers can
// dispatch their signal right after this.
void UpgradeManager::SaveLevel(UpgradeType type, int level)
{
    playerDataManager->Get<Data::UpgradeData>().Set(type, level);
    playerDataManager->Save<Data::UpgradeData>();
}

std::string UpgradeManager::Translate(const char* key) const
{
    // Without a translator the bare key comes back. It holds no placeholder, so GetStatusText then
    // shows the key without its value.
    return localization != nullptr ? localization->Translate(key) : std::string(key);
}

}  // namespace Game::Upgrades
