/*
 * Proves that drawing a busy scene stops allocating memory once its buffers have grown. The test
 * builds two cameras, sprites with labels, particles, a trail, a mesh and an animator, and warms
 * them up for 240 frames. It then counts allocations over 120 more frames, covering the particle,
 * animation and trail updates and the render itself. SceneRenderer is attached to the
 * FrameRenderer and runs through its Render call, after which it reports how many items were
 * drawn.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Runtime.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WorldText.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>

namespace Platform
{
namespace
{

// Forwards the callable to the counter shared by the tests and returns how many allocations it
// reports for that call.
template <class TCall>
std::size_t CountAllocations(TCall&& call)
{
    return OrbBurst::Testing::AllocationCounter::Count(std::forward<TCall>(call));
}

// A looping half-second state that animates colour and scale and fires an event midway, so every
// animator evaluation has tracks to sample and the loop keeps passing the event.
constexpr const char* BlinkStates = R"({"Parameters": [{"Name": "Offset", "Type": "Float"}],
  "Layers": [{"States": [{"Name": "Blink", "CycleOffsetParameter": "Offset", "Clip": {"Length": 0.5, "Loop": true,
    "Tracks": [{"Property": "Color", "Keys": [{"Time": 0, "Value": [1, 1, 1, 1]}, {"Time": 0.5, "Value": [1, 0, 0, 1]}]},
               {"Property": "LocalScale.x", "Keys": [{"Time": 0, "Value": 1}, {"Time": 0.5, "Value": 1.2}]}],
    "Events": [{"Time": 0.25, "Name": "Pulse"}]}}]}]})";

TEST(SceneDrawAllocation, SteadyFramesAllocateNothing)
{
    // Calls the allocation functions directly, since a compiler may drop an unneeded new
    // expression but not these calls. Without this check, a counter that sees nothing would let
    // the final zero pass.
    ASSERT_GT(CountAllocations([] { ::operator delete(::operator new(16)); }), 0u) << "the counter must see allocations";

    Runtime runtime;
    FontLibrary fonts;
    runtime.SetService(&fonts);
    // SDL's software renderer allocates inside its own geometry calls, which no caller can prevent, so
    // this draws through the recording device: the same batching, tessellation and text layout.
    NullRenderDevice device({1080.0f, 1920.0f}, &fonts);
    FrameRenderer frames;
    // Constructed from frames and declared after it, so it is destroyed first.
    SceneRenderer sceneRenderer(frames);
    runtime.Scenes().RegisterScene("Field", [](Scene&) {});
    Scene& scene = runtime.Scenes().LoadScene("Field");

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& mainCamera = cameraObject.AddComponent<Camera>();
    mainCamera.SetOrthographicSize(8.0f);
    // A second camera over the interface, seeing only the balls on its layer: both passes run every frame.
    constexpr int OverlayLayer = 12;
    // Clears the overlay bit and keeps the others, so the two cameras share no layer and no ball
    // is drawn twice.
    mainCamera.SetCullingMask(~(1u << OverlayLayer));
    SceneObject& overlayObject = cameraObject.CreateChild("Overlay Camera");
    Camera& overlay = overlayObject.AddComponent<Camera>();
    overlay.SetOrthographicSize(8.0f);
    // Leaves the picture of the main pass in place beneath the overlay.
    overlay.SetClearMode(CameraClearMode::Nothing);
    overlay.SetCullingMask(1u << OverlayLayer);
    overlay.SetDrawsOverInterface(true);
    int overlayRenderers = 0;

    auto shared = std::make_shared<Material>("Balls");
    shared->SetColor(Material::MainColor, {0.9f, 0.9f, 1.0f, 1.0f});
    const char* shapes[] = {"Circle", "Square", "RoundedSquare", "Ring", "Capsule", "Triangle"};
    for (int i = 0; i < 60; ++i)
    {
        SceneObject& ball = scene.CreateObject("Ball");
        ball.GetTransform().SetPosition({static_cast<float>(i % 9) - 4.0f, static_cast<float>(i / 9) - 3.0f, 0});
        SpriteRenderer& disc = ball.AddComponent<SpriteRenderer>();
        disc.SetSpriteByName(shapes[i % 6]);
        // Orders lie 12 apart and a label sits 2 above its own ball, so it stays below the next
        // ball: ball 1 has 3988, its label 3990 and ball 0 has 4000.
        disc.SetSortingOrder(4000 - i * 12);
        disc.SetSharedMaterial(shared);
        // Takes i = 0, 10, 20, 30, 40 and 50, so six sprites move to the overlay layer. The
        // labels, created as children afterwards, are not counted.
        if (i % 10 == 0)
        {
            ball.SetLayer(OverlayLayer);
            ++overlayRenderers;
        }
        WorldText& label = ball.CreateChild("Label").AddComponent<WorldText>();
        label.SetText(i % 2 == 0 ? "12.3K" : "7");
        label.SetFontSize(0.4f);
        label.SetSortingOrder(4000 - i * 12 + 2);
    }
    SceneObject& sparks = scene.CreateObject("Sparks");
    ParticleSystem& particles = sparks.AddComponent<ParticleSystem>(ParticleSettings{
        .MaxParticles = 200, .StartLifetime = {0.5f, 1.0f}, .StartSpeed = {1, 2}, .RotationSpeed = {-90, 90},
        .GravityModifier = 0.2f, .SimulationSpace = ParticleSimulationSpace::World,
        .EmitShape = ParticleEmitShape::Circle, .ShapeRadius = 0.5f, .RateOverTime = 120,
        .Bursts = {{0.5f, 10, 20}}, .Shape = ParticleShape::Star});
    // A fixed seed repeats the same burst sizes and lifetimes on each run, which keeps the peak
    // particle count from varying between runs.
    particles.SetRandomSeed(3);
    SceneObject& bullet = scene.CreateObject("Bullet");
    TrailRenderer& trail = bullet.AddComponent<TrailRenderer>(32);
    SceneObject& chest = scene.CreateObject("Chest");
    chest.AddComponent<MeshRenderer>(SpriteShapeLibrary::Shared().Find("RoundedSquare")).SetSharedMaterial(shared);
    Animator& animator = chest.AddComponent<Animator>(AnimatorController::FromJson(BlinkStates));
    chest.AddComponent<SpriteRenderer>(SpriteShapeLibrary::Shared().Find("Circle"));

    int frame = 0;
    auto step = [&] {
        // Moving the bullet keeps its trail taking and dropping points.
        bullet.GetTransform().SetPosition({static_cast<float>(frame % 120) * 0.05f - 3.0f, 2.0f, 0.0f});
        ++frame;
        runtime.RunFrame();
    };
    // Lets buffers reach their lasting size before counting starts. At 60 frames per second this
    // is 4 s, several times the longest particle lifetime of 1 s.
    for (int i = 0; i < 240; ++i)
    {
        step();
        frames.Render(device);
    }
    // Guards against an empty success: with few particles or no trail, the measured frames would
    // have little to allocate for.
    ASSERT_GT(particles.GetParticleCount(), 50);
    ASSERT_GT(trail.GetPositionCount(), 3u);

    std::size_t allocations = 0;
    // The step runs outside the counter, so the runtime's own frame work is not measured. The
    // updates are called again inside it to be counted together with the render. The 120 frames
    // cover one full run of the bullet, including its jump from the right end back to x = -3.
    for (int i = 0; i < 120; ++i)
    {
        step();
        allocations += CountAllocations([&] {
            particles.Simulate(1.0f / 60.0f);
            animator.Evaluate(1.0f / 60.0f);
            trail.Sample(runtime.GetClock().Time());
            frames.Render(device);
        });
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(sceneRenderer.LastDrawnCount(), 100);

    const int withOverlay = sceneRenderer.LastDrawnCount();
    // The scene is not stepped between the two renders, so switching off the overlay camera is the
    // sole difference and the drop in the count must equal the six sprites on its layer.
    overlay.SetEnabled(false);
    frames.Render(device);
    EXPECT_EQ(withOverlay - sceneRenderer.LastDrawnCount(), overlayRenderers) << "the overlay pass drew its balls";
}

}  // namespace
}  // namespace Platform
