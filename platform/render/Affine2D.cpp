/*
 * Computes the affine map results that need a square root or trigonometry.
 */
#include "platform/render/Affine2D.h"

#include <cmath>

namespace Platform
{

float Affine2D::UniformScale() const
{
    // A mirroring map has a negative determinant, so the sign is dropped first: Scale({-2, 2})
    // gives -4 and the result is 2.
    return std::sqrt(std::fabs(A * D - B * C));
}

Affine2D Affine2D::Rotation(float degrees)
{
    const float radians = degrees * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Affine2D Affine2D::TranslationRotationScale(Vector2 position, float degrees, Vector2 scale)
{
    return Translation(position) * Rotation(degrees) * Scale(scale);
}

}  // namespace Platform
