/*
 * Checks the manager's storage rules on an in-memory store: keys, exact JSON shapes, defaults,
 * damaged texts, flushing and start-up. Most tests seed raw text, let Get load the record, then
 * compare fields or the text that Save stored. The rig does not call Init by itself, so records
 * load one at a time unless a test calls Start, which also runs the migrations. Dropping unflushed
 * changes stands in for a crash and shows what had really been committed.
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
#include "tests/core/data/PlayerDataRig.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Game::Data
{
namespace
{

using Testing::PlayerDataRig;

// Loads T from `stored` (nothing stored when empty) on a fresh store and saves it straight back.
template <class T>
std::string LoadAndSave(const std::optional<std::string>& stored)
{
    // A rig per call keeps cases apart, and since Start is not called no migration can alter the
    // record between loading and saving.
    PlayerDataRig rig;
    if (stored.has_value())
        rig.store.Seed(PlayerDataManager::KeyOf<T>(), *stored);
    // Called for its effect alone: it loads the seeded text, so the Save below writes the loaded
    // record.
    rig.manager->Get<T>();
    rig.manager->Save<T>();
    return rig.Stored<T>();
}

// Saved is an instance of LoadAndSave with its type fixed, which lets one table cover unrelated
// record classes. Given no text it must yield Fresh, given Stored it must yield Stored.
struct RecordCase
{
    const char* Key;
    std::string (*Saved)(const std::optional<std::string>&);
    const char* Fresh;   // what a new record saves as
    const char* Stored;  // a text with every field away from its default, which must read back unchanged
};

// Both texts are compared character by character, so a new, renamed or reordered field in a record
// has to be changed here as well. Settings are the one dictionary that starts filled, with six
// pairs, yet its stored text with two pairs must come back with just those two. In the same way
// the empty BadgeSeenCannonIds must stay empty and not fall back to the default [0].
const RecordCase RecordCases[] = {
    {"OrbBurst_AppData", LoadAndSave<AppData>,
     R"({"LastPlayedVersion":"","IsMigrated":false,"IsConvedToSuperInventory":false})",
     R"({"LastPlayedVersion":"1.4.2","IsMigrated":true,"IsConvedToSuperInventory":true})"},
    {"OrbBurst_LevelData", LoadAndSave<LevelData>, R"({"Level":1})", R"({"Level":37})"},
    {"OrbBurst_LanguageData", LoadAndSave<LanguageData>, R"({"Language":"EN","IsLanguageSetAutomatically":false})",
     R"({"Language":"zh-Hans","IsLanguageSetAutomatically":true})"},
    {"OrbBurst_InventoryData", LoadAndSave<InventoryData>, R"({"keys":[],"values":[]})",
     R"({"keys":[20,10],"values":[7,9007199254740993]})"},
    {"OrbBurst_InventorySuperData", LoadAndSave<InventorySuperData>, R"({"keys":[],"values":[]})",
     R"({"keys":[10,40],"values":[{"Value":1.5,"Notation":0,"notationInt":1},{"Value":0.1,"Notation":3,"notationInt":0}]})"},
    {"OrbBurst_UpgradeData", LoadAndSave<UpgradeData>, R"({"keys":[],"values":[]})",
     R"({"keys":[10,20,30,40,50],"values":[3,4,5,6,7]})"},
    {"OrbBurst_SkinData", LoadAndSave<SkinData>, R"({"keys":[],"values":[]})", R"({"keys":[20,10],"values":[4,2]})"},
    {"OrbBurst_SkinPlayCountData", LoadAndSave<SkinPlayCountData>,
     R"({"ThemeUsages":{"keys":[],"values":[]},"CannonUsages":{"keys":[],"values":[]}})",
     R"({"ThemeUsages":{"keys":[3,0],"values":[12,1]},"CannonUsages":{"keys":[1],"values":[5]}})"},
    {"OrbBurst_StatData", LoadAndSave<StatData>, R"({"keys":[],"values":[]})",
     R"({"keys":[60,111,30],"values":[1700000000,2,123456789012]})"},
    {"OrbBurst_SettingsData", LoadAndSave<SettingsData>,
     R"({"keys":[10,20,30,40,41,50],"values":[true,true,true,true,false,false]})",
     R"({"keys":[50,10],"values":[true,false]})"},
    {"OrbBurst_OfflineData", LoadAndSave<OfflineData>, R"({"LastPayoutTime":0.0})", R"({"LastPayoutTime":1700000123.25})"},
    {"OrbBurst_UnlockedCannonsData", LoadAndSave<UnlockedCannonsData>,
     R"({"UnlockedCannonIds":[0],"BadgeSeenCannonIds":[0]})", R"({"UnlockedCannonIds":[0,4,2],"BadgeSeenCannonIds":[]})"},
    {"OrbBurst_UnlockedThemesData", LoadAndSave<UnlockedThemesData>,
     R"({"UnlockedThemeIds":[0],"UnlockedPopupShownIds":[0],"BadgeSeenThemeIds":[0]})",
     R"({"UnlockedThemeIds":[0,3],"UnlockedPopupShownIds":[3],"BadgeSeenThemeIds":[0,3]})"},
    {"OrbBurst_FreeChestData", LoadAndSave<FreeChestData>, R"({"State":0,"ClaimedChestCount":0,"NextGiftTime":0.0})",
     R"({"State":20,"ClaimedChestCount":6,"NextGiftTime":1700003600.5})"},
    {"OrbBurst_FreeUpgradeData", LoadAndSave<FreeUpgradeData>,
     R"({"CooldownStartTime":0.0,"CooldownDurationInSeconds":300.0,"SelectedUpgradeType":0})",
     R"({"CooldownStartTime":1700000000.0,"CooldownDurationInSeconds":912.0,"SelectedUpgradeType":30})"},
    {"OrbBurst_StoreDiamondsForAdsData", LoadAndSave<StoreDiamondsForAdsData>, R"({"AdsAvailableCount":0,"LastAdsTime":0})",
     R"({"AdsAvailableCount":2,"LastAdsTime":1700000000})"},
    {"OrbBurst_SkipitsData", LoadAndSave<SkipitsData>, R"({"PopupSkipitsClaimed":false})", R"({"PopupSkipitsClaimed":true})"},
    {"OrbBurst_AbilityTabData", LoadAndSave<AbilityTabData>, R"({"SelectedAbilityTypes":[],"SelectedWeaponIDs":[]})",
     R"({"SelectedAbilityTypes":[4,1],"SelectedWeaponIDs":[0,3]})"},
    {"OrbBurst_AbilityUnlockedPopupData", LoadAndSave<AbilityUnlockedPopupData>,
     R"({"UnlockedAbilityTypes":[],"BadgeSeenAbilityTypes":[]})", R"({"UnlockedAbilityTypes":[1,2],"BadgeSeenAbilityTypes":[2]})"},
    {"OrbBurst_WeaponUnlockedPopupData", LoadAndSave<WeaponUnlockedPopupData>,
     R"({"UnlockedWeaponIDs":[],"BadgeSeenWeaponIDs":[]})", R"({"UnlockedWeaponIDs":[1],"BadgeSeenWeaponIDs":[1,2]})"},
    {"OrbBurst_AdsData", LoadAndSave<AdsData>, R"({"IsInterGradePeriodOver":true,"TimeWithoutInters":0.0})",
     R"({"IsInterGradePeriodOver":false,"TimeWithoutInters":41.5})"},
};

TEST(PlayerDataManager, FreshRecordsSaveInTheirShapeUnderTheirKeys)
{
    for (const RecordCase& c : RecordCases)
    {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Saved(std::nullopt), c.Fresh);
    }
}

TEST(PlayerDataManager, StoredTextsReadBackUnchanged)
{
    for (const RecordCase& c : RecordCases)
    {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Saved(std::string(c.Stored)), c.Stored);
    }
}

// Game::Data::AppData is stored as OrbBurst_AppData. The Save here has no Get before it, so saving
// must also work for a record nobody has asked for yet.
TEST(PlayerDataManager, KeyIsThePrefixAndTheClassNameWithoutNamespace)
{
    PlayerDataRig rig;
    rig.manager->Save<AppData>();
    EXPECT_TRUE(rig.store.HasKey("OrbBurst_AppData"));
    EXPECT_EQ(PlayerDataManager::KeyOf<UnlockedCannonsData>(), "OrbBurst_UnlockedCannonsData");
}

// An empty object is a readable text, not a damaged one, and yields a record made of defaults. A
// list that is present replaces its default, so the cannons are {3} and not {0, 3}. A key that no
// field takes is passed over, and a nested dictionary that is left out stays empty.
TEST(PlayerDataManager, FieldsMissingFromTheTextKeepTheirDefaults)
{
    PlayerDataRig rig;
    rig.store.Seed("OrbBurst_FreeUpgradeData", std::string("{}"));
    rig.store.Seed("OrbBurst_UnlockedCannonsData", std::string(R"({"UnlockedCannonIds":[3]})"));
    rig.store.Seed("OrbBurst_AdsData", std::string(R"({"TimeWithoutInters":2.5,"Unknown":1})"));
    rig.store.Seed("OrbBurst_SkinPlayCountData", std::string(R"({"ThemeUsages":{"keys":[1],"values":[2]}})"));

    EXPECT_EQ(rig.manager->Get<FreeUpgradeData>().CooldownDurationInSeconds, 300.0);
    EXPECT_EQ(rig.manager->Get<UnlockedCannonsData>().UnlockedCannonIds, std::vector<std::int32_t>{3});
    EXPECT_EQ(rig.manager->Get<UnlockedCannonsData>().BadgeSeenCannonIds, std::vector<std::int32_t>{0});
    EXPECT_TRUE(rig.manager->Get<AdsData>().IsInterGradePeriodOver);
    EXPECT_EQ(rig.manager->Get<AdsData>().TimeWithoutInters, 2.5f);
    EXPECT_EQ(rig.manager->Get<SkinPlayCountData>().ThemeUsages.Get(1), 2);
    EXPECT_EQ(rig.manager->Get<SkinPlayCountData>().CannonUsages.Count(), 0u);
}

TEST(PlayerDataManager, AStoredDictionaryHoldsExactlyItsStoredPairs)
{
    PlayerDataRig rig;
    rig.store.Seed("OrbBurst_SettingsData", std::string(R"({"keys":[10],"values":[false]})"));
    // With neither keys nor values the text still reads as an empty dictionary, whereas arrays of
    // unequal length make it unreadable.
    rig.store.Seed("OrbBurst_UpgradeData", std::string("{}"));

    const SettingsData& settings = rig.manager->Get<SettingsData>();
    EXPECT_EQ(settings.Count(), 1u);
    // Only Sound is stored, as false. The other five have no pair, and a missing pair reads as
    // false even where a fresh record would say true, as for Music.
    for (const SettingsType type : {SettingsType::Sound, SettingsType::Music, SettingsType::Vibration, SettingsType::Notifications,
                                    SettingsType::NotificationPermissionAsked, SettingsType::ExtraCannonOnLevelStart})
        EXPECT_FALSE(settings.Get(type)) << static_cast<int>(type);
    EXPECT_EQ(rig.manager->Get<UpgradeData>().Count(), 0u);
    EXPECT_EQ(rig.manager->Get<UpgradeData>().Get(UpgradeType::FireSpeed), 0);
}

// What loading T from an unreadable text leaves behind: the record as a fresh one saves, and the store.
template <class T>
std::string LoadUnreadable(PlayerDataRig& rig, const std::string& text)
{
    // The text has to be in the store before the Get below, since the first Get is what loads the
    // record and sets a bad text aside.
    rig.store.Seed(PlayerDataManager::KeyOf<T>(), text);
    return Platform::JsonRecord::ToText(rig.manager->Get<T>());
}

// Builds the expected text from a default-constructed record, with no manager or store involved,
// so it cannot be affected by the damaged entry.
template <class T>
std::string FreshText()
{
    return Platform::JsonRecord::ToText(T{});
}

// Load and Fresh must be instances for the same record type, the one that Key names; nothing in
// the struct enforces it.
struct CorruptCase
{
    const char* Key;
    std::string (*Load)(PlayerDataRig&, const std::string&);
    std::string (*Fresh)();
    const char* Text;
};

TEST(PlayerDataManager, AnUnreadableTextIsSetAsideAndTheRecordStartsFromItsDefaults)
{
    // Covers the ways a text can fail: not JSON, not an object, a value of the wrong type, a
    // number beyond the range of any integer field (1e40), a bad list element, and pairs that do
    // not fit. A repeated dictionary key such as [10,10] fails too, rather than letting the last
    // value win. The last case shows that damage in a nested dictionary makes the whole record
    // unreadable.
    const CorruptCase cases[] = {
        {"OrbBurst_LevelData", LoadUnreadable<LevelData>, FreshText<LevelData>, "not json"},
        {"OrbBurst_LevelData", LoadUnreadable<LevelData>, FreshText<LevelData>, "[1]"},
        {"OrbBurst_LevelData", LoadUnreadable<LevelData>, FreshText<LevelData>, R"({"Level":"many"})"},
        {"OrbBurst_LevelData", LoadUnreadable<LevelData>, FreshText<LevelData>, R"({"Level":1e40})"},
        {"OrbBurst_UnlockedCannonsData", LoadUnreadable<UnlockedCannonsData>, FreshText<UnlockedCannonsData>,
         R"({"UnlockedCannonIds":[0,"x"]})"},
        {"OrbBurst_SettingsData", LoadUnreadable<SettingsData>, FreshText<SettingsData>, R"({"keys":[10,20],"values":[true]})"},
        {"OrbBurst_SettingsData", LoadUnreadable<SettingsData>, FreshText<SettingsData>,
         R"({"keys":[10,10],"values":[true,false]})"},
        {"OrbBurst_SettingsData", LoadUnreadable<SettingsData>, FreshText<SettingsData>, R"({"keys":[10],"values":[1]})"},
        {"OrbBurst_InventorySuperData", LoadUnreadable<InventorySuperData>, FreshText<InventorySuperData>,
         R"({"keys":[10],"values":[5]})"},
        {"OrbBurst_SkinPlayCountData", LoadUnreadable<SkinPlayCountData>, FreshText<SkinPlayCountData>,
         R"({"ThemeUsages":{"keys":[1],"values":[]}})"},
    };
    for (const CorruptCase& c : cases)
    {
        SCOPED_TRACE(c.Text);
        PlayerDataRig rig;
        // Must exist before Load runs, because the error is logged while the record is being
        // loaded.
        Platform::LogCapture log;
        EXPECT_EQ(c.Load(rig, c.Text), c.Fresh());
        // Asserted, not just expected, because the lines below index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].Text.find(c.Key), std::string::npos) << log.Lines()[0].Text;

        // Moved, not copied, and flushed at once: a crash right after start-up keeps it moved.
        rig.store.DropUnflushed();
        EXPECT_FALSE(rig.store.HasKey(c.Key));
        EXPECT_EQ(rig.store.GetString(std::string(c.Key) + ".corrupt"), c.Text);
    }
}

TEST(PlayerDataManager, OneBadRecordNeverStopsStartUp)
{
    PlayerDataRig rig;
    // Two keys but one value, so the whole text is rejected.
    rig.store.Seed("OrbBurst_SettingsData", std::string(R"({"keys":[10,20],"values":[false]})"));
    rig.store.Seed("OrbBurst_LevelData", std::string(R"({"Level":7})"));
    rig.store.Seed("OrbBurst_SkinData", std::string(R"({"keys":[20],"values":[3]})"));
    Platform::LogCapture log;

    rig.Start();

    EXPECT_EQ(rig.manager->Get<LevelData>().Level, 7);
    EXPECT_EQ(rig.manager->Get<SkinData>().Get(SkinType::ThemeSkin), 3);
    // The damaged text holds false as its first value, yet Sound reads true: nothing is salvaged
    // from it, the record is entirely the default one.
    EXPECT_TRUE(rig.manager->Get<SettingsData>().Get(SettingsType::Sound));
    // The migrations ran to their end in spite of the settings record that failed.
    EXPECT_TRUE(rig.manager->Get<AppData>().IsMigrated);
    EXPECT_EQ(log.Count("OrbBurst_SettingsData"), 1u);
    EXPECT_EQ(rig.store.GetString("OrbBurst_SettingsData.corrupt"), R"({"keys":[10,20],"values":[false]})");
    EXPECT_FALSE(rig.store.HasKey("OrbBurst_SettingsData"));

    // The next start finds defaults, not the damaged text, and leaves the kept text alone.
    log.Clear();
    // Also drops whatever was not flushed, so the text set aside survives only if the first start
    // committed it.
    rig.Restart();
    EXPECT_EQ(log.Count("could not be read"), 0u);
    EXPECT_TRUE(rig.manager->Get<SettingsData>().Get(SettingsType::Music));
    EXPECT_EQ(rig.store.GetString("OrbBurst_SettingsData.corrupt"), R"({"keys":[10,20],"values":[false]})");
}

TEST(PlayerDataManager, GetHandsOutOneInstanceWhoseChangesReachStorageOnlyOnSave)
{
    PlayerDataRig rig;
    LevelData& first = rig.manager->Get<LevelData>();
    first.Level = 12;
    // Compares addresses, not values: callers may keep a reference, and a second Get must not
    // replace the instance behind it.
    EXPECT_EQ(&rig.manager->Get<LevelData>(), &first);
    EXPECT_EQ(rig.manager->Get<LevelData>().Level, 12);
    EXPECT_FALSE(rig.store.HasKey("OrbBurst_LevelData"));

    rig.manager->Save<LevelData>();
    EXPECT_EQ(rig.Stored<LevelData>(), R"({"Level":12})");
}

TEST(PlayerDataManager, SaveFlushesAtOnceEvenWhenNothingChanged)
{
    PlayerDataRig rig;
    // 2500 is held as 2.5 with notationInt 1, which is the form expected in the saved text below.
    rig.manager->Get<InventorySuperData>().Set(InventoryType::Coin, Utils::SuperNumber::ConvertToSuperNumber(2500.0));
    // Counting from here leaves out any flushes made earlier, so each Save must add exactly one.
    const int before = rig.store.FlushCount();

    rig.manager->Save<InventorySuperData>();
    EXPECT_EQ(rig.store.FlushCount(), before + 1);
    EXPECT_FALSE(rig.store.HasPendingChanges());
    const std::string saved = rig.Stored<InventorySuperData>();
    EXPECT_EQ(saved, R"({"keys":[10],"values":[{"Value":2.5,"Notation":0,"notationInt":1}]})");

    // The record is the same as before, and still the count goes from before + 1 to before + 2:
    // Save does not skip an unchanged record.
    rig.manager->Save<InventorySuperData>();
    EXPECT_EQ(rig.store.FlushCount(), before + 2);
    rig.store.DropUnflushed();  // a crash right after the save loses nothing
    EXPECT_EQ(rig.Stored<InventorySuperData>(), saved);
}

TEST(PlayerDataManager, FirstStartWritesOnlyWhatTheMigrationsWrite)
{
    PlayerDataRig rig;
    Platform::LogCapture log;
    rig.Start();

    std::vector<std::string> keys;
    for (const auto& [key, value] : rig.store.Committed())
        keys.push_back(key);
    // Vectors compare in order, so the list must match both in content and in sequence. Any record
    // that start-up saved needlessly would appear here as an extra key.
    EXPECT_EQ(keys, (std::vector<std::string>{"OrbBurst_AppData", "OrbBurst_InventorySuperData"}));
    EXPECT_EQ(rig.Stored<AppData>(), R"({"LastPlayedVersion":"","IsMigrated":true,"IsConvedToSuperInventory":true})");
    // Each of the four inventory keys gets the same zero, so the text is built once and repeated.
    const std::string zero = R"({"Value":0.0,"Notation":0,"notationInt":0})";
    EXPECT_EQ(rig.Stored<InventorySuperData>(), R"({"keys":[10,20,30,40],"values":[)" + zero + "," + zero + "," + zero + "," + zero + "]}");

    // The records checked from here on hold their defaults in memory although nothing was written
    // for them.
    EXPECT_EQ(rig.manager->Get<LevelData>().Level, 1);
    EXPECT_TRUE(rig.manager->Get<SettingsData>().Get(SettingsType::Vibration));
    EXPECT_EQ(rig.manager->Get<UnlockedThemesData>().BadgeSeenThemeIds, std::vector<std::int32_t>{0});
    // The store starts empty, so each of the eight old entries is missing and gives one warning;
    // with the two notes that makes ten lines.
    EXPECT_EQ(log.Count("Old data key not found: "), 8u);
    EXPECT_EQ(log.Lines().size(), 10u);  // plus the two completion notes
}

// A record of another subsystem: nothing lists it, its first Get loads it.
class LeagueProgressData final : public IPlayerData
{
public:
    std::int32_t Tier = 1;
    std::vector<std::int32_t> Cups;

    // Self is a template parameter so that one list of fields can serve a const record as well as
    // one being filled. The names given to visit are the JSON names, and their order is the order
    // in the saved text: Tier, then Cups.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Tier", self.Tier);
        visit("Cups", self.Cups);
    }
};

TEST(PlayerDataManager, RecordsOfOtherSubsystemsLoadOnTheirFirstGet)
{
    PlayerDataRig rig;
    // Cups is left out, so it starts empty and the value pushed below becomes its only element.
    rig.store.Seed("OrbBurst_LeagueProgressData", std::string(R"({"Tier":4})"));
    rig.Start();

    EXPECT_EQ(rig.manager->Get<LeagueProgressData>().Tier, 4);
    // Changes the instance loaded above, not a copy, so the Save below writes the new cup together
    // with the stored Tier 4.
    rig.manager->Get<LeagueProgressData>().Cups.push_back(3);
    rig.manager->Save<LeagueProgressData>();
    EXPECT_EQ(rig.Stored<LeagueProgressData>(), R"({"Tier":4,"Cups":[3]})");
}

}  // namespace
}  // namespace Game::Data
