/*
 * Runs the custom bullet manager inside a simulated world, frame by frame, and checks how its
 * bullets are created, fly, hit, bounce, end and go back to their pools. CreateBullet hands
 * nothing back, so the fixture listens to the spawn, destroyed and hit signals and records them in
 * three lists that the tests read. Ending has two stages that many checks depend on: a bullet
 * first stops being alive and is announced as destroyed, and a moment later its pool takes it back
 * and the manager forgets it. Time passes just when a test calls Frames, so whatever is checked
 * before that happened inside the call itself.
 */
#include "src/items/weapons/managers/CustomBulletManager.h"

#include "src/items/weapons/bullets/BaseBullet.h"
#include "src/items/weapons/bullets/BulletTemplates.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/config/weapons/BulletConfig.h"
#include "src/core/config/weapons/BulletsConfig.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "tests/items/weapons/WeaponsRig.h"
#include "tests/playfield/balls/BallRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Game::Items::Weapon::BulletManager
{
namespace
{
using Ball::BallState;
using Ball::BallType;
using Bullet::BaseBullet;
using Bullet::BulletConfig;
using Kestrane::InjectionFramework::ContainerRegistry;
using Kestrane::ObjectPooling::SceneObjectPool;
using OrbBurst::Testing::AllocationCounter;

// Table bullets among real balls: the ball rig (balls that take hits and dispatch BulletHitSignal, the
// project's contact world) with the theme, the bullet templates and a tween manager.
class CustomBulletManagerTest : public ::testing::Test
{
protected:
    // The theme goes into the container before MakeManager, because injection draws from that
    // container.
    CustomBulletManagerTest()
    {
        Platform::Runtime& runtime = balls.rig.runtime;
        tweens = std::make_unique<Platform::TweenManager>(runtime);
        Bullet::BulletTemplates::Register(runtime.GetResources());
        balls.rig.container.RegisterInstance(ContainerRegistry(theme));
        manager = &MakeManager();
        Kestrane::SignalHub::SignalHub& hub = balls.rig.hub;
        hub.Get<Signals::BulletSpawnSignal>().AddListener(this, [this](Bullet::IBullet* bullet) { Spawned.push_back(bullet); });
        hub.Get<Signals::BulletDestroyedSignal>().AddListener(this, [this](Bullet::IBullet* bullet) { Destroyed.push_back(bullet); });
        hub.Get<Signals::BulletHitSignal>().AddListener(
            this, [this](const Bullets::BulletHitInfo& info) { HitBalls.push_back(info.BallModel->Id); });
    }
    // The listeners capture this and push into the vectors, and the vectors are destroyed before
    // balls, which holds the hub. Removing the listeners first keeps a signal sent during teardown
    // from reaching dead lists. The tween manager was built on the runtime inside balls, so it has
    // to go before balls too.
    ~CustomBulletManagerTest() override
    {
        balls.rig.hub.RemoveAllListeners(this);
        tweens.reset();
    }

    // Each call adds one more manager on a scene object of its own, injected first and initialised
    // second. The scene object owns the component, so the reference is not the caller's to delete.
    CustomBulletManager& MakeManager()
    {
        auto& made = balls.rig.runtime.Scenes().GetPersistentScene().CreateObject("WeaponsRoot").AddComponent<CustomBulletManager>();
        balls.rig.container.Inject(&made);
        made.Init();
        return made;
    }
    // The lookup result is dereferenced unchecked, so the id must exist in the table. The
    // reference points at the shared entry, which is why tests that want other settings start from
    // a copy.
    const BulletConfig& Table(std::int32_t id) { return *balls.rig.remoteConfigs.BulletsConfig().FindBulletConfig(id); }
    // Works because a bullet with zero delay is announced inside CreateBullet, which makes the
    // last recorded spawn the new one. With a delay, back() would give an older bullet or read an
    // empty list. The bullet keeps the address of config, so a changed copy must outlive the
    // flight.
    BaseBullet& Fire(const BulletConfig& config, Platform::Vector2 from, Platform::Vector2 direction, std::int64_t damage = 1)
    {
        manager->CreateBullet(damage, from, direction, config, 0.0f);
        return *dynamic_cast<BaseBullet*>(Spawned.back());
    }
    void Frames(int count, float seconds = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            balls.rig.runtime.RunFrame(seconds);
    }
    // Being inactive stands for being back in the pool. A bullet that has ended but still waits
    // for its return is neither alive nor pooled.
    static bool IsPooled(const BaseBullet& bullet) { return !bullet.GetSceneObject().IsActiveSelf(); }

    // Declared first so that it is destroyed last: the tween manager below depends on its runtime.
    Ball::Testing::BallRig balls;
    Weapon::Testing::FakeTheme theme;
    std::unique_ptr<Platform::TweenManager> tweens;
    CustomBulletManager* manager = nullptr;
    // Raw pointers stay usable after a bullet ends, because its pool keeps the object instead of
    // deleting it.
    std::vector<Bullet::IBullet*> Spawned;
    std::vector<Bullet::IBullet*> Destroyed;
    std::vector<std::uint64_t> HitBalls;  // ball model ids, in hit order
};

TEST_F(CustomBulletManagerTest, ABulletIsTakenFromThePoolOfItsLookAndStartedFromItsEntry)
{
    const BulletConfig& saw = Table(4);
    SceneObjectPool* pool = manager->GetBulletPool("bullet_view_saw");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->GetTemplate().Path, Bullet::BulletTemplates::SawBulletPath);
    EXPECT_EQ(pool->GetPooledCount(), 5u);

    // The direction (1, 1) has length 1.414, yet Up must come out with length 1, so each part is 1
    // / 1.414 = 0.7071.
    BaseBullet& bullet = Fire(saw, {1.0f, 2.0f}, {1.0f, 1.0f}, 16);
    EXPECT_EQ(pool->GetPooledCount(), 4u);
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(bullet.GetSceneObject()), pool);
    EXPECT_EQ(bullet.GetTransform().GetPosition(), Platform::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_NEAR(bullet.GetTransform().Up().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(bullet.GetTransform().Up().y, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(bullet.Value(), 16);
    EXPECT_EQ(bullet.Config(), &saw);
    EXPECT_EQ(bullet.RicochetsLeft(), 3);
    // Zero means no time limit, not an immediate end: the bullet is still alive on the next line.
    EXPECT_FLOAT_EQ(bullet.Lifetime(), 0.0f);
    EXPECT_TRUE(bullet.IsAlive());
    EXPECT_EQ(manager->FindBullet(bullet.InstanceId()), &bullet);
    EXPECT_EQ(Spawned.size(), 1u);
}

TEST_F(CustomBulletManagerTest, EveryViewIdHasAPoolAndAnUnknownOneFallsBackToTheClassicBullet)
{
    for (const char* view : {"bullet_view_bfg", "bullet_view_shotgun", "bullet_view_saw", "bullet_view_rotary_saw"})
        EXPECT_NE(manager->GetBulletPool(view), manager->GetBulletPool("bullet_view_default")) << view;
    SceneObjectPool* classic = manager->GetBulletPool("bullet_view_default");
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->GetTemplate().Path, Bullet::BulletTemplates::DefaultBulletPath);

    // Two requests for the same unknown view must leave one log entry, so a missing look does not
    // flood the log with every shot.
    Platform::LogCapture log;
    EXPECT_EQ(manager->GetBulletPool("bullet_view_laser"), classic);
    EXPECT_EQ(manager->GetBulletPool("bullet_view_laser"), classic);
    EXPECT_EQ(log.Count("bullet_view_laser"), 1u);

    // Just the view differs from the table entry, so this shows that firing takes the same
    // fallback as asking for the pool directly.
    BulletConfig unknown = Table(1);
    unknown.ViewId = "bullet_view_laser";
    BaseBullet& bullet = Fire(unknown, {0.0f, 0.0f}, {0.0f, 1.0f});
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(bullet.GetSceneObject()), classic);
}

TEST_F(CustomBulletManagerTest, ASecondManagerSharesThePoolsOfTheFirst)
{
    // The bullet is in flight before the second manager initialises. Its pool started with 5, so 4
    // left proves that the pool was neither rebuilt nor refilled, and the bullet must stay active.
    BaseBullet& bullet = Fire(Table(2), {0.0f, 0.0f}, {0.0f, 1.0f});
    CustomBulletManager& second = MakeManager();
    EXPECT_EQ(second.GetBulletPool("bullet_view_bfg"), manager->GetBulletPool("bullet_view_bfg"));
    EXPECT_EQ(second.GetBulletPool("bullet_view_bfg")->GetPooledCount(), 4u);
    EXPECT_TRUE(bullet.GetSceneObject().IsActiveSelf());
}

TEST_F(CustomBulletManagerTest, ABulletFliesAlongItsUpDirectionAtTheSpeedOfItsMoveText)
{
    // The direction already has length 1, so 15 units along it give x = -0.6 x 15 = -9 and y = 0.8
    // x 15 = 12.
    BaseBullet& bullet = Fire(Table(1), {0.0f, 0.0f}, {-0.6f, 0.8f});  // "{'S':30.0}"
    Frames(30);  // half a second: 15 units
    EXPECT_NEAR(bullet.GetTransform().GetPosition().x, -9.0f, 1e-3f);
    EXPECT_NEAR(bullet.GetTransform().GetPosition().y, 12.0f, 1e-3f);
}

TEST_F(CustomBulletManagerTest, AShortLivedBulletStopsAtItsRangeAndEndsWithItsLifetime)
{
    BulletConfig pellet = Table(3);  // 50 units a second
    // Equal ends leave the duration no room to vary, so it is exactly 0.1 s and the range is 50 x
    // 0.1 = 5 units.
    pellet.Lifetime->MinDuration = 0.1f;
    pellet.Lifetime->MaxDuration = 0.1f;
    BaseBullet& bullet = Fire(pellet, {0.0f, -5.0f}, {-1.0f, 0.0f});
    EXPECT_FLOAT_EQ(bullet.Lifetime(), 0.1f);
    // Five frames are 0.083 s and 4.17 units, short of both the range and the lifetime. The sixth
    // reaches 0.1 s.
    Frames(5);
    EXPECT_NEAR(bullet.GetTransform().GetPosition().x, -5.0f * 50.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(bullet.IsAlive());
    Frames(1);  // the range, 5 units, is reached; the timer runs out
    EXPECT_NEAR(bullet.GetTransform().GetPosition().x, -5.0f, 1e-3f);
    EXPECT_FALSE(bullet.IsAlive());
    ASSERT_EQ(Destroyed.size(), 1u);
    EXPECT_EQ(Destroyed.front(), &bullet);
    // Back in its pool 0.03 s of real time later.
    EXPECT_FALSE(IsPooled(bullet));
    // Two frames are 0.033 s, just over the wait of 0.03 s, while one frame of 0.017 s would be
    // too short.
    Frames(2);
    EXPECT_TRUE(IsPooled(bullet));
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    // The pool puts the bullet back at the origin, so the next shot does not inherit the old
    // place.
    EXPECT_EQ(bullet.GetTransform().GetPosition(), Platform::Vector3::Zero());
}

TEST_F(CustomBulletManagerTest, ALifetimeShorterThanAFrameStillEndsARegisteredBullet)
{
    BulletConfig flash = Table(3);
    flash.Lifetime->MinDuration = 0.0005f;
    flash.Lifetime->MaxDuration = 0.0005f;
    // No frame runs before the checks, so both the spawn and the end are announced within this
    // call. The spawn still has to be recorded, or listeners would be told of the end of a bullet
    // they had not met.
    manager->CreateBullet(4, {0.0f, 0.0f}, {0.0f, 1.0f}, flash, 0.0f);
    ASSERT_EQ(Spawned.size(), 1u);
    ASSERT_EQ(Destroyed.size(), 1u);
    EXPECT_EQ(Destroyed.front(), Spawned.front());
    EXPECT_EQ(manager->LiveBulletCount(), 1u);  // until its pool takes it back
    Frames(3);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    EXPECT_TRUE(IsPooled(*dynamic_cast<BaseBullet*>(Spawned.front())));
}

TEST_F(CustomBulletManagerTest, ABulletLeavingTheFieldEnds)
{
    struct Case
    {
        Platform::Vector2 From;
        Platform::Vector2 Direction;
    };
    // One frame at 30 units a second covers 0.5 units, so 9.9 becomes 10.4 and 29.9 becomes 30.4,
    // past the edge on each of the four sides.
    for (const Case c : {Case{{9.9f, 0.0f}, {1.0f, 0.0f}}, Case{{-9.9f, 0.0f}, {-1.0f, 0.0f}}, Case{{0.0f, 29.9f}, {0.0f, 1.0f}},
                         Case{{0.0f, -29.9f}, {0.0f, -1.0f}}})
    {
        BaseBullet& bullet = Fire(Table(1), c.From, c.Direction);
        Frames(1);
        EXPECT_FALSE(bullet.IsAlive()) << c.From.x << ", " << c.From.y;
    }
    // The control case: near the side edge but flying along it, the bullet must survive the same
    // single frame.
    BaseBullet& inside = Fire(Table(1), {9.0f, 0.0f}, {0.0f, 1.0f});
    Frames(1);
    EXPECT_TRUE(inside.IsAlive());
}

TEST_F(CustomBulletManagerTest, ADestroyEffectEndsTheBulletAtItsFirstBall)
{
    Ball::Testing::TestBall ball = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.0f, 3.0f, 0.0f});
    BaseBullet& bullet = Fire(Table(1), {0.0f, 1.5f}, {0.0f, 1.0f}, 7);
    // Eight frames allow 4 units, from y = 1.5 to 5.5, so the bullet would pass the ball at y = 3
    // if the hit did not end it.
    Frames(8);
    EXPECT_EQ(HitBalls, (std::vector<std::uint64_t>{ball.Model().Id}));
    EXPECT_FALSE(bullet.IsAlive());
    EXPECT_EQ(ball.Model().Value, 993);
}

TEST_F(CustomBulletManagerTest, APiercingBulletDamagesEveryBallOnItsPathOnce)
{
    Ball::Testing::TestBall low = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.0f, 3.0f, 0.0f});
    Ball::Testing::TestBall high = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.0f, 6.0f, 0.0f});
    BaseBullet& bullet = Fire(Table(2), {0.0f, 1.0f}, {0.0f, 1.0f}, 25);  // no hit effects
    // Forty frames at 25 units a second are 16.7 units, so the bullet ends near y = 17.7, beyond
    // both balls but still inside the field. Each ball loses 25 once, although the bullet needs
    // several frames to cross it.
    Frames(40);
    EXPECT_EQ(HitBalls, (std::vector<std::uint64_t>{low.Model().Id, high.Model().Id}));
    EXPECT_EQ(low.Model().Value, 975);
    EXPECT_EQ(high.Model().Value, 975);
    EXPECT_TRUE(bullet.IsAlive());  // it flew on
}

// At 30 frames a second a bullet of speed 25 moves 0.83 units a frame: a ray finds the balls it would
// jump over, nearest first, within that very frame.
TEST_F(CustomBulletManagerTest, AFastMoveHitsTheBallsItCrossesWithinTheFrame)
{
    Ball::Testing::TestBall nearBall = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.0f, 2.6f, 0.0f});
    Ball::Testing::TestBall farBall = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.3f, 2.75f, 0.0f});
    Fire(Table(2), {0.0f, 1.6f}, {0.0f, 1.0f}, 25);
    Frames(1, 1.0f / 30.0f);
    EXPECT_EQ(HitBalls, (std::vector<std::uint64_t>{nearBall.Model().Id, farBall.Model().Id}));
    // These frames carry the bullet on through both balls, where ordinary contacts are reported as
    // well. The list must stay at two, or a ball would be damaged by the ray and again by the
    // contact.
    Frames(3, 1.0f / 30.0f);
    EXPECT_EQ(HitBalls.size(), 2u);  // the contacts that follow find them hit already

    // A saw ends at the first.
    HitBalls.clear();
    // The same layout moved 3 units to the left, clear of the first pair. Both balls lie on the
    // ray again, so the second one checks that the remaining ray hits are dropped once the first
    // has ended the bullet.
    Ball::Testing::TestBall third = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {-3.0f, 2.6f, 0.0f});
    Ball::Testing::TestBall fourth = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {-2.7f, 2.75f, 0.0f});
    BaseBullet& saw = Fire(Table(4), {-3.0f, 1.6f}, {0.0f, 1.0f}, 16);
    Frames(1, 1.0f / 30.0f);
    EXPECT_EQ(HitBalls, (std::vector<std::uint64_t>{third.Model().Id}));
    EXPECT_FALSE(saw.IsAlive());
    EXPECT_EQ(fourth.Model().Value, 1000);
}

TEST_F(CustomBulletManagerTest, ARicochetSawBouncesThreeTimesThenLeaves)
{
    for (const float side : {-1.0f, 1.0f})
    {
        // The walls stand at x = -5 and 5 and are 1 wide, so their inner faces are at -4.5 and
        // 4.5. At 100 tall around y = 15 they reach from -35 to 65, which covers the height of the
        // field.
        Platform::SceneObject& wall = balls.MakeOther("Wall", {5.0f * side, 15.0f, 0.0f});
        BaseBullet::SetUpDirection(wall.GetTransform(), {-side, 0.0f});
        wall.AddComponent<Platform::BoxCollider>().SetSize({100.0f, 1.0f});  // turned: 1 wide, 100 tall
    }
    BaseBullet& saw = Fire(Table(4), {0.0f, 0.0f}, {1.0f, 1.0f}, 16);
    int turns = 0;
    float lastX = saw.GetTransform().Up().x;
    // The loop ends with the saw. The limit of 240 frames, 4 seconds, makes a saw that stays in
    // the field fail the checks below instead of hanging the test.
    for (int frame = 0; frame < 240 && saw.IsAlive(); ++frame)
    {
        Frames(1);
        const float x = saw.GetTransform().Up().x;
        // A bounce off a side wall flips the sign of the sideways direction, so counting sign
        // changes counts bounces.
        if ((x > 0.0f) != (lastX > 0.0f))
            ++turns;
        lastX = x;
        EXPECT_LT(std::fabs(saw.GetTransform().GetPosition().x), 5.0f);
    }
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(saw.RicochetsLeft(), 0);
    EXPECT_FALSE(saw.IsAlive());
    EXPECT_GT(saw.GetTransform().GetPosition().y, 29.0f);
}

TEST_F(CustomBulletManagerTest, ResetStateEndsEveryBulletAndCancelsWhatWasWaiting)
{
    Fire(Table(1), {0.0f, 0.0f}, {0.0f, 1.0f});
    Fire(Table(2), {1.0f, 0.0f}, {0.0f, 1.0f});
    BulletConfig pellet = Table(3);
    pellet.Lifetime->MinDuration = 0.5f;
    pellet.Lifetime->MaxDuration = 0.5f;
    Fire(pellet, {2.0f, 0.0f}, {0.0f, 1.0f});
    // Waits 0.5 s, so it is still pending at the reset. The count of 3 below confirms that it has
    // not been announced.
    manager->CreateBullet(1, {3.0f, 0.0f}, {0.0f, 1.0f}, Table(1), 0.5f);
    ASSERT_EQ(Spawned.size(), 3u);

    // The ends are announced inside the call, before a frame runs. The return to the pools still
    // takes its 0.03 s, which the next three frames (0.05 s) cover.
    manager->ResetState();
    EXPECT_EQ(Destroyed.size(), 3u);
    for (Bullet::IBullet* bullet : Spawned)
        EXPECT_FALSE(bullet->IsAlive());
    Frames(3);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    for (Bullet::IBullet* bullet : Spawned)
        EXPECT_TRUE(IsPooled(*dynamic_cast<BaseBullet*>(bullet)));
    // One second passes both 0.5 s timers, so a creation or a lifetime that had survived the reset
    // would show up here.
    Frames(60);
    EXPECT_EQ(Spawned.size(), 3u);  // the delayed creation never happens
    EXPECT_EQ(Destroyed.size(), 3u);  // nor the pellet's lifetime end
}

TEST_F(CustomBulletManagerTest, ADelayedBulletComesAfterItsDelayOfGameTime)
{
    manager->CreateBullet(1, {0.0f, 0.0f}, {0.0f, 1.0f}, Table(1), 0.25f);
    EXPECT_TRUE(Spawned.empty());
    // Fourteen frames are 0.233 s and sixteen are 0.267 s. Frame 15 lands on 0.25 s itself, where
    // rounding could go either way, so the test does not look there.
    Frames(14);
    EXPECT_TRUE(Spawned.empty());
    Frames(2);
    EXPECT_EQ(Spawned.size(), 1u);
}

TEST_F(CustomBulletManagerTest, EndingIsOnceAndOnlyForItsOwnBullets)
{
    BaseBullet& bullet = Fire(Table(2), {0.0f, 0.0f}, {0.0f, 1.0f});
    manager->DestroyBullet(bullet.InstanceId());
    // The bullet has ended but is still registered until its pool takes it, so the manager does
    // find it. It must see that the bullet is no longer alive and stay silent. The third id
    // belongs to no bullet and is ignored.
    manager->DestroyBullet(bullet.InstanceId());
    manager->DestroyBullet(bullet.InstanceId() + 100);
    EXPECT_EQ(Destroyed.size(), 1u);

    // A classic bullet's hit (no table entry) has no effects here.
    Ball::BallModel ball;
    Ball::Testing::FakeBullet classic;
    const Bullets::BulletHitInfo info{.Bullet = &classic, .BallModel = &ball};
    balls.rig.hub.Get<Signals::BulletHitSignal>().Dispatch(info);
    EXPECT_EQ(Destroyed.size(), 1u);
    // A factor of 3 still gives 1: here the damage arrives with CreateBullet and is not worked out
    // by the manager.
    EXPECT_EQ(manager->GetBulletValue(3.0f), 1);
    manager->SetDoubleDamagedActive(true);
    manager->SetDamageMultiplier(1.5f);
}

TEST_F(CustomBulletManagerTest, AfterDeinitHitsEndNoBullet)
{
    Ball::Testing::TestBall ball = balls.MakeBall(BallType::Normal, BallState::Normal, 3, 1000, {0.0f, 3.0f, 0.0f});
    // Same setup as the test where the first ball ends the bullet, but the manager has stopped
    // handling hits. Firing must still work, and the ball takes its 7 points by itself: 1000 - 7 =
    // 993.
    manager->Deinit();
    BaseBullet& bullet = Fire(Table(1), {0.0f, 1.5f}, {0.0f, 1.0f}, 7);
    Frames(8);
    EXPECT_EQ(HitBalls.size(), 1u);  // the ball still takes the hit
    EXPECT_EQ(ball.Model().Value, 993);
    EXPECT_TRUE(bullet.IsAlive());
}

TEST_F(CustomBulletManagerTest, FiringMovingAndEndingAllocateNothingOnceWarm)
{
    const BulletConfig& saw = Table(5);
    auto volley = [&] {
        for (int i = 0; i < 20; ++i)
        {
            manager->CreateBullet(2, {static_cast<float>(i % 5) - 2.0f, 0.0f}, {0.0f, 1.0f}, saw, 0.0f);
            Frames(2);
        }
        Frames(90);  // all out at the top and back in their pool
    };
    // Two rounds let the pool and the manager's containers grow to the size they need before
    // anything is counted.
    volley();
    volley();
    ASSERT_EQ(manager->LiveBulletCount(), 0u);
    // One volley adds 20 entries to each list. Reserving room keeps the test's own recording out
    // of the allocation count.
    Spawned.reserve(Spawned.size() + 64);
    Destroyed.reserve(Destroyed.size() + 64);
    EXPECT_EQ(AllocationCounter::Count(volley), 0u);
}

}  // namespace
}  // namespace Game::Items::Weapon::BulletManager
