/*
 * Checks two helpers that act on several particle systems at once: one gives them a common random
 * start colour, the other plays and stops them together. Each test builds a small effect in the
 * fixture's scene, with systems on the object and in some cases on a child. The colour helper gets
 * its systems by assignment, while the group gathers its own from the hierarchy before it is used.
 */
#include "src/frameworks/util/ParticleColorRandomizer.h"
#include "src/frameworks/util/ParticleGroup.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace Game::Utils
{
namespace
{

struct ParticleHelpersFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Scene* scene = nullptr;
    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Fx", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Fx");
        // The generator is shared by the whole process, so a fixed seed keeps a test from
        // depending on the ones run before it.
        Platform::Random::SetSeed(7);
    }
};

TEST_F(ParticleHelpersFixture, RefreshGivesEverySystemTheSameColourFromTheList)
{
    Platform::SceneObject& effect = scene->CreateObject("Burst");
    auto& first = effect.AddComponent<Platform::ParticleSystem>();
    auto& second = effect.CreateChild("Sparks").AddComponent<Platform::ParticleSystem>();
    auto& randomizer = effect.AddComponent<ParticleColorRandomizer>();
    randomizer.particles = {&first, &second};
    const std::vector<Platform::Color> variants{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    randomizer.ColorVariants = variants;
    // A single refresh could give both systems the same colour by chance, even if each drew its
    // own. Ten in a row with three variants make that very unlikely.
    for (int i = 0; i < 10; ++i)
    {
        randomizer.Refresh();
        EXPECT_EQ(first.GetStartColor(), second.GetStartColor());
        EXPECT_NE(std::find(variants.begin(), variants.end(), first.GetStartColor()), variants.end());
    }
}

TEST_F(ParticleHelpersFixture, AnEmptyListIsReportedAndChangesNothing)
{
    Platform::SceneObject& effect = scene->CreateObject("Burst");
    auto& system = effect.AddComponent<Platform::ParticleSystem>();
    auto& randomizer = effect.AddComponent<ParticleColorRandomizer>();
    randomizer.particles = {&system};
    const Platform::Color before = system.GetStartColor();
    // The capture has to exist before Refresh, or the warning would be logged with nothing to
    // record it.
    Platform::LogCapture log;
    randomizer.Refresh();
    EXPECT_EQ(system.GetStartColor(), before);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "no colour variants"));
}

TEST_F(ParticleHelpersFixture, GroupPlaysAndStopsEveryCollectedSystem)
{
    Platform::SceneObject& effect = scene->CreateObject("Burst");
    auto& group = effect.AddComponent<ParticleGroup>();
    auto& a = effect.AddComponent<Platform::ParticleSystem>();
    auto& b = effect.CreateChild("Inner").AddComponent<Platform::ParticleSystem>();
    // Runs after both systems exist, since the group was added first. It must find the one on its
    // own object and the one on the child.
    group.CollectFromHierarchy();
    // Stops the test here on a wrong count, because the checks below mean little if a system was
    // not collected.
    ASSERT_EQ(group.particles.size(), 2u);
    group.Play(false);
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_TRUE(b.IsPlaying());
    group.Stop(false, Platform::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
}

}  // namespace
}  // namespace Game::Utils
