#pragma once

namespace Game::Data
{

/// Play statistics. Saved as these integers: the numbers never change, including the ones in between.
enum class StatType : int
{
    None = 0,
    LevelAttempts = 10,
    GamesPlayed = 20,
    ScoreRecord = 30,
    DailyRecord = 40,
    TotalOrbBursts = 50,
    FirstPlayTimestamp = 60,  // Unix seconds
    LastPlayTimestamp = 70,   // Unix seconds
    PowerUpsCollected = 80,
    ConsecutiveDays = 90,
    ConsecutiveDaysRecord = 100,
    WinStreak = 110,
    MissileLauncher = 111,
    WinStreakMissile = 112,
    LastWinTime = 120,  // Unix seconds
    FirePowerAtLevelComplete = 130,
};

}  // namespace Game::Data
