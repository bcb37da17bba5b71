#pragma once

#include "src/playfield/balls/BallType.h"
#include "src/playfield/balls/boss/BossBallView.h"

#include "src/frameworks/util/ShuffleBag.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game::Ball::Boss
{

/// How a boss throws out normal balls on a level: the harder the level, the more often and the fuller the
/// field may get; every failed attempt at the level slows the releases down.
struct BossReleaseRules
{
    static constexpr float MaxSpawnInterval = 7.5f;

    float SpawnInterval = 0.0f;    // seconds of game time between two releases
    float FirstSpawnDelay = 0.0f;  // seconds of game time from the end of the entry to the first release
    /// The boss releases only while the size units in play are at most this + 1 (the boss counts 1).
    std::int32_t MaxVisibleBallSize = 0;
    std::int32_t SmallestSizeCount = 0;  // entries of size 0 in the size bag
    std::int32_t SecondSizeCount = 0;    // entries of size 1

    /// `bossType` is one of the three boss kinds; `additionalMaxVisibleBalls` comes from the cannon health
    /// tuning and raises the field limit as it raises the spawner's.
    static BossReleaseRules For(Ball::BallType bossType, std::int32_t level, std::int64_t failedAttempts,
                                std::int32_t additionalMaxVisibleBalls);

    /// Empties the bag and fills it with the sizes; a fresh bag, so every boss draws the same order.
    void FillBag(Utils::ShuffleBag<int>& bag) const;

    /// One step of a boss's release routine: when the field is not too full, opens the boss's mouth and
    /// releases a ball of the next size at `position`. Generic over the spawner so the rule can be
    /// checked without a whole play field behind it.
    template <class TSpawner>
    static bool TryRelease(TSpawner& spawner, ABallView* view, Platform::Vector3 position,
                           std::int32_t maxVisibleBallSize, Utils::ShuffleBag<int>& bag)
    {
        if (spawner.GetVisibleTotalBallSize() > maxVisibleBallSize + 1)
            return false;
        if (auto* bossView = dynamic_cast<BossBallView*>(view))
            bossView->AnimateBallSpawn();
        spawner.SpawnBallFromBoss(position, bag.Next());
        return true;
    }
};

}  // namespace Game::Ball::Boss
