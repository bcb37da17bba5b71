/*
 * Drives the three boss controllers through entry, steady movement and return to the pool, frame
 * by frame in a BossRig. A boss starts above the view in the Appearing state, moves to its
 * settling place and then turns Normal, which is when its own movement begins; most tests
 * therefore first run until that state. Expected positions come from the walls at 4.5 either side,
 * the floor line at 0 and the top of the view, each moved inwards by the boss's radius.
 */
#include "src/playfield/balls/boss/BossEightBallController.h"
#include "src/playfield/balls/boss/BossFloatBallController.h"
#include "src/playfield/balls/boss/BossRollBallController.h"

#include "tests/playfield/balls/boss/BossRig.h"

#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace Game::Ball
{
namespace
{
using Boss::BossTemplates;
using Boss::Testing::BossRig;
using Platform::Vector3;

constexpr float BossRadius = BossTemplates::ColliderRadius;

// Lets one parameterised test create any of the three kinds; kinds without a case of their own
// become the eight boss.
ABallController& MakeBoss(BossRig& rig, BallType kind)
{
    switch (kind)
    {
    case BallType::BossFloat:
        return rig.MakeBoss<BossFloatBallController>(BossTemplates::BossFloatPath, kind);
    case BallType::BossRoll:
        return rig.MakeBoss<BossRollBallController>(BossTemplates::BossRollPath, kind);
    default:
        return rig.MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, kind);
    }
}

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One row per boss kind: how long its entry lasts and where and how far turned it comes to rest.
struct EntryCase
{
    const char* Name;
    BallType Kind;
    float EntrySeconds;
    Vector3 Settled;
    float SettledDegrees;  // about z
};

const EntryCase EntryCases[] = {
    // The view's top (13.15) is above 8, so both floaters settle at 8.
    {"BossEight", BallType::BossEight, 1.5f, {2.5f, 8.0f, 0.0f}, -10.0f},
    {"BossFloat", BallType::BossFloat, 3.0f, {0.0f, 8.0f, 0.0f}, -7.5f},
    {"BossRoll", BallType::BossRoll, 2.0f, {0.0f, BossRig::ViewTop - BossRadius, 0.0f}, 180.0f},
};

class BossEntry : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(BossEntry, StartsAboveTheViewAndBecomesNormalWhenItsEntryEnds)
{
    const EntryCase& c = GetParam();
    BossRig rig;
    rig.SetLevel(5, 20, 0);  // the longest release interval: nothing is released during the test
    ABallController& boss = MakeBoss(rig, c.Kind);
    ExpectNear(boss.GetTransform().GetPosition(), {0.0f, 20.0f, 0.0f});
    EXPECT_EQ(boss.Model().State, BallState::Appearing);
    EXPECT_EQ(boss.GetSceneObject().GetLayer(), rig.world->NameToLayer("Ball"));

    // Stops 0.1 s, or six frames, before the entry should end; the twelve frames allowed next
    // bracket that moment by about six frames on either side.
    rig.RunSeconds(c.EntrySeconds - 0.1);
    EXPECT_EQ(boss.Model().State, BallState::Appearing);
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 12));

    ExpectNear(boss.GetTransform().GetPosition(), c.Settled);
    const float radians = c.SettledDegrees * std::numbers::pi_v<float> / 180.0f;
    const Vector3 up = boss.GetTransform().Up();
    // Turning the up vector by an angle about z gives (-sin, cos). At -10 degrees that is about
    // (0.174, 0.985), and at 180 degrees the boss hangs upside down.
    EXPECT_NEAR(up.x, -std::sin(radians), 1e-4f);
    EXPECT_NEAR(up.y, std::cos(radians), 1e-4f);
    EXPECT_EQ(boss.GetVelocity(), Platform::Vector2());
}

INSTANTIATE_TEST_SUITE_P(Kinds, BossEntry, ::testing::ValuesIn(EntryCases),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.Name); });

TEST(BossEightBallController, SwingsBobsAndRocksBetweenItsLimitsOnceIn)
{
    BossRig rig;
    rig.SetLevel(5, 20, 0);
    ABallController& boss = MakeBoss(rig, BallType::BossEight);
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 200));

    // The starting limits lie outside the range the boss can reach, so the first frame replaces
    // them all.
    float minX = 100.0f, maxX = -100.0f, minY = 100.0f, maxY = -100.0f;
    for (int frame = 0; frame < 4 * 60; ++frame)  // one full swing
    {
        rig.rig.runtime.RunFrame();
        const Vector3 at = boss.GetTransform().GetPosition();
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    // The settling point (2.5, 8) is one corner of this movement, so the swing takes over without
    // a jump.
    EXPECT_NEAR(minX, -2.5f, 0.01f);
    EXPECT_NEAR(maxX, 2.5f, 0.01f);
    EXPECT_NEAR(minY, 8.0f, 0.01f);
    EXPECT_NEAR(maxY, 10.0f, 0.01f);
}

TEST(BossFloatBallController, BouncesOffTheWallsTheFloorLineAndTheTopOfTheView)
{
    BossRig rig;
    rig.SetLevel(10, 20, 0);
    auto& boss = rig.MakeBoss<BossFloatBallController>(BossTemplates::BossFloatPath, BallType::BossFloat);
    // The x direction is drawn at every entry; enter again until it heads left.
    for (int attempt = 0; attempt < 32 && boss.Speed().x > 0.0f; ++attempt)
        boss.Init(BallModelFactory::CreateNormalBall(BallType::BossFloat, BallState::Appearing, 0, 100), 12);
    ASSERT_FLOAT_EQ(boss.Speed().x, -2.0f);
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 200));
    const float r = boss.ScaledRadius();
    // This boss bounces on a radius 0.15 smaller than its collider's, so all its limits below use
    // r and not BossRadius.
    EXPECT_FLOAT_EQ(r, BossRadius - 0.15f);
    EXPECT_FLOAT_EQ(boss.TopPositionY(), BossRig::ViewTop);
    Platform::Transform& transform = boss.GetTransform();

    // Left wall.
    transform.SetPosition({r - 4.5f + 0.01f, 5.0f, 0.3f});
    rig.rig.runtime.RunFrame();
    // The boss is set exactly on the limit rather than left beyond it, so the next frame does not
    // count as another bounce.
    EXPECT_FLOAT_EQ(transform.GetPosition().x, r - 4.5f);
    EXPECT_FLOAT_EQ(transform.GetPosition().z, 0.0f);
    EXPECT_FLOAT_EQ(boss.Speed().x, 2.0f);
    EXPECT_EQ(rig.PlaysOf("Bounce4"), 1);

    // Top of the view, then all the way down to the floor line.
    transform.SetPosition({0.0f, BossRig::ViewTop - r - 0.05f, 0.0f});
    rig.rig.runtime.RunFrame();
    EXPECT_FLOAT_EQ(transform.GetPosition().y, BossRig::ViewTop - r);
    EXPECT_FLOAT_EQ(boss.Speed().y, -7.2f);
    EXPECT_EQ(rig.PlaysOf("Bounce4"), 2);

    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Speed().y > 0.0f; }, 200));
    EXPECT_FLOAT_EQ(transform.GetPosition().y, r);
    // A single extra sound for the whole fall also shows that no wall was struck.
    EXPECT_EQ(rig.PlaysOf("Bounce4"), 3);
    EXPECT_LT(transform.GetPosition().x, 4.5f - r);  // still drifting right, no wall met on the way
}

TEST(BossFloatBallController, DoesNotDriftWhileEnteringOrOnceBurst)
{
    BossRig rig;
    rig.SetLevel(10, 20, 0);
    auto& boss = rig.MakeBoss<BossFloatBallController>(BossTemplates::BossFloatPath, BallType::BossFloat);
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 200));
    // Set by hand while the boss is still active, so it is the state alone that has to stop the
    // drift.
    boss.Model().State = BallState::Blasted;
    const Vector3 at = boss.GetTransform().GetPosition();
    rig.rig.runtime.RunFrames(10);
    // The rocking turn goes on; the position does not.
    ExpectNear(boss.GetTransform().GetPosition(), at);
}

TEST(BossRollBallController, RollsAlongTheTopAndTheWallsInLoopsOfTenSecondsPlusTwoRests)
{
    BossRig rig;
    rig.SetLevel(15, 20, 0);
    auto& boss = rig.MakeBoss<BossRollBallController>(BossTemplates::BossRollPath, BallType::BossRoll);
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 200));
    boss.StopAllRoutines();  // its first release would come within the loop; the rig's spawner cannot release
    // Ten seconds of rolling leave between 1 and 5 s for the two rests together.
    EXPECT_GE(boss.LoopSeconds(), 11.0f);
    EXPECT_LE(boss.LoopSeconds(), 15.0f);

    float minX = 100.0f, maxX = -100.0f, minY = 100.0f, maxY = -100.0f;
    // The cast drops a part of a frame and the two extra frames make up for it, so the loop is
    // seen whole: 11 s gives 662 frames.
    for (int frame = 0; frame < static_cast<int>(boss.LoopSeconds() * 60.0f) + 2; ++frame)
    {
        rig.rig.runtime.RunFrame();
        const Vector3 at = boss.GetTransform().GetPosition();
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    // Rolling uses the full collider radius, so the rim touches the walls, the floor line and the
    // top of the view.
    EXPECT_NEAR(minX, BossRadius - 4.5f, 1e-3f);
    EXPECT_NEAR(maxX, 4.5f - BossRadius, 1e-3f);
    EXPECT_NEAR(minY, BossRadius, 1e-3f);
    EXPECT_NEAR(maxY, BossRig::ViewTop - BossRadius, 1e-3f);
}

TEST(BossEightBallController, GoingBackToItsPoolStopsEveryMoveAndClosesTheMouth)
{
    BossRig rig;
    rig.SetLevel(5, 20, 0);
    auto& boss = rig.MakeBoss<BossEightBallController>(BossTemplates::BossEightPath, BallType::BossEight);
    // Half a second is well inside the 1.5 s entry, so the boss goes back with its moves still
    // running.
    rig.RunSeconds(0.5);
    auto* view = boss.GetSceneObject().GetComponent<BossBallView>();
    view->AnimateBallSpawn();
    rig.rig.runtime.RunFrame();
    // The mouth must really be open first, or finding it closed afterwards would prove nothing.
    ASSERT_FALSE(boss.mouthClosed->IsActiveSelf());

    boss.GetSceneObject().SetActive(false);
    EXPECT_FALSE(rig.tweens.HasTweensOf(&boss.GetTransform()));
    EXPECT_TRUE(boss.mouthClosed->IsActiveSelf());
    EXPECT_FALSE(boss.BallSpawnAnchor->GetSceneObject().IsActiveSelf());
    const Vector3 parked = boss.GetTransform().GetPosition();
    // Two seconds exceed the rest of the entry, so a move that had survived would show as a change
    // of position.
    rig.RunSeconds(2.0);
    ExpectNear(boss.GetTransform().GetPosition(), parked);

    // Reused: a whole new entry.
    boss.GetSceneObject().SetActive(true);
    // The object is made active before Init, so that the moves of the new entry start on an active
    // boss.
    boss.Init(BallModelFactory::CreateNormalBall(BallType::BossEight, BallState::Appearing, 0, 80), 12);
    ExpectNear(boss.GetTransform().GetPosition(), {0.0f, 20.0f, 0.0f});
    // The new entry needs about 90 frames; the limit of 100 shows that it runs at its usual
    // length.
    ASSERT_TRUE(rig.rig.runtime.RunUntil([&] { return boss.Model().State == BallState::Normal; }, 100));
    ExpectNear(boss.GetTransform().GetPosition(), {2.5f, 8.0f, 0.0f});
}

}  // namespace
}  // namespace Game::Ball
