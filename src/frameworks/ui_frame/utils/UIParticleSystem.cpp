/*
 * Draws a particle system as part of the interface by turning its particles into a mesh. SetUp
 * takes stepping and drawing away from the system, and Step then advances it once a frame on real
 * time and marks the vertices dirty, so that PopulateMesh rebuilds the shapes from the living
 * particles. The emission methods only change the system's play state; the movement still comes
 * from Step.
 */
#include "src/frameworks/ui_frame/utils/UIParticleSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Kestrane::UIFramework::Utils
{
namespace
{
constexpr int CircleSegments = 12;
constexpr int StarPoints = 5;
constexpr float StarInnerShare = 0.45f;

// Rotates `v` about the origin, counterclockwise for a positive angle with y up: {1, 0} at 90
// degrees becomes {0, 1}. The sine and cosine are passed in so that one pair serves all four
// corners of a square.
Platform::Vector2 Turn(Platform::Vector2 v, float cosA, float sinA) { return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA}; }

// Appends one centre vertex and `count` rim vertices, then a triangle for each rim edge.
void AddFan(Platform::UI::UiMesh& mesh, Platform::Vector2 centre, const Platform::Vector2* rim, int count, const Platform::Color& color)
{
    // Indices count from here because the mesh already holds the particles added before.
    const int first = static_cast<int>(mesh.Vertices.size());
    mesh.Vertices.push_back({centre, color});
    for (int i = 0; i < count; ++i)
        mesh.Vertices.push_back({rim[i], color});
    for (int i = 0; i < count; ++i)
    {
        mesh.Indices.push_back(first);
        mesh.Indices.push_back(first + 1 + i);
        // The remainder closes the fan: with `first` 13 and 3 rim points the triangles are
        // 13-14-15, 13-15-16 and 13-16-14.
        mesh.Indices.push_back(first + 1 + (i + 1) % count);
    }
}
}  // namespace

UIParticleSystem::UIParticleSystem() { SetPointerTarget(false); }

void UIParticleSystem::Awake()
{
    MeshGraphic::Awake();
    SetUp();
}

void UIParticleSystem::SetUp()
{
    Platform::ParticleSystem* system = GetSceneObject().GetComponent<Platform::ParticleSystem>();
    particleSystem = system;
    if (system == nullptr)
    {
        Platform::Log::Warning("[UIParticleSystem] " + GetSceneObject().GetName() + " has no particle system");
        return;
    }
    Platform::ParticleSettings& settings = system->Settings();
    // Only ever lowers the limit, and does so in the system's own settings.
    settings.MaxParticles = std::min(settings.MaxParticles, MaxParticleCount);
    // This graphic steps and draws the particles: the system must do neither on its own.
    system->SetDrawsItself(false);
    system->SetAutoSimulate(false);
    SetVerticesDirty();
}

// `fixedTime` picks whether the step happens here or in LateUpdate, so the particles advance once
// a frame either way.
void UIParticleSystem::Update()
{
    if (!fixedTime)
        Step();
}

void UIParticleSystem::LateUpdate()
{
    if (fixedTime)
        Step();
}

void UIParticleSystem::Step()
{
    Platform::ParticleSystem* system = particleSystem.Get();
    if (system == nullptr)
        return;
    // Runs once, ahead of the first simulation, so a system not set to play on awake is stopped
    // before it is advanced.
    if (!m_firstStepDone)
    {
        m_firstStepDone = true;
        if (!system->Settings().PlayOnAwake)
            system->Stop();
    }
    system->Simulate(Platform::Runtime::Current().GetClock().UnscaledDeltaTime());
    SetVerticesDirty();
}

// Begins a new emission cycle while particles already in flight live on, since the stop here does
// not clear them.
void UIParticleSystem::StartParticleEmission()
{
    if (Platform::ParticleSystem* system = particleSystem.Get())
    {
        // Play restarts the cycle only from a stopped system.
        system->Stop(true, Platform::ParticleStopBehavior::StopEmitting);
        system->Play();
    }
}

void UIParticleSystem::StopParticleEmission()
{
    if (Platform::ParticleSystem* system = particleSystem.Get())
        system->Stop(true, Platform::ParticleStopBehavior::StopEmittingAndClear);
    // The particles were cleared, so the mesh must be rebuilt or the last ones drawn would stay on
    // screen.
    SetVerticesDirty();
}

// Halts emission only: Step keeps simulating, so living particles move on and run out instead of
// freezing.
void UIParticleSystem::PauseParticleEmission()
{
    if (Platform::ParticleSystem* system = particleSystem.Get())
        system->Stop(true, Platform::ParticleStopBehavior::StopEmitting);
}

void UIParticleSystem::PopulateMesh(Platform::UI::UiMesh& mesh)
{
    const Platform::ParticleSystem* system = particleSystem.Get();
    if (system == nullptr || !GetSceneObject().IsActiveInHierarchy())
        return;
    const bool inWorld = system->Settings().SimulationSpace == Platform::ParticleSimulationSpace::World;
    const Platform::Transform& transform = GetTransform();
    const Platform::ParticleShape shape = system->Settings().Shape;
    for (const Platform::Particle& particle : system->GetParticles())
    {
        // Mesh vertices are in this object's local space, so positions simulated in world space
        // are converted first. Depth is dropped afterwards.
        const Platform::Vector3 position = inWorld ? transform.InverseTransformPoint(particle.Position) : particle.Position;
        AddParticle(mesh, particle, {position.x, position.y}, shape);
    }
}

void UIParticleSystem::AddParticle(Platform::UI::UiMesh& mesh, const Platform::Particle& particle, Platform::Vector2 centre,
                                   Platform::ParticleShape shape)
{
    const float half = particle.Size * 0.5f;
    const float angle = particle.Rotation * Platform::Mathf::Deg2Rad;
    const float cosA = std::cos(angle);
    const float sinA = std::sin(angle);
    const Platform::Color& color = particle.CurrentColor;
    switch (shape)
    {
    case Platform::ParticleShape::Square:
        mesh.AddQuad(centre + Turn({-half, -half}, cosA, sinA), centre + Turn({half, -half}, cosA, sinA),
                     centre + Turn({half, half}, cosA, sinA), centre + Turn({-half, half}, cosA, sinA), color);
        return;
    case Platform::ParticleShape::Circle:
    {
        Platform::Vector2 rim[CircleSegments];
        for (int i = 0; i < CircleSegments; ++i)
        {
            // Twelve rim points, 30 degrees apart. The particle's rotation is left out, as it
            // would hardly show on a circle.
            const float a = static_cast<float>(i) * (2.0f * Platform::Mathf::Pi / CircleSegments);
            rim[i] = centre + Platform::Vector2{std::cos(a), std::sin(a)} * half;
        }
        AddFan(mesh, centre, rim, CircleSegments, color);
        return;
    }
    case Platform::ParticleShape::Star:
    {
        Platform::Vector2 rim[StarPoints * 2];
        for (int i = 0; i < StarPoints * 2; ++i)
        {
            // A point straight up before the particle's own turn.
            const float a = angle + static_cast<float>(i) * (Platform::Mathf::Pi / StarPoints);
            // Even points are the tips and odd ones the notches, 36 degrees apart. For size 10 the
            // tips lie 5 from the centre and the notches 5 * 0.45 = 2.25.
            const float radius = i % 2 == 0 ? half : half * StarInnerShare;
            rim[i] = centre + Platform::Vector2{-std::sin(a), std::cos(a)} * radius;
        }
        // A fan can fill this concave outline because every rim point is in straight view of the
        // centre.
        AddFan(mesh, centre, rim, StarPoints * 2, color);
        return;
    }
    }
}

}  // namespace Kestrane::UIFramework::Utils
