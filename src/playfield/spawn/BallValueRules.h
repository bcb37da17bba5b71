#pragma once

#include "src/playfield/balls/BallType.h"

#include "src/frameworks/util/ShuffleBag.h"

#include <cstdint>

namespace Platform
{
class Random;
}
namespace Game::Config
{
class BallGameCoreConfig;
}
namespace Game::Levels
{
struct LevelModel;
}

namespace Game::Spawn
{

/// Which boss a boss level brings, and its health after the kind's scaling.
struct BossChoice
{
    Ball::BallType Type = Ball::BallType::BossEight;
    std::int32_t Health = 0;
};

/// The numbers of the spawner: the size and value of every ball it releases, the power-up ball's chance
/// and value, the boss of a level. Values grow from the damage dealt so far (the 64-bit `LevelScore`),
/// so they are worked out in 64 bits and clamped to the 32-bit range only where a draw needs it.
///
/// Preset spawning keeps a value ceiling that grows with the capacity of the presets played so far;
/// that ceiling is the one piece of state here, reset by the level's first ball.
class BallValueRules final
{
public:
    /// The player's strength as the ball values read it.
    struct PlayerPower
    {
        std::int32_t Attack = 0;
        std::int32_t FireSpeed = 0;
    };

    /// Classic spawning: the level's first ball is of level 1; later ones come from the size bag (1 when
    /// it is empty), lowered until they fit the quota left, never below 0.
    static std::int32_t GetNewBallLevel(const Levels::LevelModel& level, Utils::ShuffleBag<int>& sizeBag);

    /// Classic spawning: the value of a new ball of `ballLevel`, drawn before the ball is counted.
    static std::int64_t GetNewBallValue(std::int32_t ballLevel, const Levels::LevelModel& level,
                                        const Config::BallGameCoreConfig& config, PlayerPower power,
                                        Utils::ShuffleBag<float>& valueBag, Platform::Random& random);

    /// Preset spawning: the value of the next ball. `spentCapacity` is the capacity of the presets already
    /// finished in this level; `isPresetsLastBall` commits the ceiling grown so far (the preset has no
    /// ball left after this one).
    std::int64_t GetBaseBallValue(const Levels::LevelModel& level, const Config::BallGameCoreConfig& config,
                                  PlayerPower power, float spentCapacity, float ballValueMultiplier,
                                  bool isPresetsLastBall, Platform::Random& random);

    /// A normal ball released by a boss.
    static std::int64_t GetBossBallValue(const Levels::LevelModel& level, PlayerPower power,
                                         Utils::ShuffleBag<float>& valueBag, Platform::Random& random);

    /// Each half of a split is worth half the burst ball's original value, at least 1.
    static std::int64_t GetSplitBallValue(std::int64_t originalValue);

    /// In percent.
    static std::int64_t GetPowerUpChance(const Config::BallGameCoreConfig& config, std::int64_t levelAttempts);
    static std::int64_t GetPowerUpBallValue(const Config::BallGameCoreConfig& config, std::int32_t fireSpeedLevel,
                                            std::int32_t firePowerLevel, std::int32_t levelNo);

    /// Levels 5, 20, 35... bring BossEight at full health, 10, 25... BossFloat at 70 percent, 15, 30...
    /// BossRoll at 60 percent.
    static BossChoice ChooseBoss(std::int32_t levelNo, std::int32_t initialBossHealth);

    /// Size units of a ball of that level (2^level), saturated for levels no ball has.
    static std::int64_t SizeOfLevel(std::int32_t ballLevel);

    float FirstMaxBallValue() const { return firstMaxBallValue; }
    float PreviousMaxBallValue() const { return previousMaxBallValue; }
    std::int32_t PreviousSpentCapacity() const { return previousSpentCapacity; }

private:
    float firstMaxBallValue = 0.0f;       // the ceiling at the level's first ball
    float previousMaxBallValue = 0.0f;    // the ceiling committed so far
    std::int32_t previousSpentCapacity = 0;  // spent capacity up to which growth is committed
};

}  // namespace Game::Spawn
