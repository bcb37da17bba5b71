/*
 * Exercises the gun views of a fully built cannon: which one is shown, and which events a view
 * raises. Selecting by id activates one view and hides the others, and an id without a view leaves
 * the selection alone. The view tests attach counting listeners to a single gun and call its
 * start, stop and shot methods directly, so no weapon has to fire. A view without an animator
 * ignores reloading but still reports shots.
 */
#include "tests/playfield/cannon/CannonViewsRig.h"

#include "src/playfield/cannon/weapons/BaseWeaponView.h"

#include "platform/core/Log.h"
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Cannon::Testing
{
namespace
{

using Items::Weapon::View::BaseWeaponView;

// Counts views by their own active flag, whatever the state of their parents, so two guns left on
// at once would give 2.
int ShownViews(const WeaponViewController& guns)
{
    int shown = 0;
    for (const BaseWeaponView* view : guns.weapons)
        shown += view->GetSceneObject().IsActiveSelf() ? 1 : 0;
    return shown;
}

TEST(WeaponViewController, ACannonShowsOneGunAtATimeAndKeepsItForAnUnknownId)
{
    CannonViewsRig cannon;
    WeaponViewController& guns = cannon.Guns();
    ASSERT_NE(guns.CurrentWeapon(), nullptr);
    EXPECT_EQ(guns.CurrentWeapon()->Id(), "weapon_view_default");
    EXPECT_EQ(ShownViews(guns), 1);

    // Every view the built-in weapon tiers name, then back to the barrel.
    for (const char* id : {"weapon_view_minigun", "weapon_view_bfg", "weapon_view_shotgun", "weapon_view_saw", "weapon_view_default"})
    {
        SCOPED_TRACE(id);
        guns.SetCurrentWeapon(id);
        ASSERT_NE(guns.CurrentWeapon(), nullptr);
        EXPECT_EQ(guns.CurrentWeapon()->Id(), id);
        EXPECT_EQ(guns.GetWeapon(id), guns.CurrentWeapon());
        EXPECT_TRUE(guns.CurrentWeapon()->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(ShownViews(guns), 1);
        ASSERT_NE(guns.CurrentWeapon()->FireAnchor(), nullptr);
        EXPECT_GT(guns.CurrentWeapon()->FireAnchor()->GetPosition().y, 1.5f) << "bullets leave from the muzzle";
    }

    // Selecting something other than the default first tells keeping the current gun apart from
    // falling back to the barrel.
    guns.SetCurrentWeapon("weapon_view_shotgun");
    Platform::LogCapture log;
    guns.SetCurrentWeapon("weapon_view_laser");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "weapon_view_laser"));
    EXPECT_EQ(guns.CurrentWeapon()->Id(), "weapon_view_shotgun");
    EXPECT_EQ(ShownViews(guns), 1);
    EXPECT_TRUE(guns.GetWeapon("weapon_view_shotgun")->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(guns.GetWeapon("weapon_view_laser"), nullptr);
}

TEST(BaseWeaponView, EachStateChangeIsReportedOnce)
{
    CannonViewsRig cannon;
    BaseWeaponView& view = *cannon.Guns().GetWeapon("weapon_view_minigun");
    cannon.Guns().SetCurrentWeapon("weapon_view_minigun");
    int shots = 0, fireStarts = 0, fireEnds = 0, reloadStarts = 0, reloadEnds = 0, chargeStarts = 0, chargeEnds = 0;
    view.OnShot.AddListener([&] { ++shots; });
    view.OnFireStart.AddListener([&] { ++fireStarts; });
    view.OnFireFinish.AddListener([&] { ++fireEnds; });
    view.OnReloadStart.AddListener([&] { ++reloadStarts; });
    view.OnReloadFinish.AddListener([&] { ++reloadEnds; });
    view.OnChargeStart.AddListener([&] { ++chargeStarts; });
    view.OnChargeFinish.AddListener([&] { ++chargeEnds; });

    // A stop without a start before it raises no event, so listeners can rely on a finish having
    // had its start.
    view.StopReloading();
    view.StopFiring();
    view.StopCharged();
    EXPECT_EQ(reloadEnds + fireEnds + chargeEnds, 0) << "nothing to stop";
    // All three states are on together and each start is repeated: the second call finds its state
    // already set and raises nothing, which keeps the counts at 1.
    view.StartReloading();
    view.StartReloading();
    view.StartFiring();
    view.StartFiring();
    view.StartCharged();
    view.StartCharged();
    EXPECT_EQ(reloadStarts, 1);
    EXPECT_EQ(fireStarts, 1);
    EXPECT_EQ(chargeStarts, 1);
    EXPECT_TRUE(view.IsReloading());
    EXPECT_TRUE(view.animator->GetBool("IsReloading"));
    view.StopReloading();
    view.StopFiring();
    view.StopCharged();
    EXPECT_EQ(reloadEnds, 1);
    EXPECT_EQ(fireEnds, 1);
    EXPECT_EQ(chargeEnds, 1);
    EXPECT_FALSE(view.IsReloading());

    view.shotTriggerName.clear();
    view.Shot();
    EXPECT_EQ(shots, 1) << "a blank trigger still reports the shot";
}

TEST(BaseWeaponView, TheBarrelWithoutAnAnimatorOnlyReportsShots)
{
    CannonViewsRig cannon;
    BaseWeaponView& barrel = *cannon.Guns().GetWeapon("weapon_view_default");
    ASSERT_EQ(barrel.animator, nullptr);
    int events = 0;
    barrel.OnShot.AddListener([&] { ++events; });
    // Adding 100 makes the sum tell the events apart: 1 means a single shot and no reload start,
    // 101 would mean both.
    barrel.OnReloadStart.AddListener([&] { events += 100; });
    barrel.StartReloading();
    EXPECT_FALSE(barrel.IsReloading());
    barrel.Shot();
    EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace Game::Cannon::Testing
