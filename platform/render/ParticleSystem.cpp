/*
 * Runs a particle effect from its start to its drawing. Simulate ages, moves and removes the live
 * particles, then StepEmission walks the cycle clock and turns bursts and the rate into calls of
 * Emit, which adds particles through EmitOne until MaxParticles is reached. Play and Stop mainly
 * set the flags and clocks that Simulate reads. Draw and GetBounds use the positions, sizes and
 * colours the last step left and change no particle. World particles hold world coordinates and
 * local ones object coordinates, so both pick their matrix by SimulationSpace.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/SceneDrawContext.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace
{
constexpr float StandardGravity = 9.81f;
// A cycle shorter than this is treated as this long, so a zero duration cannot spin the emission loop.
constexpr double MinDuration = 1e-3;
// Absorbs the rounding of summed frame steps, so 60 steps of 1/60 s at 10 per second emit exactly 10.
constexpr double RateEpsilon = 1e-9;
constexpr float StarInnerShare = 0.45f;

float Between(Random& random, const ParticleRange& range)
{
    // Equal ends return without a draw, so a fixed range does not advance the random stream.
    // Widening one range therefore shifts all later values of the same seed.
    return range.Min == range.Max ? range.Min : random.FloatBetween(range.Min, range.Max);
}

Vector2 Rotate(Vector2 v, float cosA, float sinA)
{
    return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}

void AddSquare(std::vector<ColoredVertex>& out, const Particle& p, const Color& color)
{
    const float h = p.Size * 0.5f;
    const float a = p.Rotation * Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const Vector2 centre{p.Position.x, p.Position.y};
    const Vector2 corners[4] = {centre + Rotate({-h, -h}, c, s), centre + Rotate({h, -h}, c, s),
                                centre + Rotate({h, h}, c, s), centre + Rotate({-h, h}, c, s)};
    // The two triangles share the diagonal from corner 0 to corner 2. FillTriangles takes no
    // indices, so four corners become six vertices.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order)
        out.push_back({corners[i], color});
}

void AddStar(std::vector<ColoredVertex>& out, const Particle& p, const Color& color)
{
    const Vector2 centre{p.Position.x, p.Position.y};
    const float outer = p.Size * 0.5f;
    const float inner = outer * StarInnerShare;
    // The extra 90 degrees puts the first tip on +y when Rotation is 0.
    const float start = (p.Rotation + 90.0f) * Mathf::Deg2Rad;
    Vector2 rim[10];
    for (int i = 0; i < 10; ++i)
    {
        // Rim points lie 36 degrees apart, tips at even indices and notches at odd ones. A Size of
        // 2 gives tips at radius 1 and notches at 0.45.
        const float angle = start + static_cast<float>(i) * (Mathf::Pi / 5.0f);
        const float radius = i % 2 == 0 ? outer : inner;
        rim[i] = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }
    for (int i = 0; i < 10; ++i)
    {
        out.push_back({centre, color});
        out.push_back({rim[i], color});
        // The modulo joins the last rim point to the first and so closes the star.
        out.push_back({rim[(i + 1) % 10], color});
    }
}
}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings{}) {}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : Renderer(RendererKind::Particles), m_settings(std::move(settings)), m_random(GetInstanceId())
{
    Reserve();
}

void ParticleSystem::Reserve()
{
    // A negative MaxParticles counts as 0 here; cast directly to size_t it would ask for an
    // enormous reserve.
    const std::size_t cap = static_cast<std::size_t>(std::max(m_settings.MaxParticles, 0));
    if (m_particles.capacity() < cap)
        m_particles.reserve(cap);
}

template <class TCall>
void ParticleSystem::ForEachSystem(bool withChildren, TCall&& call)
{
    // This system is called first, then the others on the same object, then those below. The loop
    // over its own object skips this system, so it is not called twice.
    call(*this);
    if (!withChildren)
        return;
    SceneObject& own = GetSceneObject();
    for (std::size_t i = 0; i < own.GetComponentCount(); ++i)
        if (auto* other = dynamic_cast<ParticleSystem*>(&own.GetComponentAt(i)); other != nullptr && other != this)
            call(*other);
    // Depth first over the descendants without collecting them, so starting an effect allocates nothing.
    struct Walker
    {
        // A static member can call itself by name, which a plain lambda cannot, and it takes the
        // callable by reference so one instance serves the whole walk.
        static void Visit(SceneObject& object, TCall& call)
        {
            for (std::size_t i = 0; i < object.GetComponentCount(); ++i)
                if (auto* system = dynamic_cast<ParticleSystem*>(&object.GetComponentAt(i)))
                    call(*system);
            for (std::size_t i = 0; i < object.GetChildCount(); ++i)
                Visit(object.GetChild(i), call);
        }
    };
    for (std::size_t i = 0; i < own.GetChildCount(); ++i)
        Walker::Visit(own.GetChild(i), call);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // A playing system that has not been stopped is left alone, so repeated calls do not
        // restart its cycle.
        if (system.m_playing && !system.m_stopEmitting)
            return;
        system.Reserve();
        system.m_playing = true;
        system.m_stopEmitting = false;
        system.m_cycleDone = false;
        // The cycle starts over, but live particles stay: playing again after Stop lets the old
        // ones run out beside the new.
        system.m_time = 0.0;
        system.m_rateCarry = 0.0;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.m_stopEmitting = true;
        system.m_time = 0.0;
        system.m_rateCarry = 0.0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear)
            system.m_particles.clear();
        // With no particles left to run out, playing ends at once instead of at the next Simulate.
        if (system.m_particles.empty())
            system.m_playing = false;
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.m_particles.clear(); });
}

bool ParticleSystem::IsEmitting() const
{
    return m_playing && !m_stopEmitting && !m_cycleDone && m_settings.EmissionEnabled;
}

void ParticleSystem::SetStartColor(const Color& color)
{
    m_settings.StartColorMin = color;
    m_settings.StartColorMax = color;
}

void ParticleSystem::SetEmissionEnabled(bool enabled, bool recursive)
{
    ForEachSystem(recursive, [enabled](ParticleSystem& system) { system.m_settings.EmissionEnabled = enabled; });
}

void ParticleSystem::OnEnable()
{
    // Only this system starts here; the others follow the PlayOnAwake of their own settings.
    if (m_settings.PlayOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable()
{
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate()
{
    if (!m_autoSimulate)
        return;
    const Clock& clock = Runtime::Current().GetClock();
    Simulate(m_settings.UseUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void ParticleSystem::Simulate(float deltaSeconds)
{
    // Written as a negated comparison so that a NaN step is refused along with a negative one.
    if (!m_playing || !(deltaSeconds >= 0.0f))
        return;
    // Live particles are stepped before new ones are added, so a particle is neither aged nor
    // moved by the step that creates it.
    StepParticles(deltaSeconds);
    if (!m_stopEmitting && !m_cycleDone)
        StepEmission(deltaSeconds);
    // Tested after emission, so particles born in the last piece of a cycle keep the system
    // playing until they die.
    if ((m_stopEmitting || m_cycleDone) && m_particles.empty())
        m_playing = false;
}

Vector3 ParticleSystem::Gravity() const
{
    return {0.0f, -StandardGravity * m_settings.GravityModifier, 0.0f};
}

void ParticleSystem::StepParticles(float dt)
{
    // Ageing and removal share one pass, and erase_if keeps both the order of the survivors and
    // the reserved capacity.
    std::erase_if(m_particles, [dt](Particle& p) {
        p.Age += dt;
        return p.Age >= p.Lifetime;
    });
    const Vector3 gravity = Gravity();
    for (Particle& p : m_particles)
    {
        // Velocity changes before position, so gravity already counts in the same step. From rest
        // with a GravityModifier of 1 and dt 0.1, velocity becomes -0.981 and the particle falls
        // 0.0981.
        p.Velocity += gravity * dt;
        p.Position += p.Velocity * dt;
        p.Rotation += p.AngularVelocity * dt;
        const float t = p.LifeFraction();
        // Size and colour are worked out anew from their start values, so nothing accumulates and
        // a change to the settings shows on live particles at the next step.
        p.Size = p.StartSize * Mathf::LerpUnclamped(m_settings.SizeOverLifeStart, m_settings.SizeOverLifeEnd, t);
        p.CurrentColor = MultiplyColors(p.StartColor,
                                        Color::Lerp(m_settings.ColorOverLifeStart, m_settings.ColorOverLifeEnd, t));
    }
}

void ParticleSystem::StepEmission(double dt)
{
    const double duration = std::max(static_cast<double>(m_settings.Duration), MinDuration);
    double remaining = dt;
    // Step through the cycle in pieces that end at its end, so bursts of every cycle crossed fire.
    for (int guard = 0; guard < 1000 && remaining > 0.0; ++guard)
    {
        const double start = m_time;
        // With a duration of 1, a time of 0.9 and a step of 0.3, the pieces are 0.9 to 1.0 and
        // then 0 to 0.2 of the next cycle.
        const double end = std::min(start + remaining, duration);
        if (m_settings.EmissionEnabled)
        {
            for (const ParticleBurst& burst : m_settings.Bursts)
                if (burst.Time >= start && burst.Time < end)
                    Emit(m_random.IntBetween(burst.MinCount, std::max(burst.MinCount, burst.MaxCount) + 1));
            m_rateCarry += (end - start) * static_cast<double>(std::max(m_settings.RateOverTime, 0.0f));
            // The whole part is emitted and the fraction waits for later steps: at 10 per second,
            // steps of 0.25 s carry 2.5 and emit 2, then carry 3.0 and emit 3.
            const int count = Mathf::TruncToInt32(std::floor(m_rateCarry + RateEpsilon));
            // The epsilon can round the count up to just above the carry, so the difference is
            // kept from going below zero.
            m_rateCarry = std::max(0.0, m_rateCarry - count);
            Emit(count);
        }
        remaining -= end - start;
        m_time = end;
        if (m_time < duration)
            break;
        if (!m_settings.Looping)
        {
            // The time stays at the duration here, and Simulate stops calling this method until
            // Play clears the flag.
            m_cycleDone = true;
            break;
        }
        m_time = 0.0;
    }
}

void ParticleSystem::Emit(int count)
{
    // MaxParticles may have been raised through Settings since the start, so the storage is
    // checked again. Particles beyond the cap are dropped, not kept for later.
    Reserve();
    for (int i = 0; i < count && m_particles.size() < static_cast<std::size_t>(m_settings.MaxParticles); ++i)
        EmitOne();
}

void ParticleSystem::EmitOne()
{
    const ParticleSettings& s = m_settings;
    Particle p;
    // The order of draws is fixed, so a seed always gives the same particles.
    p.Lifetime = Between(m_random, s.StartLifetime);
    const float speed = Between(m_random, s.StartSpeed);
    p.StartSize = Between(m_random, s.StartSize);
    p.Rotation = Between(m_random, s.StartRotation);
    p.AngularVelocity = Between(m_random, s.RotationSpeed);
    // One fraction serves the whole colour, so the result lies on the line between the two colours
    // instead of mixing channels separately.
    p.StartColor = Color::Lerp(s.StartColorMin, s.StartColorMax, m_random.Fraction());
    Vector2 origin;
    Vector2 direction;
    switch (s.EmitShape)
    {
    case ParticleEmitShape::Point:
    {
        const float angle = m_random.FloatBetween(0.0f, 2.0f * Mathf::Pi);
        direction = {std::cos(angle), std::sin(angle)};
        break;
    }
    case ParticleEmitShape::Circle:
    {
        origin = m_random.PointInUnitCircle() * s.ShapeRadius;
        // Drawn even when the origin already gives a direction, so the use of this draw does not
        // depend on where the point fell.
        const float angle = m_random.FloatBetween(0.0f, 2.0f * Mathf::Pi);
        // Particles fly outwards from the centre. A point almost on the centre has no usable
        // direction, so the random angle replaces it.
        direction = origin.SqrMagnitude() > 1e-10f ? origin.Normalized() : Vector2{std::cos(angle), std::sin(angle)};
        break;
    }
    case ParticleEmitShape::Cone:
    {
        origin = {m_random.FloatBetween(-s.ShapeRadius, s.ShapeRadius), 0.0f};
        // 90 degrees is +y, so a ShapeAngle of 25 gives directions from 65 to 115 degrees. The
        // origin varies along x only.
        const float angle = (90.0f + m_random.FloatBetween(-s.ShapeAngle, s.ShapeAngle)) * Mathf::Deg2Rad;
        direction = {std::cos(angle), std::sin(angle)};
        break;
    }
    }
    p.RandomSeed = static_cast<std::uint32_t>(m_random.NextBits() >> 32);
    if (s.SimulationSpace == ParticleSimulationSpace::World)
    {
        // World particles take the object's placement now and keep it: they stay where they were born.
        const Transform& transform = GetTransform();
        const float scale = transform.GetLossyScale().x;
        p.Position = transform.TransformPoint(origin);
        // A velocity takes rotation and scale but not the object's position, so it cannot go
        // through TransformPoint like the origin.
        p.Velocity = transform.GetRotation() * Vector3(direction * (speed * scale));
        // The scale goes into StartSize because each later size is derived from it.
        p.StartSize *= scale;
    }
    else
    {
        p.Position = origin;
        p.Velocity = direction * speed;
    }
    // A new particle can be drawn before its first step, so it gets its size and colour for the
    // start of its life here.
    p.Size = p.StartSize * s.SizeOverLifeStart;
    p.CurrentColor = MultiplyColors(p.StartColor, s.ColorOverLifeStart);
    m_particles.push_back(p);
}

Bounds ParticleSystem::GetBounds() const
{
    Bounds bounds;
    const bool local = m_settings.SimulationSpace == ParticleSimulationSpace::Local;
    // World particles are already placed, so applying the object's matrix would move them twice.
    const Affine2D world = local ? WorldFromObject() : Affine2D::Identity();
    const float z = GetTransform().GetPosition().z;
    const float sizeScale = local ? world.UniformScale() : 1.0f;
    for (const Particle& p : m_particles)
    {
        const Vector2 centre = world.Apply({p.Position.x, p.Position.y});
        const float h = p.Size * 0.5f * sizeScale;
        bounds.Encapsulate(Vector3{centre.x - h, centre.y - h, z});
        bounds.Encapsulate(Vector3{centre.x + h, centre.y + h, z});
    }
    return bounds;
}

void ParticleSystem::Draw(SceneDrawContext& context) const
{
    if (!m_drawsItself || m_particles.empty())
        return;
    const bool local = m_settings.SimulationSpace == ParticleSimulationSpace::Local;
    context.Device.SetTransform(local ? context.LogicalFromWorld * WorldFromObject() : context.LogicalFromWorld);
    const Color tint = MaterialTint();
    std::vector<ColoredVertex>& triangles = context.Vertices;
    // The buffer belongs to the context and may hold vertices from an earlier use.
    triangles.clear();
    for (const Particle& p : m_particles)
    {
        const Color color = MultiplyColors(p.CurrentColor, tint);
        // The negated tests also skip a NaN alpha or size.
        if (!(color.a > 0.0f) || !(p.Size > 0.0f))
            continue;
        switch (m_settings.Shape)
        {
        case ParticleShape::Circle:
            // Circles go to the device one by one, while squares and stars collect in the buffer
            // and go out in one call after the loop.
            context.Device.FillCircle({p.Position.x, p.Position.y}, p.Size * 0.5f, color);
            break;
        case ParticleShape::Square:
            AddSquare(triangles, p, color);
            break;
        case ParticleShape::Star:
            AddStar(triangles, p, color);
            break;
        }
    }
    if (!triangles.empty())
        context.Device.FillTriangles(triangles);
}

}  // namespace Platform
