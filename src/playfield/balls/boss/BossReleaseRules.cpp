#include "src/playfield/balls/boss/BossReleaseRules.h"

#include <algorithm>

namespace Game::Ball::Boss
{

BossReleaseRules BossReleaseRules::For(Ball::BallType bossType, std::int32_t level, std::int64_t failedAttempts,
                                       std::int32_t additionalMaxVisibleBalls)
{
    // The ramps reach their end at level 100 (200 for the second size). They are floored in whole numbers,
    // so no float rounding can put a count or a limit one below its exact value.
    const std::int32_t level100 = std::clamp(level, 0, 100);
    const std::int32_t level200 = std::clamp(level, 0, 200);
    const float progress = static_cast<float>(level100) / 100.0f;
    const bool isEight = bossType == Ball::BallType::BossEight;

    BossReleaseRules rules;
    const float baseInterval = isEight ? 3.5f : 4.0f;
    rules.SpawnInterval =
        std::min(baseInterval - progress + 0.5f * static_cast<float>(failedAttempts), MaxSpawnInterval);
    rules.FirstSpawnDelay = bossType == Ball::BallType::BossRoll ? rules.SpawnInterval * 0.5f : rules.SpawnInterval;
    // floor(1.5 + 4.5 x L / 100) for the figure eight, floor(1.5 + 3.5 x L / 100) for the others.
    const std::int32_t rampPer200 = isEight ? 9 : 7;
    rules.MaxVisibleBallSize = additionalMaxVisibleBalls + (300 + rampPer200 * level100) / 200;
    rules.SmallestSizeCount = (10000 - 80 * level100) / 100;
    rules.SecondSizeCount = level200 / 2;
    return rules;
}

void BossReleaseRules::FillBag(Utils::ShuffleBag<int>& bag) const
{
    bag = Utils::ShuffleBag<int>();
    bag.Add(0, SmallestSizeCount);
    bag.Add(1, SecondSizeCount);
}

}  // namespace Game::Ball::Boss
