/*
 * Describes the old save as plain structs, one per kind of entry, gathered in OldData. Each
 * struct's Fields method passes the saved name and the member to a visitor, so the reading code
 * needs no knowledge of the single structs. OldDataLoader returns a filled OldData, and
 * DataMigration copies its values into the current records. The quoted names must stay as the old
 * save spells them, since a changed name would no longer find its value and the default would be
 * imported instead.
 */
#pragma once

// The records of the earlier generation of the game, only to receive its eight saved entries once.
// Field names are the old ones; a field the old text leaves out keeps the default written here, and a
// date it leaves out stays empty (the import then leaves the new field alone).

#include "src/core/data/OldDateTime.h"
#include "src/core/data/OldNamedTable.h"

#include "platform/storage/JsonRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Data
{

// One old cannon skin. The import looks for its id as part of a cannon skin's name in the current
// collection.
struct CannonInfo_Old
{
    std::string cannonId;
    bool unlocked = false;
    // Imported even for a cannon that is still locked.
    std::int32_t used = 0;  // levels played with it

    // Self is a template parameter so that the same list works on a const and on a changeable
    // record; the other Fields methods here follow the same form.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("cannonId", self.cannonId);
        visit("unlocked", self.unlocked);
        visit("used", self.used);
    }
};

// One old theme. Its id must have a row in DataMigration's table of theme names, or the theme is
// not imported.
struct ThemeInfo_Old
{
    std::string themeId;
    // Only decides whether the badge of an unlocked theme counts as seen; the active theme comes
    // from Settings_Old::activeTheme.
    bool selected = false;
    std::int32_t used = 0;
    bool unlocked = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("themeId", self.themeId);
        visit("selected", self.selected);
        visit("used", self.used);
        visit("unlocked", self.unlocked);
    }
};

// The import turns Waiting into a cooldown and any other value into a chest that is ready to
// claim, so these numbers must stay those of the old save.
enum class GiftStates : int
{
    ReadyForOpening = 0,
    Waiting = 1,
};

struct GiftData
{
    GiftStates state = GiftStates::ReadyForOpening;
    std::int32_t nrOfGiftsClaimed = 0;
    // When empty, the chest's NextGiftTime keeps its value, even if the state says Waiting.
    std::optional<OldDateTime> nextGiftTime;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("state", self.state);
        visit("nrOfGiftsClaimed", self.nrOfGiftsClaimed);
        visit("nextGiftTime", self.nextGiftTime);
    }
};

struct GiftManager_Old
{
    OldNamedTable<GiftData> gifts;  // by gift name; the import reads "FreeChest"

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("gifts", self.gifts);
    }
};

// Both values end up in StatData, next to those from Stats_Old but under other keys.
struct MissileManager_Old
{
    std::int32_t winStreakCount = 0;
    std::optional<OldDateTime> lastWinTime;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("winStreakCount", self.winStreakCount);
        visit("lastWinTime", self.lastWinTime);
    }
};

// With its only date empty, the import leaves OfflineData as it was.
struct OfflineManager_Old
{
    std::optional<OldDateTime> lastPayoutTime;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("lastPayoutTime", self.lastPayoutTime);
    }
};

// A switch missing from the old text reads as false and is imported as off. A missing name stays
// empty, and the import then leaves the matching selection or language alone.
struct Settings_Old
{
    bool soundFxOn = false;
    bool musicOn = false;
    bool vibrationOn = false;
    bool remindersOn = false;
    bool doExtraCannonAtStartOfLevel = false;
    std::string language;     // the old language name, "German"
    std::string activeTheme;  // the old theme name, "Mountain"
    // Searched for directly as part of a cannon skin's name, with no table of old names between.
    std::string activeCannon;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("soundFxOn", self.soundFxOn);
        visit("musicOn", self.musicOn);
        visit("vibrationOn", self.vibrationOn);
        visit("remindersOn", self.remindersOn);
        visit("doExtraCannonAtStartOfLevel", self.doExtraCannonAtStartOfLevel);
        visit("language", self.language);
        visit("activeTheme", self.activeTheme);
        visit("activeCannon", self.activeCannon);
    }
};

// The defaults describe a player who has just begun, on level 1 and day 1, and they are imported
// like stored values when the old text lacks a field.
struct Stats_Old
{
    std::int32_t gamesPlayed = 0;
    // The import raises anything below 1 to 1, so 0 or -3 becomes level 1.
    std::int32_t currentLevel = 1;
    std::int32_t currentLevelAttempts = 0;
    std::int32_t consecutiveDays = 1;
    std::int32_t consecutiveDaysRecord = 0;
    // The import raises a negative count of bought upgrades to 0, here and for fire power, offline
    // coins and coins.
    std::int32_t bulletFrequencyUpgradesBought = 0;
    std::int32_t bulletPowerUpgradesBought = 0;
    // Goes to StatData as a statistic, not into the player's upgrade levels.
    std::int32_t bulletPowerUpgradesBoughtAtLevelStart = 0;
    std::int32_t offlineUpgradesBought = 0;
    std::int32_t coinUpgradesBought = 0;
    // The import offers nothing new for a number outside 1 to 4, which includes the default.
    std::int32_t currentFreeUpgradeAvailable = 0;  // 1 fire speed, 2 fire power, 3 coins, 4 offline coins
    std::int64_t scoreRecord = 0;
    std::int64_t scoreDailyRecord = 0;
    std::int64_t ballsBlastedTotal = 0;
    std::int64_t powerUpsCollected = 0;
    // The three balances are whole numbers here; the import stores them in the integer wallet, and
    // the later conversion makes SuperNumber balances of those above zero.
    std::int64_t coinsBalance = 0;
    std::int64_t diamondBalance = 0;
    std::int64_t heartsBalance = 0;
    // Optional, so that a missing date can be told from a real one and does not overwrite the
    // statistic.
    std::optional<OldDateTime> lastPlayedDate;
    std::optional<OldDateTime> firstPlayedDate;
    bool notificationPermissionAsked = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("gamesPlayed", self.gamesPlayed);
        visit("currentLevel", self.currentLevel);
        visit("currentLevelAttempts", self.currentLevelAttempts);
        visit("consecutiveDays", self.consecutiveDays);
        visit("consecutiveDaysRecord", self.consecutiveDaysRecord);
        visit("bulletFrequencyUpgradesBought", self.bulletFrequencyUpgradesBought);
        visit("bulletPowerUpgradesBought", self.bulletPowerUpgradesBought);
        visit("bulletPowerUpgradesBoughtAtLevelStart", self.bulletPowerUpgradesBoughtAtLevelStart);
        visit("offlineUpgradesBought", self.offlineUpgradesBought);
        visit("coinUpgradesBought", self.coinUpgradesBought);
        visit("currentFreeUpgradeAvailable", self.currentFreeUpgradeAvailable);
        visit("scoreRecord", self.scoreRecord);
        visit("scoreDailyRecord", self.scoreDailyRecord);
        visit("ballsBlastedTotal", self.ballsBlastedTotal);
        visit("powerUpsCollected", self.powerUpsCollected);
        visit("coinsBalance", self.coinsBalance);
        visit("diamondBalance", self.diamondBalance);
        visit("heartsBalance", self.heartsBalance);
        visit("lastPlayedDate", self.lastPlayedDate);
        visit("firstPlayedDate", self.firstPlayedDate);
        visit("notificationPermissionAsked", self.notificationPermissionAsked);
    }
};

/// Read and checked like the others, but nothing of it is imported.
struct UpgradeManager_Old
{
    static constexpr const char* upgradeNames[] = {"Freeze_Time", "Ghost_Time", "Split_Shot_Bps", "Extra_Cannon_Bps"};

    OldNamedTable<std::int32_t> upgrades;  // by upgrade name, the level

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("upgrades", self.upgrades);
    }
};

/// The eight entries; an entry that could not be loaded stays empty.
struct OldData
{
    // Optional around the list keeps two cases apart: an entry that did not load skips its
    // importer, while an empty list runs it and adds nothing.
    std::optional<std::vector<CannonInfo_Old>> Cannons;
    std::optional<std::vector<ThemeInfo_Old>> Themes;
    std::optional<GiftManager_Old> Gifts;
    std::optional<MissileManager_Old> Missiles;
    std::optional<OfflineManager_Old> Offline;
    std::optional<Settings_Old> Settings;
    std::optional<Stats_Old> Stats;
    std::optional<UpgradeManager_Old> Upgrades;
};

}  // namespace Game::Data
