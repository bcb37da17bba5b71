#include "src/core/levels/LevelModelFactory.h"

#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/levels/ICrossPromoMatch.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Game::Levels
{
namespace
{

constexpr std::size_t RampSteps = 4;

// Written out rather than left to the floating-point environment's rounding mode, so the quota never
// depends on how some library left it.
double RoundToCentsHalfEven(double value)
{
    const double scaled = value * 100.0;
    const double lower = std::floor(scaled);
    const double fraction = scaled - lower;
    double rounded = lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0))
        rounded = lower + 1.0;
    return rounded / 100.0;
}

std::span<const LevelBallsCount> RampOf(const Config::LevelGameCoreConfig& config)
{
    if (config.LevelsPreset.size() >= RampSteps)
        return std::span<const LevelBallsCount>(config.LevelsPreset).first(RampSteps);
    static const std::vector<LevelBallsCount> builtIn = Config::LevelGameCoreConfig{}.LevelsPreset;
    Platform::Log::Warning("[LevelModelFactory] the level size ramp holds fewer than four steps; using the built-in ramp");
    return std::span<const LevelBallsCount>(builtIn).first(RampSteps);
}

bool IsMatchActive(const ICrossPromoMatch* crossPromoMatch)
{
    return crossPromoMatch != nullptr && crossPromoMatch->IsActive();
}

}  // namespace

LevelModel LevelModelFactory::Create(std::int32_t level, std::int32_t fireSpeedLevel, std::int64_t firePowerLevel,
                                     float abilityMultiplier, const Config::LevelGameCoreConfig& config,
                                     const ICrossPromoMatch* crossPromoMatch)
{
    using Platform::Mathf::TruncToInt32;
    const float fireSpeed = static_cast<float>(fireSpeedLevel);
    const float firePower = static_cast<float>(firePowerLevel) * 0.1f + 1.0f;
    const float playerPower = firePower + firePower * abilityMultiplier / 100.0f;
    // The boss grows from 15 to 30 times the player's strength over the first 150 levels; the ability
    // multiplier stays out of it.
    const float bossFactor = 15.0f + 15.0f * std::min(static_cast<float>(level) / 150.0f, 1.0f);

    LevelModel model(level, crossPromoMatch);
    model.InitialPlayerPower = playerPower;
    model.MaxBallValue = TruncToInt32(playerPower * 5.0f * fireSpeed);
    model.RedColorAfter = std::max(TruncToInt32(playerPower * fireSpeed), 10);
    model.InitialBossHealth = TruncToInt32(firePower * fireSpeed * bossFactor);
    model.CurrentBossHealth = model.InitialBossHealth;
    model.TargetTotalBallSize = GetTargetTotalBallSize(level, config, crossPromoMatch);
    return model;
}

std::int32_t LevelModelFactory::GetTargetTotalBallSize(std::int32_t level, const Config::LevelGameCoreConfig& config,
                                                       const ICrossPromoMatch* crossPromoMatch)
{
    const std::span<const LevelBallsCount> ramp = RampOf(config);
    // Summed step by step in single precision: the quota of every level has always come out of this sum.
    float total = config.StartNumberOfBalls;
    for (std::int32_t i = 0; i < level; ++i)
    {
        float increment = config.LastIncrement;
        for (const LevelBallsCount& step : ramp)
        {
            if (step.Level > i)
            {
                increment = step.Increment;
                break;
            }
        }
        total += increment;
    }
    // Two decimals first, so a sum such as 76.0 that drifted to 75.99998 still counts as 76.
    double quota = RoundToCentsHalfEven(static_cast<double>(total));
    if (IsMatchActive(crossPromoMatch))
        quota += CrossPromoQuotaBonus;
    return Platform::Mathf::TruncToInt32(quota);
}

}  // namespace Game::Levels
