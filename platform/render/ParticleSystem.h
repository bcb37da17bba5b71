#pragma once

#include "platform/core/Random.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/Renderer.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform
{

/// Emits, moves and draws small shapes (circles, squares, stars), all in the device's one batch.
/// Storage for `MaxParticles` is taken when the system starts, so emitting never allocates.
///
/// A system plays from Play until it has stopped emitting (Stop, or the end of a cycle that does not
/// loop) and its last particle has died: IsPlaying stays true while stopped particles run out.
/// Children, for Play, Stop, Clear and the recursive emission switch, are the systems on this object
/// and on every object below it, inactive ones included.
class ParticleSystem final : public Renderer
{
public:
    ParticleSystem();
    explicit ParticleSystem(ParticleSettings settings);

    ParticleSettings& Settings() { return m_settings; }
    const ParticleSettings& Settings() const { return m_settings; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes the live particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);
    bool IsPlaying() const { return m_scriptedIsPlaying.value_or(m_playing); }
    bool IsEmitting() const;
    /// Tests: a fixed answer for IsPlaying, or nullopt to return to the simulated one.
    void ScriptIsPlaying(std::optional<bool> isPlaying) { m_scriptedIsPlaying = isPlaying; }

    Color GetStartColor() const { return m_settings.StartColorMin; }
    void SetStartColor(const Color& color);
    float GetStartLifetime() const { return m_settings.StartLifetime.Max; }
    void SetStartLifetime(float seconds) { m_settings.StartLifetime = {seconds, seconds}; }
    void SetStartSize(float size) { m_settings.StartSize = {size, size}; }
    void SetStartSpeed(float speed) { m_settings.StartSpeed = {speed, speed}; }
    void SetEmissionEnabled(bool enabled, bool recursive = false);

    /// The draws of this system only. Seeded from the instance id when made, which repeats run to run
    /// and leaves the game's shared Random stream alone however many effects are spawned.
    void SetRandomSeed(std::uint64_t seed) { m_random.Reseed(seed); }
    /// Off when something else steps the system (the interface particle graphic, on real time).
    void SetAutoSimulate(bool autoSimulate) { m_autoSimulate = autoSimulate; }
    bool GetAutoSimulate() const { return m_autoSimulate; }
    /// Off when something else draws the particles.
    void SetDrawsItself(bool drawsItself) { m_drawsItself = drawsItself; }
    bool GetDrawsItself() const { return m_drawsItself; }

    /// Advances a playing system by `deltaSeconds`: ages, moves and removes particles, then emits.
    void Simulate(float deltaSeconds);
    /// Emits `count` particles now (up to the cap), playing or not.
    void Emit(int count);

    /// Seconds into the current emission cycle.
    float GetTime() const { return static_cast<float>(m_time); }
    std::span<const Particle> GetParticles() const { return m_particles; }
    int GetParticleCount() const { return static_cast<int>(m_particles.size()); }

    Bounds GetBounds() const override;
    void Draw(SceneDrawContext& context) const override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    template <class TCall>
    void ForEachSystem(bool withChildren, TCall&& call);
    void Reserve();
    void StepParticles(float dt);
    void StepEmission(double dt);
    void EmitOne();
    Vector3 Gravity() const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    Random m_random;
    double m_time = 0.0;
    double m_rateCarry = 0.0;  // fraction of a particle owed by the emission rate
    bool m_playing = false;
    bool m_stopEmitting = false;
    bool m_cycleDone = false;  // a system that does not loop finished its cycle
    bool m_autoSimulate = true;
    bool m_drawsItself = true;
    std::optional<bool> m_scriptedIsPlaying;
};

}  // namespace Platform
