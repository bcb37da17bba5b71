#pragma once

#include "platform/core/WeakRef.h"
#include "platform/ui/MeshGraphic.h"

namespace Platform
{
class ParticleSystem;
struct Particle;
enum class ParticleShape;
}

namespace Kestrane::UIFramework::Utils
{

/// Draws the particle system on its own object as interface triangles, so particles sit among interface
/// elements in the canvas's order. The system is stepped here on real time (effects keep playing while
/// the game is paused) and no longer draws itself. It lets touches through.
class UIParticleSystem final : public Platform::UI::MeshGraphic
{
public:
    static constexpr int MaxParticleCount = 14000;

    /// Step in the late per-frame step instead of the per-frame one.
    bool fixedTime = false;

    UIParticleSystem();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    /// From the start of a cycle.
    void StartParticleEmission();
    /// Stops emitting and clears the live particles.
    void StopParticleEmission();
    /// Stops emitting; live particles run out.
    void PauseParticleEmission();

    Platform::ParticleSystem* GetParticleSystem() const { return particleSystem.Get(); }
    /// Takes the object's particle system over again (after it was added or replaced).
    void SetUp();

protected:
    void PopulateMesh(Platform::UI::UiMesh& mesh) override;

private:
    void Step();
    static void AddParticle(Platform::UI::UiMesh& mesh, const Platform::Particle& particle, Platform::Vector2 centre,
                            Platform::ParticleShape shape);

    Platform::WeakRef<Platform::ParticleSystem> particleSystem;
    bool m_firstStepDone = false;
};

}  // namespace Kestrane::UIFramework::Utils
