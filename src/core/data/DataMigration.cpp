/*
 * Carries an older save into the current records in two steps, each guarded by its own flag in
 * AppData. CheckMigration loads the old entries, looks up the skin collections and language
 * reporters, hands each entry that loaded to its importer, then moves the old texts aside and sets
 * its flag. CheckConvertToSuperInventory turns the integer balances of InventoryData into the
 * SuperNumber balances of InventorySuperData. It has to run second, because ImportStats fills the
 * integer wallet that it reads. The importers write into records owned by PlayerDataManager and
 * save them themselves.
 */
#include "src/core/data/DataMigration.h"

#include "src/core/data/AppData.h"
#include "src/core/data/FreeChestData.h"
#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventoryData.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LanguageData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/OfflineData.h"
#include "src/core/data/OldDataLoader.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/numbers/SuperNumber.h"

#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Game::Data
{

namespace
{

// An import cut short runs again from the start and meets ids its first run may already have
// saved, so the lists must not grow on a repeat: adding 5 to {3, 5} leaves {3, 5}.
void AddIfMissing(std::vector<std::int32_t>& ids, std::int32_t id)
{
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

// For the records that keep a time as a double, such as OfflineData and FreeChestData.
double UnixSeconds(const OldDateTime& date)
{
    return Utils::Extensions::ToUnixTimestamp(date.Value);
}

// For StatData, whose times are whole numbers: the fraction is cut off, not rounded, so
// 1700000000.9 becomes 1700000000.
std::int64_t WholeUnixSeconds(const OldDateTime& date)
{
    return Platform::Mathf::TruncToInt64(UnixSeconds(date));
}

// The currencies the wallet conversion carries over, the same four that InventorySuperData::Init
// sets to zero. The old balance of a currency missing from this list would not reach the new
// wallet.
constexpr std::array<InventoryType, 4> WalletTypes = {InventoryType::Coin, InventoryType::Diamond,
                                                      InventoryType::ExtraLife, InventoryType::Skipits};

}  // namespace

// Maps an old theme name to the text searched for in the theme collection. The candy themes lose
// their underscore as well as gaining the prefix: "Candy_Trees" becomes "ThemeCandyTrees".
// ImportThemes skips a theme that has no row here, while NormalThemeName passes an unknown name
// through unchanged.
DataMigration::DataMigration()
    : originalToNormalThemeNames{
          {"Mountain", "ThemeMountain"},     {"Volcano", "ThemeVolcano"},       {"Castle", "ThemeCastle"},
          {"Egypt", "ThemeEgypt"},           {"Viking", "ThemeViking"},         {"Easter", "ThemeEaster"},
          {"China", "ThemeChina"},           {"Village", "ThemeVillage"},       {"Desert", "ThemeDesert"},
          {"Wall", "ThemeWall"},             {"Jungle", "ThemeJungle"},         {"Moon", "ThemeMoon"},
          {"Stonehenge", "ThemeStonehenge"}, {"Warzone", "ThemeWarzone"},       {"Neon", "ThemeNeon"},
          {"Splatter", "ThemeSplatter"},     {"Confetti", "ThemeConfetti"},     {"Candy_Rainbow", "ThemeCandyRainbow"},
          {"Candy_Trees", "ThemeCandyTrees"}, {"Candy_Canes", "ThemeCandyCanes"},
      }
{
}

void DataMigration::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The container itself is injected because FindCollaborators walks its objects; a missing
    // collection or reporter then costs a warning or nothing at all, not a failed injection.
    fields.Inject(playerDataManager).Inject(container);
}

std::string DataMigration::GetLanguageCode(std::string_view oldLanguageName)
{
    static constexpr std::pair<std::string_view, std::string_view> Codes[] = {
        {"English", "EN"},  {"German", "DE"},     {"Italian", "IT"},           {"Spanish", "ES"},
        {"French", "FR"},   {"Portuguese", "PT"}, {"Dutch", "NL"},             {"ChineseSimplified", "zh-Hans"},
        {"ChineseTraditional", "zh-Hant"},        {"Japanese", "JP"},          {"Russian", "RU"},
    };
    for (const auto& [name, code] : Codes)
    {
        // The whole name must match, including case: "German" gives "DE", but "german" falls
        // through to the default.
        if (name == oldLanguageName)
            return std::string(code);
    }
    return "EN";
}

// Runs the import at most once per flag. A save with no old entries passes through the same path:
// no importer runs, and the flag is still set, so later starts take the early return. An entry
// that holds text but could not be loaded is moved aside with the others, so its text is kept
// under the suffixed key.
void DataMigration::CheckMigration()
{
    Platform::KeyValueStore& store = Platform::Runtime::Current().GetService<Platform::KeyValueStore>();
    AppData& appData = playerDataManager->Get<AppData>();
    if (appData.IsMigrated)
    {
        // Saves imported before the entries were moved aside still hold them; move them now, so that a lost
        // flag can never import the old progress over the player's current one.
        if (MoveLegacyEntriesAside(store))
            store.Flush();
        return;
    }

    const OldDataLoader loader(store);
    const OldData old = loader.LoadAll();
    // Must come before the importers: ImportSettings, ImportThemes and ImportCannons search the
    // lists this fills, and with empty lists they would match no skin.
    FindCollaborators(old);

    // Each entry stands alone, so one that did not load leaves the others to be imported. Some
    // importers share a record (settings and stats both write SettingsData, missiles and stats
    // both write StatData) but they set different keys, so neither overwrites the other.
    if (old.Settings.has_value())
        ImportSettings(*old.Settings);
    if (old.Offline.has_value())
        ImportOffline(*old.Offline);
    if (old.Missiles.has_value())
        ImportMissiles(*old.Missiles);
    if (old.Gifts.has_value())
        ImportGifts(*old.Gifts);
    if (old.Themes.has_value())
        ImportThemes(*old.Themes);
    if (old.Cannons.has_value())
        ImportCannons(*old.Cannons);
    if (old.Stats.has_value())
        ImportStats(*old.Stats);

    // The reporters are plain pointers to objects the container knows, so they are dropped as soon
    // as the import no longer needs them.
    languageReporters.clear();
    themeCollection.clear();
    cannonCollection.clear();
    // Last, so that an import cut short by a crash runs again whole at the next start; the entries move
    // aside in the same flush as the flag, so neither is ever stored without the other.
    MoveLegacyEntriesAside(store);
    appData.IsMigrated = true;
    playerDataManager->Save<AppData>();
    Platform::Log::Warning("Data migration complete");
}

// Copies each old text to its suffixed key and deletes the original. Once all are moved, a further
// call finds no text and returns false, which spares the caller a flush at every ordinary start.
// It does not flush itself; the caller decides what else goes to storage with the moves.
bool DataMigration::MoveLegacyEntriesAside(Platform::KeyValueStore& store)
{
    bool isAnyMoved = false;
    for (const std::string_view key : OldDataLoader::Keys)
    {
        const std::string text = store.GetString(key);
        // Only a text can hold an envelope; an entry of another type was never importable.
        if (text.empty())
            continue;
        // The copy is set before the original is deleted, so the text is under at least one of the
        // two keys at every point.
        store.SetString(std::string(key) + std::string(ImportedSuffix), text);
        store.DeleteKey(key);
        isAnyMoved = true;
    }
    return isAnyMoved;
}

// Builds the SuperNumber wallet from the integer one, unless a wallet is already stored; in both
// cases the flag ends up set. With 1500 coins, 0 diamonds and no other balance, the new wallet
// holds 1500 coins and zero for the other three currencies.
void DataMigration::CheckConvertToSuperInventory()
{
    AppData& appData = playerDataManager->Get<AppData>();
    if (appData.IsConvedToSuperInventory)
        return;

    // A saved wallet is the player's current one (a lost flag, not a save from before SuperNumber):
    // rebuilding it from the old balances would take back everything earned since.
    const bool isWalletSaved =
        Platform::Runtime::Current().GetService<Platform::KeyValueStore>().HasKey(PlayerDataManager::KeyOf<InventorySuperData>());
    // The test asks the store for the key, not the record for its balances. ImportStats may just
    // have filled the record in memory without saving it, and that must not pass for a wallet the
    // player already has.
    if (isWalletSaved)
    {
        Platform::Log::Warning("[DataMigration] the wallet is already saved; it is not converted again");
    }
    else
    {
        const InventoryData& oldWallet = playerDataManager->Get<InventoryData>();
        InventorySuperData& wallet = playerDataManager->Get<InventorySuperData>();
        // Clears whatever ImportStats left in memory, so the result depends on the old wallet
        // alone, and gives each of the four currencies an entry even when its old balance is zero.
        wallet.Init();
        for (const InventoryType type : WalletTypes)
        {
            const std::int64_t balance = oldWallet.Get(type);
            // Zero and negative balances are skipped and keep the zero from Init, so an old
            // balance of -5 becomes 0. The cast to double is exact up to 2^53; a larger balance
            // may be rounded.
            if (balance > 0)
                wallet.Set(type, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(balance)));
        }
        Platform::Log::Warning("Converting to SuperNumber complete");
        // The wallet first: a crash between the two saves converts again, never leaves the flag without it.
        playerDataManager->Save<InventorySuperData>();
    }
    // Saved at once: were the flag left for a later save that never comes, every start would convert again.
    appData.IsConvedToSuperInventory = true;
    playerDataManager->Save<AppData>();
}

// Walks the container's objects once and sorts them by interface. Every language reporter is kept,
// but only the first collection of each skin type. The entries are copied into members, and the
// importers later hold pointers into those copies.
void DataMigration::FindCollaborators(const OldData& old)
{
    languageReporters.clear();
    themeCollection.clear();
    cannonCollection.clear();
    bool hasThemes = false;
    bool hasCannons = false;
    // In binding order, so the first collection of a kind bound wins.
    for (Platform::Object* object : container->GetAllInstances())
    {
        // The two casts are independent, so an object that implements both interfaces is used as a
        // reporter and as a collection.
        if (auto* reporter = dynamic_cast<ILanguageChangeReporter*>(object))
            languageReporters.push_back(reporter);
        const auto* collection = dynamic_cast<const ISkinCollection*>(object);
        if (collection == nullptr)
            continue;
        // The flag, not the size of the list, marks a kind as found: a first collection with no
        // entries still wins over a later one.
        if (collection->GetCollectionType() == SkinType::ThemeSkin && !hasThemes)
        {
            themeCollection = collection->GetCollectionEntries();
            hasThemes = true;
        }
        else if (collection->GetCollectionType() == SkinType::CannonSkin && !hasCannons)
        {
            cannonCollection = collection->GetCollectionEntries();
            hasCannons = true;
        }
    }
    // Without old settings, themes or cannons nothing is looked up by name, so a new player's
    // start logs no warning about missing collections.
    const bool needsCollections = old.Settings.has_value() || old.Themes.has_value() || old.Cannons.has_value();
    if (needsCollections && !hasThemes)
        Platform::Log::Warning("[DataMigration] no theme collection is bound; old themes are not imported");
    if (needsCollections && !hasCannons)
        Platform::Log::Warning("[DataMigration] no cannon skin collection is bound; old cannons are not imported");
}

// Turns "Mountain" into "ThemeMountain". An unknown name comes back as it is and may still match
// part of a collection name; an empty one stays empty and so selects nothing.
std::string DataMigration::NormalThemeName(const std::string& oldThemeName) const
{
    const auto found = originalToNormalThemeNames.find(oldThemeName);
    return found != originalToNormalThemeNames.end() ? found->second : oldThemeName;
}

// Case matters, and the collection's order decides between several matches: "ThemeCastle" would
// also match an entry named "ThemeCastleNight" if that came first. The returned pointer points
// into the given vector and is valid only until that vector is changed or cleared.
const SkinCollectionEntry* DataMigration::FindByName(const std::vector<SkinCollectionEntry>& entries, std::string_view part)
{
    if (part.empty())
        return nullptr;
    for (const SkinCollectionEntry& entry : entries)
    {
        if (entry.Name.find(part) != std::string::npos)
            return &entry;
    }
    return nullptr;
}

// Spreads the old settings over three records: switches, selected skins and language. A switch the
// old text leaves out arrives as false and is stored as off. A skin name that matches no entry
// leaves the current selection as it is.
void DataMigration::ImportSettings(const Settings_Old& settings)
{
    SettingsData& settingsData = playerDataManager->Get<SettingsData>();
    settingsData.Set(SettingsType::Sound, settings.soundFxOn);
    settingsData.Set(SettingsType::Music, settings.musicOn);
    settingsData.Set(SettingsType::Vibration, settings.vibrationOn);
    settingsData.Set(SettingsType::Notifications, settings.remindersOn);
    settingsData.Set(SettingsType::ExtraCannonOnLevelStart, settings.doExtraCannonAtStartOfLevel);

    // A name the old save left out selects nothing: every name would contain the empty text.
    SkinData& skins = playerDataManager->Get<SkinData>();
    if (const SkinCollectionEntry* theme = FindByName(themeCollection, NormalThemeName(settings.activeTheme)))
        skins.Set(SkinType::ThemeSkin, theme->Id);
    // Unlike the theme, the cannon has no name table: its old name is searched for directly.
    if (const SkinCollectionEntry* cannon = FindByName(cannonCollection, settings.activeCannon))
        skins.Set(SkinType::CannonSkin, cannon->Id);

    // Without an old language the record keeps the one it has and no reporter is called. An
    // unknown but present name is stored and reported as "EN".
    if (!settings.language.empty())
    {
        const std::string code = GetLanguageCode(settings.language);
        playerDataManager->Get<LanguageData>().Language = code;
        // The record is set first, so a reporter that reads LanguageData while being told already
        // sees the new code.
        for (ILanguageChangeReporter* reporter : languageReporters)
            reporter->ChangeLanguage(code);
    }

    playerDataManager->Save<SkinData>();
    playerDataManager->Save<LanguageData>();
    playerDataManager->Save<SettingsData>();
}

void DataMigration::ImportOffline(const OfflineManager_Old& offline)
{
    // Without a date the record keeps its value; writing a zero instead would place the last
    // payout in 1970.
    if (offline.lastPayoutTime.has_value())
        playerDataManager->Get<OfflineData>().LastPayoutTime = UnixSeconds(*offline.lastPayoutTime);
    playerDataManager->Save<OfflineData>();
}

// The streak is written even when it is zero, but the win time only when the old save has one.
void DataMigration::ImportMissiles(const MissileManager_Old& missiles)
{
    StatData& stats = playerDataManager->Get<StatData>();
    stats.Set(StatType::MissileLauncher, missiles.winStreakCount);
    if (missiles.lastWinTime.has_value())
        stats.Set(StatType::LastWinTime, WholeUnixSeconds(*missiles.lastWinTime));
    playerDataManager->Save<StatData>();
}

void DataMigration::ImportGifts(const GiftManager_Old& gifts)
{
    const GiftData* freeChest = gifts.gifts.Find("FreeChest");
    // Without this gift the chest record is neither changed nor saved.
    if (freeChest == nullptr)
        return;
    FreeChestData& chest = playerDataManager->Get<FreeChestData>();
    // Only Waiting leads to a cooldown; any other old state, including the default for a missing
    // one, makes the chest ready to claim.
    chest.State = freeChest->state == GiftStates::Waiting ? FreeChestState::Cooldown : FreeChestState::ReadyToClaim;
    chest.ClaimedChestCount = freeChest->nrOfGiftsClaimed;
    if (freeChest->nextGiftTime.has_value())
        chest.NextGiftTime = UnixSeconds(*freeChest->nextGiftTime);
    playerDataManager->Save<FreeChestData>();
}

// Finds each theme in two steps, from old id to current name and from that name to the collection
// entry. A theme that fails either step is skipped and the rest go on. Both records are saved
// once, after the loop.
void DataMigration::ImportThemes(const std::vector<ThemeInfo_Old>& themes)
{
    SkinPlayCountData& playCounts = playerDataManager->Get<SkinPlayCountData>();
    UnlockedThemesData& unlocked = playerDataManager->Get<UnlockedThemesData>();
    for (const ThemeInfo_Old& old : themes)
    {
        const auto normal = originalToNormalThemeNames.find(old.themeId);
        if (normal == originalToNormalThemeNames.end())
            continue;
        const SkinCollectionEntry* theme = FindByName(themeCollection, normal->second);
        if (theme == nullptr)
            continue;
        // Recorded before the unlock check, so a locked theme keeps its count: used 7 with
        // unlocked false stores 7 and adds the theme to no list.
        playCounts.ThemeUsages.Set(theme->Id, old.used);
        if (!old.unlocked)
            continue;
        // Among the unlocked themes, only the one marked selected has its badge recorded as seen
        // here.
        if (old.selected)
            AddIfMissing(unlocked.BadgeSeenThemeIds, theme->Id);
        AddIfMissing(unlocked.UnlockedThemeIds, theme->Id);
        // Each theme unlocked here also goes on the popup list, so the two lists gain the same
        // ids.
        AddIfMissing(unlocked.UnlockedPopupShownIds, theme->Id);
    }
    playerDataManager->Save<SkinPlayCountData>();
    playerDataManager->Save<UnlockedThemesData>();
}

// Works like ImportThemes but searches the collection with the old id itself. An empty or
// unmatched id is skipped. Every unlocked cannon counts as having its badge seen, whether or not
// it was the active one.
void DataMigration::ImportCannons(const std::vector<CannonInfo_Old>& cannons)
{
    SkinPlayCountData& playCounts = playerDataManager->Get<SkinPlayCountData>();
    UnlockedCannonsData& unlocked = playerDataManager->Get<UnlockedCannonsData>();
    for (const CannonInfo_Old& old : cannons)
    {
        const SkinCollectionEntry* cannon = FindByName(cannonCollection, old.cannonId);
        if (cannon == nullptr)
            continue;
        playCounts.CannonUsages.Set(cannon->Id, old.used);
        if (!old.unlocked)
            continue;
        AddIfMissing(unlocked.BadgeSeenCannonIds, cannon->Id);
        AddIfMissing(unlocked.UnlockedCannonIds, cannon->Id);
    }
    playerDataManager->Save<SkinPlayCountData>();
    playerDataManager->Save<UnlockedCannonsData>();
}

// Spreads one old entry over the statistics, level, both wallets, upgrades, free upgrade and
// settings. Numbers the old text left out arrive as the defaults of Stats_Old and are written like
// real ones; the two dates are written only when present.
void DataMigration::ImportStats(const Stats_Old& old)
{
    StatData& stats = playerDataManager->Get<StatData>();
    stats.Set(StatType::GamesPlayed, old.gamesPlayed);
    if (old.lastPlayedDate.has_value())
        stats.Set(StatType::LastPlayTimestamp, WholeUnixSeconds(*old.lastPlayedDate));
    if (old.firstPlayedDate.has_value())
        stats.Set(StatType::FirstPlayTimestamp, WholeUnixSeconds(*old.firstPlayedDate));
    stats.Set(StatType::ScoreRecord, old.scoreRecord);
    stats.Set(StatType::DailyRecord, old.scoreDailyRecord);
    stats.Set(StatType::TotalOrbBursts, old.ballsBlastedTotal);
    stats.Set(StatType::PowerUpsCollected, old.powerUpsCollected);
    stats.Set(StatType::LevelAttempts, old.currentLevelAttempts);
    stats.Set(StatType::ConsecutiveDays, old.consecutiveDays);
    stats.Set(StatType::ConsecutiveDaysRecord, old.consecutiveDaysRecord);
    stats.Set(StatType::FirePowerAtLevelComplete, old.bulletPowerUpgradesBoughtAtLevelStart);

    // Levels count from 1; an old level below that would index the level tables before their start.
    playerDataManager->Get<LevelData>().Level = std::max(old.currentLevel, 1);

    // This integer wallet is saved below and is the source CheckConvertToSuperInventory reads,
    // also at a later start if this one ends before the conversion.
    InventoryData& oldWallet = playerDataManager->Get<InventoryData>();
    oldWallet.Set(InventoryType::Coin, old.coinsBalance);
    oldWallet.Set(InventoryType::Diamond, old.diamondBalance);
    oldWallet.Set(InventoryType::ExtraLife, old.heartsBalance);
    // In memory only: the wallet conversion right after rebuilds these from the old balances.
    InventorySuperData& wallet = playerDataManager->Get<InventorySuperData>();
    wallet.Set(InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(old.coinsBalance)));
    wallet.Set(InventoryType::Diamond, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(old.diamondBalance)));
    wallet.Set(InventoryType::ExtraLife, Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(old.heartsBalance)));

    // Upgrade levels count from 0; a negative one would price and scale every upgrade below its start.
    UpgradeData& upgrades = playerDataManager->Get<UpgradeData>();
    // A count of -1 is stored as 0, while 12 stays 12.
    upgrades.Set(UpgradeType::FireSpeed, std::max(old.bulletFrequencyUpgradesBought, 0));
    upgrades.Set(UpgradeType::FirePower, std::max(old.bulletPowerUpgradesBought, 0));
    upgrades.Set(UpgradeType::CoinMultiplier, std::max(old.coinUpgradesBought, 0));
    upgrades.Set(UpgradeType::OfflineCoinMultiplier, std::max(old.offlineUpgradesBought, 0));

    FreeUpgradeData& freeUpgrade = playerDataManager->Get<FreeUpgradeData>();
    // The order is that of the old numbers 1 to 4, so moving an element changes which upgrade a
    // player is offered.
    static constexpr UpgradeType FreeUpgradeTypes[] = {UpgradeType::FireSpeed, UpgradeType::FirePower,
                                                       UpgradeType::CoinMultiplier, UpgradeType::OfflineCoinMultiplier};
    // The old number counts from 1 and the array from 0: 3 picks index 2, CoinMultiplier. For 0 or
    // a number above 4 the selection stays as it was, and the array is never read outside its
    // bounds.
    if (old.currentFreeUpgradeAvailable >= 1 && old.currentFreeUpgradeAvailable <= 4)
        freeUpgrade.SelectedUpgradeType = FreeUpgradeTypes[old.currentFreeUpgradeAvailable - 1];
    // The old stats carry no cooldown time, so the start goes back to the value of a new record.
    freeUpgrade.CooldownStartTime = 0.0;

    playerDataManager->Get<SettingsData>().Set(SettingsType::NotificationPermissionAsked, old.notificationPermissionAsked);

    // InventorySuperData is left out of these saves on purpose: with its key in the store,
    // CheckConvertToSuperInventory would take it for the player's current wallet and skip the
    // conversion.
    playerDataManager->Save<StatData>();
    playerDataManager->Save<LevelData>();
    playerDataManager->Save<InventoryData>();
    playerDataManager->Save<UpgradeData>();
    playerDataManager->Save<FreeUpgradeData>();
    playerDataManager->Save<SettingsData>();
}

}  // namespace Game::Data
