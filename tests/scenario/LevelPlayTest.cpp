/*
 * Plays an ordinary level and a boss level to their end, with damage dealt straight to the
 * bouncing balls in place of a player. Both tests keep the cannon alive, wait for balls to arrive
 * and then shoot from inside the condition given to RunUntil, which therefore acts as well as
 * checks.
 */
#include "tests/scenario/PlayScenario.h"

#include "src/core/levels/LevelManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace OrbBurst::Testing
{
namespace
{

using LevelPlay = PlayScenario;

TEST_F(LevelPlay, BallsEnterBounceSplitAndBurstUntilTheQuotaCompletesTheLevel)
{
    StartLevel(3);
    ASSERT_EQ(states->GetActiveState(), GameState::Playing);
    KeepCannonAlive();

    // Let the first balls come in and bounce before any shooting.
    ASSERT_TRUE(game.RunUntil([this] { return bounces >= 3; }, 60 * 20)) << "no ball ever bounced; " << spawned << " spawned";
    EXPECT_GE(spawned, 1);
    WriteSnapshot("level-in-progress.png");

    // Weak fire: 1 damage per bouncing ball every tenth of a second, until the level ends.
    int frame = 0;
    const bool completed = game.RunUntil(
        [&] {
            if (++frame % 6 == 0)
                ShootBouncingBalls(1);
            return states->GetActiveState() == GameState::LevelComplete;
        },
        60 * 60 * 5);
    ASSERT_TRUE(completed) << spawned << " balls spawned, " << destroyed << " destroyed";

    ASSERT_FALSE(splitFrom.empty()) << "the level's balls never split";
    // Every split adds two values, so those of split i stand at 2i and 2i + 1.
    ASSERT_EQ(halfValues.size(), 2 * splitFrom.size());
    for (std::size_t i = 0; i < splitFrom.size(); ++i)
    {
        // Whole-number halving with a floor of 1: a ball of 7 gives two of 3, and a ball of 1
        // gives two of 1 instead of 0.
        const std::int64_t expected = std::max<std::int64_t>(1, splitFrom[i] / 2);
        EXPECT_EQ(halfValues[2 * i], expected) << "split " << i << " of " << splitFrom[i];
        EXPECT_EQ(halfValues[2 * i + 1], expected) << "split " << i << " of " << splitFrom[i];
    }
    EXPECT_TRUE(spawner->GetBalls().empty()) << "a completed level leaves no ball behind";
    EXPECT_EQ(levels->GetCurrentLevelNum(), 4);
}

TEST_F(LevelPlay, ABossLevelBringsItsBossAndEndsWhenTheBossBursts)
{
    StartLevel(5);
    KeepCannonAlive();
    ASSERT_TRUE(game.RunUntil([this] { return spawner->BossBall() != nullptr; }, 60)) << "no boss on level 5";
    Game::Ball::ABallController* boss = spawner->BossBall()->GetComponent<Game::Ball::ABallController>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->Model().BallType, Game::Ball::BallType::BossEight);
    // Shooting waits until the boss has finished entering and its state is Normal.
    ASSERT_TRUE(game.RunUntil([&] { return boss->Model().State == Game::Ball::BallState::Normal; }, 60 * 5));
    WriteSnapshot("boss-level.png");

    const bool completed = game.RunUntil(
        [&] {
            // Shots of 50 wear the boss down; once its value is gone, shots of 1 go on until the
            // level ends.
            ShootBouncingBalls(boss->Model().Value > 0 ? 50 : 1);
            return states->GetActiveState() == GameState::LevelComplete;
        },
        60 * 60);
    ASSERT_TRUE(completed) << "the boss level never ended";
    EXPECT_TRUE(spawner->GetBalls().empty());
}

}  // namespace
}  // namespace OrbBurst::Testing
