/*
 * Drives a cannon's fire controller through a simulated finger and checks what reaches the
 * weapons, the slow motion and the listeners. A typical test starts the rig, enters play, presses
 * or releases, and then runs frames, because the controller takes up a change of the finger while
 * a frame runs. The fake weapons count starts, steps and finishes and record the hold times they
 * are given, and the tests compare those records. Other tests cover how main, satellite and
 * configurable weapons are wired, and that the per-frame work allocates nothing.
 */
#include "src/playfield/cannon/CannonFireController.h"

#include "tests/playfield/cannon/CannonRig.h"
#include "tests/support/AllocationCounter.h"

#include "platform/render/Animator.h"

#include <gtest/gtest.h>

namespace Game::Cannon
{
namespace
{
using Testing::CannonRig;
using Testing::FakeMainWeapon;

// The length of one rig frame in seconds, used to work out the hold times expected below.
constexpr float Step = 1.0f / 60.0f;

// Counts finger reports from the fire controller. The listeners capture this, so an instance has
// to stay at the address where it was built.
struct FireEvents
{
    explicit FireEvents(CannonFireController& fire)
    {
        fire.OnMainCannonFingerDown.AddListener([this] { ++Downs; });
        fire.OnMainCannonFingerUp.AddListener([this] { ++Ups; });
    }
    int Downs = 0;
    int Ups = 0;
};

TEST(CannonFireController, FiresOnlyWhileTheFingerIsHeld)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonFireController& fire = *rig.Main().CannonFireController;
    FireEvents events(fire);
    FakeMainWeapon& main = rig.weapons.DefaultMain;
    ASSERT_EQ(rig.weapons.Alternatives.size(), 1u);
    Testing::FakeAlternativeWeapon& missiles = *rig.weapons.Alternatives[0];
    // Being in play is not enough to fire: five frames without a finger must leave the start count
    // at 0.
    rig.Frames(5);
    EXPECT_EQ(main.FireStarts, 0);

    const int mainFinished = main.FinishFires;  // the menu already switched touch firing off once
    const int missilesFinished = missiles.FinishFires;
    rig.Press(700.0f);
    rig.Frames(4);
    EXPECT_EQ(events.Downs, 1);
    EXPECT_EQ(main.FireStarts, 1);
    EXPECT_EQ(missiles.FireStarts, 1);
    EXPECT_TRUE(fire.WeaponsFireController()->IsMainFiring());
    // The hold time, in smoothed game time, reaches the weapon every frame.
    ASSERT_EQ(main.TouchedTimes.size(), 4u);
    // The frame that takes up the press already counts: entry 0 is one step, about 0.0167 s, and
    // entry 3 is four steps, about 0.0667 s.
    for (std::size_t i = 0; i < main.TouchedTimes.size(); ++i)
        EXPECT_NEAR(main.TouchedTimes[i], Step * static_cast<float>(i + 1), 1e-6f);

    rig.Release();
    rig.Frames();
    EXPECT_EQ(events.Ups, 1);
    // Compared with the counts taken before the press, so exactly one finish per weapon belongs to
    // this release.
    EXPECT_EQ(main.FinishFires, mainFinished + 1);
    EXPECT_EQ(missiles.FinishFires, missilesFinished + 1);
    EXPECT_FALSE(fire.WeaponsFireController()->IsMainFiring());
    EXPECT_FALSE(fire.WeaponsFireController()->IsAlternativeFiring());
    // Both the step count and the list of hold times must stand still from here on, which shows
    // that the weapon gets no further per-frame calls after the release.
    const int steps = main.FireSteps;
    rig.Frames(5);
    EXPECT_EQ(main.FireSteps, steps);
    EXPECT_EQ(main.TouchedTimes.size(), 4u);
}

TEST(CannonFireController, LiftingTheFingerStartsSlowMotionAndTouchingEndsIt)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    rig.Press(700.0f);
    rig.Frames(2);
    // Holding the finger from the start of play must not trigger slow motion; it takes a release.
    EXPECT_FALSE(rig.slowMotion.IsSlowMotionActive());

    rig.Release();
    rig.Frames();
    EXPECT_TRUE(rig.slowMotion.IsSlowMotionActive());
    // The active flag is checked one frame after the release, but the time scale only after a
    // second, which leaves it room to move to its target.
    rig.RunSeconds(1.0);
    EXPECT_NEAR(rig.Clock().TimeScale(), 0.65f, 1e-4f);  // the tuned SLOWMOTION_TIMESCALE

    rig.Press(700.0f);
    rig.Frames();
    EXPECT_FALSE(rig.slowMotion.IsSlowMotionActive());
    rig.RunSeconds(1.0);
    EXPECT_NEAR(rig.Clock().TimeScale(), 1.0f, 1e-4f);

    // The laser beam's own release time scale.
    rig.Main().CannonFireController->EnableCustomFingerUpTimescale(0.3f);
    // The finger is still down from the second press, so this release is the one that must use 0.3
    // in place of the tuned 0.65.
    rig.Release();
    rig.RunSeconds(1.0);
    EXPECT_NEAR(rig.Clock().TimeScale(), 0.3f, 1e-4f);
}

TEST(CannonFireController, ATouchThatBeganOnTheInterfaceFiresOnceItSlidesOntoTheField)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    // Screen x 270 lies on the pad and 810 lies off it, so the same touch can begin on the
    // interface and then leave it.
    rig.AddInterfacePad({270.0f, CannonRig::FingerY}, {300.0f, 300.0f});
    CannonFireController& fire = *rig.Main().CannonFireController;
    FireEvents events(fire);

    rig.Press(270.0f);
    rig.Frames(10);
    EXPECT_EQ(events.Downs, 0);
    EXPECT_EQ(rig.weapons.DefaultMain.FireStarts, 0);
    // The finger is physically down here, yet IsTouching stays false because the touch has not
    // been taken up for firing.
    EXPECT_FALSE(fire.IsTouching());

    rig.MoveTo(810.0f);
    rig.Frames();
    EXPECT_EQ(events.Downs, 1);
    EXPECT_EQ(rig.weapons.DefaultMain.FireStarts, 1);
    // The hold time starts when the touch is taken up: one step, not eleven, although the finger
    // had already spent ten frames on the pad.
    EXPECT_NEAR(fire.TouchedTime(), Step, 1e-6f);
}

TEST(CannonFireController, TheMainWeaponCanSitOutWhileTheFingerIsHeld)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonFireController& fire = *rig.Main().CannonFireController;
    // Switched off before the press, so the main weapon misses the start while the alternative
    // weapon still gets its own.
    fire.DisableMainWeapon();
    rig.Press(700.0f);
    rig.Frames(3);
    EXPECT_EQ(rig.weapons.DefaultMain.FireStarts, 0);
    EXPECT_EQ(rig.weapons.Alternatives[0]->FireStarts, 1);

    // Enabling with the finger already down starts the weapon inside the call, with no frame in
    // between. The hold time reads 0 again, although the finger has been held for three frames.
    fire.EnableMainWeapon();
    EXPECT_EQ(rig.weapons.DefaultMain.FireStarts, 1);
    EXPECT_FLOAT_EQ(fire.TouchedTime(), 0.0f);
    // Disabling in mid-fire stops just the main weapon; the alternative goes on firing under the
    // same touch.
    fire.DisableMainWeapon();
    EXPECT_FALSE(fire.WeaponsFireController()->IsMainFiring());
    EXPECT_TRUE(fire.WeaponsFireController()->IsAlternativeFiring());
}

TEST(CannonFireController, SwitchingTouchFiringOffFinishesFireQuietlyAndResetsTheAnimator)
{
    CannonRig rig;
    rig.Start();
    rig.EnterPlay();
    CannonFireController& fire = *rig.Main().CannonFireController;
    FireEvents events(fire);
    rig.Press(700.0f);
    rig.Frames(2);
    // Puts the animator in a state other than Idle, so that the check for Idle below proves a
    // reset.
    fire.animator->Play("Fire", -1, 0.0f);
    // Taken while the weapon is firing, so the finish expected next can only come from the
    // switch-off.
    const int finished = rig.weapons.DefaultMain.FinishFires;

    // The finish and the dropped touch are checked before the next frame runs, so both must happen
    // within this call.
    fire.DisableUserControl();
    EXPECT_EQ(rig.weapons.DefaultMain.FinishFires, finished + 1);
    EXPECT_FALSE(fire.IsTouching());
    rig.Frames();
    EXPECT_EQ(fire.animator->GetCurrentStateName(), "Idle");
    // The touch was already dropped, so the real release has nothing left to report. The zero
    // count covers both the switch-off and this release.
    rig.Release();
    rig.Frames(2);
    EXPECT_EQ(events.Ups, 0);
}

TEST(CannonFireController, WiresTheWeaponsOfEachKindOfCannon)
{
    CannonRig rig;
    rig.Start(11);
    CannonController& main = rig.Main();
    CannonController& satellite = *rig.manager->AddSatelliteCannon(false);
    const Testing::FakeDefaultWeapon& mainWeapon = rig.weapons.DefaultMain;

    // The equipped weapon, set up with the barrel; the missiles as the alternative.
    EXPECT_EQ(main.CannonFireController->MainWeapon(), &mainWeapon);
    // Stops the test here if no set-up was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(mainWeapon.BarrelSetUps.empty());
    const auto& barrel = mainWeapon.BarrelSetUps.back();
    EXPECT_EQ(barrel.Model, main.GetCannonModel());
    EXPECT_EQ(barrel.Animator, main.CannonFireController->animator);
    EXPECT_EQ(barrel.Bullets, main.CannonFireController->BulletAnchor());
    EXPECT_EQ(barrel.Flash, main.CannonFireController->flashTransform);
    // The two kinds of set-up exclude each other: this weapon takes the barrel and must not be
    // given the weapon views as well.
    EXPECT_TRUE(mainWeapon.ViewSetUps.empty());
    ASSERT_EQ(rig.weapons.Alternatives.size(), 1u);
    EXPECT_EQ(rig.weapons.Alternatives[0]->Model, main.GetCannonModel());

    // A satellite gets a default weapon of its own and no missiles.
    ASSERT_EQ(rig.weapons.Extras.size(), 1u);
    EXPECT_EQ(satellite.CannonFireController->MainWeapon(), rig.weapons.Extras[0]);
    EXPECT_EQ(rig.weapons.Extras[0]->BarrelSetUps.back().Model, satellite.GetCannonModel());
    EXPECT_EQ(satellite.CannonFireController->WeaponsFireController()->AlternativeWeapon(), nullptr);
    // Still the main cannon's single alternative, so adding the satellite created no second one.
    EXPECT_EQ(rig.weapons.Alternatives.size(), 1u);

    // A configurable weapon is set up with the weapon views and this component as its routines' host.
    FakeMainWeapon configurable;
    rig.weapons.Main = &configurable;
    // The refresh must give the newly equipped weapon exactly one view set-up. The checks below
    // ask rig.Main() again instead of using the reference taken earlier, so they also hold if the
    // refresh hands out another cannon.
    rig.manager->RefreshCannon();
    ASSERT_EQ(configurable.ViewSetUps.size(), 1u);
    EXPECT_EQ(configurable.ViewSetUps[0].Model, rig.Main().GetCannonModel());
    EXPECT_EQ(configurable.ViewSetUps[0].Host, rig.Main().CannonFireController);
    EXPECT_EQ(configurable.ViewSetUps[0].Views, rig.Main().CannonFireController->WeaponViewController());
    rig.manager->RemoveSatelliteCannons();
    rig.Frames();
}

TEST(CannonFireController, FollowingAndFiringAllocateNothingFrameByFrame)
{
    CannonRig rig;
    rig.Start(11);
    CannonController& satellite = *rig.manager->AddSatelliteCannon(false);
    rig.EnterPlay();
    rig.Press(700.0f);
    // Lets the press and the start of fire happen before counting begins; the promise tested here
    // is about the steady state.
    rig.Frames(5);
    // A vector that grows inside the counted block would show up as an allocation. Twenty passes
    // with two updates each stay far below 1000 entries.
    rig.weapons.DefaultMain.TouchedTimes.reserve(1000);  // the fake's own record
    rig.weapons.Extras[0]->TouchedTimes.reserve(1000);
    // Guards against a pass that means nothing: without a held finger the loop would measure idle
    // cannons.
    ASSERT_TRUE(rig.Main().CannonFireController->IsTouching());

    // Each cannon's per-frame work, as the frame runs it, with the finger held and moving.
    std::vector<Platform::Component*> perFrame{rig.Main().CannonInputController, rig.Main().CannonFireController,
                                               satellite.CannonInputController, satellite.CannonFireController, rig.speed};
    for (int frame = 0; frame < 20; ++frame)
    {
        // Moves the finger from 300 to 870 in steps of 30, so that following has real work to do
        // in each pass.
        rig.MoveTo(300.0f + 30.0f * static_cast<float>(frame));
        rig.Frames();
        // The whole frame has already run outside the counter. The listed components are then
        // updated once more by themselves, so allocations elsewhere in the frame do not count.
        EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count([&perFrame] {
                      for (Platform::Component* component : perFrame)
                          component->Update();
                  }),
                  0u);
    }
}

TEST(CannonFireController, WithoutWeaponsTheFingerStillCountsAndNothingFires)
{
    CannonRig rig;
    // The second argument leaves the rig without weapons.
    rig.Start(7, false);
    rig.EnterPlay();
    CannonFireController& fire = *rig.Main().CannonFireController;
    FireEvents events(fire);
    rig.Press(700.0f);
    rig.Frames(3);
    rig.Release();
    rig.Frames();
    // Finger reports and slow motion must not depend on a weapon being there, so both still arrive
    // while nothing fires.
    EXPECT_EQ(events.Downs, 1);
    EXPECT_EQ(events.Ups, 1);
    EXPECT_TRUE(rig.slowMotion.IsSlowMotionActive());
    EXPECT_FALSE(fire.WeaponsFireController()->IsMainFiring());
}

}  // namespace
}  // namespace Game::Cannon
