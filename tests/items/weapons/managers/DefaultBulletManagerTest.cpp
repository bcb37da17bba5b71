/*
 * Checks how the default manager turns fire power into whole bullet values, lays bullets out in
 * rows and split pairs, flies them upward and gives them back to two pools. The create calls
 * return nothing, so the fixture finds bullets by asking the manager for one id after another.
 * Hits are sent straight through the signal hub without any collision, which lets the tests check
 * the reaction on its own. The fraction left from one value carries over to the next, so the order
 * of firing and asking matters within a manager.
 */
#include "src/items/weapons/managers/DefaultBulletManager.h"

#include "src/items/weapons/bullets/DefaultBullet.h"
#include "src/core/config/weapons/BulletConfig.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "tests/items/weapons/WeaponsRig.h"
#include "tests/support/AllocationCounter.h"

#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace Game::Items::Weapon::BulletManager
{
namespace
{
using Bullet::DefaultBullet;
using Kestrane::ObjectPooling::SceneObjectPool;
using OrbBurst::Testing::AllocationCounter;

// The helpers reach bullets through the manager pointer, so a test that points it at another
// manager moves Live and RowValues along with it.
class DefaultBulletManagerTest : public ::testing::Test
{
protected:
    DefaultBulletManagerTest()
    {
        weapons.Start();
        manager = &weapons.MakeDefaultManager();
    }

    /// The live bullets in firing order.
    std::vector<DefaultBullet*> Live()
    {
        // Ids are handed out in rising order, so scanning them upward gives the firing order.
        // Bullets of other managers are skipped, because FindBullet knows just its own.
        std::vector<DefaultBullet*> found;
        // The rig restarts the id source at 1, and no test fires this many.
        for (std::int32_t id = 1; id < 2000; ++id)
            if (DefaultBullet* bullet = manager->FindBullet(id))
                found.push_back(bullet);
        return found;
    }
    // Fires rows of one and reads the newest bullet after each. No frame runs in between, so
    // earlier bullets stay live and back() is the one just fired.
    std::vector<std::int64_t> RowValues(int amount, float factor = 1.0f)
    {
        std::vector<std::int64_t> values;
        for (int i = 0; i < amount; ++i)
        {
            manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, factor);
            values.push_back(Live().back()->Value());
        }
        return values;
    }
    // The dispatch is synchronous, so a ball model on the stack lives long enough. The signal
    // reaches every listening manager, and each has to decide whether the bullet is its own.
    void Hit(Bullet::IBullet& bullet)
    {
        Ball::BallModel ball;
        const Bullets::BulletHitInfo info{.Bullet = &bullet, .BallModel = &ball};
        weapons.rig.hub.Get<Signals::BulletHitSignal>().Dispatch(info);
    }

    Weapon::Testing::WeaponsRig weapons;
    DefaultBulletManager* manager = nullptr;
};

TEST_F(DefaultBulletManagerTest, ValuesHandOutTheWholePointsOwedAndCarryTheFraction)
{
    struct Case
    {
        const char* Name;
        int Attack;
        float Multiplier;
        std::vector<std::int64_t> Expected;
    };
    // Attack 5 gives a power of 1 + 5/10 = 1.5. The first bullet takes 1 and carries 0.5, and the
    // second has 0.5 + 1.5 = 2 and carries nothing, hence 1, 2, 1, 2. A multiplier of 1.5 at
    // attack 0 owes the same 1.5 per bullet.
    const Case cases[] = {
        {"attack 0", 0, 1.0f, {1, 1, 1, 1}},
        {"attack 5", 5, 1.0f, {1, 2, 1, 2}},
        {"double damage at attack 0", 0, 1.5f, {1, 2, 1, 2}},
        {"attack 10", 10, 1.0f, {2, 2, 2, 2}},
    };
    for (const Case& c : cases)
    {
        // A new manager for each case starts with nothing carried, so one case cannot shift the
        // values of the next.
        DefaultBulletManager& fresh = weapons.MakeDefaultManager();
        manager = &fresh;
        weapons.SetAttack(c.Attack);
        fresh.SetDamageMultiplier(c.Multiplier);
        EXPECT_EQ(RowValues(4), c.Expected) << c.Name;
    }
}

TEST_F(DefaultBulletManagerTest, BeforePlayStartsTheFirePowerLevelIsOne)
{
    // Power 1.1: the tenth bullet collects the carried tenths.
    const std::vector<std::int64_t> values = RowValues(10);
    // Ten bullets at 1.1 owe 11 points in total: nine ones and a two.
    EXPECT_EQ(values, (std::vector<std::int64_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
}

TEST_F(DefaultBulletManagerTest, AskingForAValueMovesTheSameAccumulatorAsFiring)
{
    weapons.SetAttack(5);
    // Power is 1.5. This call gives 1 and leaves 0.5, so the bullet fired next gets 2. If asking
    // kept a separate count, that bullet would be worth 1.
    EXPECT_EQ(manager->GetBulletValue(1.0f), 1);
    EXPECT_EQ(RowValues(1), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(manager->GetBulletValue(1.0f), 1);
    // A factor scales the power of that one bullet: 0.5 x 1.5 = 0.75 owed, plus the 0.5 carried.
    EXPECT_EQ(manager->GetBulletValue(0.5f), 1);
    // The call before had 1.25, gave 1 and left 0.25. Now 0.25 + 0.75 is exactly 1, which is paid
    // out in full.
    EXPECT_EQ(manager->GetBulletValue(0.5f), 1);
}

TEST_F(DefaultBulletManagerTest, DoubleDamageDrawsFromTheBoostedPool)
{
    SceneObjectPool* ordinary = manager->OrdinaryBulletPool();
    SceneObjectPool* boosted = manager->BoostedBulletPool();
    ASSERT_NE(ordinary, nullptr);
    ASSERT_NE(boosted, nullptr);
    ASSERT_NE(ordinary, boosted);
    EXPECT_EQ(ordinary->GetPooledCount(), 20u);
    EXPECT_EQ(boosted->GetPooledCount(), 20u);

    // The mode is read when a bullet is fired. The row of three takes the boosted pool from 20 to
    // 17 and leaves the ordinary one alone, and switching the mode off sends the next row back to
    // the ordinary pool.
    manager->SetDoubleDamagedActive(true);
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 3, 0.0f, 1.0f);
    EXPECT_EQ(boosted->GetPooledCount(), 17u);
    EXPECT_EQ(ordinary->GetPooledCount(), 20u);
    EXPECT_EQ(SceneObjectPool::GetPoolOfInstance(Live().front()->GetSceneObject()), boosted);

    manager->SetDoubleDamagedActive(false);
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    EXPECT_EQ(ordinary->GetPooledCount(), 19u);
}

TEST_F(DefaultBulletManagerTest, ARowLeavesTheAnchorAimedAtPlacesAroundIt)
{
    manager->CreateBulletRow({1.0f, 0.5f, 0.0f}, 3, 0.0f, 1.0f);
    const std::vector<DefaultBullet*> row = Live();
    ASSERT_EQ(row.size(), 3u);
    // Places are 0.2 apart and centred on the anchor: for three bullets at x = 1 that is 1 - 0.2,
    // 1 and 1 + 0.2. The bullets still start at the anchor itself and just aim at these places.
    const float targets[] = {0.8f, 1.0f, 1.2f};
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        EXPECT_EQ(row[i]->GetTransform().GetPosition(), Platform::Vector3(1.0f, 0.5f, 0.0f));
        EXPECT_FLOAT_EQ(row[i]->SourcePosX, 1.0f);
        EXPECT_NEAR(row[i]->TargetPosX, targets[i], 1e-6f);
        EXPECT_TRUE(row[i]->GetSceneObject().IsActiveInHierarchy());
    }
    EXPECT_LT(row[0]->InstanceId(), row[1]->InstanceId());
    EXPECT_EQ(manager->LiveBulletCount(), 3u);

    // An amount of zero or less creates nothing and is not an error.
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 0, 0.0f, 1.0f);
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, -2, 0.0f, 1.0f);
    EXPECT_EQ(manager->LiveBulletCount(), 3u);
}

TEST_F(DefaultBulletManagerTest, RowBulletsFanOutAlongACircularEaseOfTheHeight)
{
    // Start-up's default tuning: 20 units a second, sideways motion done at y = 2.
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);
    const std::vector<DefaultBullet*> row = Live();
    DefaultBullet& right = *row[1];
    ASSERT_NEAR(right.TargetPosX, 0.1f, 1e-6f);
    // Each frame rises 0.333 units, and t is the height divided by 2. At frame 3 the height is 1,
    // so t = 0.5 and x = 0.1 x (1 - 0.866) = 0.013. From frame 6 on t is held at 1 and x stays at
    // its target of 0.1, which is why eight frames are run.
    for (int frame = 0; frame < 8; ++frame)
    {
        weapons.Runtime().RunFrame(1.0f / 60.0f);
        const Platform::Vector3 at = right.GetTransform().GetPosition();
        EXPECT_NEAR(at.y, (frame + 1) * 20.0f / 60.0f, 1e-4f);
        // x was set from the height before this frame's rise.
        const float t = std::min(frame * (20.0f / 60.0f) / 2.0f, 1.0f);
        const float expected = frame == 0 ? 0.0f : 0.1f * (1.0f - std::sqrt(1.0f - t * t));
        EXPECT_NEAR(at.x, std::min(expected, 0.1f), 1e-5f) << "frame " << frame;
    }
    EXPECT_NEAR(right.GetTransform().GetPosition().x, 0.1f, 1e-5f);
    EXPECT_NEAR(row[0]->GetTransform().GetPosition().x, -0.1f, 1e-5f);
}

TEST_F(DefaultBulletManagerTest, ALoneBulletFliesStraightAndSplitBulletsFlyDiagonally)
{
    manager->CreateBulletRow({0.5f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    manager->CreateSplitBullets({0.5f, 0.0f, 0.0f});
    const std::vector<DefaultBullet*> bullets = Live();
    ASSERT_EQ(bullets.size(), 3u);
    // Split bullets aim at the x they start from, so they have no sideways ease and their whole
    // drift comes from the angle.
    EXPECT_FLOAT_EQ(bullets[1]->Angle, 20.0f);
    EXPECT_FLOAT_EQ(bullets[2]->Angle, -20.0f);
    EXPECT_FLOAT_EQ(bullets[1]->TargetPosX, 0.5f);
    // Thirty frames take each bullet 10 units along its own line. For the split pair that is 10 x
    // sin 20 = 3.42 sideways and 10 x cos 20 = 9.40 up, so they end at x = -2.92 and 3.92.
    weapons.Runtime().RunFrames(30);

    EXPECT_NEAR(bullets[0]->GetTransform().GetPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(bullets[0]->GetTransform().GetPosition().y, 10.0f, 1e-3f);
    const float along = 10.0f;  // half a second at 20 units a second
    const float sin20 = std::sin(20.0f * Platform::Mathf::Deg2Rad);
    const float cos20 = std::cos(20.0f * Platform::Mathf::Deg2Rad);
    EXPECT_NEAR(bullets[1]->GetTransform().GetPosition().x, 0.5f - along * sin20, 1e-3f);  // positive turns left
    EXPECT_NEAR(bullets[1]->GetTransform().GetPosition().y, along * cos20, 1e-3f);
    EXPECT_NEAR(bullets[2]->GetTransform().GetPosition().x, 0.5f + along * sin20, 1e-3f);
}

TEST_F(DefaultBulletManagerTest, SplitBulletsAreNotScaledByTheValueFactor)
{
    weapons.SetAttack(10);  // power 2
    // The factor belongs to this row alone: 2 x 0.5 = 1. The split bullets that follow are worth
    // the full power of 2 each.
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 0.5f);  // 1
    manager->CreateSplitBullets({0.0f, 0.0f, 0.0f});
    const std::vector<DefaultBullet*> bullets = Live();
    ASSERT_EQ(bullets.size(), 3u);
    EXPECT_EQ(bullets[0]->Value(), 1);
    EXPECT_EQ(bullets[1]->Value(), 2);
    EXPECT_EQ(bullets[2]->Value(), 2);
}

TEST_F(DefaultBulletManagerTest, ABulletPastTheTopGoesBackToItsPool)
{
    SceneObjectPool& pool = *manager->OrdinaryBulletPool();
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    DefaultBullet* bullet = Live().front();
    // 25 units at 20 a second: 74 frames stay below, two more pass it.
    weapons.Runtime().RunFrames(74);
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    weapons.Runtime().RunFrames(2);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    // A full pool shows that the bullet was returned and not destroyed.
    EXPECT_EQ(pool.GetPooledCount(), 20u);
    EXPECT_FALSE(bullet->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(bullet->GetTransform().GetPosition(), Platform::Vector3::Zero());
}

TEST_F(DefaultBulletManagerTest, BulletsStandStillWhilePlayIsPaused)
{
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    DefaultBullet* bullet = Live().front();
    weapons.Runtime().RunFrames(3);
    const float y = bullet->GetTransform().GetPosition().y;
    // Frames go on running at time scale 0, but no game time passes in them, so movement has to
    // follow scaled time and not a count of frames.
    weapons.Runtime().GetClock().SetTimeScale(0.0f);
    weapons.Runtime().RunFrames(10);
    EXPECT_NEAR(bullet->GetTransform().GetPosition().y, y, 1e-6f);
}

TEST_F(DefaultBulletManagerTest, AHitTakesTheBulletOutAtOnceAndOtherBulletsAreNotOurs)
{
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);
    const std::vector<DefaultBullet*> row = Live();
    // No frame runs after the hit, so the bullet must leave the live set and be switched off
    // during the dispatch. Two were taken from the pool of 20 and one came back, which makes 19.
    Hit(*row[0]);
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    EXPECT_FALSE(row[0]->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(manager->OrdinaryBulletPool()->GetPooledCount(), 19u);

    // Another manager's bullet: only its own manager has its id.
    DefaultBulletManager& other = weapons.MakeDefaultManager();
    other.CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    // Managers draw ids from one shared source, so the next bullet fired anywhere follows row[1].
    // That keeps an id from matching bullets in two managers.
    DefaultBullet* foreign = other.FindBullet(row[1]->InstanceId() + 1);
    ASSERT_NE(foreign, nullptr);
    Hit(*foreign);
    EXPECT_EQ(other.LiveBulletCount(), 0u);
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    EXPECT_TRUE(row[1]->GetSceneObject().IsActiveSelf());
}

TEST_F(DefaultBulletManagerTest, AfterDeinitHitsAreNotHandledButFlightGoesOn)
{
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 1, 0.0f, 1.0f);
    DefaultBullet* bullet = Live().front();
    // Deinit ends the handling of hits but not the updates: the bullet survives the hit and still
    // climbs 3 x 0.333 = 1 unit.
    manager->Deinit();
    Hit(*bullet);
    EXPECT_EQ(manager->LiveBulletCount(), 1u);
    weapons.Runtime().RunFrames(3);
    EXPECT_NEAR(bullet->GetTransform().GetPosition().y, 1.0f, 1e-4f);
}

TEST_F(DefaultBulletManagerTest, ResetStateDestroysEveryLiveBulletOutright)
{
    SceneObjectPool& pool = *manager->OrdinaryBulletPool();
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 3, 0.0f, 1.0f);
    // Weak references, because the objects really are destroyed here and raw pointers would dangle
    // after the next frame.
    std::vector<Platform::WeakRef<DefaultBullet>> row;
    for (DefaultBullet* bullet : Live())
        row.emplace_back(bullet);
    // The bullets are forgotten and switched off at once, but the objects themselves go during the
    // next frame. Until then the references can still be followed.
    manager->ResetState();
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
    for (const auto& bullet : row)
        EXPECT_FALSE(bullet->GetSceneObject().IsActiveSelf());
    weapons.Runtime().RunFrames(1);
    for (const auto& bullet : row)
        EXPECT_FALSE(bullet.IsAlive());
    // 20 - 3 = 17: the pool stays short by the bullets that were destroyed.
    EXPECT_EQ(pool.GetPooledCount(), 17u);  // none went back
}

TEST_F(DefaultBulletManagerTest, PoolsOfATemplateAreSharedAndAThemeChangeTakesTheNewTemplates)
{
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);
    DefaultBulletManager& second = weapons.MakeDefaultManager();
    EXPECT_EQ(second.OrdinaryBulletPool(), manager->OrdinaryBulletPool());
    EXPECT_EQ(second.OrdinaryBulletPool()->GetPooledCount(), 18u);  // not disposed under the first one's bullets

    // A theme whose classic bullet is the boosted look.
    weapons.theme.Info.BulletTemplate = Bullet::BulletTemplates::DefaultBulletBoostedPath;
    SceneObjectPool* boosted = manager->BoostedBulletPool();
    // Both arguments are null, so the manager has to take the new template from the theme it was
    // given and not from the signal. Bullets already flying from the old pool must stay active.
    weapons.rig.hub.Get<Signals::ThemeChangedSignal>().Dispatch(nullptr, nullptr);
    EXPECT_EQ(manager->OrdinaryBulletPool(), boosted);
    for (DefaultBullet* bullet : Live())
        EXPECT_TRUE(bullet->GetSceneObject().IsActiveSelf());

    // A theme naming no template leaves the cannon without bullets, and says so.
    weapons.theme.Info.BulletTemplate = "Bullets/Missing";
    Platform::LogCapture log;
    weapons.rig.hub.Get<Signals::ThemeChangedSignal>().Dispatch(nullptr, nullptr);
    EXPECT_EQ(manager->OrdinaryBulletPool(), nullptr);
    // With no ordinary pool, firing must do nothing, so the count is compared with the one taken
    // just before the row.
    const std::size_t live = manager->LiveBulletCount();
    manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);
    EXPECT_EQ(manager->LiveBulletCount(), live);
    EXPECT_TRUE(log.Contains("Bullets/Missing"));
}

TEST_F(DefaultBulletManagerTest, CreateBulletIsNotSupported)
{
    const Bullet::BulletConfig config;
    // Bullets here take their value from the accumulator, so a call that brings its own damage and
    // config is refused with an exception.
    EXPECT_THROW(manager->CreateBullet(1, {}, {0.0f, 1.0f}, config, 0.0f), std::logic_error);
}

TEST_F(DefaultBulletManagerTest, FiringMovingAndDiscardingAllocateNothingOnceWarm)
{
    // Warm: the pool's instances, the live map and the discard list at their most.
    auto fire = [&] {
        // Twenty updates lift the first row just 6.7 units, so 40 bullets are live together. That
        // is more than the 20 the pool starts with, so it grows in the warm-up round.
        for (int i = 0; i < 20; ++i)
        {
            manager->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);
            manager->Update();
        }
        // Ninety updates cover 30 units, enough to carry even the last row past the top at 25.
        for (int i = 0; i < 90; ++i)
            manager->Update();
    };
    // Calling Update directly does not advance the clock, so this frame gives it the time step
    // that the updates use. Calling the manager and not whole frames keeps the engine's own work
    // out of the allocation count.
    weapons.Runtime().RunFrames(1);
    fire();
    ASSERT_EQ(manager->LiveBulletCount(), 0u);
    const std::size_t allocations = AllocationCounter::Count(fire);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);
}

}  // namespace
}  // namespace Game::Items::Weapon::BulletManager
