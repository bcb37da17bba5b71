#pragma once

#include "platform/core/Math.h"

namespace Platform
{

/// A 2D affine map: x' = A*x + C*y + Tx, y' = B*x + D*y + Ty.
/// Angles are degrees, counter-clockwise in a y-up space (so clockwise on a y-down pixel target).
struct Affine2D
{
    float A = 1.0f;
    float B = 0.0f;
    float C = 0.0f;
    float D = 1.0f;
    float Tx = 0.0f;
    float Ty = 0.0f;

    constexpr bool operator==(const Affine2D&) const = default;

    constexpr Vector2 Apply(Vector2 p) const { return {A * p.x + C * p.y + Tx, B * p.x + D * p.y + Ty}; }
    /// `*this` applied after `inner`.
    constexpr Affine2D operator*(const Affine2D& inner) const
    {
        return {A * inner.A + C * inner.B, B * inner.A + D * inner.B,
                A * inner.C + C * inner.D, B * inner.C + D * inner.D,
                A * inner.Tx + C * inner.Ty + Tx, B * inner.Tx + D * inner.Ty + Ty};
    }
    /// How much lengths grow on average (square root of the area factor); picks circle segment counts.
    float UniformScale() const;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }
    static constexpr Affine2D Scale(Vector2 scale) { return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f}; }
    static Affine2D Rotation(float degrees);
    /// Scale first, then rotate, then move: the usual placement of an object.
    static Affine2D TranslationRotationScale(Vector2 position, float degrees, Vector2 scale);
};

}  // namespace Platform
