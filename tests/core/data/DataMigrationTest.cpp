/*
 * Seeds a store with player data in its old form, starts the data manager and checks the new
 * records that result. A start has two steps, each guarded by a flag in AppData: importing the old
 * entries, then converting the InventoryData balances into the InventorySuperData wallet. Seeding
 * therefore has to come before Start. Get gives the record held by the manager, while Stored gives
 * its text in the store, so a test can tell a changed record from a saved one. The later tests
 * cover write order, damaged or lost flags and restarts, where current progress must win over old
 * data.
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
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeData.h"
#include "tests/core/data/PlayerDataRig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::Data
{
namespace
{

using Ids = std::vector<std::int32_t>;
using Testing::Envelope;
using Testing::PlayerDataRig;

// 2021-03-14 09:05:30 UTC
constexpr double March14 = 1615712730.0;
// The same moment as March14 in the old split form, with months counted from one. The two must be
// changed together.
const char* const March14Json = R"({"y":2021,"m":3,"d":14,"hh":9,"mm":5,"ss":30})";

class DataMigrationTest : public ::testing::Test
{
protected:
    // Old entries are stored inside an envelope, unlike the new records under OrbBurst_ keys,
    // which the tests seed as plain JSON.
    void Seed(const char* key, const std::string& payloadJson) { rig.store.Seed(key, Envelope(payloadJson)); }

    // Returns a reference to the manager's own record, so a test can plant a value before Start or
    // change one and then save it.
    template <class T>
    T& Get()
    {
        return rig.manager->Get<T>();
    }

    PlayerDataRig rig;
    Platform::LogCapture log;
};

TEST_F(DataMigrationTest, SettingsSetSwitchesSelectionsAndLanguage)
{
    Seed("Settings", R"({"soundFxOn":false,"musicOn":true,"vibrationOn":false,"remindersOn":false,)"
                     R"("doExtraCannonAtStartOfLevel":true,"language":"German","activeTheme":"Easter","activeCannon":"Tank"})");
    rig.Start();

    const SettingsData& settings = Get<SettingsData>();
    EXPECT_FALSE(settings.Get(SettingsType::Sound));
    EXPECT_TRUE(settings.Get(SettingsType::Music));
    EXPECT_FALSE(settings.Get(SettingsType::Vibration));
    EXPECT_FALSE(settings.Get(SettingsType::Notifications));
    EXPECT_TRUE(settings.Get(SettingsType::ExtraCannonOnLevelStart));
    // This switch is imported from the old Stats entry, which is not seeded here, so it stays off.
    EXPECT_FALSE(settings.Get(SettingsType::NotificationPermissionAsked));
    EXPECT_EQ(Get<SkinData>().Get(SkinType::ThemeSkin), 2);
    EXPECT_EQ(Get<SkinData>().Get(SkinType::CannonSkin), 1);
    EXPECT_EQ(Get<LanguageData>().Language, "DE");
    // An imported language counts as chosen by the player, so the automatic mark is cleared.
    EXPECT_FALSE(Get<LanguageData>().IsLanguageSetAutomatically);
    // The comparison covers the whole list, so the language must be applied exactly once.
    EXPECT_EQ(rig.languages.Codes, std::vector<std::string>{"DE"});
    // Keys and values are parallel lists: key 20, the theme, holds 2 and key 10, the cannon, holds
    // 1. The text also fixes their order.
    EXPECT_EQ(rig.Stored<SkinData>(), R"({"keys":[20,10],"values":[2,1]})");
    EXPECT_EQ(rig.Stored<LanguageData>(), R"({"Language":"DE","IsLanguageSetAutomatically":false})");
    EXPECT_EQ(rig.Stored<SettingsData>(), R"({"keys":[10,20,30,40,41,50],"values":[false,true,false,false,false,true]})");
}

TEST_F(DataMigrationTest, AnActiveThemeOutsideTheNameTableIsLookedUpUnchanged)
{
    Seed("Settings", R"({"activeTheme":"Space","activeCannon":"NoSuchCannon","language":"Korean"})");
    rig.Start();

    EXPECT_EQ(Get<SkinData>().Get(SkinType::ThemeSkin), 3);
    EXPECT_FALSE(Get<SkinData>().ContainsKey(SkinType::CannonSkin));  // no match leaves it
    // A name without a code still sets the language, to EN, whereas a missing name leaves it
    // alone.
    EXPECT_EQ(Get<LanguageData>().Language, "EN");
}

TEST_F(DataMigrationTest, SettingsWithoutNamesFinishAndLeaveSelectionsAndLanguage)
{
    // FR is planted so that an untouched language can be told from the EN fallback.
    Get<LanguageData>().Language = "FR";
    Seed("Settings", R"({"soundFxOn":true})");
    rig.Start();

    EXPECT_FALSE(Get<SkinData>().ContainsKey(SkinType::ThemeSkin));
    EXPECT_FALSE(Get<SkinData>().ContainsKey(SkinType::CannonSkin));
    EXPECT_EQ(Get<LanguageData>().Language, "FR");
    EXPECT_TRUE(rig.languages.Codes.empty());
    // Missing names do not stop the import, so it is still marked as done.
    EXPECT_TRUE(Get<AppData>().IsMigrated);
}

TEST(DataMigration, OldLanguageNamesGiveTheirCodes)
{
    // Matching is case-sensitive, so "german" falls back to EN just as the unsupported "Korean"
    // does. The codes have no uniform shape, as JP and zh-Hans show, and have to be kept as spelt.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "EN"}, {"German", "DE"},  {"Italian", "IT"},    {"Spanish", "ES"},
        {"French", "FR"},  {"Portuguese", "PT"}, {"Dutch", "NL"},   {"ChineseSimplified", "zh-Hans"},
        {"ChineseTraditional", "zh-Hant"}, {"Japanese", "JP"}, {"Russian", "RU"}, {"Korean", "EN"}, {"german", "EN"},
    };
    for (const auto& [name, code] : cases)
        EXPECT_EQ(DataMigration::GetLanguageCode(name), code) << name;
}

TEST_F(DataMigrationTest, ThemesUnlockAndCountButOnlyTheSelectedOneIsBadgeSeen)
{
    Seed("Themes", R"([{"themeId":"Mountain","selected":true,"used":9,"unlocked":true},)"
                   R"({"themeId":"Easter","selected":false,"used":4,"unlocked":true},)"
                   R"({"themeId":"Volcano","selected":false,"used":2,"unlocked":false},)"
                   R"({"themeId":"Space","selected":true,"used":7,"unlocked":true},)"
                   R"({"themeId":"Neon","selected":true,"used":1,"unlocked":true}])");
    rig.Start();

    const UnlockedThemesData& themes = Get<UnlockedThemesData>();
    // Volcano, id 1, is locked and so missing here, yet its two uses are still counted below.
    EXPECT_EQ(themes.UnlockedThemeIds, (Ids{0, 2, 4}));
    EXPECT_EQ(themes.UnlockedPopupShownIds, (Ids{0, 2, 4}));
    // Easter, id 2, is unlocked but was not selected, so its badge is still unseen. More than one
    // entry may carry the selected mark, as Mountain and Neon do.
    EXPECT_EQ(themes.BadgeSeenThemeIds, (Ids{0, 4}));
    // "Space" has no entry in the name table, so it is skipped although the collection has ThemeSpace.
    EXPECT_EQ(rig.Stored<SkinPlayCountData>(),
              R"({"ThemeUsages":{"keys":[0,2,1,4],"values":[9,4,2,1]},"CannonUsages":{"keys":[],"values":[]}})");
}

TEST_F(DataMigrationTest, CannonsUnlockAndCount)
{
    Seed("Cannons", R"([{"cannonId":"Rocket","unlocked":true,"used":3},{"cannonId":"Tank","unlocked":false,"used":8},)"
                    R"({"cannonId":"Default","unlocked":true,"used":20},{"cannonId":"Laser","unlocked":true,"used":1}])");
    rig.Start();

    // Id 0 is in the list before any import, so it comes first although Rocket precedes Default in
    // the seed, and importing Default does not add it twice.
    EXPECT_EQ(Get<UnlockedCannonsData>().UnlockedCannonIds, (Ids{0, 2}));
    // Old cannons carry no selected mark here, so every imported unlock counts as seen, unlike
    // with themes.
    EXPECT_EQ(Get<UnlockedCannonsData>().BadgeSeenCannonIds, (Ids{0, 2}));
    EXPECT_EQ(Get<SkinPlayCountData>().CannonUsages.Get(2), 3);
    EXPECT_EQ(Get<SkinPlayCountData>().CannonUsages.Get(1), 8);
    EXPECT_EQ(Get<SkinPlayCountData>().CannonUsages.Get(0), 20);
    // Laser matches no cannon, so it adds neither an unlock nor a usage count. Tank is locked but
    // keeps its 8 uses.
    EXPECT_EQ(Get<SkinPlayCountData>().CannonUsages.Count(), 3u);
}

TEST(DataMigration, FreeChestStateMapsWaitingToCooldownAndAnythingElseToReady)
{
    const std::pair<int, FreeChestState> cases[] = {
        {1, FreeChestState::Cooldown}, {0, FreeChestState::ReadyToClaim}, {7, FreeChestState::ReadyToClaim}};
    for (const auto& [oldState, expected] : cases)
    {
        // Each case needs its own rig, because a store that has been migrated once does not import
        // again.
        PlayerDataRig fresh;
        fresh.store.Seed("Gifts", Envelope(R"({"gifts":{"FreeChest":{"state":)" + std::to_string(oldState)
                                           + R"(,"nrOfGiftsClaimed":5,"nextGiftTime":)" + March14Json + "}}}"));
        fresh.Start();
        const FreeChestData& chest = fresh.manager->Get<FreeChestData>();
        EXPECT_EQ(chest.State, expected) << oldState;
        // The claim count and the next gift time are taken over whatever the state, even when the
        // chest is ready.
        EXPECT_EQ(chest.ClaimedChestCount, 5);
        EXPECT_EQ(chest.NextGiftTime, March14);
    }
}

TEST_F(DataMigrationTest, GiftsWithoutAFreeChestLeaveTheChest)
{
    Seed("Gifts", R"({"gifts":{"Daily":{"state":1,"nrOfGiftsClaimed":5}}})");
    rig.Start();

    EXPECT_EQ(Get<FreeChestData>().State, FreeChestState::None);
    // The record is not merely at its defaults: it was never written.
    EXPECT_FALSE(rig.store.HasKey("OrbBurst_FreeChestData"));
    EXPECT_TRUE(Get<AppData>().IsMigrated);
}

TEST_F(DataMigrationTest, MissilesAndOfflineTakeWholeAndExactUnixSeconds)
{
    // Date parts are given as strings here and as numbers in the Offline entry below; both forms
    // must be read.
    Seed("Missiles", R"({"winStreakCount":3,"lastWinTime":{"y":"2021","m":"3","d":"14","hh":"9","mm":"5","ss":"30"}})");
    Seed("Offline", std::string(R"({"lastPayoutTime":)") + March14Json + "}");
    rig.Start();

    EXPECT_EQ(Get<StatData>().Get(StatType::MissileLauncher), 3);
    // Statistics hold the time as a whole number, while OfflineData holds a double, which is why
    // its text ends in .0.
    EXPECT_EQ(Get<StatData>().Get(StatType::LastWinTime), 1615712730);
    EXPECT_EQ(Get<OfflineData>().LastPayoutTime, March14);
    EXPECT_EQ(rig.Stored<OfflineData>(), R"({"LastPayoutTime":1615712730.0})");
}

TEST_F(DataMigrationTest, StatsFillStatisticsLevelWalletUpgradesAndFreeUpgrade)
{
    // A nonzero start time is planted so that the reset to 0.0 by the import can be seen.
    Get<FreeUpgradeData>().CooldownStartTime = 99.0;
    Seed("Stats", std::string(R"({"gamesPlayed":40,"currentLevel":23,"currentLevelAttempts":2,"consecutiveDays":4,)")
                      + R"("consecutiveDaysRecord":6,"bulletFrequencyUpgradesBought":11,"bulletPowerUpgradesBought":12,)"
                      + R"("bulletPowerUpgradesBoughtAtLevelStart":10,"offlineUpgradesBought":3,"coinUpgradesBought":5,)"
                      + R"("currentFreeUpgradeAvailable":2,"scoreRecord":987654321012,"scoreDailyRecord":5000,)"
                      + R"("ballsBlastedTotal":777,"powerUpsCollected":12,"coinsBalance":1500,"diamondBalance":0,)"
                      + R"("heartsBalance":2,"lastPlayedDate":)" + March14Json
                      + R"(,"firstPlayedDate":{"y":2020,"m":1,"d":1},"notificationPermissionAsked":true})");
    rig.Start();

    const StatData& stats = Get<StatData>();
    EXPECT_EQ(stats.Get(StatType::GamesPlayed), 40);
    EXPECT_EQ(stats.Get(StatType::LastPlayTimestamp), 1615712730);
    // The old date has no time of day, and missing parts count as zero, so this is midnight UTC on
    // 1 January 2020.
    EXPECT_EQ(stats.Get(StatType::FirstPlayTimestamp), 1577836800);
    // This score does not fit in 32 bits, so it must stay in a wider type all the way from the old
    // text to the statistic.
    EXPECT_EQ(stats.Get(StatType::ScoreRecord), 987654321012);
    EXPECT_EQ(stats.Get(StatType::DailyRecord), 5000);
    EXPECT_EQ(stats.Get(StatType::TotalOrbBursts), 777);
    EXPECT_EQ(stats.Get(StatType::PowerUpsCollected), 12);
    EXPECT_EQ(stats.Get(StatType::LevelAttempts), 2);
    EXPECT_EQ(stats.Get(StatType::ConsecutiveDays), 4);
    EXPECT_EQ(stats.Get(StatType::ConsecutiveDaysRecord), 6);
    // Taken from the count at the start of the level, 10, not from the 12 upgrades bought in
    // total.
    EXPECT_EQ(stats.Get(StatType::FirePowerAtLevelComplete), 10);
    EXPECT_EQ(rig.Stored<LevelData>(), R"({"Level":23})");
    // The zero diamond balance is written too, instead of being left out.
    EXPECT_EQ(rig.Stored<InventoryData>(), R"({"keys":[10,20,30],"values":[1500,0,2]})");
    // The values follow the order of the new keys: frequency 11, power 12, coins 5, offline 3. The
    // seed names offline before coins.
    EXPECT_EQ(rig.Stored<UpgradeData>(), R"({"keys":[10,20,30,40],"values":[11,12,5,3]})");
    // The old offer numbers run from 1 to 4, and 2 stands for fire power.
    EXPECT_EQ(Get<FreeUpgradeData>().SelectedUpgradeType, UpgradeType::FirePower);
    EXPECT_EQ(Get<FreeUpgradeData>().CooldownStartTime, 0.0);
    EXPECT_TRUE(Get<SettingsData>().Get(SettingsType::NotificationPermissionAsked));

    // The conversion that follows turns the old balances into SuperNumber balances.
    InventorySuperData& wallet = Get<InventorySuperData>();
    EXPECT_EQ(wallet.Get(InventoryType::Coin).ToLine("0.#"), "1.5K");
    EXPECT_EQ(wallet.Get(InventoryType::Diamond).ToLine("0.#"), "0");
    EXPECT_EQ(wallet.Get(InventoryType::ExtraLife).ToLine("0.#"), "2");
    // The old entry had no balance of this kind, so the wallet reads as zero.
    EXPECT_EQ(wallet.Get(InventoryType::Skipits).ToLine("0.#"), "0");
}

TEST(DataMigration, FreeUpgradeOutsideOneToFourLeavesTheOffer)
{
    for (const int available : {0, 5, -1})
    {
        PlayerDataRig fresh;
        // Health is planted so that any overwrite by an out-of-range number would show. The cases
        // 0 and 5 lie just outside the range on either side.
        fresh.manager->Get<FreeUpgradeData>().SelectedUpgradeType = UpgradeType::Health;
        fresh.store.Seed("Stats", Envelope(R"({"currentFreeUpgradeAvailable":)" + std::to_string(available) + "}"));
        fresh.Start();
        EXPECT_EQ(fresh.manager->Get<FreeUpgradeData>().SelectedUpgradeType, UpgradeType::Health) << available;
    }
}

TEST_F(DataMigrationTest, ImportedLevelsAreAtLeastOneAndUpgradeLevelsAtLeastZero)
{
    // Three upgrade counts are negative, one of them the smallest 32-bit value, and become 0,
    // while the valid offline count of 2 is kept. The level has a higher floor and rises from -4
    // to 1.
    Seed("Stats", R"({"currentLevel":-4,"bulletFrequencyUpgradesBought":-1,"bulletPowerUpgradesBought":-2147483648,)"
                  R"("coinUpgradesBought":-7,"offlineUpgradesBought":2})");
    rig.Start();
    EXPECT_EQ(Get<LevelData>().Level, 1);
    EXPECT_EQ(rig.Stored<UpgradeData>(), R"({"keys":[10,20,30,40],"values":[0,0,0,2]})");
}

TEST_F(DataMigrationTest, AnEmptyNameMatchesNoThemeOrCannon)
{
    Seed("Settings", R"({"activeTheme":"","activeCannon":"","language":""})");
    Seed("Cannons", R"([{"cannonId":"","unlocked":true,"used":5}])");
    Seed("Themes", R"([{"themeId":"","selected":true,"used":5,"unlocked":true}])");
    rig.Start();

    EXPECT_FALSE(Get<SkinData>().ContainsKey(SkinType::ThemeSkin));
    EXPECT_FALSE(Get<SkinData>().ContainsKey(SkinType::CannonSkin));
    // Id 0 is the default content of the list, not a result of the import. The counts of zero
    // below show that the five uses were dropped as well.
    EXPECT_EQ(Get<UnlockedCannonsData>().UnlockedCannonIds, (Ids{0}));
    EXPECT_EQ(Get<UnlockedThemesData>().UnlockedThemeIds, (Ids{0}));
    EXPECT_EQ(Get<SkinPlayCountData>().CannonUsages.Count(), 0u);
    EXPECT_EQ(Get<SkinPlayCountData>().ThemeUsages.Count(), 0u);
}

TEST_F(DataMigrationTest, AnInvalidEntryIsSkippedWhileTheOthersAreImported)
{
    Seed("Missiles", R"({"winStreakCount":3})");
    // The data says level 500 but the check is made from the text for level 5, so the two do not
    // agree and the entry is refused.
    SavedData tampered;
    tampered.data = SavedData::Encode(R"({"currentLevel":500})");
    tampered.check = SavedData::CreateCheck(SavedData::Encode(R"({"currentLevel":5})"));
    rig.store.Seed("Stats", Platform::JsonRecord::ToText(tampered));
    rig.Start();

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Old data not valid: Stats"));
    // Level 1 is the default, so nothing from the refused entry got through.
    EXPECT_EQ(Get<LevelData>().Level, 1);
    EXPECT_EQ(Get<StatData>().Get(StatType::MissileLauncher), 3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Data migration complete"));
}

TEST_F(DataMigrationTest, ConversionTurnsTheOldBalancesIntoTheWalletAndSavesTheFlagAtOnce)
{
    // With the import already marked as done, only the conversion is left to run.
    rig.store.Seed("OrbBurst_AppData", std::string(R"({"IsMigrated":true})"));
    rig.store.Seed("OrbBurst_InventoryData", std::string(R"({"keys":[10,40],"values":[2500000,3]})"));
    rig.Start();

    const InventorySuperData& wallet = Get<InventorySuperData>();
    // The old balance of 2500000 is shortened to millions with one decimal.
    EXPECT_EQ(wallet.Get(InventoryType::Coin).ToLine("0.#"), "2.5M");
    EXPECT_EQ(wallet.Get(InventoryType::Diamond).ToLine("0.#"), "0");
    EXPECT_EQ(wallet.Get(InventoryType::Skipits).ToLine("0.#"), "3");
    EXPECT_FALSE(log.Contains("Old data key not found: "));  // the import was done before
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Converting to SuperNumber complete"));

    // The flag reached storage with the wallet: a restart does not rebuild the wallet from the old balances.
    Get<InventorySuperData>().Set(InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(10.0));
    rig.manager->Save<InventorySuperData>();
    rig.Restart();
    // A second conversion would bring back 2.5M in place of the 10 saved since.
    EXPECT_EQ(Get<InventorySuperData>().Get(InventoryType::Coin).ToLine("0.#"), "10");
}

TEST_F(DataMigrationTest, ASavedWalletIsNeverConvertedAgain)
{
    rig.store.Seed("OrbBurst_AppData", std::string(R"({"IsMigrated":true})"));
    rig.store.Seed("OrbBurst_InventoryData", std::string(R"({"keys":[10],"values":[2500000]})"));
    // The wallet is saved but the flag for it is not set, as after a stop between the two writes.
    // Its 7 coins differ from the old 2500000, so a repeated conversion would show, and key 50 has
    // no counterpart among the old balances.
    const std::string saved = R"({"keys":[10,50],"values":[{"Value":7.0,"Notation":0,"notationInt":0},{"Value":2.0,"Notation":0,"notationInt":0}]})";
    rig.store.Seed("OrbBurst_InventorySuperData", saved);
    rig.Start();

    EXPECT_EQ(Get<InventorySuperData>().Get(InventoryType::Coin).ToLine("0.#"), "7");
    EXPECT_EQ(Get<InventorySuperData>().Get(InventoryType::Cup).ToLine("0.#"), "2");
    EXPECT_EQ(rig.Stored<InventorySuperData>(), saved);
    EXPECT_FALSE(log.Contains("Converting to SuperNumber complete"));
    // Whatever was not flushed is discarded, so the flag checked next must really have reached
    // storage.
    rig.store.DropUnflushed();
    EXPECT_EQ(rig.Stored<AppData>(), R"({"LastPlayedVersion":"","IsMigrated":true,"IsConvedToSuperInventory":true})");
}

// Records which keys each flush committed, in order.
class CommitLog final : public Platform::KeyValueStore
{
public:
    std::vector<std::vector<std::string>> Commits;

protected:
    // Records each batch and also applies its values through SetCommitted, so the store goes on
    // working as usual while it is observed.
    bool CommitChanges(const Changes& changes) override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : changes)
        {
            // A string value is recorded as key=value and any other change by its key alone, so a
            // search for the key followed by an equals sign finds only written texts.
            keys.push_back(key + (value.has_value() && std::holds_alternative<std::string>(*value) ? "=" + std::get<std::string>(*value) : ""));
            if (value.has_value())
                SetCommitted(key, *value);
        }
        Commits.push_back(std::move(keys));
        return true;
    }
};

TEST(DataMigration, TheConvertedWalletReachesStorageBeforeTheFlagThatSaysSo)
{
    // The objects are wired by hand instead of through PlayerDataRig, so that the recording store
    // is the one in use.
    Platform::Runtime runtime;
    CommitLog store;
    runtime.SetService<Platform::KeyValueStore>(&store);
    Kestrane::InjectionFramework::DiContainer container;
    PlayerDataManager manager;
    DataMigration migration;
    // Both objects are bound before either is injected, so a dependency of one on the other can be
    // resolved.
    container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(manager));
    container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(migration));
    container.Inject(&manager);
    container.Inject(&migration);
    Platform::LogCapture log;
    manager.Init();

    // -1 means not seen yet. The loop keeps the first matching commit for each record and ignores
    // later ones.
    int walletCommit = -1;
    int flagCommit = -1;
    for (std::size_t i = 0; i < store.Commits.size(); ++i)
    {
        for (const std::string& change : store.Commits[i])
        {
            if (change.starts_with("OrbBurst_InventorySuperData=") && walletCommit < 0)
                walletCommit = static_cast<int>(i);
            // AppData may also be written before the conversion, so its key is not enough and the
            // text has to show the flag as true.
            if (change.starts_with("OrbBurst_AppData=") && change.find(R"("IsConvedToSuperInventory":true)") != std::string::npos
                && flagCommit < 0)
                flagCommit = static_cast<int>(i);
        }
    }
    ASSERT_GE(walletCommit, 0);
    ASSERT_GE(flagCommit, 0);
    // Sharing one flush does not pass: the wallet must come in an earlier one. If the flag were
    // stored first and the program stopped there, the next start would skip the conversion and the
    // old balances would never reach the wallet.
    EXPECT_LT(walletCommit, flagCommit);
}

TEST_F(DataMigrationTest, ImportedEntriesAreMovedAsideWithTheFlagKeepingTheirTexts)
{
    Seed("Stats", R"({"currentLevel":8})");
    Seed("Offline", std::string(R"({"lastPayoutTime":)") + March14Json + "}");
    SavedData tampered;
    tampered.data = SavedData::Encode(R"({"winStreakCount":3})");
    // This check is not made from the data, so the entry cannot be imported. Its text is kept to
    // show that it is moved unchanged.
    tampered.check = std::string(64, '0');
    const std::string tamperedText = Platform::JsonRecord::ToText(tampered);
    rig.store.Seed("Missiles", tamperedText);
    rig.Start();
    // Dropping unflushed changes first means that the moves below count only if they were
    // committed.
    rig.store.DropUnflushed();

    for (const std::string_view key : OldDataLoader::Keys)
        EXPECT_FALSE(rig.store.HasKey(key)) << key;
    // The whole envelope is kept under the new key, not just the decoded payload.
    EXPECT_EQ(rig.store.GetString("Stats.imported"), Envelope(R"({"currentLevel":8})"));
    EXPECT_EQ(rig.store.GetString("Offline.imported"), Envelope(std::string(R"({"lastPayoutTime":)") + March14Json + "}"));
    EXPECT_EQ(rig.store.GetString("Missiles.imported"), tamperedText);  // not importable, out of the way all the same
    EXPECT_FALSE(rig.store.HasKey("Gifts.imported"));  // never stored
    EXPECT_TRUE(Get<AppData>().IsMigrated);
}

TEST_F(DataMigrationTest, ALostFlagNeverImportsTheOldProgressOverTheCurrentOne)
{
    Seed("Stats", R"({"currentLevel":8,"coinsBalance":100,"bulletPowerUpgradesBought":2})");
    rig.Start();
    ASSERT_EQ(Get<LevelData>().Level, 8);
    // Level and coins move past the imported values of 8 and 100, so an import that ran again
    // would be visible in both.
    Get<LevelData>().Level = 20;
    rig.manager->Save<LevelData>();
    Get<InventorySuperData>().Set(InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(5000.0));
    rig.manager->Save<InventorySuperData>();

    // The record holding both flags is damaged: the next start sets it aside and starts it afresh.
    rig.store.Seed("OrbBurst_AppData", std::string("{\"IsMigrated\":tru"));
    // Cleared so that the messages counted below come from the restart alone.
    log.Clear();
    rig.Restart();

    EXPECT_EQ(Get<LevelData>().Level, 20);
    EXPECT_EQ(Get<InventorySuperData>().Get(InventoryType::Coin).ToLine("0.#"), "5K");
    EXPECT_EQ(Get<UpgradeData>().Get(UpgradeType::FirePower), 2);
    // With its flag lost the import does run again, but the first start moved the old entries
    // aside, so each lookup finds nothing and the current level stays.
    EXPECT_EQ(log.Count("Old data key not found: "), 8u);
    // The conversion has a guard of its own: a wallet found in storage is kept even when the flag
    // is missing.
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[DataMigration] the wallet is already saved"));
    rig.store.DropUnflushed();
    // The restart sets both flags again and flushes them, so the following start skips both steps.
    EXPECT_EQ(rig.Stored<AppData>(), R"({"LastPlayedVersion":"","IsMigrated":true,"IsConvedToSuperInventory":true})");
}

TEST_F(DataMigrationTest, EntriesLeftByAnEarlierImportAreMovedAsideAndNotImported)
{
    // Both flags are set while an old entry is still in place, so the moving aside cannot depend
    // on the import running.
    rig.store.Seed("OrbBurst_AppData", std::string(R"({"IsMigrated":true,"IsConvedToSuperInventory":true})"));
    rig.store.Seed("OrbBurst_LevelData", std::string(R"({"Level":30})"));
    Seed("Stats", R"({"currentLevel":8})");
    rig.Start();

    EXPECT_EQ(Get<LevelData>().Level, 30);
    rig.store.DropUnflushed();
    EXPECT_FALSE(rig.store.HasKey("Stats"));
    EXPECT_EQ(rig.store.GetString("Stats.imported"), Envelope(R"({"currentLevel":8})"));
    // The leftover entry is cleared away without a message.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DataMigrationTest, ASecondStartRunsNeitherStep)
{
    Seed("Stats", R"({"currentLevel":8,"coinsBalance":100})");
    rig.Start();
    ASSERT_EQ(Get<LevelData>().Level, 8);

    Get<LevelData>().Level = 9;
    rig.manager->Save<LevelData>();
    log.Clear();
    // Taken after the save above, so any difference is due to the restart alone.
    const int flushes = rig.store.FlushCount();
    rig.Restart();

    EXPECT_EQ(Get<LevelData>().Level, 9);
    EXPECT_EQ(Get<InventorySuperData>().Get(InventoryType::Coin).ToLine("0.#"), "100");
    EXPECT_TRUE(log.Lines().empty());
    // With both steps done and no old entries left, a start has nothing to write and must not
    // flush.
    EXPECT_EQ(rig.store.FlushCount(), flushes);
}

TEST_F(DataMigrationTest, MissingCollectionsAreReportedAndTheImportFinishes)
{
    // A separate rig is used because the collections have to be unbound before Start; the
    // fixture's own rig is never started here.
    PlayerDataRig bare;
    bare.container->Unregister(Kestrane::InjectionFramework::ContainerRegistry(bare.themes));
    bare.container->Unregister(Kestrane::InjectionFramework::ContainerRegistry(bare.cannons));
    bare.store.Seed("Themes", Envelope(R"([{"themeId":"Easter","unlocked":true}])"));
    bare.Start();

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[DataMigration] no theme collection is bound; old themes are not imported"));
    // Easter was unlocked in the old data, but without a collection its name cannot be turned into
    // an id, so just the default id 0 remains.
    EXPECT_EQ(bare.manager->Get<UnlockedThemesData>().UnlockedThemeIds, (Ids{0}));
    // The import is marked as done even so, which means that a later start with the collections
    // bound does not try again.
    EXPECT_TRUE(bare.manager->Get<AppData>().IsMigrated);
}

}  // namespace
}  // namespace Game::Data
