/*
 * Checks how the manager builds, rebuilds, numbers, arms and switches the cannons, using a rig
 * with fake weapons and launchers that count the calls they get. A test first sets up saved data,
 * health settings or the win streak, then calls Start, which builds the main cannon from them.
 * After that it drives the manager directly, through signals or through game states, and reads the
 * result from the cannons, the fakes and the saved data. Cannon 0 is the main cannon and
 * satellites follow it with rising ids. A rebuild replaces the cannon objects, so pointers taken
 * earlier stop being current.
 */
#include "src/playfield/cannon/CannonManager.h"

#include "tests/playfield/cannon/CannonRig.h"

#include "src/playfield/balls/BallModel.h"

#include "src/core/data/SkinData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/data/UpgradeData.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game::Cannon
{
namespace
{
using GameStates::GameState;
using Testing::CannonRig;
using Testing::FakeLauncher;

// Reads the ids in list order, so one comparison checks the number of cannons, their numbering and
// that the main cannon comes first.
std::vector<std::int32_t> Ids(const CannonManager& manager)
{
    std::vector<std::int32_t> ids;
    for (const CannonController* cannon : manager.GetCannons())
        ids.push_back(cannon->GetCannonModel()->Id);
    return ids;
}

// With upgrades on, full health is (level + 1) times the ratio: level 0 gives 2 and level 3 gives
// 8. With them off the saved level is ignored and the configured value counts, even when it is 0.
TEST(CannonManager, BuildsTheMainCannonAtFullHealth)
{
    struct Case
    {
        const char* Name;
        bool UpgradesOn;
        int HealthLevel;
        float ConfiguredFull;
        float Expected;
    };
    const Case cases[] = {
        {"upgrade level 0 at ratio 2", true, 0, 0, 2},
        {"upgrade level 3 at ratio 2", true, 3, 0, 8},
        {"upgrades off: the configured value, 0 by default", false, 3, 0, 0},
        {"upgrades off: the configured value", false, 3, 5, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Each case gets its own rig, and the settings and the saved level are written before
        // Start, because the main cannon's health is worked out when it is built.
        CannonRig rig;
        CannonRig::Health().HealthUpgradeEnabled = c.UpgradesOn;
        CannonRig::Health().FullHealth = c.ConfiguredFull;
        rig.services.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::Health, c.HealthLevel);
        rig.Start();
        const CannonModel& model = *rig.Main().GetCannonModel();
        EXPECT_EQ(model.Type, CannonType::Main);
        EXPECT_EQ(model.Id, 0);
        EXPECT_FLOAT_EQ(model.FullHealth(), c.Expected);
        EXPECT_FLOAT_EQ(model.Health(), c.Expected);
    }
}

// The upgrade adds the gain in full health, 6 - 4 = 2, to the present health and does not refill
// it: 3 becomes 5, and only a cannon that was full at 4 ends full at 6.
TEST(CannonManager, AHealthUpgradeAddsTheIncreaseUpToTheNewFullHealth)
{
    struct Case
    {
        float Health;
        float Expected;
    };
    // Level 1 to 2 at ratio 2: full health 4 becomes 6.
    for (const Case& c : {Case{3, 5}, Case{4, 6}})
    {
        SCOPED_TRACE(c.Health);
        CannonRig rig;
        CannonRig::Health().HealthEnabled = true;
        CannonRig::Health().HealthUpgradeEnabled = true;
        rig.services.playerData.Get<Data::UpgradeData>().Set(Data::UpgradeType::Health, 1);
        rig.Start();
        CannonModel& model = *rig.Main().GetCannonModel();
        ASSERT_FLOAT_EQ(model.FullHealth(), 4);
        model.SetHealth(c.Health);
        int changes = 0;
        // Added after SetHealth, so only the upgrade's own change is counted. Expecting 6 here
        // means full health is already raised when listeners hear of the new health.
        model.OnHealthChanged.AddListener([&changes](float, float, float full) {
            EXPECT_FLOAT_EQ(full, 6);
            ++changes;
        });
        rig.services.upgrades.SetUpgrade(Data::UpgradeType::Health, 2);
        EXPECT_FLOAT_EQ(model.FullHealth(), 6);
        EXPECT_FLOAT_EQ(model.Health(), c.Expected);
        EXPECT_EQ(changes, 1);
    }
}

TEST(CannonManager, AFireSpeedUpgradeRefreshesEveryCannonsFireRate)
{
    CannonRig rig;
    rig.Start();
    rig.manager->AddSatelliteCannon(false);
    // Building the main cannon may refresh the rate too, so the test counts from here. The
    // satellite's weapon is expected to have exactly one refresh in all, the upgrade's.
    const int mainBefore = rig.weapons.DefaultMain.FireRateRefreshes;
    rig.services.upgrades.SetUpgrade(Data::UpgradeType::FireSpeed, 4);
    EXPECT_EQ(rig.weapons.DefaultMain.FireRateRefreshes, mainBefore + 1);
    ASSERT_EQ(rig.weapons.Extras.size(), 1u);
    EXPECT_EQ(rig.weapons.Extras[0]->FireRateRefreshes, 1);
}

TEST(CannonManager, ASavedSkinTheCollectionLacksFallsBackToSkinZeroForGood)
{
    CannonRig rig;
    rig.services.playerData.Get<Data::SkinData>().Set(Data::SkinType::CannonSkin, 7);
    // The capture has to exist before Start, because the warning is logged while the skin is being
    // chosen.
    Platform::LogCapture log;
    rig.Start();

    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the saved cannon skin 7 is not in the collection"));
    EXPECT_EQ(rig.Main().GetSceneObject().GetName(), "Cannon_Default");
    EXPECT_EQ(rig.manager->GetSelectedCannonId(), 0);
    // Saved, so the next start finds skin 0 and says nothing.
    const std::string saved = rig.services.store.GetString(Data::PlayerDataManager::KeyOf<Data::SkinData>());
    // Looks into the stored text itself, so a fallback kept only in memory would fail here.
    EXPECT_NE(saved.find("\"values\":[0]"), std::string::npos) << saved;
}

// The saved skin id decides which template is built: id 2 gives Cannon_Gold, placed under the
// common root object, and the name lookup agrees with what was built.
TEST(CannonManager, TheSelectedSkinsTemplateIsBuilt)
{
    CannonRig rig;
    rig.services.playerData.Get<Data::SkinData>().Set(Data::SkinType::CannonSkin, 2);
    rig.Start();
    EXPECT_EQ(rig.Main().GetSceneObject().GetName(), "Cannon_Gold");
    EXPECT_EQ(rig.Main().GetSceneObject().GetParent()->GetName(), CannonManager::CannonRootName);
    EXPECT_EQ(rig.manager->GetTemplateName(rig.manager->GetCannonMeta(2)), "Cannon_Gold");
}

// Writes down the skin signals in the order they arrive. Create it after Start and any other
// preparation, so that only the signals of the step under test are counted.
struct SkinSignals
{
    explicit SkinSignals(Kestrane::SignalHub::SignalHub& hub)
    {
        hub.Get<Signals::CannonSkinUnlockedSignal>().AddListener(this, [this](CannonMeta* meta) { Unlocked.push_back(meta->Id); });
        hub.Get<Signals::CannonSkinChangedSignal>().AddListener(this, [this](CannonMeta* meta) { Changed.push_back(meta->Id); });
        hub.Get<Signals::CannonRefresh>().AddListener(this, [this] { ++Refreshes; });
    }
    std::vector<std::int32_t> Unlocked;
    std::vector<std::int32_t> Changed;
    int Refreshes = 0;
};

// One call to UnlockCannon does the whole chain: the skin is unlocked and saved, announced once,
// selected, and the cannon rebuilt with a single refresh signal.
TEST(CannonManager, UnlockingANewSkinSavesAnnouncesSelectsAndRebuilds)
{
    CannonRig rig;
    rig.Start();
    SkinSignals signals(rig.services.hub);
    const CannonController* before = &rig.Main();

    rig.manager->UnlockCannon(1);
    EXPECT_TRUE(rig.manager->IsCannonUnlocked(1));
    EXPECT_EQ(signals.Unlocked, std::vector<std::int32_t>{1});
    EXPECT_EQ(signals.Changed, std::vector<std::int32_t>{1});
    EXPECT_EQ(signals.Refreshes, 1);
    // The old cannon lives until the end of the frame, so the new one cannot have been given its
    // address and differing pointers do prove a rebuild.
    EXPECT_NE(&rig.Main(), before);
    EXPECT_EQ(rig.Main().GetSceneObject().GetName(), "Cannon_Red");
    EXPECT_NE(rig.services.store.GetString(Data::PlayerDataManager::KeyOf<Data::UnlockedCannonsData>()).find("1"), std::string::npos);

    // Already unlocked, or unknown: nothing at all.
    rig.manager->UnlockCannon(1);
    rig.manager->UnlockCannon(0);
    rig.manager->UnlockCannon(42);
    // Selecting an unknown id is ignored just like unlocking one: skin 1 stays selected and no
    // signal is sent.
    rig.manager->SelectCannon(42);
    EXPECT_EQ(signals.Unlocked.size(), 1u);
    EXPECT_EQ(signals.Changed.size(), 1u);
    EXPECT_EQ(signals.Refreshes, 1);
    EXPECT_EQ(rig.manager->GetSelectedCannonId(), 1);
}

// A refresh replaces the main cannon and keeps only the number of satellites. Position and control
// start afresh, with every new cannon in its idle sway.
TEST(CannonManager, RefreshRebuildsAsManySatellitesAllAtRestInTheMiddle)
{
    CannonRig rig;
    rig.Start();
    rig.manager->AddSatelliteCannon(false);
    rig.manager->AddSatelliteCannon(false);
    // Moves all cannons off the middle first; otherwise finding them at 0 afterwards would show
    // nothing.
    for (CannonController* cannon : rig.manager->GetCannons())
        cannon->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    // A copy on purpose, since the manager's own list holds the new cannons after the refresh.
    const std::vector<CannonController*> old = rig.manager->GetCannons();
    SkinSignals signals(rig.services.hub);

    rig.manager->RefreshCannon();
    EXPECT_EQ(signals.Refreshes, 1);
    EXPECT_EQ(Ids(*rig.manager), (std::vector<std::int32_t>{0, 1, 2}));
    for (CannonController* cannon : rig.manager->GetCannons())
    {
        EXPECT_EQ(std::find(old.begin(), old.end(), cannon), old.end());
        EXPECT_FLOAT_EQ(rig.X(*cannon), 0.0f);
        EXPECT_TRUE(cannon->CannonInputController->IsAnimatingIdle());
    }
    EXPECT_EQ(rig.manager->GetSatelliteCannons().size(), 2u);
    // The old objects are out of play at once and gone by the end of the frame.
    EXPECT_FALSE(old[0]->GetSceneObject().IsActiveSelf());
    // Taken while the old cannon still exists. Comparing raw pointers could not tell later whether
    // the object is gone, but the weak reference turns null.
    Platform::WeakRef<CannonController> gone(old[1]);
    rig.Frames();
    EXPECT_EQ(gone.Get(), nullptr);
}

// Ids stay without gaps. Taking 2 out of 0, 1, 2, 3 leaves the former 3 as the same object with id
// 2, and it now follows cannon 1, since the one it followed is gone.
TEST(CannonManager, RemovingAMiddleSatelliteRenumbersAndRelinksTheRest)
{
    CannonRig rig;
    rig.Start();
    for (int i = 0; i < 3; ++i)
        rig.manager->AddSatelliteCannon(false);
    ASSERT_EQ(Ids(*rig.manager), (std::vector<std::int32_t>{0, 1, 2, 3}));
    CannonController* third = rig.manager->GetCannons()[3];

    rig.manager->RemoveSatelliteCannon(2);
    EXPECT_EQ(Ids(*rig.manager), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(rig.manager->GetCannons()[2], third);
    EXPECT_EQ(third->CannonInputController->GetFollowTarget(), rig.manager->GetCannons()[1]);
    EXPECT_EQ(rig.manager->GetCannons()[1]->CannonInputController->GetFollowTarget(), &rig.Main());

    // An unknown id removes nothing; the main cannon is never removed.
    rig.manager->RemoveSatelliteCannon(9);
    rig.manager->RemoveSatelliteCannon(0);
    EXPECT_EQ(Ids(*rig.manager), (std::vector<std::int32_t>{0, 1, 2}));

    // Removes the satellites in one call and leaves the main cannon, so the list is never empty.
    rig.manager->RemoveSatelliteCannons();
    EXPECT_EQ(Ids(*rig.manager), std::vector<std::int32_t>{0});
    EXPECT_TRUE(rig.manager->GetSatelliteCannons().empty());
}

// Level 10 is a boss level and 11 is not. On a boss level a new satellite gets neither movement
// nor fire at first; on the other it gets both at once.
TEST(CannonManager, ASatelliteAddedOnABossLevelWaitsForControl)
{
    struct Case
    {
        std::int32_t Level;
        bool Controlled;
    };
    for (const Case& c : {Case{10, false}, Case{11, true}})
    {
        SCOPED_TRACE(c.Level);
        CannonRig rig;
        rig.Start(c.Level);
        CannonController& satellite = *rig.manager->AddSatelliteCannon(false);
        EXPECT_EQ(satellite.GetCannonModel()->Type, CannonType::Satellite);
        // A satellite has no health of its own; hits are counted on the main cannon.
        EXPECT_FLOAT_EQ(satellite.GetCannonModel()->FullHealth(), 0.0f);
        EXPECT_EQ(satellite.CannonInputController->IsUserControlEnabled(), c.Controlled);
        EXPECT_EQ(satellite.CannonFireController->IsUserControlEnabled(), c.Controlled);
        rig.Main().CannonInputController->SetEnabled(false);  // it would sway back to the middle
        rig.Main().GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
        rig.Frames(30);
        // The main cannon stands at 2. After 30 frames a satellite with control has followed it
        // past 1, while one without control has not.
        EXPECT_EQ(rig.X(satellite) > 1.0f, c.Controlled);
    }
}

// The period is 0.5 s, so the ghost is still there at 0.45 s and gone at 0.55 s, with the callback
// run once.
TEST(CannonManager, GhostPeriodsEndAfterTheirGameTime)
{
    CannonRig rig;
    rig.Start();
    int finished = 0;
    rig.manager->SetMainCannonGhost(0.5f, false, [&finished] { ++finished; });
    EXPECT_TRUE(rig.Main().IsGhost());
    rig.RunSeconds(0.45);
    EXPECT_TRUE(rig.Main().IsGhost());
    rig.RunSeconds(0.1);
    EXPECT_FALSE(rig.Main().IsGhost());
    EXPECT_EQ(finished, 1);

    // Game time: a stopped game keeps the ghost.
    rig.manager->SetMainCannonGhost(0.5f, false, nullptr);
    rig.Clock().SetTimeScale(0.0f);
    // At time scale 0 these two seconds use up nothing of the period. The 0.6 s after the scale is
    // back to 1 then cover the full 0.5 s.
    rig.RunSeconds(2.0);
    EXPECT_TRUE(rig.Main().IsGhost());
    rig.Clock().SetTimeScale(1.0f);
    rig.RunSeconds(0.6);
    EXPECT_FALSE(rig.Main().IsGhost());
}

// Periods do not stack. The second one, started after 1 s of a 3 s period, ends all ghosts after
// its own 1 s, and only its callback runs.
TEST(CannonManager, StartingAGhostPeriodEndsTheRunningOneWithoutItsCallback)
{
    CannonRig rig;
    rig.Start();
    rig.manager->AddSatelliteCannon(false);
    int powerUpEnded = 0;
    int revived = 0;
    rig.manager->SetAllCannonsGhost(3.0f, 0.5f, true, [&powerUpEnded] { ++powerUpEnded; });
    for (const CannonController* cannon : rig.manager->GetCannons())
        EXPECT_TRUE(cannon->IsGhost());
    rig.RunSeconds(1.0);
    rig.manager->SetAllCannonsGhost(1.0f, 0.01f, true, [&revived] { ++revived; });
    rig.RunSeconds(1.1);
    EXPECT_EQ(revived, 1);
    for (const CannonController* cannon : rig.manager->GetCannons())
        EXPECT_FALSE(cannon->IsGhost());
    // Runs well past the moment when the first period would have ended, so a timer left over from
    // it would show up as a callback here.
    rig.RunSeconds(3.0);
    EXPECT_EQ(powerUpEnded, 0);

    // UnSetGhost ends a period early, without its callback.
    rig.manager->SetMainCannonGhost(1.0f, false, [&revived] { ++revived; });
    rig.manager->UnSetGhost();
    EXPECT_FALSE(rig.Main().IsGhost());
    rig.RunSeconds(1.5);
    EXPECT_EQ(revived, 1);
}

// The satellite's ghost is not tied to the main cannon's period: that one runs out after 0.5 s,
// yet the satellite stays a ghost until UnSetGhost. Only a satellite added with true takes part.
TEST(CannonManager, ASatelliteJoiningAGhostedMainCannonTurnsGhostAFrameLaterUntilTheNextUnSetGhost)
{
    CannonRig rig;
    rig.Start();
    rig.manager->SetMainCannonGhost(0.5f, false, nullptr);
    CannonController& checked = *rig.manager->AddSatelliteCannon(true);
    CannonController& unchecked = *rig.manager->AddSatelliteCannon(false);
    EXPECT_FALSE(checked.IsGhost());
    // The check for a ghosted main cannon takes effect a frame after the satellite is added, so
    // one frame has to pass.
    rig.Frames();
    EXPECT_TRUE(checked.IsGhost());
    EXPECT_FALSE(unchecked.IsGhost());
    rig.RunSeconds(1.0);
    EXPECT_FALSE(rig.Main().IsGhost());
    EXPECT_TRUE(checked.IsGhost());
    rig.manager->UnSetGhost();
    EXPECT_FALSE(checked.IsGhost());
}

// With health on, a hit takes the ball's value, or 1 with flat damage, and stops at 0: 3 - 2
// leaves 1, 3 - 5 gives 0, and flat damage takes 3 to 2. The run is lost when health reaches 0.
// With health off the run is lost at once and the health is not touched.
TEST(CannonManager, ABallOnTheMainCannonCostsHealthOrEndsTheRun)
{
    struct Case
    {
        const char* Name;
        bool HealthOn;
        bool FlatDamage;
        float Health;
        std::int64_t BallValue;
        bool Lost;
        float HealthAfter;
    };
    const Case cases[] = {
        {"health off: the first ball ends the run", false, false, 3, 1, true, 3},
        {"the ball's value", true, false, 3, 2, false, 1},
        {"a value above the health", true, false, 3, 5, true, 0},
        {"flat damage ignores the value", true, true, 3, 5, false, 2},
        {"flat damage to 0", true, true, 1, 5, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        CannonRig rig;
        CannonRig::Health().HealthEnabled = c.HealthOn;
        CannonRig::Health().UseFlatDamage = c.FlatDamage;
        CannonRig::Health().FullHealth = 3;
        rig.Start();
        CannonModel& model = *rig.Main().GetCannonModel();
        // Set after Start, so that a case can begin below the full health of 3.
        model.SetHealth(c.Health);
        const Ball::BallModel ball(Ball::BallType::Normal, Ball::BallState::Normal, 1, c.BallValue);

        EXPECT_EQ(rig.manager->ApplyBallHitToMainCannon(model, ball), c.Lost);
        EXPECT_FLOAT_EQ(model.Health(), c.HealthAfter);
        // A cannon that keeps its health is immune for the immortality time (0.5 s), no longer.
        EXPECT_EQ(rig.Main().IsGhost(), !c.Lost);
        rig.RunSeconds(0.55);
        EXPECT_FALSE(rig.Main().IsGhost());
    }
}

// Walks one rig through the states in the order of a run, because each step depends on what the
// last one left. Movement and fire are checked separately, as the second chance gives back
// movement alone.
TEST(CannonManager, TheGameStatesSwitchTheCannonsControl)
{
    CannonRig rig;
    rig.Start(7);
    // Game over removes the satellites, so this reference must not be used after that step.
    CannonController& satellite = *rig.manager->AddSatelliteCannon(false);
    rig.ToState(GameState::Waiting);
    EXPECT_FALSE(rig.manager->IsUserControlEnabled());
    EXPECT_TRUE(rig.Main().CannonInputController->IsAnimatingIdle());

    rig.EnterPlay();
    EXPECT_TRUE(rig.manager->IsUserControlEnabled());
    EXPECT_TRUE(satellite.CannonFireController->IsUserControlEnabled());
    EXPECT_FALSE(rig.Main().CannonInputController->IsAnimatingIdle());
    // The fake counts calls, so this also shows that waiting before play did not enable the
    // weapon.
    EXPECT_EQ(rig.weapons.DefaultMain.Enables, 1);

    rig.ToState(GameState::Paused);
    EXPECT_FALSE(rig.manager->IsUserControlEnabled());
    // Back from the pause: control returns, the ghost and the shield's use are left alone.
    rig.manager->SetMainCannonGhost(5.0f, false, nullptr);
    rig.Main().CannonHitController->SetShieldActive(true);
    rig.ToState(GameState::Playing);
    EXPECT_TRUE(rig.manager->IsUserControlEnabled());
    EXPECT_TRUE(rig.Main().IsGhost());

    rig.ToState(GameState::SecondChance);
    EXPECT_TRUE(rig.Main().CannonInputController->IsUserControlEnabled());
    EXPECT_FALSE(rig.Main().CannonFireController->IsUserControlEnabled());

    // Game over takes away movement, removes the satellites, and leaves exactly one disable
    // counted on the weapon for the whole walk.
    rig.ToState(GameState::GameOver);
    EXPECT_FALSE(rig.Main().CannonInputController->IsUserControlEnabled());
    EXPECT_EQ(rig.weapons.DefaultMain.Disables, 1);
    EXPECT_TRUE(rig.manager->GetSatelliteCannons().empty());

    // Waiting readies the cannon for a new attempt, and that clears the ghost set during the
    // pause.
    rig.ToState(GameState::Waiting);
    EXPECT_FALSE(rig.Main().IsGhost());
}

TEST(CannonManager, OnABossLevelTheCannonsMoveAtOnceAndFireThreeRealSecondsLater)
{
    CannonRig rig;
    rig.Start(10);
    rig.EnterPlay();
    CannonController& main = rig.Main();
    EXPECT_TRUE(main.CannonInputController->IsUserControlEnabled());
    EXPECT_FALSE(main.CannonFireController->IsUserControlEnabled());
    // Real time: slow motion does not stretch the wait.
    rig.Clock().SetTimeScale(0.5f);
    // RunSeconds counts real seconds. Only 1.45 s of game time pass here at half speed, and about
    // 1.55 s by the time fire is due, so a wait in game time would still be running at the last
    // check.
    rig.RunSeconds(2.9);
    EXPECT_FALSE(main.CannonFireController->IsUserControlEnabled());
    rig.RunSeconds(0.2);
    EXPECT_TRUE(main.CannonFireController->IsUserControlEnabled());
}

TEST(CannonManager, ABossLevelsDelayedFireIsDroppedWhenThatPlayIsOver)
{
    CannonRig rig;
    rig.Start(10);
    rig.EnterPlay();
    rig.RunSeconds(1.0);
    rig.ToState(GameState::GameOver);
    rig.ToState(GameState::Waiting);
    rig.EnterPlay();
    rig.RunSeconds(2.5);
    // The first attempt's delay has run out, but this attempt's has not.
    EXPECT_FALSE(rig.Main().CannonFireController->IsUserControlEnabled());
    rig.RunSeconds(0.6);
    EXPECT_TRUE(rig.Main().CannonFireController->IsUserControlEnabled());
}

TEST(CannonManager, MountsOneMissileLauncherPerWinStreakStep)
{
    CannonRig rig;
    // Set before Start, which is when the launchers for the present streak are mounted.
    rig.winStreak.Streak = 3;
    rig.Start();
    ASSERT_EQ(rig.manager->GetMissileLaunchers().size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        // Each launcher is told its place and the total, and hangs on the main cannon's bullet
        // anchor, so it moves along with the cannon.
        auto* launcher = dynamic_cast<FakeLauncher*>(rig.manager->GetMissileLaunchers()[static_cast<std::size_t>(i)]);
        ASSERT_NE(launcher, nullptr);
        EXPECT_EQ(launcher->Index, i);
        EXPECT_EQ(launcher->Total, 3);
        EXPECT_EQ(launcher->GetSceneObject().GetParent(), &rig.Main().CannonFireController->BulletAnchor()->GetSceneObject());
    }

    // Broken cannon: launchers off; back together: on.
    rig.services.hub.Get<Signals::CannonExplodeSignal>().Dispatch();
    // Valid only until the reset below, which clears the launchers. The launcher and its renderer
    // are switched separately, so both are checked.
    auto* first = dynamic_cast<FakeLauncher*>(rig.manager->GetMissileLaunchers()[0]);
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_FALSE(first->Renderer->IsEnabled());
    rig.services.hub.Get<Signals::SecondChanceUsedSignal>().Dispatch();
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_TRUE(first->Renderer->IsEnabled());

    std::vector<Platform::Vector3> shown;
    // The address of the list serves as the listener's key.
    rig.services.hub.Get<Signals::ShowMissilePowerUp>().AddListener(&shown, [&shown](Platform::Vector3 at) { shown.push_back(at); });
    rig.services.hub.Get<Signals::MissileResetSignal>().Dispatch();
    EXPECT_TRUE(rig.manager->GetMissileLaunchers().empty());
    rig.winStreak.Streak = 0;
    // With a streak of 0 the update mounts nothing, yet one signal has been shown by now. The
    // update below mounts two launchers and again adds a single signal, so it is sent per update
    // and not per launcher.
    rig.services.hub.Get<Signals::MissileUpdate>().Dispatch();
    EXPECT_TRUE(rig.manager->GetMissileLaunchers().empty());
    EXPECT_EQ(shown.size(), 1u);
    rig.winStreak.Streak = 2;
    rig.services.hub.Get<Signals::MissileUpdate>().Dispatch();
    EXPECT_EQ(rig.manager->GetMissileLaunchers().size(), 2u);
    EXPECT_EQ(shown.size(), 2u);
}

// Started without weapons and launchers, the manager still builds the main cannon and hands out
// its transform. The bullet rate is then an empty optional and not 0, so callers have to check it
// before use.
TEST(CannonManager, WithoutTheHigherLayersTheCannonsStandUnarmed)
{
    CannonRig rig;
    rig.Start(7, false);
    EXPECT_EQ(rig.manager->GetCannons().size(), 1u);
    EXPECT_TRUE(rig.manager->GetMissileLaunchers().empty());
    EXPECT_EQ(rig.Main().CannonFireController->MainWeapon(), nullptr);
    EXPECT_FALSE(rig.manager->TryGetMainWeaponBulletsPerSecond().has_value());
    EXPECT_EQ(rig.manager->GetMainCannonTransform(), &rig.Main().GetTransform());
}

// The import gets the collection as plain entries with id and name, in collection order, along
// with the skin type they belong to.
TEST(CannonManager, OffersTheSkinCollectionToTheImportAndTheFormulas)
{
    CannonRig rig;
    rig.Start();
    const std::vector<Data::SkinCollectionEntry> entries = rig.manager->GetCollectionEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Id, 0);
    EXPECT_EQ(entries[0].Name, "Cannon_Default");
    EXPECT_EQ(rig.manager->GetCollectionType(), Data::SkinType::CannonSkin);

    // Changed after Start, so getting 7 back shows that the rate is read from the weapon when
    // asked for and not kept from the build. Asking also has the weapon refresh, with the flag set
    // to true.
    rig.weapons.DefaultMain.BulletsPerSecond = 7.0f;
    EXPECT_EQ(rig.manager->TryGetMainWeaponBulletsPerSecond(), 7.0f);
    EXPECT_TRUE(rig.weapons.DefaultMain.LastRefresh);
}

}  // namespace
}  // namespace Game::Cannon
