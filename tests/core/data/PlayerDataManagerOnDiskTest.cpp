/*
 * Runs the player data manager over a real SQLite file and checks what survives from one run to
 * the next. The fixture gives each test its own folder and models a run as a store plus a manager,
 * so reopening throws away all records in memory and forces the next Get to read the file. A table
 * pairs each record type with a JSON text, which travels from parsing through Save to disk and
 * back into text. Two further tests write raw texts past the manager to cover incomplete and
 * damaged records.
 */
#include "src/core/data/PlayerDataManager.h"

#include "src/core/data/AbilityTabData.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/AdsData.h"
#include "src/core/data/AppData.h"
#include "src/core/data/FreeChestData.h"
#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventoryData.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LanguageData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/OfflineData.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/data/StatData.h"
#include "src/core/data/StoreDiamondsForAdsData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/data/WeaponUnlockedPopupData.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game::Data
{
namespace
{

// The store of a real run, in a folder of its own: every "run" opens the file anew, so only what reached
// the disk is seen by the next one.
class PlayerDataOnDisk : public ::testing::Test
{
protected:
    // The process id and the test name keep tests that run side by side out of each other's files.
    // Clearing the folder first matters when a process id comes round again after a run that never
    // reached TearDown. Nothing here creates the folder afterwards, so opening the store has to.
    void SetUp() override
    {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = std::filesystem::temp_directory_path() / ("orbburst-playerdata-" + std::to_string(::getpid()) + "-" + test);
        std::filesystem::remove_all(folder);
        Open();
    }

    void TearDown() override
    {
        Close();
        std::filesystem::remove_all(folder);
    }

    // The manager is given no store, so it depends on the one registered with the runtime, and
    // registration comes before its construction. Without a persistent store the tests would prove
    // nothing about the disk, hence the assertion ahead of both.
    void Open()
    {
        store = std::make_unique<Platform::SqliteKeyValueStore>(folder / "orbburst.db");
        ASSERT_TRUE(store->IsPersistent());
        runtime.SetService<Platform::KeyValueStore>(store.get());
        manager = std::make_unique<PlayerDataManager>();
    }

    // Undoes Open in reverse. The runtime holds a plain pointer to the store, so the manager goes
    // first, then the registration, and only then the store that both relied on.
    void Close()
    {
        manager.reset();
        runtime.SetService<Platform::KeyValueStore>(nullptr);
        store.reset();
    }

    // Ends one run and starts the next. Changes made through Get but not saved are gone, and
    // references obtained from the old manager must not be used any more.
    void Reopen()
    {
        Close();
        Open();
    }

    /// What another process opening the file now would read under `key`.
    std::string OnDisk(const std::string& key) const { return Platform::SqliteKeyValueStore(folder / "orbburst.db").GetString(key); }

    // Declared ahead of the store and the manager, so it is destroyed after them.
    Platform::Runtime runtime;
    std::filesystem::path folder;
    std::unique_ptr<Platform::SqliteKeyValueStore> store;
    std::unique_ptr<PlayerDataManager> manager;
};

// Function pointers hide the record type, so a single table and a single loop can serve record
// classes that differ in type.
struct DiskCase
{
    const char* Key;
    void (*Set)(PlayerDataManager&, const std::string&);
    std::string (*Loaded)(PlayerDataManager&);
    const char* Text;  // every field away from its default
};

// Parsing comes first, and a text that does not parse leaves the helper before the manager's
// record is touched. The parsed value is moved into the instance that Get hands out, because that
// is the one Save writes.
template <class T>
void SetAndSave(PlayerDataManager& manager, const std::string& text)
{
    Platform::JsonResult<T> parsed = Platform::JsonRecord::FromText<T>(text);
    ASSERT_TRUE(parsed.HasValue()) << parsed.Error;
    manager.Get<T>() = std::move(parsed.Value);
    manager.Save<T>();
}

template <class T>
std::string LoadedText(PlayerDataManager& manager)
{
    return Platform::JsonRecord::ToText(manager.Get<T>());
}

// The type picks both functions, but the key is passed as a literal rather than taken from KeyOf,
// so a changed key shows up as a failure.
template <class T>
constexpr DiskCase Case(const char* key, const char* text)
{
    return {key, SetAndSave<T>, LoadedText<T>, text};
}

// Texts are compared character by character, so they must be written as the serializer writes
// them: no spaces, fields in declared order, pairs in stored order (20 before 10) and a trailing
// .0 on whole floating values. The inventory value 9007199254740993 is 2^53 + 1, which a double
// cannot hold; a detour through one would bring back 9007199254740992.
const DiskCase DiskCases[] = {
    Case<AppData>("OrbBurst_AppData", R"({"LastPlayedVersion":"1.4.2","IsMigrated":true,"IsConvedToSuperInventory":true})"),
    Case<LevelData>("OrbBurst_LevelData", R"({"Level":37})"),
    Case<LanguageData>("OrbBurst_LanguageData", R"({"Language":"zh-Hans","IsLanguageSetAutomatically":true})"),
    Case<InventoryData>("OrbBurst_InventoryData", R"({"keys":[20,10],"values":[7,9007199254740993]})"),
    Case<InventorySuperData>("OrbBurst_InventorySuperData",
                             R"({"keys":[10,40],"values":[{"Value":1.5,"Notation":0,"notationInt":1},{"Value":0.1,"Notation":3,"notationInt":0}]})"),
    Case<UpgradeData>("OrbBurst_UpgradeData", R"({"keys":[10,20,30,40,50],"values":[3,4,5,6,7]})"),
    Case<SkinData>("OrbBurst_SkinData", R"({"keys":[20,10],"values":[4,2]})"),
    Case<SkinPlayCountData>("OrbBurst_SkinPlayCountData",
                            R"({"ThemeUsages":{"keys":[3,0],"values":[12,1]},"CannonUsages":{"keys":[1],"values":[5]}})"),
    Case<StatData>("OrbBurst_StatData", R"({"keys":[60,111,30],"values":[1700000000,2,123456789012]})"),
    Case<SettingsData>("OrbBurst_SettingsData", R"({"keys":[50,10],"values":[true,false]})"),
    Case<OfflineData>("OrbBurst_OfflineData", R"({"LastPayoutTime":1700000123.25})"),
    Case<UnlockedCannonsData>("OrbBurst_UnlockedCannonsData", R"({"UnlockedCannonIds":[0,4,2],"BadgeSeenCannonIds":[]})"),
    Case<UnlockedThemesData>("OrbBurst_UnlockedThemesData",
                             R"({"UnlockedThemeIds":[0,3],"UnlockedPopupShownIds":[3],"BadgeSeenThemeIds":[0,3]})"),
    Case<FreeChestData>("OrbBurst_FreeChestData", R"({"State":20,"ClaimedChestCount":6,"NextGiftTime":1700003600.5})"),
    Case<FreeUpgradeData>("OrbBurst_FreeUpgradeData",
                          R"({"CooldownStartTime":1700000000.0,"CooldownDurationInSeconds":912.0,"SelectedUpgradeType":30})"),
    Case<StoreDiamondsForAdsData>("OrbBurst_StoreDiamondsForAdsData", R"({"AdsAvailableCount":2,"LastAdsTime":1700000000})"),
    Case<SkipitsData>("OrbBurst_SkipitsData", R"({"PopupSkipitsClaimed":true})"),
    Case<AbilityTabData>("OrbBurst_AbilityTabData", R"({"SelectedAbilityTypes":[4,1],"SelectedWeaponIDs":[0,3]})"),
    Case<AbilityUnlockedPopupData>("OrbBurst_AbilityUnlockedPopupData", R"({"UnlockedAbilityTypes":[1,2],"BadgeSeenAbilityTypes":[2]})"),
    Case<WeaponUnlockedPopupData>("OrbBurst_WeaponUnlockedPopupData", R"({"UnlockedWeaponIDs":[1],"BadgeSeenWeaponIDs":[1,2]})"),
    Case<AdsData>("OrbBurst_AdsData", R"({"IsInterGradePeriodOver":false,"TimeWithoutInters":41.5})"),
};

TEST_F(PlayerDataOnDisk, EveryRecordSavedIsOnDiskAtOnceAndLoadsBackInTheNextRun)
{
    for (const DiskCase& c : DiskCases)
    {
        SCOPED_TRACE(c.Key);
        c.Set(*manager, c.Text);
        // Read by a second connection while this run still holds the file: the save did not wait for a quit.
        EXPECT_EQ(OnDisk(c.Key), c.Text);
    }
    // Checked in a second loop, after all saves, so a save that damaged another record would show
    // here too.
    Reopen();
    for (const DiskCase& c : DiskCases)
    {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Loaded(*manager), c.Text);
    }
}

TEST_F(PlayerDataOnDisk, FieldsMissingOnDiskTakeTheirDefaults)
{
    store->SetString("OrbBurst_FreeUpgradeData", R"({"SelectedUpgradeType":20})");
    store->SetString("OrbBurst_UnlockedThemesData", R"({"UnlockedThemeIds":[0,5]})");
    store->SetString("OrbBurst_AdsData", "{}");
    // The raw texts must be in the file before this run ends, and a failed write should stop the
    // test here.
    ASSERT_TRUE(store->Flush());
    Reopen();

    const FreeUpgradeData& offer = manager->Get<FreeUpgradeData>();
    EXPECT_EQ(offer.SelectedUpgradeType, UpgradeType::FirePower);
    EXPECT_EQ(offer.CooldownDurationInSeconds, 300.0);
    EXPECT_EQ(offer.CooldownStartTime, 0.0);
    // The stored list replaces the default list {0}; appending to it would give {0, 0, 5}.
    EXPECT_EQ(manager->Get<UnlockedThemesData>().UnlockedThemeIds, (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(manager->Get<UnlockedThemesData>().BadgeSeenThemeIds, std::vector<std::int32_t>{0});
    EXPECT_TRUE(manager->Get<AdsData>().IsInterGradePeriodOver);
    EXPECT_EQ(manager->Get<LevelData>().Level, 1);  // nothing stored at all

    // Saving writes the whole record, so the one stored field comes back together with the two
    // that took their defaults.
    manager->Save<FreeUpgradeData>();
    Reopen();
    EXPECT_EQ(LoadedText<FreeUpgradeData>(*manager),
              R"({"CooldownStartTime":0.0,"CooldownDurationInSeconds":300.0,"SelectedUpgradeType":20})");
}

TEST_F(PlayerDataOnDisk, ACorruptRecordIsSetAsideOnDiskAndTheOthersLoad)
{
    store->SetString("OrbBurst_LevelData", R"({"Level":12})");
    // Cut off inside the values array, so it is not valid JSON.
    store->SetString("OrbBurst_StatData", R"({"keys":[10],"values":[)");
    store->SetString("OrbBurst_SkinData", R"({"keys":[20],"values":[3]})");
    ASSERT_TRUE(store->Flush());
    Reopen();
    // Starting the capture after Reopen is early enough, because a record is read on its first
    // Get, not when the manager is made.
    Platform::LogCapture log;

    EXPECT_EQ(manager->Get<LevelData>().Level, 12);
    EXPECT_EQ(manager->Get<StatData>().Count(), 0u);
    EXPECT_EQ(manager->Get<SkinData>().Get(SkinType::ThemeSkin), 3);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "OrbBurst_StatData"));
    EXPECT_EQ(OnDisk("OrbBurst_StatData.corrupt"), R"({"keys":[10],"values":[)");
    EXPECT_EQ(OnDisk("OrbBurst_StatData"), "");

    // The damaged text no longer sits under its own key, so this run finds no stored statistics
    // and the copy set aside stays as it was.
    Reopen();
    EXPECT_EQ(manager->Get<StatData>().Count(), 0u);
    EXPECT_EQ(manager->Get<LevelData>().Level, 12);
    EXPECT_EQ(store->GetString("OrbBurst_StatData.corrupt"), R"({"keys":[10],"values":[)");
}

}  // namespace
}  // namespace Game::Data
