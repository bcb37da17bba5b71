/*
 * Checks each quest on its own, without starting the theme manager. One table sets a single piece
 * of progress in a newly bound rig and compares the quest's current value and its verdict on a
 * target; a second table checks the texts shown to the player. The rows sit at the edges: just
 * below and exactly at a target, beyond the range of int, and on a similar statistic or upgrade
 * that must not count.
 */
#include "tests/meta/themes/ThemeRig.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Game::Testing
{
namespace
{

using Data::StatType;
using Data::UpgradeType;

// Chooses the record a row writes to, and with it how Type is read: as a StatType, as an
// UpgradeType, or not at all for Level.
enum class Progress
{
    Level,
    Stat,
    Upgrade,
};

// Value is what goes into the record and ExpectedCurrent what the quest makes of it; they differ
// where the quest converts, as with level 10, which means 9 levels beaten.
struct Case
{
    const char* Name;
    // A function and not a reference, because the rig that holds the quest does not exist until
    // the row is run.
    IThemeUnlockCondition& (*Quest)(ThemeRig&);
    Progress Kind;
    int Type;  // the StatType or UpgradeType, by number
    std::int64_t Value;
    int ExpectedCurrent;
    int Target;
    bool ExpectedMet;
};

IThemeUnlockCondition& Beat(ThemeRig& rig) { return rig.beatLevel; }
IThemeUnlockCondition& Blast(ThemeRig& rig) { return rig.blastBalls; }
IThemeUnlockCondition& Score(ThemeRig& rig) { return rig.passScore; }
IThemeUnlockCondition& Games(ThemeRig& rig) { return rig.playGames; }
IThemeUnlockCondition& Days(ThemeRig& rig) { return rig.playDays; }
IThemeUnlockCondition& FirePower(ThemeRig& rig) { return rig.firePower; }
IThemeUnlockCondition& FireSpeed(ThemeRig& rig) { return rig.fireSpeed; }
IThemeUnlockCondition& Coins(ThemeRig& rig) { return rig.coins; }

constexpr int Stat(StatType type) { return static_cast<int>(type); }
constexpr int Upgrade(UpgradeType type) { return static_cast<int>(type); }

// A target counts as met when the current value is equal to it or above. Fire power gives 140 at
// level 4 and 150 at level 5, fire speed goes from 3 at level 0 to 10 at level 7, and coins reach
// 200 at level 10. A score of 3,000,000,000 does not fit an int and must stop at 2,147,483,647; if
// it wrapped to a negative number, the target of 2,000,000,000 would seem unmet.
const Case Cases[] = {
    {"new player has beaten no level", Beat, Progress::Level, 0, 1, 0, 0, true},
    {"level 10 to play has beaten 9", Beat, Progress::Level, 0, 10, 9, 10, false},
    {"level 11 to play has beaten 10", Beat, Progress::Level, 0, 11, 10, 10, true},
    {"one burst short", Blast, Progress::Stat, Stat(StatType::TotalOrbBursts), 499, 499, 500, false},
    {"bursts reach the target", Blast, Progress::Stat, Stat(StatType::TotalOrbBursts), 500, 500, 500, true},
    {"score past 32 bits saturates", Score, Progress::Stat, Stat(StatType::ScoreRecord), 3'000'000'000LL, 2'147'483'647, 2'000'000'000, true},
    {"the daily best is not the record", Score, Progress::Stat, Stat(StatType::DailyRecord), 9000, 0, 5000, false},
    {"games played", Games, Progress::Stat, Stat(StatType::GamesPlayed), 25, 25, 25, true},
    {"the longest run of days counts", Days, Progress::Stat, Stat(StatType::ConsecutiveDaysRecord), 2, 2, 3, false},
    {"the current run of days does not", Days, Progress::Stat, Stat(StatType::ConsecutiveDays), 9, 0, 3, false},
    {"fire power level 4 is 140 %", FirePower, Progress::Upgrade, Upgrade(UpgradeType::FirePower), 4, 140, 150, false},
    {"fire power level 5 is 150 %", FirePower, Progress::Upgrade, Upgrade(UpgradeType::FirePower), 5, 150, 150, true},
    {"fire speed starts at 3", FireSpeed, Progress::Upgrade, Upgrade(UpgradeType::FireSpeed), 0, 3, 10, false},
    {"fire speed level 7 is 10", FireSpeed, Progress::Upgrade, Upgrade(UpgradeType::FireSpeed), 7, 10, 10, true},
    {"coin level 10 is 200 %", Coins, Progress::Upgrade, Upgrade(UpgradeType::CoinMultiplier), 10, 200, 200, true},
    {"offline coins are another upgrade", Coins, Progress::Upgrade, Upgrade(UpgradeType::OfflineCoinMultiplier), 10, 100, 200, false},
};

TEST(ThemeUnlockCondition, CurrentValueAndEvaluateFollowTheQuestTable)
{
    for (const Case& c : Cases)
    {
        SCOPED_TRACE(c.Name);
        // A new rig per row keeps progress from adding up, which matters for the rows that expect
        // the starting value, such as 100 for coins when only the offline upgrade is raised.
        ThemeRig rig;
        rig.Bind();
        switch (c.Kind)
        {
        // Narrowing to int loses nothing, as level and upgrade rows hold small numbers; only the
        // statistics need all 64 bits.
        case Progress::Level: rig.SetLevel(static_cast<int>(c.Value)); break;
        case Progress::Stat: rig.SetStat(static_cast<StatType>(c.Type), c.Value); break;
        case Progress::Upgrade: rig.SetUpgrade(static_cast<UpgradeType>(c.Type), static_cast<int>(c.Value)); break;
        }
        IThemeUnlockCondition& quest = c.Quest(rig);
        EXPECT_EQ(quest.GetCurrentValue(), c.ExpectedCurrent);
        EXPECT_EQ(quest.Evaluate(c.Target), c.ExpectedMet);
    }
}

struct TextCase
{
    const char* Name;
    IThemeUnlockCondition& (*Quest)(ThemeRig&);
    int Target;
    const char* Expected;
};

// Rows marked as never translated use keys that the test's translator does not hold, yet expect
// full English text. The score row would fail if 25000 were written with a digit separator.
const TextCase TextCases[] = {
    {"level", Beat, 10, "Beat level 10"},
    {"bursts, never translated", Blast, 500, "Blast 500 balls"},
    {"score", Score, 25000, "Score 25000 points"},
    {"games", Games, 25, "Play 25 games"},
    {"days", Days, 7, "Play 7 days in a row"},
    {"fire power, never translated", FirePower, 150, "Upgrade fire power to 150%"},
    {"fire speed, every placeholder", FireSpeed, 10, "Fire speed 10 (10/s)"},
    {"coins, never translated", Coins, 200, "Upgrade coins to 200%"},
};

TEST(ThemeUnlockCondition, InfoTextsPutTheTargetInPlainDigits)
{
    // One rig serves all rows, since the texts depend on the target and the translator and not on
    // the player's progress.
    ThemeRig rig;
    // The fire speed text holds the placeholder twice, so replacing just the first would give
    // "Fire speed 10 ({0}/s)".
    rig.translator.Texts = {{"THEME_BEAT_LEVEL", "Beat level {0}"},
                            {"THEME_SCORE_X_POINTS", "Score {0} points"},
                            {"THEME_PLAY_X_GAMES", "Play {0} games"},
                            {"THEME_PLAY_X_DAYS", "Play {0} days in a row"},
                            {"THEME_UPGRADE_FIRE_SPEED", "Fire speed {0} ({0}/s)"}};
    rig.Bind();
    for (const TextCase& c : TextCases)
    {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Quest(rig).GetInfoText(c.Target), c.Expected);
    }
}

TEST(ThemeUnlockCondition, WithoutLocalisationTheKeyStandsForItsText)
{
    ThemeRig rig;
    rig.Bind(/*withPopup=*/true, /*withTranslator=*/false);
    // The key has no placeholder, so the target 10 does not appear. The ball quest brings its own
    // text and reads the same as with a translator.
    EXPECT_EQ(rig.beatLevel.GetInfoText(10), "THEME_BEAT_LEVEL");
    EXPECT_EQ(rig.blastBalls.GetInfoText(500), "Blast 500 balls");
}

}  // namespace
}  // namespace Game::Testing
