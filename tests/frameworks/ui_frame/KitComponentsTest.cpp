/*
 * Drives the safe area component and the particle graphic through a runtime, frame by frame. The
 * fixture loads an empty scene with one canvas, under which the tests create their objects. Most
 * objects are switched off while their components are added and set up, then switched on, so that
 * the components start with their final settings. Results are read from anchors, log lines, mesh
 * sizes and particle counts, not from pixels.
 */
#include "src/frameworks/ui_frame/utils/SafeArea.h"
#include "src/frameworks/ui_frame/utils/UIParticleSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

namespace Kestrane::UIFramework::Utils
{
namespace
{

class KitFixture : public ::testing::Test
{
protected:
    Platform::Runtime runtime;
    // Declared after the runtime it is built on, so it is destroyed before it.
    Platform::UI::UiSystem ui{runtime};
    Platform::Scene* scene = nullptr;
    Platform::SceneObject* canvas = nullptr;

    void SetUp() override
    {
        // Pending layout requests are shared between tests, so leftovers are dropped before new
        // objects are made.
        Platform::UI::LayoutRebuilder::ClearPending();
        runtime.Scenes().RegisterScene("Ui", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Ui");
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
    }
};

TEST_F(KitFixture, SafeAreaFitsItsRectangleAndFollowsChanges)
{
    struct Case
    {
        const char* Name;
        bool ConformX;
        bool ConformY;
        Platform::Vector2 AnchorMin;
        Platform::Vector2 AnchorMax;
    };
    // The safe area starts at 100,100 and is 800 by 1700 on a 1000 by 2000 screen. Across, that is
    // 100 / 1000 = 0.1 to 900 / 1000 = 0.9; upwards, 100 / 2000 = 0.05 to 1800 / 2000 = 0.9. An
    // axis that does not conform keeps the full range of 0 to 1.
    const Case cases[] = {
        {"both", true, true, {0.1f, 0.05f}, {0.9f, 0.9f}},
        {"height only", false, true, {0.0f, 0.05f}, {1.0f, 0.9f}},
        {"width only", true, false, {0.1f, 0.0f}, {0.9f, 1.0f}},
    };
    Platform::Device& device = runtime.GetDevice();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        device.SetScreen(1000, 2000);
        device.SetSafeArea({100.0f, 100.0f, 800.0f, 1700.0f});
        Platform::SceneObject& object = canvas->CreateChild("Safe");
        auto& rect = Platform::UI::RectTransform::Ensure(object);
        // Switched off so that both flags are set before the component first applies the safe
        // area.
        object.SetActive(false);
        auto& safe = object.AddComponent<SafeArea>();
        safe.ConformX = c.ConformX;
        safe.ConformY = c.ConformY;
        object.SetActive(true);
        EXPECT_EQ(rect.GetAnchorMin(), c.AnchorMin);
        EXPECT_EQ(rect.GetAnchorMax(), c.AnchorMax);

        // A safe area as large as the screen must bring the anchors back to 0 and 1, and running a
        // frame is enough for the component to notice the change.
        device.SetSafeArea({0.0f, 0.0f, 1000.0f, 2000.0f});
        runtime.RunFrame();
        EXPECT_EQ(rect.GetAnchorMin(), Platform::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect.GetAnchorMax(), Platform::Vector2(1.0f, 1.0f));
        // Removed at once, so the next case starts without an earlier safe area under the canvas.
        runtime.DestroyImmediate(object);
    }
}

TEST_F(KitFixture, SafeAreaLogsWhatItAppliedAndRefusesAnObjectWithoutRectangle)
{
    Platform::LogCapture log;
    runtime.GetDevice().SetScreen(1080, 1920);
    // The fraction shows that the log keeps 1800.5 as it is while whole numbers are printed
    // without decimals.
    runtime.GetDevice().SetSafeArea({0.0f, 60.0f, 1080.0f, 1800.5f});
    Platform::SceneObject& object = canvas->CreateChild("Top");
    Platform::UI::RectTransform::Ensure(object);
    object.SetActive(false);
    object.AddComponent<SafeArea>().Logging = true;
    object.SetActive(true);
    EXPECT_TRUE(log.Contains("New safe area applied to Top: x=0, y=60, w=1080, h=1800.5 on full extents w=1080, h=1920"));

    Platform::SceneObject& bare = scene->CreateObject("Bare");
    // A weak reference, because the object is expected to be gone after the frame and a plain one
    // would dangle.
    const Platform::WeakRef<Platform::SceneObject> bareRef(&bare);
    bare.AddComponent<SafeArea>();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[SafeArea] Bare has no interface rectangle; destroying it"));
    // The error is logged as soon as the component is added, while the object's destruction is
    // checked only after a frame.
    runtime.RunFrame();
    EXPECT_FALSE(bareRef.IsAlive());
}

TEST_F(KitFixture, ParticleGraphicStepsOnRealTimeAndDrawsEveryParticle)
{
    Platform::SceneObject& object = canvas->CreateChild("Sparks");
    Platform::UI::RectTransform::Ensure(object).SetSizeDelta({200.0f, 200.0f});
    object.SetActive(false);
    Platform::ParticleSettings settings;
    settings.MaxParticles = 20000;
    settings.RateOverTime = 60.0f;
    settings.StartLifetime = {5.0f, 5.0f};
    settings.Shape = Platform::ParticleShape::Square;
    auto& system = object.AddComponent<Platform::ParticleSystem>(settings);
    auto& graphic = object.AddComponent<UIParticleSystem>();
    object.SetActive(true);

    EXPECT_EQ(system.Settings().MaxParticles, UIParticleSystem::MaxParticleCount);
    EXPECT_FALSE(system.GetDrawsItself());
    EXPECT_FALSE(system.GetAutoSimulate());
    EXPECT_FALSE(graphic.IsPointerTarget());

    runtime.GetClock().SetTimeScale(0.0f);  // a paused game keeps its interface effects going
    runtime.RunFrames(30);
    const int live = system.GetParticleCount();
    // At 60 particles a second, more than 20 of them means that over a third of a second has
    // passed for the effect, although the time scale is zero.
    EXPECT_GT(live, 20);
    const Platform::UI::UiMesh& mesh = graphic.GetMesh();
    // Each particle is a quad of four vertices and two triangles with six indices: 25 particles
    // would give 100 vertices and 150 indices.
    EXPECT_EQ(mesh.Vertices.size(), static_cast<std::size_t>(live) * 4);
    EXPECT_EQ(mesh.Indices.size(), static_cast<std::size_t>(live) * 6);

    // Stopping empties both the system and the mesh without waiting for a frame, whereas pausing,
    // further down, keeps the live particles.
    graphic.StopParticleEmission();
    EXPECT_EQ(system.GetParticleCount(), 0);
    EXPECT_TRUE(graphic.GetMesh().Indices.empty());
    graphic.StartParticleEmission();
    runtime.RunFrames(10);
    EXPECT_GT(system.GetParticleCount(), 0);
    graphic.PauseParticleEmission();
    const int before = system.GetParticleCount();
    runtime.RunFrames(5);
    EXPECT_EQ(system.GetParticleCount(), before);  // no new ones; the live ones run out in their time
}

}  // namespace
}  // namespace Kestrane::UIFramework::Utils
