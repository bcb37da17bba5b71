/*
 * Checks how the weapons manager turns the equipped weapon item into a controller and a bullet
 * manager that belong together. The fixture puts a real items manager and analytics into the
 * weapons rig's container and injects the manager under test, but leaves its Init to each test, so
 * that a test can first choose what is equipped. The tests then follow three paths: Init with
 * nothing, a known weapon or an unknown one equipped; Refresh, which replaces controller and
 * bullet manager while the old pair keeps working; and extra controllers, which their caller owns.
 */
#include "src/items/weapons/WeaponsManager.h"

#include "src/items/model/ItemsManager.h"
#include "src/items/model/WeaponItem.h"
#include "src/items/weapons/controllers/DefaultCannonWeaponController.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"
#include "src/core/config/weapons/WeaponConfig.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "src/playfield/cannon/weapons/IAlternativeWeaponController.h"
#include "tests/items/model/ItemsRig.h"
#include "tests/items/weapons/WeaponsRig.h"

#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Game::Items::Weapon
{
namespace
{
using BulletManager::DefaultBulletManager;
using Controllers::DefaultCannonWeaponController;

class WeaponsManagerTest : public ::testing::Test
{
protected:
    // Order matters here: the extra objects are added to the rig before weapons.Start(), which
    // does the binding, and injection follows. The items are initialised before the weapons
    // manager is injected, so they are ready when a test calls manager.Init().
    WeaponsManagerTest()
    {
        using Ability::AbilityType;
        using ::Game::Config::RemoteConfigs;
        abilities.push_back(std::make_unique<Items::Testing::FakeAbilityController>(
            AbilityType::ShockWave, RemoteConfigs::GetItemOrDefault<Ability::ShockWaveConfig>()));
        abilities.push_back(std::make_unique<Items::Testing::FakeAbilityController>(
            AbilityType::Barrier, RemoteConfigs::GetItemOrDefault<Ability::BarrierConfig>()));
        abilities.push_back(std::make_unique<Items::Testing::FakeAbilityController>(
            AbilityType::Laser, RemoteConfigs::GetItemOrDefault<Ability::LaserBeamConfig>()));
        abilities.push_back(std::make_unique<Items::Testing::FakeAbilityController>(
            AbilityType::Turret, RemoteConfigs::GetItemOrDefault<Ability::TurretConfig>()));
        weapons.rig.AddOptional(levels);
        for (const auto& ability : abilities)
            weapons.rig.AddOptional(*ability);
        weapons.rig.AddOptional(analytics);
        weapons.rig.AddOptional(items);
        weapons.Start();
        weapons.rig.container.Inject(&analytics);
        weapons.rig.container.Inject(&items);
        items.Init();
        weapons.rig.container.Inject(&manager);
    }

    // Call it after manager.Init(), as there is no controller to cast before that.
    DefaultCannonWeaponController& MainWeapon() const
    {
        auto* weapon = dynamic_cast<DefaultCannonWeaponController*>(manager.WeaponController());
        EXPECT_NE(weapon, nullptr);
        return *weapon;
    }
    // Gives null when there is no bullet manager or it is of another type, so tests assert on it
    // before use.
    DefaultBulletManager* ActiveManager() const { return dynamic_cast<DefaultBulletManager*>(manager.BulletManager()); }

    // Sends the hit through the hub instead of calling a bullet manager, so just those still
    // subscribed react. The ball lives for this call alone, and a listener must not keep its
    // address.
    void Hit(Bullet::IBullet& bullet)
    {
        Ball::BallModel ball;
        const Bullets::BulletHitInfo info{.Bullet = &bullet, .BallModel = &ball};
        weapons.rig.hub.Get<Signals::BulletHitSignal>().Dispatch(info);
    }

    // Declared first and so destroyed last: the container and hub inside it outlive the items and
    // the weapons manager that were injected from it.
    Weapon::Testing::WeaponsRig weapons;
    Items::Testing::FakeLevels levels;
    std::vector<std::unique_ptr<Items::Testing::FakeAbilityController>> abilities;
    Stats::AnalyticsManager analytics;
    ItemsManager items;
    WeaponsManager manager;
};

TEST_F(WeaponsManagerTest, InitEquipsTheDefaultCannonAndBuildsItsWeapon)
{
    // Nothing is equipped beforehand, so the weapon found after Init must have been equipped by
    // Init.
    ASSERT_EQ(items.GetEquippedItem<WeaponItem>(), nullptr);
    manager.Init();

    WeaponItem* equipped = items.GetEquippedItem<WeaponItem>();
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(equipped->WeaponID(), 0);
    EXPECT_EQ(manager.ActiveWeapon(), equipped);
    ASSERT_NE(ActiveManager(), nullptr);
    EXPECT_EQ(ActiveManager()->GetSceneObject().GetName(), "WeaponsRoot");
    // The controller and the manager must be a pair: a controller firing through another bullet
    // manager would launch bullets that the active one does not know.
    EXPECT_EQ(MainWeapon().GetBulletManager(), ActiveManager());
    // Built and listening: its pools are there and hits reach it.
    EXPECT_NE(ActiveManager()->OrdinaryBulletPool(), nullptr);
    EXPECT_EQ(manager.CreateAlternativeWeapon(), nullptr);
}

TEST_F(WeaponsManagerTest, AnEquippedDefaultWeaponIsKept)
{
    WeaponItem& owned = items.AddWeaponItem(0);
    items.EquipItem(owned);
    manager.Init();
    // Still one weapon item: Init adds no second default cannon when one is already equipped.
    EXPECT_EQ(items.GetAllItems<WeaponItem>().size(), 1u);
    EXPECT_EQ(manager.ActiveWeapon(), &owned);
}

TEST_F(WeaponsManagerTest, ARebuiltWeaponFiresThroughTheManagerMadeForIt)
{
    manager.Init();
    DefaultBulletManager* first = ActiveManager();
    DefaultCannonWeaponController* firstWeapon = &MainWeapon();
    // Puts two bullets in flight from y = 0 before the rebuild; they are the leftovers examined
    // below.
    first->CreateBulletRow({0.0f, 0.0f, 0.0f}, 2, 0.0f, 1.0f);

    manager.Refresh();
    DefaultBulletManager* second = ActiveManager();
    ASSERT_NE(second, nullptr);
    // The first pair is still alive at this point, so a different address does mean a different
    // object and not reused memory.
    EXPECT_NE(second, first);
    EXPECT_NE(&MainWeapon(), firstWeapon);
    EXPECT_EQ(MainWeapon().GetBulletManager(), second);

    // The replaced weapon lives on for a cannon that still holds it, on its own manager.
    EXPECT_EQ(firstWeapon->GetBulletManager(), first);
    EXPECT_FLOAT_EQ(firstWeapon->GetDefaultBulletsPerSeconds(false), 3.0f);

    // The shut-down manager hears no more hits, but its bullets fly on out of the pool both share.
    EXPECT_EQ(second->OrdinaryBulletPool(), first->OrdinaryBulletPool());
    Bullet::DefaultBullet* leftover = nullptr;
    // The ids given to the row are not known to the test, so it probes 1 to 99 and takes the first
    // one the old manager recognises.
    for (std::int32_t id = 1; id < 100 && leftover == nullptr; ++id)
        leftover = first->FindBullet(id);
    ASSERT_NE(leftover, nullptr);
    Hit(*leftover);
    // Both bullets of the row are still counted, so the old manager did not act on the hit.
    EXPECT_EQ(first->LiveBulletCount(), 2u);
    weapons.Runtime().RunFrames(3);
    // The row started at y = 0, so a height above 0.9 after three frames shows that the bullet is
    // still being moved. Being active shows that it was not put back into the pool.
    EXPECT_GT(leftover->GetTransform().GetPosition().y, 0.9f);
    EXPECT_TRUE(leftover->GetSceneObject().IsActiveSelf());
}

TEST_F(WeaponsManagerTest, ExtraWeaponsFireThroughTheCurrentManager)
{
    manager.Init();
    std::unique_ptr<Controllers::IMainWeaponController> satellite = manager.CreateExtraController();
    auto* satelliteWeapon = dynamic_cast<DefaultCannonWeaponController*>(satellite.get());
    ASSERT_NE(satelliteWeapon, nullptr);
    EXPECT_NE(satellite.get(), manager.WeaponController());
    EXPECT_EQ(satelliteWeapon->GetBulletManager(), ActiveManager());

    // The satellite's controller was made before this Refresh and stays with the old bullet
    // manager, while the turret's, made after it, gets the new one.
    manager.Refresh();
    std::unique_ptr<Controllers::IMainWeaponController> turret = manager.CreateExtraController();
    // A cast to a reference throws std::bad_cast on a wrong type, so a mismatch fails the test
    // here without a separate null check.
    EXPECT_EQ(dynamic_cast<DefaultCannonWeaponController&>(*turret).GetBulletManager(), ActiveManager());
    EXPECT_NE(satelliteWeapon->GetBulletManager(), ActiveManager());
    // Owned by the caller: a satellite's weapon goes with it.
    satellite.reset();
    turret.reset();
    // Releasing both extra controllers leaves the manager's own in place, since it is a separate
    // object.
    EXPECT_NE(manager.WeaponController(), nullptr);
}

TEST_F(WeaponsManagerTest, AConfigurableWeaponWithoutATableEntryLeavesTheDefaultCannonEquipped)
{
    // Id 99 has no entry in the weapon table. Init answers this by falling back to weapon 0
    // instead of leaving no active weapon.
    WeaponItem& unknown = items.AddWeaponItem(99);
    Platform::LogCapture log;
    items.EquipItem(unknown);
    manager.Init();
    ASSERT_NE(manager.ActiveWeapon(), nullptr);
    EXPECT_EQ(manager.ActiveWeapon()->WeaponID(), 0);
    EXPECT_EQ(MainWeapon().GetBulletManager(), ActiveManager());
}

TEST_F(WeaponsManagerTest, AConfigurableWeaponIsFiredByTheDefaultCannonUntilItsControllerExists)
{
    WeaponItem& minigun = items.AddWeaponItem(1);
    // The configuration must exist here; otherwise this would be the missing-entry case of the
    // test above, which ends with weapon 0 active.
    ASSERT_NE(minigun.Config(), nullptr);
    items.EquipItem(minigun);
    // Opened after EquipItem, so the warning checked below can only come from Init.
    Platform::LogCapture log;
    manager.Init();
    // The chosen item stays active although the default cannon's controller fires for it, so item
    // and controller type need not match.
    EXPECT_EQ(manager.ActiveWeapon(), &minigun);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "configurable weapon 1"));
    EXPECT_EQ(MainWeapon().GetBulletManager(), ActiveManager());
}

TEST_F(WeaponsManagerTest, TheCannonsReachTheWeaponsThroughTheirSource)
{
    manager.Init();
    Cannon::ICannonWeaponSource& source = manager;
    EXPECT_EQ(source.WeaponController(), manager.WeaponController());
    EXPECT_NE(source.CreateExtraController(), nullptr);
    EXPECT_EQ(source.CreateAlternativeWeapon(), nullptr);
    // Registered the way the installer registers it, the source is found by its interface.
    weapons.rig.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(manager));
    // Compares addresses of the interface part of the manager, so the container must return a
    // pointer converted to that interface, not merely the address of the whole object.
    EXPECT_EQ(weapons.rig.container.TryGet<Cannon::ICannonWeaponSource>(), &source);
    // The fixture destroys the manager before the rig's container, so the registration made by
    // this test is taken back while the manager still exists.
    weapons.rig.container.Unregister(Kestrane::InjectionFramework::ContainerRegistry(manager));
}

}  // namespace
}  // namespace Game::Items::Weapon
