#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace Platform
{

/// One live particle, in the system's simulation space (its object's local space, or the world).
/// Readable by the interface's particle graphic, which draws them as its own quads.
struct Particle
{
    Vector3 Position;
    Vector3 Velocity;      ///< units per second
    float StartSize = 0.0f;
    float Size = 0.0f;     ///< current diameter, size over life applied
    Color StartColor = Color::White();
    Color CurrentColor = Color::White();  ///< colour over life applied
    float Rotation = 0.0f;         ///< degrees, counter-clockwise
    float AngularVelocity = 0.0f;  ///< degrees per second
    float Lifetime = 1.0f;         ///< seconds it lives in all
    float Age = 0.0f;              ///< seconds lived
    std::uint32_t RandomSeed = 0;  ///< per-particle value for looks that vary between particles

    float LifeFraction() const { return Lifetime > 0.0f ? Mathf::Clamp01(Age / Lifetime) : 1.0f; }
};

}  // namespace Platform
