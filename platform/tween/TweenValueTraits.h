#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <type_traits>

namespace Platform
{

/// The shapes of value a tween can drive. Records keep every value as up to four floats.
enum class TweenValueKind : std::uint8_t
{
    None,  // intervals and sequences drive nothing
    Float,
    Vector2,
    Vector3,
    Color,
    Rotation,  // a quaternion, interpolated the shortest way
};

template <class T>
struct TweenValueTraits
{
    static constexpr bool Supported = false;
};

template <>
struct TweenValueTraits<float>
{
    static constexpr bool Supported = true;
    static constexpr TweenValueKind Kind = TweenValueKind::Float;
    static void Write(float v, float* out) { out[0] = v; }
    static float Read(const float* in) { return in[0]; }
};

template <>
struct TweenValueTraits<Vector2>
{
    static constexpr bool Supported = true;
    static constexpr TweenValueKind Kind = TweenValueKind::Vector2;
    static void Write(Vector2 v, float* out) { out[0] = v.x; out[1] = v.y; }
    static Vector2 Read(const float* in) { return {in[0], in[1]}; }
};

template <>
struct TweenValueTraits<Vector3>
{
    static constexpr bool Supported = true;
    static constexpr TweenValueKind Kind = TweenValueKind::Vector3;
    static void Write(Vector3 v, float* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
    static Vector3 Read(const float* in) { return {in[0], in[1], in[2]}; }
};

template <>
struct TweenValueTraits<Color>
{
    static constexpr bool Supported = true;
    static constexpr TweenValueKind Kind = TweenValueKind::Color;
    static void Write(Color v, float* out) { out[0] = v.r; out[1] = v.g; out[2] = v.b; out[3] = v.a; }
    static Color Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

template <>
struct TweenValueTraits<Quaternion>
{
    static constexpr bool Supported = true;
    static constexpr TweenValueKind Kind = TweenValueKind::Rotation;
    static void Write(Quaternion v, float* out) { out[0] = v.x; out[1] = v.y; out[2] = v.z; out[3] = v.w; }
    static Quaternion Read(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

/// The value type a getter returns, which fixes the type of the tween's end value.
template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

}  // namespace Platform
