#include "src/playfield/spawn/BallValueRules.h"

#include "src/core/config/BallGameCoreConfig.h"
#include "src/core/levels/LevelModel.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Spawn
{
namespace
{
using Platform::Mathf::TruncToInt64;

constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
// Redraws of a classic value above the level's ceiling; the last one stands whatever it is.
constexpr int MaxValueRedraws = 10;
// Ball values released by a boss grow by this many score points per level number.
constexpr std::int64_t BossBallLevelScoreStep = 10;

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return product;
}

// A value bag the configuration left empty holds no multiplier: it multiplies by nothing.
float NextMultiplier(Utils::ShuffleBag<float>& valueBag) { return valueBag.empty() ? 0.0f : valueBag.Next(); }

// An integer from `from` up to `toExclusive` - 1; the draw itself is 32-bit, so the upper end is clamped.
std::int64_t DrawBetween(Platform::Random& random, std::int32_t from, std::int64_t toExclusive)
{
    const std::int64_t upper = std::min(toExclusive, Int32Max);
    return random.IntBetween(from, static_cast<std::int32_t>(upper));
}

// The upper end of a value draw: the level's power on `d`, but always above the level number, so the
// draw from the level number has at least one value.
std::int64_t UpperDrawEnd(const Levels::LevelModel& level, std::int64_t d)
{
    std::int64_t hi = TruncToInt64(static_cast<double>(level.InitialPlayerPower) * static_cast<double>(d));
    if (hi <= level.LevelNo)
        hi = std::int64_t{level.LevelNo} + 1;
    return hi;
}

// Growth of the preset value ceiling over the whole capacities k = from..to: a flat step below the
// threshold, a step growing with k from it on. Summed in closed form, so a delivered capacity of any
// size costs no loop.
double CapacityGrowth(const Config::BallGameCoreConfig& config, double e, std::int64_t from, std::int64_t to)
{
    if (to < from)
        return 0.0;
    // k < threshold exactly when k < ceil(threshold) for whole k.
    const double thresholdCeil = std::ceil(static_cast<double>(config.SetNonLinearThreshold));
    const std::int64_t firstNonLinear = std::isnan(thresholdCeil) ? from : TruncToInt64(thresholdCeil);
    const std::int64_t linearTo = std::min(to, firstNonLinear - 1);
    const double linearCount = linearTo >= from ? static_cast<double>(linearTo - from + 1) : 0.0;
    const std::int64_t nonLinearFrom = std::max(from, firstNonLinear);
    double nonLinearSum = 0.0;
    if (to >= nonLinearFrom)
    {
        const double count = static_cast<double>(to - nonLinearFrom + 1);
        nonLinearSum = (static_cast<double>(nonLinearFrom) + static_cast<double>(to)) * count / 2.0;
    }
    return e * static_cast<double>(config.LinearGrowthMultiplier) * linearCount
           + e * static_cast<double>(config.NonLinearGrowthMultiplier) * nonLinearSum;
}

}  // namespace

std::int64_t BallValueRules::SizeOfLevel(std::int32_t ballLevel)
{
    if (ballLevel < 0)
        return 0;
    return ballLevel > 62 ? std::numeric_limits<std::int64_t>::max() : std::int64_t{1} << ballLevel;
}

std::int32_t BallValueRules::GetNewBallLevel(const Levels::LevelModel& level, Utils::ShuffleBag<int>& sizeBag)
{
    if (level.SpawnedBallCount == 0)
        return 1;
    std::int32_t ballLevel = sizeBag.empty() ? 1 : sizeBag.Next();
    const std::int64_t quotaLeft = std::int64_t{level.TargetTotalBallSize} - level.SpawnedTotalBallSize;
    while (ballLevel > 0 && SizeOfLevel(ballLevel) > quotaLeft)
        --ballLevel;
    return std::max(ballLevel, 0);
}

std::int64_t BallValueRules::GetNewBallValue(std::int32_t ballLevel, const Levels::LevelModel& level,
                                             const Config::BallGameCoreConfig& config, PlayerPower power,
                                             Utils::ShuffleBag<float>& valueBag, Platform::Random& random)
{
    const float p = static_cast<float>(std::int64_t{power.Attack} + power.FireSpeed);
    const float n = static_cast<float>(level.SpawnedBallCount);
    const std::int64_t base = std::max<std::int64_t>(
        2, TruncToInt64(config.InitialDpsMultiplier * p + config.BallCountMultiplier * p * n));

    std::int64_t score = SaturatingAdd(level.LevelScore,
                                       SaturatingMultiply(level.LevelNo, config.ScoreLevelNumberMultiplier));
    float m = NextMultiplier(valueBag);
    // Every few balls one comes from a fraction of the score, so values do not only climb. A divider
    // number of 0 or less marks only the first ball (0 is the one multiple of 0).
    const bool isDividedBall = config.DividerNumber > 0 ? level.SpawnedBallCount % config.DividerNumber == 0
                                                        : level.SpawnedBallCount == 0;
    if (isDividedBall)
    {
        score = std::max(score / std::max(config.DividerMultiplier, 1), SaturatingAdd(base, 1));
        m = std::min(m, 0.9f);
    }
    const std::int64_t d = std::max(base, TruncToInt64(static_cast<double>(m) * static_cast<double>(score)));
    const std::int64_t hi = UpperDrawEnd(level, d);

    std::int64_t g = DrawBetween(random, level.LevelNo, hi);
    for (int redraw = 0; redraw < MaxValueRedraws && g > level.MaxBallValue; ++redraw)
        g = DrawBetween(random, level.LevelNo, hi);
    const std::int64_t value = std::min(g, 2 * std::int64_t{level.MaxBallValue});

    if (level.SpawnedBallCount == 0)
        return level.LevelNo;
    const bool leavesQuota = std::int64_t{level.SpawnedTotalBallSize} + SizeOfLevel(ballLevel) < level.TargetTotalBallSize;
    if (leavesQuota)
        return value;
    return std::max<std::int64_t>(1, value / std::max(config.LastBallDividerMultiplier, 1));
}

std::int64_t BallValueRules::GetBaseBallValue(const Levels::LevelModel& level, const Config::BallGameCoreConfig& config,
                                              PlayerPower power, float spentCapacity, float ballValueMultiplier,
                                              bool isPresetsLastBall, Platform::Random& random)
{
    const float b = static_cast<float>(std::max<std::int64_t>(2, std::int64_t{power.Attack} + power.FireSpeed));
    if (level.SpawnedBallCount == 0)
    {
        firstMaxBallValue = (config.InitialPlayerPowerBase + config.DpsPlayerMultiplier * b) * b;
        previousMaxBallValue = firstMaxBallValue;
        previousSpentCapacity = 0;
        return level.LevelNo;
    }

    const double e = static_cast<double>(firstMaxBallValue) / static_cast<double>(config.FinalCapacityGrowthDivider);
    const std::int64_t spentWhole = TruncToInt64(std::floor(static_cast<double>(spentCapacity)));
    const double growth = CapacityGrowth(config, e, std::int64_t{previousSpentCapacity} + 1, spentWhole);
    const float ceiling = static_cast<float>(static_cast<double>(previousMaxBallValue) + growth);
    if (isPresetsLastBall)
    {
        previousMaxBallValue = ceiling;
        previousSpentCapacity = Platform::Mathf::TruncToInt32(spentCapacity);
    }
    const float r = random.FloatBetween(static_cast<float>(level.LevelNo), ceiling);
    const std::int64_t value = TruncToInt64(r * ballValueMultiplier);
    return std::max<std::int64_t>(value, level.LevelNo);
}

std::int64_t BallValueRules::GetBossBallValue(const Levels::LevelModel& level, PlayerPower power,
                                              Utils::ShuffleBag<float>& valueBag, Platform::Random& random)
{
    const std::int64_t score = SaturatingAdd(level.LevelScore, SaturatingMultiply(level.LevelNo, BossBallLevelScoreStep));
    const double m = static_cast<double>(NextMultiplier(valueBag)) * static_cast<double>(score);
    const std::int64_t d = std::max(std::int64_t{power.Attack} + power.FireSpeed, TruncToInt64(m));
    return DrawBetween(random, level.LevelNo, UpperDrawEnd(level, d));
}

std::int64_t BallValueRules::GetSplitBallValue(std::int64_t originalValue)
{
    const std::int64_t half = originalValue / 2;
    return half == 0 ? 1 : half;
}

std::int64_t BallValueRules::GetPowerUpChance(const Config::BallGameCoreConfig& config, std::int64_t levelAttempts)
{
    return std::min<std::int64_t>(SaturatingAdd(config.PowerUpStartChance, levelAttempts), config.PowerUpMinChance);
}

std::int64_t BallValueRules::GetPowerUpBallValue(const Config::BallGameCoreConfig& config, std::int32_t fireSpeedLevel,
                                                 std::int32_t firePowerLevel, std::int32_t levelNo)
{
    const std::int64_t levels = std::int64_t{fireSpeedLevel} + firePowerLevel + levelNo - 1;
    return std::max<std::int64_t>(3, SaturatingMultiply(config.PowerUpHealthMultiplier, levels));
}

BossChoice BallValueRules::ChooseBoss(std::int32_t levelNo, std::int32_t initialBossHealth)
{
    switch (Platform::Mathf::LoopIndex(levelNo / 5, 3))
    {
    case 1:
        return {Ball::BallType::BossEight, initialBossHealth};
    case 2:
        return {Ball::BallType::BossFloat, Platform::Mathf::TruncToInt32(initialBossHealth * 0.7)};
    default:
        return {Ball::BallType::BossRoll, Platform::Mathf::TruncToInt32(initialBossHealth * 0.6)};
    }
}

}  // namespace Game::Spawn
