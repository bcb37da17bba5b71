#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace Platform
{

enum class ParticleShape
{
    Circle,
    Square,
    Star,
};

enum class ParticleSimulationSpace
{
    Local,  ///< particles move with the object
    World,  ///< particles stay where they were emitted
};

enum class ParticleEmitShape
{
    Point,   ///< from the origin, in any direction of the x-y plane
    Circle,  ///< from inside a circle of ShapeRadius, away from its centre
    Cone,    ///< from inside a circle of ShapeRadius, up the object's y axis within ShapeAngle either side
};

enum class ParticleStopBehavior
{
    StopEmitting,          ///< live particles run out
    StopEmittingAndClear,  ///< live particles go at once
};

/// A uniform draw between Min and Max (equal for a constant).
struct ParticleRange
{
    float Min = 0.0f;
    float Max = 0.0f;
};

/// `Count` between MinCount and MaxCount particles at once, `Time` seconds into each cycle.
struct ParticleBurst
{
    float Time = 0.0f;
    int MinCount = 0;
    int MaxCount = 0;
};

/// How a particle system emits, moves and looks; a template sets it once, the game tunes a few values.
struct ParticleSettings
{
    float Duration = 1.0f;  ///< seconds of one emission cycle
    bool Looping = true;
    bool PlayOnAwake = true;  ///< play whenever the object is enabled
    int MaxParticles = 1000;
    ParticleRange StartLifetime{1.0f, 1.0f};
    ParticleRange StartSpeed{1.0f, 1.0f};
    ParticleRange StartSize{0.1f, 0.1f};  ///< diameter in units of the simulation space
    ParticleRange StartRotation{0.0f, 0.0f};
    ParticleRange RotationSpeed{0.0f, 0.0f};
    Color StartColorMin = Color::White();  ///< start colours are drawn between these two
    Color StartColorMax = Color::White();
    float GravityModifier = 0.0f;  ///< multiple of 9.81 units per second squared, downwards
    ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
    bool UseUnscaledTime = false;  ///< real time: keeps moving while the game is paused
    ParticleEmitShape EmitShape = ParticleEmitShape::Cone;
    float ShapeRadius = 0.0f;
    float ShapeAngle = 25.0f;  ///< degrees either side of the axis, for the cone
    bool EmissionEnabled = true;
    float RateOverTime = 10.0f;  ///< particles per second
    std::vector<ParticleBurst> Bursts;
    Color ColorOverLifeStart = Color::White();  ///< multiplied with the start colour, blended over life
    Color ColorOverLifeEnd = Color::White();
    float SizeOverLifeStart = 1.0f;  ///< multiplied with the start size, blended over life
    float SizeOverLifeEnd = 1.0f;
    ParticleShape Shape = ParticleShape::Circle;
};

}  // namespace Platform
