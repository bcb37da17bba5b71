/*
 * Counts the allocations made by whole frames while screens are open, a popup fades in and a
 * particle graphic rebuilds its mesh, and requires none. Each stretch is measured only after
 * frames that may still allocate have passed.
 */
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/frameworks/ui_frame/utils/UIParticleSystem.h"

#include "tests/frameworks/ui_frame/UIFrameFixture.h"
#include "tests/support/AllocationCounter.h"

#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

namespace Kestrane::UIFramework::Testing
{
namespace
{

TEST_F(UIFrameFixture, OpenScreensRunningTransitionsAndInterfaceParticlesAllocateNothingPerFrame)
{
    StartFrame();
    frame->Open<MenuPanel>();
    frame->Open<InfoPopup>(InfoProperties("steady"));
    frame->Open<FadePopup>();
    runtime.RunFrames(2);
    auto countFrames = [&](int frames, Utils::UIParticleSystem* graphic) {
        return OrbBurst::Testing::AllocationCounter::Count([&] {
            for (int i = 0; i < frames; ++i)
            {
                runtime.RunFrame();
                if (graphic != nullptr)
                    graphic->GetMesh();  // as the drawing pass would
            }
        });
    };
    // With the two frames before it this ends at frame 22 of the fade's 30, so the transition runs
    // throughout.
    EXPECT_EQ(countFrames(20, nullptr), 0u);
    EXPECT_FALSE(frame->IsShown<FadePopup>());  // measured while the fade still ran

    Platform::SceneObject& sparks = frame->GetScreen<MenuPanel>()->GetSceneObject().CreateChild("Sparks");
    Platform::UI::RectTransform::Ensure(sparks);
    // Switched off until the particle system and its graphic are both attached, so they start
    // together.
    sparks.SetActive(false);
    Platform::ParticleSettings particles;
    particles.MaxParticles = 200;
    particles.RateOverTime = 30.0f;
    sparks.AddComponent<Platform::ParticleSystem>(particles);
    auto& graphic = sparks.AddComponent<Utils::UIParticleSystem>();
    sparks.SetActive(true);
    // The count is ignored here, since a growing mesh may allocate.
    countFrames(120, &graphic);  // the mesh grows to the steady number of live particles
    EXPECT_EQ(countFrames(60, &graphic), 0u);
}

}  // namespace
}  // namespace Kestrane::UIFramework::Testing
