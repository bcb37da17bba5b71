/*
 * Steps particle systems by hand and checks how many particles live, what state the system reports
 * and how single particles change. The fixture builds each system in an empty scene with automatic
 * stepping off and a fixed seed, so Run alone decides how much time passes. Tests call Play or
 * Emit first, then Run, then read the counts or particles. Two tests depart from this: one lets
 * the runtime drive the systems to compare game time with real time, and one adds the component
 * itself to see play on enable.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

// Sixty steps make one second, so the frame counts below read as time: 30 frames are 0.5 s.
constexpr float Step = 1.0f / 60.0f;

struct ParticleFixture : ::testing::Test
{
    Runtime runtime;
    Scene* scene = nullptr;

    void SetUp() override
    {
        // The scene name has to be registered before it can be loaded; the empty builder leaves
        // the scene for each test to fill.
        runtime.Scenes().RegisterScene("Test", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
    }

    // With a parent, the system goes on a child object of it, so calls that reach children can be
    // tested. The returned reference belongs to the scene object, not to the caller.
    ParticleSystem& System(ParticleSettings settings, SceneObject* parent = nullptr)
    {
        // Must be cleared before the component is added, as adding it to an active object could
        // otherwise start it playing.
        settings.PlayOnAwake = false;
        SceneObject& object = parent != nullptr ? parent->CreateChild("Child") : scene->CreateObject("Effect");
        ParticleSystem& system = object.AddComponent<ParticleSystem>(std::move(settings));
        system.SetAutoSimulate(false);
        // The shared seed makes repeated runs give equal particles; a test that wants different
        // ones sets another seed afterwards.
        system.SetRandomSeed(7);
        return system;
    }

    static void Run(ParticleSystem& system, int frames)
    {
        for (int i = 0; i < frames; ++i)
            system.Simulate(Step);
    }
};

TEST_F(ParticleFixture, EmissionCountsAndLifetimesAtAFixedStep)
{
    struct Case
    {
        const char* Name;
        ParticleSettings Settings;
        int Frames;
        int Alive;
        bool Playing;
    };
    // Alive follows from rate, time and lifetime. At 6 per second a 0.25 s cycle yields 1.5
    // particles, so 12 after 2 s requires the fraction to carry over between cycles. With a
    // lifetime of 0.45 s, the particles born at 1.6, 1.7, 1.8, 1.9 and 2.0 s remain: 5. The
    // looping burst fires three times in 2.5 s, giving 15. A one-shot system stops playing once
    // its last particle dies: the burst at 0.5 s with a 1.5 s lifetime lasts until 2 s and is
    // still alive at 1.5 s.
    const Case cases[] = {
        {"rate for half a second", {.StartLifetime = {5, 5}, .RateOverTime = 10}, 30, 5, true},
        {"rate for one second", {.StartLifetime = {5, 5}, .RateOverTime = 10}, 60, 10, true},
        {"rate carried over cycles", {.Duration = 0.25f, .StartLifetime = {5, 5}, .RateOverTime = 6}, 120, 12, true},
        {"old particles die", {.StartLifetime = {0.45f, 0.45f}, .RateOverTime = 10}, 120, 5, true},
        {"cap", {.MaxParticles = 50, .StartLifetime = {5, 5}, .RateOverTime = 1000}, 60, 50, true},
        {"burst every cycle",
         {.StartLifetime = {10, 10}, .RateOverTime = 0, .Bursts = {{0.0f, 5, 5}}},
         150, 15, true},
        {"one-shot burst runs out",
         {.Looping = false, .StartLifetime = {1, 1}, .RateOverTime = 0, .Bursts = {{0.0f, 4, 4}}},
         90, 0, false},
        {"one-shot burst still alive",
         {.Looping = false, .StartLifetime = {1.5f, 1.5f}, .RateOverTime = 0, .Bursts = {{0.5f, 3, 3}}},
         90, 3, true},
        {"emission off",
         {.StartLifetime = {5, 5}, .EmissionEnabled = false, .RateOverTime = 10, .Bursts = {{0.0f, 5, 5}}},
         60, 0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        ParticleSystem& system = System(c.Settings);
        system.Play();
        Run(system, c.Frames);
        EXPECT_EQ(system.GetParticleCount(), c.Alive);
        EXPECT_EQ(system.IsPlaying(), c.Playing);
    }
}

TEST_F(ParticleFixture, StopLetsParticlesRunOutOrClearsThem)
{
    ParticleSystem& system = System({.StartLifetime = {0.5f, 0.5f}, .RateOverTime = 20});
    system.Play();
    Run(system, 30);
    ASSERT_GT(system.GetParticleCount(), 0);

    // Emission ends but living particles keep ageing, so the system counts as playing until the
    // last is gone.
    system.Stop(true, ParticleStopBehavior::StopEmitting);
    EXPECT_TRUE(system.IsPlaying()) << "stopped particles still run out";
    EXPECT_FALSE(system.IsEmitting());
    const int before = system.GetParticleCount();
    Run(system, 6);
    EXPECT_LT(system.GetParticleCount(), before);
    // Together with the 6 frames above this is 0.6 s, longer than the 0.5 s lifetime, so even the
    // youngest particle has died.
    Run(system, 30);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Run(system, 30);
    system.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());

    system.Play();
    Run(system, 30);
    system.Clear();
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_TRUE(system.IsPlaying()) << "clearing does not stop emitting";
}

TEST_F(ParticleFixture, ChildrenFollowPlayStopAndTheEmissionSwitch)
{
    ParticleSystem& parent = System({.StartLifetime = {5, 5}, .RateOverTime = 10});
    ParticleSystem& child = System({.StartLifetime = {5, 5}, .RateOverTime = 10}, &parent.GetSceneObject());
    // Sends the child through a disable and an enable before the parent plays, so the parent must
    // still reach it afterwards.
    child.GetSceneObject().SetActive(false);
    child.GetSceneObject().SetActive(true);

    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    // The first argument says whether children are included; with false the child keeps playing.
    parent.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());

    parent.Play(false);
    // The second argument passes the switch on to children. Both systems are still playing here
    // but emit nothing.
    parent.SetEmissionEnabled(false, true);
    Run(parent, 60);
    Run(child, 60);
    EXPECT_EQ(parent.GetParticleCount(), 0);
    EXPECT_EQ(child.GetParticleCount(), 0);
    // Only the parent is switched back on, so one second at 10 per second gives it 10 particles
    // while the child stays at 0.
    parent.SetEmissionEnabled(true, false);
    Run(parent, 60);
    Run(child, 60);
    EXPECT_EQ(parent.GetParticleCount(), 10);
    EXPECT_EQ(child.GetParticleCount(), 0);
}

TEST_F(ParticleFixture, ASeedGivesTheSameParticlesAndRangesHold)
{
    const ParticleSettings settings{.StartLifetime = {1, 2}, .StartSpeed = {2, 3}, .StartSize = {0.1f, 0.3f},
                                    .StartColorMin = {1, 0, 0, 1}, .StartColorMax = {0, 0, 1, 1},
                                    .EmitShape = ParticleEmitShape::Circle, .ShapeRadius = 0.5f, .RateOverTime = 30};
    ParticleSystem& a = System(settings);
    ParticleSystem& b = System(settings);
    ParticleSystem& c = System(settings);
    c.SetRandomSeed(8);
    // Half a second at 30 per second gives 15 particles, and the shortest lifetime of 1 s means
    // none has died, so equal indices can be compared.
    for (ParticleSystem* system : {&a, &b, &c})
    {
        system->Play();
        Run(*system, 30);
    }
    ASSERT_EQ(a.GetParticleCount(), 15);
    ASSERT_EQ(b.GetParticleCount(), 15);
    bool differs = false;
    for (int i = 0; i < a.GetParticleCount(); ++i)
    {
        const Particle& p = a.GetParticles()[i];
        const Particle& q = b.GetParticles()[i];
        EXPECT_EQ(p.Position, q.Position);
        EXPECT_EQ(p.StartColor, q.StartColor);
        EXPECT_EQ(p.Lifetime, q.Lifetime);
        EXPECT_GE(p.Lifetime, 1.0f);
        EXPECT_LE(p.Lifetime, 2.0f);
        EXPECT_GE(p.StartSize, 0.1f);
        EXPECT_LE(p.StartSize, 0.3f);
        // The colour runs from red to blue, so red and blue add up to 1 only when a single random
        // factor blends all channels; separate factors per channel would break this.
        EXPECT_FLOAT_EQ(p.StartColor.r + p.StartColor.b, 1.0f);
        differs = differs || !(p.Position == c.GetParticles()[i].Position);
    }
    EXPECT_TRUE(differs) << "another seed gives other particles";
}

TEST_F(ParticleFixture, GravityAndOverLifeChangeLiveParticles)
{
    // No start speed and no rate: the one emitted particle moves by gravity alone, and nothing
    // else joins it.
    ParticleSystem& system = System({.StartLifetime = {1, 1}, .StartSpeed = {0, 0}, .StartSize = {1, 1},
                                     .GravityModifier = 1.0f, .RateOverTime = 0, .ColorOverLifeEnd = {1, 1, 1, 0},
                                     .SizeOverLifeEnd = 0.0f});
    system.Play();
    system.Emit(1);
    Run(system, 30);
    ASSERT_EQ(system.GetParticleCount(), 1);
    const Particle& p = system.GetParticles()[0];
    // After 30 steps, 0.5 s have passed: the velocity is -9.81 * 0.5, and at half of the 1 s
    // lifetime size and alpha have both fallen halfway from 1 to 0.
    EXPECT_NEAR(p.Velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_LT(p.Position.y, 0.0f);
    EXPECT_NEAR(p.Size, 0.5f, 1e-3f);
    EXPECT_NEAR(p.CurrentColor.a, 0.5f, 1e-3f);
}

TEST_F(ParticleFixture, WorldParticlesStayWhereTheyWereBorn)
{
    ParticleSystem& world = System({.StartLifetime = {5, 5}, .StartSpeed = {0, 0},
                                    .SimulationSpace = ParticleSimulationSpace::World, .RateOverTime = 0});
    // Position and scale are set before Emit and the object is moved after it, so a particle that
    // followed its object would end up at the second position.
    world.GetTransform().SetPosition({3, 4, 0});
    world.GetTransform().SetLocalScale({2, 2, 2});
    world.Play();
    world.Emit(1);
    world.GetTransform().SetPosition({-3, 0, 0});
    Run(world, 10);
    EXPECT_EQ(world.GetParticles()[0].Position, (Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(world.GetParticles()[0].StartSize, 0.2f) << "the object's scale applies at birth";
    EXPECT_FALSE(world.GetBounds().IsEmpty);
}

TEST_F(ParticleFixture, ScaledSystemsFreezeWithTheGameAndRealTimeOnesDoNot)
{
    ParticleSystem& scaled = System({.StartLifetime = {5, 5}, .RateOverTime = 60});
    ParticleSystem& real = System({.StartLifetime = {5, 5}, .UseUnscaledTime = true, .RateOverTime = 60});
    // The fixture's helper turned automatic stepping off; here the runtime has to advance both
    // systems through its own frames.
    scaled.SetAutoSimulate(true);
    real.SetAutoSimulate(true);
    scaled.Play();
    real.Play();
    // With game time stopped, the scaled system gets no time at all, while 30 frames of real time
    // at 60 per second give the other one 30 particles.
    runtime.GetClock().SetTimeScale(0.0f);
    runtime.RunFrames(30);
    EXPECT_EQ(scaled.GetParticleCount(), 0);
    EXPECT_EQ(real.GetParticleCount(), 30);
}

TEST_F(ParticleFixture, PlaysOnEnableAndClearsOnDisable)
{
    // Skips the fixture's helper, which would switch off play on awake. The object is inactive
    // before the component is added, so playing must wait for activation.
    SceneObject& object = scene->CreateObject("Burst");
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>(ParticleSettings{.StartLifetime = {5, 5}});
    EXPECT_FALSE(system.IsPlaying());
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    system.Simulate(0.5f);
    EXPECT_GT(system.GetParticleCount(), 0);
    object.SetActive(false);
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleFixture, ATestCanScriptIsPlaying)
{
    ParticleSystem& system = System({});
    // The scripted value replaces the real state, as Play was not called. Passing nullopt removes
    // it, and the query reports the real state again, which is stopped.
    system.ScriptIsPlaying(true);
    EXPECT_TRUE(system.IsPlaying());
    system.ScriptIsPlaying(std::nullopt);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace Platform
