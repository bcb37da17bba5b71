/*
 * Feeds single contacts to a ball's hit controller and checks what the ball loses, what is scored
 * and which signals, sounds and haptics follow. No frames run here: a test places an object on a
 * layer, builds a Contact by hand and injects it as an Enter or a Stay. Fakes for the cannon,
 * laser, shock wave, barrier and turret are registered with the rig, and an ability without its
 * fake has no effect on the ball. The signal trace is created after the ball, so it holds what the
 * contact caused.
 */
#include "src/playfield/balls/BallHitController.h"

#include "tests/playfield/balls/BallRig.h"
#include "tests/playfield/balls/SignalTrace.h"

#include "src/playfield/balls/BallTypeExtensions.h"
#include "src/playfield/balls/contacts/Missile.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactInjector.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Game::Ball
{
namespace
{
using Items::Ability::AbilityType;
using Platform::HapticPreset;
using Platform::Vector2;
using Platform::Vector3;
using Testing::BallRig;
using Testing::SignalTrace;
using Testing::TestBall;
namespace Layers = Config::Constants::Layers;

// Higher than what any row takes off, so a loss can be read as the plain difference.
constexpr std::int32_t StartBossHealth = 1000;

// Bullets and missiles are delivered as an Enter, laser ticks and saw steps as a Stay. The dead
// bullet, the bullet that hit this ball before and the missile that has hit are contacts that must
// have no effect.
enum class Source
{
    Bullet,
    BulletThatHitThisBall,
    DeadBullet,
    Missile,
    MissileThatHit,
    LaserTick,
    SawStep,
};

// Rows are written with named fields, so whatever a row leaves out keeps the default given here.
// For signals, sounds, haptic and gains the default means that nothing happens, and the test then
// insists on nothing.
struct HitCase
{
    const char* Name;
    BallType Type;
    BallState State;
    std::int32_t Level;
    std::int64_t Value;
    Source From;
    // Held as a double so that a saw row can carry a fraction; the other sources get it cut to a
    // whole number.
    double Damage;
    bool IsBossLevel = false;
    bool IsOneKill = false;
    bool IsFarFromView = false;  // the other trigger overlaps the ball's trigger only, not its drawing
    // Unlike the lists below, 0 is a real claim here: a row that leaves this out says that the
    // ball ends up empty.
    std::int64_t ExpectedValue = 0;
    BallState ExpectedState = BallState::Normal;
    // Listed in the order they are sent. The test also reads an empty list as a contact that was
    // no hit, so a row for a hit must name at least its score.
    std::vector<std::string> Signals;
    std::vector<std::string> Sounds;
    std::optional<HapticPreset> Haptic;
    // Counts the damage as given, not what the ball still had: 9 on a value of 5 adds 9, and with
    // ONE_KILL a bullet of 3 that empties a ball of 50 adds 3.
    std::int64_t LevelScoreGain = 0;
    // Takes the full damage too, 25 from a boss with 20 left, but ONE_KILL makes it the boss's
    // whole value: 100 for a bullet of 3.
    std::int32_t BossHealthLoss = 0;
};

// Read a bursting row like this: 5 less 9 leaves -4, the score signal stops at the 5 the ball had,
// and the state turns to Blasted. Normal balls above level 0 send Split and play the Selection
// haptic; the other bursts play LightImpact. The pop sound is numbered level + 1. A bullet's own
// signal closes the list because it is sent after the damage is done, while a missile's opens it.
const HitCase HitCases[] = {
    {.Name = "a bullet takes its damage off the value and scores it",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10, .From = Source::Bullet, .Damage = 6,
     .ExpectedValue = 4, .Signals = {"Score=6", "BulletHit"}, .LevelScoreGain = 6},
    {.Name = "a bullet that already hit this ball does nothing",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10,
     .From = Source::BulletThatHitThisBall, .Damage = 6, .ExpectedValue = 10},
    {.Name = "a dead bullet never damages",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10, .From = Source::DeadBullet,
     .Damage = 6, .ExpectedValue = 10},
    {.Name = "a level-1 ball that bursts splits before it is destroyed, and the bullet hit comes last",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 1, .Value = 5, .From = Source::Bullet, .Damage = 9,
     .ExpectedValue = -4, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=5", "Split", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"BallPop2"},
     .Haptic = HapticPreset::Selection, .LevelScoreGain = 9},
    {.Name = "a smallest ball bursts without splitting",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 5, .From = Source::Bullet, .Damage = 5,
     .ExpectedValue = 0, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=5", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"BallPop1"},
     .Haptic = HapticPreset::LightImpact, .LevelScoreGain = 5},
    {.Name = "a power-up ball of any level bursts without splitting",
     .Type = BallType::PowerUp, .State = BallState::Normal, .Level = 2, .Value = 3, .From = Source::Bullet, .Damage = 3,
     .ExpectedValue = 0, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=3", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"PowerUpBallHit", "BallPop3"},
     .Haptic = HapticPreset::LightImpact, .LevelScoreGain = 3},
    {.Name = "with ONE_KILL the first hit empties the ball and scores its whole value",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 50, .From = Source::Bullet, .Damage = 3,
     .IsOneKill = true, .ExpectedValue = 0, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=50", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"BallPop1"},
     .Haptic = HapticPreset::LightImpact, .LevelScoreGain = 3},
    {.Name = "a missile that bursts a ball shakes the camera harder",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 3, .Value = 5, .From = Source::Missile, .Damage = 10,
     .ExpectedValue = -5, .ExpectedState = BallState::Blasted,
     .Signals = {"MissileHit", "Score=5", "Split", "Shake(0.3,4)", "Destroy:Ball"}, .Sounds = {"Explosion", "BallPop4"},
     .Haptic = HapticPreset::Selection, .LevelScoreGain = 10},
    {.Name = "a missile that already hit a ball damages nothing else",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 5, .From = Source::MissileThatHit,
     .Damage = 10, .ExpectedValue = 5},
    {.Name = "a boss on its level loses boss health with every hit",
     .Type = BallType::BossEight, .State = BallState::Normal, .Level = 0, .Value = 100, .From = Source::Bullet,
     .Damage = 30, .IsBossLevel = true, .ExpectedValue = 70, .Signals = {"Score=30", "BulletHit"},
     .Sounds = {"BossHit1"}, .LevelScoreGain = 30, .BossHealthLoss = 30},
    {.Name = "a burst boss does not split",
     .Type = BallType::BossFloat, .State = BallState::Normal, .Level = 0, .Value = 20, .From = Source::Bullet,
     .Damage = 25, .IsBossLevel = true, .ExpectedValue = -5, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=20", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"BossHit1", "BallPop1"},
     .Haptic = HapticPreset::LightImpact, .LevelScoreGain = 25, .BossHealthLoss = 25},
    {.Name = "with ONE_KILL the boss counter empties with the boss, so the boss level can end",
     .Type = BallType::BossRoll, .State = BallState::Normal, .Level = 0, .Value = 100, .From = Source::Bullet,
     .Damage = 3, .IsBossLevel = true, .IsOneKill = true, .ExpectedValue = 0, .ExpectedState = BallState::Blasted,
     .Signals = {"Score=100", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}, .Sounds = {"BossHit1", "BallPop1"},
     .Haptic = HapticPreset::LightImpact, .LevelScoreGain = 3, .BossHealthLoss = 100},
    {.Name = "an entering ball ignores a bullet that only overlaps its trigger",
     .Type = BallType::Normal, .State = BallState::Appearing, .Level = 0, .Value = 10, .From = Source::Bullet,
     .Damage = 4, .IsFarFromView = true, .ExpectedValue = 10, .ExpectedState = BallState::Appearing},
    {.Name = "an entering ball takes a bullet that touches it",
     .Type = BallType::Normal, .State = BallState::Appearing, .Level = 0, .Value = 10, .From = Source::Bullet,
     .Damage = 4, .ExpectedValue = 6, .ExpectedState = BallState::Appearing, .Signals = {"Score=4", "BulletHit"},
     .LevelScoreGain = 4},
    {.Name = "a burst ball ignores every contact",
     .Type = BallType::Normal, .State = BallState::Blasted, .Level = 0, .Value = 0, .From = Source::Bullet,
     .Damage = 4, .ExpectedValue = 0, .ExpectedState = BallState::Blasted},
    {.Name = "a laser tick of damage 0 still counts as a hit and scores 0",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10, .From = Source::LaserTick,
     .Damage = 0, .ExpectedValue = 10, .Signals = {"Score=0"}},
    {.Name = "a saw step's damage is cut to a whole number",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10, .From = Source::SawStep,
     .Damage = 7.9, .ExpectedValue = 3, .Signals = {"Score=7"}, .LevelScoreGain = 7},
    {.Name = "a negative damage counts as 0: no value, score or level score is gained",
     .Type = BallType::Normal, .State = BallState::Normal, .Level = 0, .Value = 10, .From = Source::SawStep,
     .Damage = -3.5, .ExpectedValue = 10, .Signals = {"Score=0"}},
};

// Looks the collider up at once, so it has to be on the object before the call. The tag is a view
// and its text is not copied here; the tags passed in are literals, which outlive the contact.
Platform::Contact ContactWith(Platform::SceneObject& other, int layer, std::string_view tag = {})
{
    return Platform::Contact{.Other = other.GetComponent<Platform::Collider>(),
                             .OtherObject = &other,
                             .OtherLayer = layer,
                             .OtherTag = tag};
}

// Builds the object that the row's source needs and sends one contact to the ball. The laser's
// damage is not on that object: it comes from the FakeLaser that the test registered, so the beam
// needs just its layer and tag.
void Deliver(BallRig& rig, TestBall& ball, const HitCase& c)
{
    // An offset of 0.3 touches the ball's drawing, one of 2 does not. Since the contact is
    // injected and not found by overlap, the distance matters just to a ball that checks it, as an
    // entering one does.
    const Vector3 at = ball.Position() + Vector3{c.IsFarFromView ? 2.0f : 0.3f, 0.0f, 0.0f};
    switch (c.From)
    {
    case Source::Bullet:
    case Source::BulletThatHitThisBall:
    case Source::DeadBullet:
    {
        Platform::SceneObject& other = rig.MakeOther(Layers::BULLET, at, 0.1f);
        auto& bullet = other.AddComponent<Testing::FakeBullet>();
        bullet.Damage = static_cast<std::int64_t>(c.Damage);
        bullet.IsAlive = c.From != Source::DeadBullet;
        if (c.From == Source::BulletThatHitThisBall)
            bullet.HitIds.push_back(ball.Model().Id);
        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::BULLET)));
        return;
    }
    case Source::Missile:
    case Source::MissileThatHit:
    {
        Platform::SceneObject& other = rig.MakeOther(Layers::MISSLE, at, 0.1f);
        auto& missile = other.AddComponent<Missile>();
        missile.Value = static_cast<std::int64_t>(c.Damage);
        // The flag belongs to the missile as a whole, so a spent missile does nothing to another
        // ball either. A bullet remembers single balls by id instead.
        missile.Hitted = c.From == Source::MissileThatHit;
        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::MISSLE)));
        return;
    }
    case Source::LaserTick:
    {
        Platform::SceneObject& other = rig.MakeOther(Layers::LASER, at, 0.1f);
        Platform::ContactInjector::Stay(*ball.Hit, ContactWith(other, rig.Layer(Layers::LASER), "LaserBeam"));
        return;
    }
    case Source::SawStep:
    {
        Platform::SceneObject& other = rig.MakeOther(Layers::PROJECTILE, at, 0.1f);
        // The fraction is passed on uncut, so cutting 7.9 to 7 and raising -3.5 to 0 have to
        // happen after this helper.
        other.AddComponent<Testing::FakeProjectile>().DamageValue = static_cast<float>(c.Damage);
        Platform::ContactInjector::Stay(*ball.Hit, ContactWith(other, rig.Layer(Layers::PROJECTILE)));
        return;
    }
    }
}

TEST(BallHitController, ResolvesEachContactInOrderWithItsSignalsSoundsAndScores)
{
    for (const HitCase& c : HitCases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        // Level 5 is a boss level and 7 is not. The boss counter is set after this call because
        // the level model comes from it.
        Levels::LevelModel& level = rig.StartLevel(c.IsBossLevel ? 5 : 7);
        level.CurrentBossHealth = StartBossHealth;
        rig.rig.configManager.Configs().ONE_KILL = c.IsOneKill;
        Testing::FakeEquipped equipped;
        equipped.Equipped = {AbilityType::Laser};
        Testing::FakeLaser laser;
        laser.Tick = true;
        laser.Damage = static_cast<std::int64_t>(c.Damage);
        rig.Register(equipped);
        rig.Register(laser);
        TestBall ball = rig.MakeBall(c.Type, c.State, c.Level, c.Value);
        SignalTrace trace(rig.rig.hub);

        Deliver(rig, ball, c);

        EXPECT_EQ(ball.Model().Value, c.ExpectedValue);
        EXPECT_EQ(ball.Model().State, c.ExpectedState);
        EXPECT_EQ(trace.Lines, c.Signals);
        EXPECT_EQ(rig.Sounds(), c.Sounds);
        EXPECT_EQ(rig.haptics.LastPlayed(), c.Haptic);
        EXPECT_EQ(rig.haptics.TotalPlayed(), c.Haptic ? 1 : 0);
        EXPECT_EQ(level.LevelScore, c.LevelScoreGain);
        EXPECT_EQ(level.CurrentBossHealth, StartBossHealth - c.BossHealthLoss);
        // Every hit that went through refreshes and shakes the view once, even a hit of 0.
        const int hits = c.Signals.empty() ? 0 : 1;
        EXPECT_EQ(ball.View->Refreshes, hits);
        EXPECT_EQ(ball.View->Shakes, hits);
    }
}

TEST(BallHitController, ScoresWhatTheBallLostWhileTheLevelScoreGrowsByTheFullDamage)
{
    BallRig rig;
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10);
    SignalTrace trace(rig.rig.hub);

    // With a value of 10, the first 6 leaves 4 and scores 6; the second takes the ball to -2 but
    // scores the 4 that were left. The signal carries the running total, hence 6 and then 10,
    // while the level score adds both sixes to 12.
    ball.Hit->GetDamage(6, false);
    ball.Hit->GetDamage(6, false);

    EXPECT_EQ(trace.Lines, (std::vector<std::string>{"Score=6", "Score=10", "Shake(0.25,2)", "Destroy:Ball"}));
    EXPECT_EQ(rig.rig.score.GetPlayScore(), 10);
    EXPECT_EQ(rig.Level().LevelScore, 12);
}

TEST(BallHitController, BulletHitCarriesTheBulletBallAndBothPositionsAtTheContact)
{
    BallRig rig;
    // A value of 3 against a damage of 5 makes the hit burst the ball. The bullet's signal
    // therefore goes out after the ball's destroy signal and must still name its model, view and
    // position.
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 3, {1.0f, 4.0f, 0.0f});
    Platform::SceneObject& other = rig.MakeOther(Layers::BULLET, {1.2f, 3.7f, 0.0f}, 0.1f);
    auto& bullet = other.AddComponent<Testing::FakeBullet>();
    bullet.Damage = 5;
    SignalTrace trace(rig.rig.hub);

    Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::BULLET)));

    const Bullets::BulletHitInfo& info = trace.LastBulletHit;
    EXPECT_EQ(info.Bullet, &bullet);
    EXPECT_EQ(info.BallModel, &ball.Model());
    EXPECT_EQ(info.BallView, ball.View);
    EXPECT_EQ(info.HitPosition, (Vector3{1.2f, 3.7f, 0.0f}));
    EXPECT_EQ(info.BallPosition, (Vector3{1.0f, 4.0f, 0.0f}));
    EXPECT_EQ(bullet.HitIds, (std::vector<std::uint64_t>{ball.Model().Id}));
    // Touching it again is no second hit.
    Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::BULLET)));
    // The ball has burst by now and the bullet holds its id; either is enough to keep the second
    // contact silent, as separate rows of the table above show.
    EXPECT_EQ(trace.Lines, (std::vector<std::string>{"Score=3", "Shake(0.25,2)", "Destroy:Ball", "BulletHit"}));
}

TEST(BallHitController, HugeDamageSaturatesTheBossCounterAndTheLevelScore)
{
    // One below the 64-bit maximum, so a boss of the maximum value is left with 1 and needs a
    // second hit.
    constexpr std::int64_t Huge = std::numeric_limits<std::int64_t>::max() - 1;
    BallRig rig;
    Levels::LevelModel& level = rig.StartLevel(10);
    level.CurrentBossHealth = 5;
    TestBall boss = rig.MakeBall(BallType::BossFloat, BallState::Normal, 0, std::numeric_limits<std::int64_t>::max());

    boss.Hit->GetDamage(Huge, false);
    // 5 minus the damage lies far under the 32-bit range, so the counter stops at the lowest value
    // instead of wrapping round to some other number.
    EXPECT_EQ(level.CurrentBossHealth, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(boss.Model().Value, 1);
    boss.Hit->GetDamage(Huge, false);

    EXPECT_EQ(level.CurrentBossHealth, std::numeric_limits<std::int32_t>::min());
    // Two hits of maximum - 1 would overflow, so the level score is held at the maximum. The play
    // score gets there without a clamp: the ball lost maximum - 1 and then 1.
    EXPECT_EQ(level.LevelScore, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(rig.rig.score.GetPlayScore(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(boss.Model().State, BallState::Blasted);
}

// Ball at (0, 5); the cannon below it, 2 units to the right or left (distance sqrt(29)), or none (the
// distance is then to the origin, 5).
TEST(BallHitController, PushLeadsAwayFromTheCannonAndLiftsFallingBallsMore)
{
    // Sideways the push is 5 away from the cannon, or 1 if the ball already moves away from it.
    // Upward it is 7 minus the distance, plus 1.5 times the falling speed: with the cannon 5.385
    // away and a fall of 3 that is 7 - 5.385 + 4.5 = 6.115. Without a cannon the ball at x = 0 is
    // pushed as if the cannon were on its left, so a standing ball gets +5.
    const struct
    {
        const char* Name;
        std::optional<float> CannonX;
        Vector2 Velocity;
        Vector2 Expected;
    } cases[] = {
        {"cannon right, moving right", 2.0f, {2.0f, 1.0f}, {-5.0f, 7.0f - 5.3851648f}},
        {"cannon right, standing", 2.0f, {0.0f, 0.0f}, {-5.0f, 7.0f - 5.3851648f}},
        {"cannon right, moving left and falling", 2.0f, {-2.0f, -3.0f}, {-1.0f, 7.0f - 5.3851648f + 4.5f}},
        {"cannon left, moving right", -2.0f, {2.0f, 1.0f}, {1.0f, 7.0f - 5.3851648f}},
        {"cannon left, standing", -2.0f, {0.0f, 0.0f}, {5.0f, 7.0f - 5.3851648f}},
        {"cannon left, moving left", -2.0f, {-2.0f, 1.0f}, {5.0f, 7.0f - 5.3851648f}},
        {"no cannon, moving right", std::nullopt, {2.0f, 0.0f}, {1.0f, 2.0f}},
        {"no cannon, standing and falling", std::nullopt, {0.0f, -1.0f}, {5.0f, 3.5f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        Testing::FakeCannon cannon;
        // A row without a cannon position leaves the fake unregistered, which is the case that
        // falls back to the origin.
        if (c.CannonX)
        {
            cannon.Transform = &rig.MakeOther("Default", {*c.CannonX, 0.0f, 0.0f}).GetTransform();
            rig.Register(cannon);
        }
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, 5.0f, 0.0f});
        ball.Bounce->AddForce(c.Velocity);

        const Vector2 ray = ball.Hit->CalculateGravityRayVelocity();

        EXPECT_FLOAT_EQ(ray.x, c.Expected.x);
        EXPECT_NEAR(ray.y, c.Expected.y, 1e-5f);
    }
}

TEST(BallHitController, VerticalPushNeverPointsDown)
{
    BallRig rig;
    // There is no cannon, so the distance is 9 and 7 - 9 gives -2, which is raised to 0.
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10, {0.0f, 9.0f, 0.0f});
    EXPECT_EQ(ball.Hit->CalculateGravityRayVelocity().y, 0.0f);
}

TEST(BallHitController, ShotgunBulletPushesABallButNeverABoss)
{
    for (const BallType type : {BallType::Normal, BallType::BossEight})
    {
        SCOPED_TRACE(static_cast<int>(type));
        BallRig rig;
        TestBall ball = rig.MakeBall(type, BallState::Normal, 0, 100, {0.0f, 5.0f, 0.0f});
        if (BallTypeExtensions::IsBoss(type))
            ball.Hit->InitBallController(nullptr);  // boss controllers never hand themselves over
        ball.Bounce->AddForce({-2.0f, -1.0f});
        Platform::SceneObject& other = rig.MakeOther(Layers::BULLET, {0.0f, 4.6f, 0.0f}, 0.1f);
        auto& bullet = other.AddComponent<Testing::FakeBullet>();
        bullet.Damage = 10;
        // Scales the push: the calculated (5, 3.5) reaches the ball as (0.6, 0.42).
        bullet.Push = 0.12f;
        SignalTrace trace(rig.rig.hub);

        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::BULLET)));

        EXPECT_EQ(ball.Model().Value, 90);
        EXPECT_EQ(trace.Lines.back(), "BulletHit");
        if (BallTypeExtensions::IsBoss(type))
        {
            EXPECT_EQ(ball.Bounce->GetVelocity(), (Vector2{-2.0f, -1.0f}));
            continue;
        }
        // No cannon: away from the origin (moving left: +5), 7 - 5 + 1.5 lifted for the fall.
        EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().x, -2.0f + 5.0f * 0.12f);
        // Sideways the ball now moves at -1.4. The wall speed checked next is the -2 it had before
        // the push, so the shot slows it no longer than until it meets a wall.
        EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().y, -1.0f + 3.5f * 0.12f);
        // The old horizontal speed returns at the next wall.
        EXPECT_FLOAT_EQ(ball.Bounce->FixedVelocityX(), -2.0f);
    }
}

TEST(BallHitController, ShockWaveDamagesAndPushesEquippedBallsOnly)
{
    // An effect needs a registered wave, an equipped ability and a ball that is no boss; if one of
    // them is lacking, both damage and push are left out. A damage of 0 does not stop the push.
    const struct
    {
        const char* Name;
        bool IsRegistered;
        bool IsEquipped;
        BallType Type;
        std::int64_t Damage;
        std::int64_t ExpectedValue;
        bool IsPushed;
    } cases[] = {
        {"equipped: damage, then the push", true, true, BallType::Normal, 4, 6, true},
        {"a wave without damage still pushes", true, true, BallType::PowerUp, 0, 10, true},
        {"not equipped: nothing", true, false, BallType::Normal, 4, 10, false},
        {"no shock wave in the game: nothing", false, true, BallType::Normal, 4, 10, false},
        {"a boss ignores it", true, true, BallType::BossRoll, 4, 10, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        Testing::FakeEquipped equipped;
        // The shock wave sits in the second place, so a look at the first equipped ability alone
        // would not find it.
        if (c.IsEquipped)
            equipped.Equipped = {AbilityType::None, AbilityType::ShockWave};
        Testing::FakeShockWave wave;
        wave.Damage = c.Damage;
        wave.Push = 0.5f;
        rig.Register(equipped);
        if (c.IsRegistered)
            rig.Register(wave);
        TestBall ball = rig.MakeBall(c.Type, BallState::Normal, 0, 10, {0.0f, 5.0f, 0.0f});
        // The wave lies straight below the ball, and its place does not enter the push: the
        // sideways 2.5 follows the same rule as the gravity ray, measured from the origin.
        Platform::SceneObject& other = rig.MakeOther(Layers::SHOCK_WAVE, {0.0f, 4.0f, 0.0f}, 1.0f);

        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(Layers::SHOCK_WAVE)));

        EXPECT_EQ(ball.Model().Value, c.ExpectedValue);
        // Standing ball, no cannon: (5, 7 - 5) scaled by 0.5.
        EXPECT_EQ(ball.Bounce->GetVelocity(), c.IsPushed ? (Vector2{2.5f, 1.0f}) : Vector2{});
    }
}

// The barrier is a thin bar 9 units wide whose centre is at `BarrierY`; the ball stands above or below it.
TEST(BallHitController, BarrierBlocksOnlyAboveThreeAndBouncesOnlyBallsFallingOntoIt)
{
    // The contact point is the one on the bar nearest the ball: with the bar at 3.5 and 0.2 thick,
    // that is 3.6 for a ball above and 3.4 for one below. With the bar at 2.5 it is 2.6, under the
    // limit of 3, so nothing happens. A bounce replaces the falling speed with the ball's bounce
    // speed times 0.47: 18 x 0.47 = 8.46 at level 0 and 22.6 x 0.47 = 10.62 at level 2.
    const struct
    {
        const char* Name;
        BallType Type;
        std::int32_t Level;
        float BarrierY;
        float BallY;
        float VelocityY;
        std::vector<std::string> Signals;
        std::int64_t ExpectedValue;
        float ExpectedVelocityY;
    } cases[] = {
        {"a contact point below 3 does nothing, not even the signal", BallType::Normal, 0, 2.5f, 3.0f, -4.0f, {}, 10, -4.0f},
        {"a rising ball is damaged and reported, its speed kept", BallType::Normal, 0, 3.5f, 4.0f, 2.0f,
         {"Score=3", "Block(0,3.6)"}, 7, 2.0f},
        {"a ball falling onto it bounces up at the barrier speed", BallType::Normal, 0, 3.5f, 4.0f, -4.0f,
         {"Score=3", "Block(0,3.6)"}, 7, 18.0f * 0.47f},
        {"a level-2 ball bounces at its own barrier speed", BallType::Normal, 2, 3.5f, 4.0f, -1.0f,
         {"Score=3", "Block(0,3.6)"}, 7, 22.6f * 0.47f},
        {"a ball under the bar is not bounced", BallType::Normal, 0, 3.5f, 3.0f, -4.0f, {"Score=3", "Block(0,3.4)"}, 7, -4.0f},
        {"a boss ignores it", BallType::BossEight, 0, 3.5f, 4.0f, -4.0f, {}, 10, -4.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        BallRig rig;
        Testing::FakeBarrier barrier;
        barrier.Damage = 3;
        rig.Register(barrier);
        TestBall ball = rig.MakeBall(c.Type, BallState::Normal, c.Level, 10, {0.0f, c.BallY, 0.0f});
        ball.Bounce->AddForce({1.0f, c.VelocityY});
        // The bar is made without a radius and gets its box next; the box has to be there before
        // ContactWith looks for a collider.
        Platform::SceneObject& bar = rig.MakeOther(Layers::BARRIER, {0.0f, c.BarrierY, 0.0f});
        bar.AddComponent<Platform::BoxCollider>().SetSize({9.0f, 0.2f});
        SignalTrace trace(rig.rig.hub);

        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(bar, rig.Layer(Layers::BARRIER)));

        EXPECT_EQ(trace.Lines, c.Signals);
        EXPECT_EQ(ball.Model().Value, c.ExpectedValue);
        EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().y, c.ExpectedVelocityY);
        EXPECT_FLOAT_EQ(ball.Bounce->GetVelocity().x, 1.0f);
    }
}

TEST(BallHitController, LaserPushesAndTicksOnlyWhileEquipped)
{
    for (const bool isEquipped : {true, false})
    {
        SCOPED_TRACE(isEquipped ? "equipped" : "not equipped");
        BallRig rig;
        Testing::FakeEquipped equipped;
        if (isEquipped)
            equipped.Equipped = {AbilityType::Laser};
        Testing::FakeLaser laser;
        laser.Tick = true;
        laser.Damage = 4;
        rig.Register(equipped);
        rig.Register(laser);
        // The ball is still entering. The beam is placed right on it, so the contact counts as a
        // touch and not as a mere overlap with its trigger.
        TestBall ball = rig.MakeBall(BallType::Normal, BallState::Appearing, 0, 10);
        Platform::SceneObject& beam = rig.MakeOther(Layers::LASER, ball.Position(), 0.2f);

        // Sent as a Stay, since the beam works for as long as it lies on the ball; the laser
        // itself says whether a tick is due.
        Platform::ContactInjector::Stay(*ball.Hit, ContactWith(beam, rig.Layer(Layers::LASER), "MiniLaserBeam"));

        EXPECT_EQ(ball.Model().Value, isEquipped ? 6 : 10);
        // Without the ability the laser is not even asked: it has recorded no ball and no tag, and
        // the value stays at 10 instead of losing the 4.
        EXPECT_EQ(laser.Balls, isEquipped ? std::vector<BallController*>{ball.Controller} : std::vector<BallController*>{});
        EXPECT_EQ(laser.Tags, isEquipped ? std::vector<std::string>{"MiniLaserBeam"} : std::vector<std::string>{});
    }
}

TEST(BallHitController, TurretAndSawTouchesHurtTheOtherSideOnly)
{
    BallRig rig;
    Testing::FakeTurret turret;
    rig.Register(turret);
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10);
    // The balls differ in value so that the number each saw is told can be traced to its ball.
    TestBall entering = rig.MakeBall(BallType::Normal, BallState::Appearing, 0, 12);
    Platform::SceneObject& turretObject = rig.MakeOther(Layers::TURRET, ball.Position(), 0.3f);
    Platform::SceneObject& saw = rig.MakeOther(Layers::PROJECTILE, ball.Position(), 0.3f);
    auto& projectile = saw.AddComponent<Testing::FakeProjectile>();
    Platform::SceneObject& sawAtEntering = rig.MakeOther(Layers::PROJECTILE, entering.Position(), 0.3f);
    auto& secondProjectile = sawAtEntering.AddComponent<Testing::FakeProjectile>();
    SignalTrace trace(rig.rig.hub);

    Platform::ContactInjector::Enter(*ball.Hit, ContactWith(turretObject, rig.Layer(Layers::TURRET)));
    // On an Enter the saw learns the ball's value and the ball loses nothing; a saw's damage to
    // the ball comes with a Stay. An entering ball reports its value in the same way.
    Platform::ContactInjector::Enter(*ball.Hit, ContactWith(saw, rig.Layer(Layers::PROJECTILE)));
    Platform::ContactInjector::Enter(*entering.Hit, ContactWith(sawAtEntering, rig.Layer(Layers::PROJECTILE)));

    EXPECT_EQ(turret.Hits, std::vector<BallHitController*>{ball.Hit});
    EXPECT_EQ(projectile.Told, std::vector<std::int64_t>{10});
    EXPECT_EQ(secondProjectile.Told, std::vector<std::int64_t>{12});
    EXPECT_EQ(ball.Model().Value, 10);
    EXPECT_TRUE(trace.Lines.empty());

    // Only a ball in play wears the turret down.
    Platform::SceneObject& turretAtEntering = rig.MakeOther(Layers::TURRET, entering.Position(), 0.3f);
    Platform::ContactInjector::Enter(*entering.Hit, ContactWith(turretAtEntering, rig.Layer(Layers::TURRET)));
    EXPECT_EQ(turret.Hits.size(), 1u);
}

TEST(BallHitController, AbilityContactsDoNothingWithoutTheirHooks)
{
    BallRig rig;
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10);
    SignalTrace trace(rig.rig.hub);
    // Each layer gets both an Enter and a Stay, because the laser works on a Stay and the others
    // here on an Enter. With no hook registered, neither may change the value or the speed or send
    // a signal.
    for (const std::string_view layer : {Layers::SHOCK_WAVE, Layers::BARRIER, Layers::LASER, Layers::TURRET})
    {
        Platform::SceneObject& other = rig.MakeOther(layer, ball.Position() + Vector3{0.0f, -0.5f, 0.0f}, 0.5f);
        Platform::ContactInjector::Enter(*ball.Hit, ContactWith(other, rig.Layer(layer)));
        Platform::ContactInjector::Stay(*ball.Hit, ContactWith(other, rig.Layer(layer)));
    }
    EXPECT_EQ(ball.Model().Value, 10);
    EXPECT_EQ(ball.Bounce->GetVelocity(), Vector2{});
    EXPECT_TRUE(trace.Lines.empty());
}

TEST(Missile, TargetReadsAsNoneOnceTheBallsObjectCameBackAsAnotherBall)
{
    BallRig rig;
    TestBall ball = rig.MakeBall(BallType::Normal, BallState::Normal, 0, 10);
    Missile& missile = rig.MakeOther(Layers::MISSLE, {}).AddComponent<Missile>();

    missile.SetTarget(ball.Controller);
    EXPECT_EQ(missile.Target(), ball.Controller);

    // The controller stays at the same address, so a comparison of pointers alone would still find
    // the target. Init gives the ball a new model with a new id, and the missile must then stop
    // treating it as the ball it aimed at.
    ball.Controller->Init(BallModelFactory::CreateNormalBall(BallType::Normal, BallState::Normal, 1, 20), 0);
    EXPECT_EQ(missile.Target(), nullptr);
}

}  // namespace
}  // namespace Game::Ball
