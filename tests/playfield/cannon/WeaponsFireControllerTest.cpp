/*
 * Drives WeaponsFireController with counting fake weapons to pin down when its fire routines
 * start, step and end, and who owns the main weapon. Fire and FinishFire act on both slots, the
 * Main variants on one. A weapon passed to SetMainWeapon is only borrowed, while AdoptMainWeapon
 * takes ownership and deletes it on replacement or when the runner goes.
 */
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "tests/playfield/cannon/CannonRig.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>

namespace Game::Items::Weapon
{
namespace
{
using Cannon::Testing::FakeAlternativeWeapon;
using Cannon::Testing::FakeMainWeapon;

/// Tells when it goes.
class MortalWeapon final : public FakeMainWeapon
{
public:
    explicit MortalWeapon(bool& gone) : gone(gone) {}
    ~MortalWeapon() override { gone = true; }

private:
    // Refers to a flag of the test, which therefore has to outlive the weapon.
    bool& gone;
};

struct RunnerRig
{
    RunnerRig()
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runner = &runtime.Scenes().LoadScene("Play").CreateObject("Cannon").AddComponent<WeaponsFireController>();
    }
    Platform::Runtime runtime;
    WeaponsFireController* runner = nullptr;
};

TEST(WeaponsFireController, RunsOneFireRoutinePerWeaponAndRestartsIt)
{
    RunnerRig rig;
    FakeMainWeapon main;
    FakeAlternativeWeapon alternative;
    rig.runner->SetMainWeapon(&main);
    rig.runner->SetAlternativeWeapon(&alternative);

    rig.runner->Fire();
    EXPECT_EQ(main.FireStarts, 1);
    EXPECT_EQ(alternative.FireStarts, 1);
    rig.runner->FireMain();
    EXPECT_EQ(main.FireStarts, 2);
    // Taken after the restart, so three frames add 3 if one routine runs; a leftover first routine
    // would make it 6.
    const int steps = main.FireSteps;
    rig.runtime.RunFrames(3);
    EXPECT_EQ(main.FireSteps, steps + 3);  // the first routine is gone, not running beside the second

    rig.runner->FinishFireMain();
    EXPECT_EQ(main.FinishFires, 1);
    EXPECT_FALSE(rig.runner->IsMainFiring());
    EXPECT_TRUE(rig.runner->IsAlternativeFiring());
    // The main weapon hears this a second time although its routine has already ended, hence 2
    // against 1 for the alternative.
    rig.runner->FinishFire();
    EXPECT_EQ(main.FinishFires, 2);
    EXPECT_EQ(alternative.FinishFires, 1);
    EXPECT_FALSE(rig.runner->IsAlternativeFiring());

    rig.runner->Enable();
    rig.runner->Disable();
    EXPECT_EQ(main.Enables, 1);
    EXPECT_EQ(main.Disables, 1);
}

TEST(WeaponsFireController, IgnoresRequestsForWeaponsItDoesNotHave)
{
    RunnerRig rig;
    rig.runner->Fire();
    rig.runner->FinishFire();
    rig.runner->Enable();
    rig.runner->Disable();
    EXPECT_FALSE(rig.runner->IsMainFiring());
    EXPECT_EQ(rig.runner->MainWeapon(), nullptr);
    EXPECT_EQ(rig.runner->AlternativeWeapon(), nullptr);
}

TEST(WeaponsFireController, AnAdoptedWeaponGoesWithTheRunnerAfterItsRoutine)
{
    RunnerRig rig;
    bool gone = false;
    rig.runner->AdoptMainWeapon(std::make_unique<MortalWeapon>(gone));
    rig.runner->FireMain();
    ASSERT_TRUE(rig.runner->IsMainFiring());

    // Replacing it with a borrowed one lets it go at once.
    FakeMainWeapon borrowed;
    rig.runner->SetMainWeapon(&borrowed);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(rig.runner->IsMainFiring());

    bool secondGone = false;
    rig.runner->AdoptMainWeapon(std::make_unique<MortalWeapon>(secondGone));
    rig.runner->FireMain();
    // The runner pointer dangles after this call. The frames run below would step a routine that
    // survived its runner and weapon.
    rig.runtime.DestroyImmediate(rig.runner->GetSceneObject());
    EXPECT_TRUE(secondGone);
    rig.runtime.RunFrames(2);
}

}  // namespace
}  // namespace Game::Items::Weapon
