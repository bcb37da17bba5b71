/*
 * Drives DefaultCannonWeaponController frame by frame through a test cannon and a real bullet
 * manager, with a fake standing in for the turret's cooldown. The fire rate comes from the
 * cannon's kind; while the finger is held, the weapon wakes once per row interval and fires what
 * the held time has made due since the last row. The tests follow that path from the rate to the
 * rows, the bullets, the sounds and the muzzle flash. Speeds and cooldowns take effect when a
 * cannon is set up or its fire rate is refreshed, so tests set them first.
 */
#include "src/items/weapons/controllers/DefaultCannonWeaponController.h"

#include "src/items/weapons/controllers/ITurretFireRate.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"
#include "tests/items/weapons/WeaponsRig.h"
#include "tests/support/AllocationCounter.h"

#include "platform/core/Log.h"
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Game::Items::Weapon::Controllers
{
namespace
{
using Cannon::CannonType;
using OrbBurst::Testing::AllocationCounter;
using Weapon::Testing::TestCannon;

// Supplies the cooldown that a turret's rate is worked out from; a test changes it by writing the
// field.
class FakeTurretRate final : public Platform::Object, public ITurretFireRate
{
public:
    float CurrentDamageCooldownSeconds() const override { return Cooldown; }
    float Cooldown = 0.25f;
};

class DefaultCannonWeaponControllerTest : public ::testing::Test
{
protected:
    DefaultCannonWeaponControllerTest()
    {
        // Added before Start, so the turret rate is already known to the rig when it starts.
        weapons.rig.AddOptional(turret);
        weapons.Start();
        manager = &weapons.MakeDefaultManager();
    }

    // Sets the fire speed before the controller exists, since a later change would need
    // RefreshFireRate. The fixture keeps the controller and the cannon only refers to it, so
    // controllers outlive the cannons of a test; held by pointer, they stay in place when the
    // vector grows.
    std::unique_ptr<TestCannon> MakeCannon(CannonType type, int fireSpeed)
    {
        weapons.SetFireSpeed(fireSpeed);
        weapons_.push_back(weapons.MakeController(*manager));
        return std::make_unique<TestCannon>(weapons, type, *weapons_.back());
    }

    /// Bullets added to the manager in each of `frames` frames. Whenever a row leaves, the weapon has
    /// fired exactly the bullets the held time has made due.
    std::vector<int> FireFor(TestCannon& cannon, int frames)
    {
        std::vector<int> perFrame;
        cannon.StartFiring();
        for (int i = 0; i < frames; ++i)
        {
            const std::int32_t before = cannon.Weapon->TotalSpawnedBullets();
            weapons.Runtime().RunFrame(1.0f / 60.0f);
            const std::int32_t fired = cannon.Weapon->TotalSpawnedBullets() - before;
            perFrame.push_back(fired);
            // Checked only on frames in which a row leaves, because bullets that fall due between
            // two rows wait for the next one. At 30 a second, 0.05 s held makes trunc(1.5) = 1 due
            // and 0.1 s makes 3, so the second row carries 2.
            if (fired > 0)
            {
                EXPECT_EQ(cannon.Weapon->TotalSpawnedBullets(),
                          Platform::Mathf::TruncToInt32(cannon.Finger->HeldTime * cannon.Weapon->BulletsPerSecond()))
                    << "frame " << i;
            }
        }
        return perFrame;
    }

    static int Total(const std::vector<int>& perFrame)
    {
        int total = 0;
        for (int n : perFrame)
            total += n;
        return total;
    }
    // Drops the frames without fire. Rows are at least 0.05 s apart, three frames at 60 a second,
    // so each number left is the size of one row.
    static std::vector<int> Rows(const std::vector<int>& perFrame)
    {
        std::vector<int> rows;
        for (int n : perFrame)
            if (n > 0)
                rows.push_back(n);
        return rows;
    }

    Weapon::Testing::WeaponsRig weapons;
    FakeTurretRate turret;
    BulletManager::DefaultBulletManager* manager = nullptr;
    std::vector<std::unique_ptr<DefaultCannonWeaponController>> weapons_;
};

TEST_F(DefaultCannonWeaponControllerTest, TheFireRateFollowsTheCannonKind)
{
    struct Case
    {
        const char* Name;
        CannonType Type;
        int FireSpeed;
        float TurretCooldown;
        float BulletsPerSecond;
        float WaitBetweenRows;
    };
    // The wait is one over the rate but no less than 0.05 s: 3 a second waits a third of a second,
    // while 30 would wait 0.033 and is held at 0.05. A satellite's rate is cut to 20. A turret
    // ignores the fire speed and takes one over its cooldown, so 0.25 gives 4.
    const Case cases[] = {
        {"main at 3", CannonType::Main, 3, 0.25f, 3.0f, 1.0f / 3.0f},
        {"main at 30: at most 20 rows a second", CannonType::Main, 30, 0.25f, 30.0f, 0.05f},
        {"main at 300", CannonType::Main, 300, 0.25f, 300.0f, 0.05f},
        {"satellite capped at 20", CannonType::Satellite, 30, 0.25f, 20.0f, 0.05f},
        {"satellite under the cap", CannonType::Satellite, 3, 0.25f, 3.0f, 1.0f / 3.0f},
        {"turret by its tier's cooldown", CannonType::Turret, 30, 0.25f, 4.0f, 0.25f},
        {"turret faster than 20 rows", CannonType::Turret, 3, 0.01f, 100.0f, 0.05f},
    };
    for (const Case& c : cases)
    {
        // Set before the cannon is made, because setting it up reads the cooldown.
        turret.Cooldown = c.TurretCooldown;
        const std::unique_ptr<TestCannon> cannon = MakeCannon(c.Type, c.FireSpeed);
        EXPECT_FLOAT_EQ(cannon->Weapon->BulletsPerSecond(), c.BulletsPerSecond) << c.Name;
        EXPECT_FLOAT_EQ(cannon->Weapon->WaitBetweenBulletRows(), c.WaitBetweenRows) << c.Name;
    }
}

// A cooldown of 0 cannot be turned into a rate, so the turret falls back to the player's fire
// speed of 8 and logs a warning.
TEST_F(DefaultCannonWeaponControllerTest, ATurretCooldownThatIsNoTimeKeepsThePlayersFireSpeed)
{
    turret.Cooldown = 0.0f;
    // Captures from before the cannon is made, since the warning comes while its rate is worked
    // out.
    Platform::LogCapture log;
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Turret, 8);
    EXPECT_FLOAT_EQ(cannon->Weapon->BulletsPerSecond(), 8.0f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "cooldown"));
}

TEST_F(DefaultCannonWeaponControllerTest, AskingTheDefaultRateStoresItButKeepsTheRowInterval)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Satellite, 30);
    EXPECT_FLOAT_EQ(cannon->Weapon->GetDefaultBulletsPerSeconds(false), 30.0f);
    // Asking with false only returns the player's rate; the satellite keeps its capped 20.
    EXPECT_FLOAT_EQ(cannon->Weapon->BulletsPerSecond(), 20.0f);
    EXPECT_FLOAT_EQ(cannon->Weapon->GetDefaultBulletsPerSeconds(true), 30.0f);
    // Asking with true stores the answer as it is, past the satellite's cap.
    EXPECT_FLOAT_EQ(cannon->Weapon->BulletsPerSecond(), 30.0f);
    EXPECT_FLOAT_EQ(cannon->Weapon->WaitBetweenBulletRows(), 0.05f);
    // An upgrade counts once the fire rate is refreshed.
    weapons.SetFireSpeed(10);
    // Works out rate and interval anew: 10 is under the cap of 20, and one over 10 gives 0.1 s.
    cannon->Weapon->RefreshFireRate();
    EXPECT_FLOAT_EQ(cannon->Weapon->BulletsPerSecond(), 10.0f);
    EXPECT_FLOAT_EQ(cannon->Weapon->WaitBetweenBulletRows(), 0.1f);
}

TEST_F(DefaultCannonWeaponControllerTest, AtThreeASecondNothingFiresBeforeAThirdOfASecond)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 3);
    const std::vector<int> perFrame = FireFor(*cannon, 122);
    // A third of a second is 20 frames, so the first 19 stay silent and the 20th brings the first
    // bullet. The braces build a vector from the two iterators.
    EXPECT_EQ(Total({perFrame.begin(), perFrame.begin() + 19}), 0);
    EXPECT_EQ(Total({perFrame.begin(), perFrame.begin() + 20}), 1);
    // Two seconds: one bullet a row, a row every 20 frames at most. A wake-up whose held time falls a
    // hair short of the next bullet (the hold time is summed in single precision) fires nothing.
    const std::vector<int> rows = Rows(perFrame);
    // Six rows would be due by frame 120; five leaves room for a wake-up that falls short.
    EXPECT_GE(rows.size(), 5u);
    for (int row : rows)
        EXPECT_EQ(row, 1);
    EXPECT_EQ(cannon->Weapon->TotalSpawnedBulletRows(), static_cast<int>(rows.size()));
}

TEST_F(DefaultCannonWeaponControllerTest, AtThirtyASecondRowsOfOneOrTwoComeTwentyTimesASecond)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 30);
    const std::vector<int> perFrame = FireFor(*cannon, 61);
    const std::vector<int> rows = Rows(perFrame);
    // A row every 0.05 s is one every 3 frames, and 61 frames hold 20 of them.
    EXPECT_EQ(rows.size(), 20u);
    for (int row : rows)
        EXPECT_TRUE(row == 1 || row == 2) << row;
    // Tied to the time held, not to the wake-ups: 30 a second in all (the last wake-up falls a hair short).
    EXPECT_GE(Total(perFrame), 29);
    EXPECT_LE(Total(perFrame), 30);
}

TEST_F(DefaultCannonWeaponControllerTest, ASatelliteFiresAtMostTwentyASecond)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Satellite, 30);
    const std::vector<int> perFrame = FireFor(*cannon, 61);
    EXPECT_GE(Total(perFrame), 19);
    EXPECT_LE(Total(perFrame), 20);
    // Usually one bullet a row at 20 a second; two when the wake-up before fell short and its
    // bullet is made up for.
    for (int row : Rows(perFrame))
        EXPECT_LE(row, 2);
}

TEST_F(DefaultCannonWeaponControllerTest, FinishingResetsTheCountsForTheNextTouch)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 30);
    FireFor(*cannon, 20);
    ASSERT_GT(cannon->Weapon->TotalSpawnedBullets(), 0);
    // Both counts are measured against the held time of one touch, so they have to start from 0
    // again for the next.
    cannon->Weapon->FinishFire();
    EXPECT_EQ(cannon->Weapon->TotalSpawnedBullets(), 0);
    EXPECT_EQ(cannon->Weapon->TotalSpawnedBulletRows(), 0);
}

TEST_F(DefaultCannonWeaponControllerTest, TheFireSoundIsHeardOnEveryRowBelowSixASecondAndEverySecondRowAbove)
{
    struct Case
    {
        const char* Name;
        CannonType Type;
        int FireSpeed;
        float TurretCooldown;
        bool IsHeard;
        bool EverySecondRow;
    };
    const Case cases[] = {
        {"main at 8", CannonType::Main, 8, 0.25f, true, true},
        {"main at 5", CannonType::Main, 5, 0.25f, true, false},
        {"satellite", CannonType::Satellite, 5, 0.25f, false, false},
        {"turret at 2", CannonType::Turret, 30, 0.5f, true, false},
    };
    for (const Case& c : cases)
    {
        turret.Cooldown = c.TurretCooldown;
        // The rig's sound count runs on through all the cases, so each case measures the
        // difference.
        const int soundsBefore = weapons.FireSounds();
        const std::unique_ptr<TestCannon> cannon = MakeCannon(c.Type, c.FireSpeed);
        FireFor(*cannon, 150);
        const int rows = cannon->Weapon->TotalSpawnedBulletRows();
        const int sounds = weapons.FireSounds() - soundsBefore;
        ASSERT_GT(rows, 3) << c.Name;
        // With every second row heard, the first row sounds and the second does not: 5 rows give
        // (5 + 1) / 2 = 3 sounds.
        const int expected = !c.IsHeard ? 0 : c.EverySecondRow ? (rows + 1) / 2 : rows;
        EXPECT_EQ(sounds, expected) << c.Name;
        // Takes this cannon's object away before the frames of the next case run.
        weapons.Runtime().DestroyImmediate(*cannon->Root);
    }
}

TEST_F(DefaultCannonWeaponControllerTest, SplitBulletsComeOnlyFromTheMainCannon)
{
    for (const CannonType type : {CannonType::Main, CannonType::Satellite, CannonType::Turret})
    {
        const std::size_t before = manager->LiveBulletCount();
        const std::unique_ptr<TestCannon> cannon = MakeCannon(type, 3);
        cannon->Weapon->SetSplitBulletActive(true);
        // At 3 a second the row comes on frame 20. The turret goes by its cooldown of 0.25 s
        // instead and fires on frame 15, with its next row not due before frame 30.
        FireFor(*cannon, 21);  // one row
        const std::size_t added = manager->LiveBulletCount() - before;
        // The main cannon's row is its one bullet and two split ones; the other kinds ignore the
        // setting.
        EXPECT_EQ(added, type == CannonType::Main ? 3u : 1u) << static_cast<int>(type);
        weapons.Runtime().DestroyImmediate(*cannon->Root);
    }
}

TEST_F(DefaultCannonWeaponControllerTest, EachRowFlashesTheMuzzleAndPlaysTheFireState)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 30);
    auto& animator = cannon->Root->AddComponent<Platform::Animator>();
    // Without recording there would be no list of played states to compare with the rows.
    animator.SetRecording(true);
    // Set again so that the weapon gets the animator added just above.
    cannon->Weapon->SetCannon(&cannon->Model, &animator, &cannon->Anchor->GetTransform(), &cannon->Flash->GetTransform());
    bool sawMirrored = false;
    bool sawUpright = false;
    cannon->StartFiring();
    for (int frame = 0; frame < 60; ++frame)
    {
        weapons.Runtime().RunFrame(1.0f / 60.0f);
        const Platform::Vector3 scale = cannon->Flash->GetTransform().GetLocalScale();
        if (scale == Platform::Vector3::One())
            continue;  // before the first row
        EXPECT_GE(scale.y, 0.5f);
        EXPECT_LE(scale.y, 1.25f);
        EXPECT_FLOAT_EQ(scale.z, scale.y);
        // The flash is scaled by one factor on all axes, and only x may be negative, which mirrors
        // it.
        EXPECT_FLOAT_EQ(std::fabs(scale.x), scale.y);
        (scale.x < 0.0f ? sawMirrored : sawUpright) = true;
    }
    EXPECT_TRUE(sawMirrored);
    EXPECT_TRUE(sawUpright);
    const std::vector<std::string>& played = animator.GetPlayedStates();
    // One played state for each row, not for each bullet: rows of two at this rate count once.
    EXPECT_EQ(static_cast<int>(played.size()), cannon->Weapon->TotalSpawnedBulletRows());
    for (const std::string& state : played)
        EXPECT_EQ(state, "Fire");
}

TEST_F(DefaultCannonWeaponControllerTest, RowsLeaveFromTheAnchorWithTheAngleAndFactorSet)
{
    weapons.SetAttack(10);  // power 2
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Turret, 3);
    turret.Cooldown = 1.0f / 3.0f;
    // The cooldown was changed after the cannon was made, so the rate has to be worked out again;
    // it becomes 3 a second and the first bullet leaves within the 20 frames.
    cannon->Weapon->RefreshFireRate();
    cannon->Anchor->GetTransform().SetPosition({2.0f, 1.5f, 0.0f});
    cannon->Weapon->SetBulletAngle(15.0f);
    cannon->Weapon->SetBulletValueFactor(0.5f);
    FireFor(*cannon, 20);
    ASSERT_EQ(manager->LiveBulletCount(), 1u);
    Bullet::DefaultBullet* bullet = nullptr;
    // The id given to the bullet is not known here, so the low ids are tried until one is found.
    for (std::int32_t id = 1; id < 100 && bullet == nullptr; ++id)
        bullet = manager->FindBullet(id);
    ASSERT_NE(bullet, nullptr);
    EXPECT_FLOAT_EQ(bullet->SourcePosX, 2.0f);
    EXPECT_FLOAT_EQ(bullet->Angle, 15.0f);
    // Power 2 times the factor 0.5.
    EXPECT_EQ(bullet->Value(), 1);
}

TEST_F(DefaultCannonWeaponControllerTest, WithoutAnAnchorOrAManagerNothingFires)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 30);
    cannon->Weapon->SetCannon(&cannon->Model, nullptr, nullptr, nullptr);
    FireFor(*cannon, 30);
    EXPECT_EQ(manager->LiveBulletCount(), 0u);

    // Gives the anchor back, so that only the missing manager can stop the fire in the second
    // half.
    cannon->Weapon->SetCannon(&cannon->Model, nullptr, &cannon->Anchor->GetTransform(), nullptr);
    weapons.Runtime().Destroy(manager->GetSceneObject());
    // The destruction takes effect with the frame, after which the weapon reports no manager. The
    // fixture's own pointer must not be used from here on.
    weapons.Runtime().RunFrames(1);
    EXPECT_EQ(cannon->Weapon->GetBulletManager(), nullptr);
    FireFor(*cannon, 30);  // its manager went with its scene: the weapon fires nothing
    EXPECT_EQ(cannon->Weapon->TotalSpawnedBullets(), 0);
}

TEST_F(DefaultCannonWeaponControllerTest, TheViewControllerSetUpIsNotSupported)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 3);
    // Called through the interface, whose SetCannon with three arguments is the one that throws;
    // the other tests use the one with four.
    IMainWeaponController& weapon = *cannon->Weapon;
    EXPECT_THROW(weapon.SetCannon(&cannon->Model, nullptr, nullptr), std::logic_error);
    EXPECT_EQ(weapon.Ammo(), nullptr);
    EXPECT_EQ(weapon.Charge(), nullptr);
}

TEST_F(DefaultCannonWeaponControllerTest, HoldingFireAllocatesNothingOnceWarm)
{
    const std::unique_ptr<TestCannon> cannon = MakeCannon(CannonType::Main, 30);
    cannon->Weapon->SetSplitBulletActive(true);
    // Long enough for the pools, the contact world and the live map to reach their steady sizes: bullets
    // leave at the top and come back from the pool.
    FireFor(*cannon, 300);
    // The finger is still held from FireFor, so these frames go on firing rows with split bullets.
    const std::size_t allocations = AllocationCounter::Count([&] { weapons.Runtime().RunFrames(120); });
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace Game::Items::Weapon::Controllers
