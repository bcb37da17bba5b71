#pragma once

#include "platform/core/Math.h"

namespace Game::Utils
{
class RkSeededRandom;
}

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// A pair of integers, read as a range [x, y) by `RandomBetween`.
struct Vector2Int
{
    int x = 0;
    int y = 0;
};

/// Vector helpers; a Vector2 (x, y) also serves as a range from x to y. "The engine's random" is
/// Platform::Random::Default().
class Vectors final
{
public:
    Vectors() = delete;

    static Platform::Vector3 Abs(Platform::Vector3 v);
    /// (x, z): the projection on the horizontal plane.
    static Platform::Vector2 ToVector2(Platform::Vector3 v);

    /// Uniform between x and y, both included.
    static float RandomBetween(Platform::Vector2 range);
    /// x + (y - x) times the generator's next value in [0, 1).
    static float RandomBetween(Platform::Vector2 range, Game::Utils::RkSeededRandom& random);
    /// Uniform in [x, y); x when the range is empty.
    static int RandomBetween(Vector2Int range);
    static float RandomBetween(Vector2Int range, Game::Utils::RkSeededRandom& random);

    /// x + (y - x) * t, t clamped to [0, 1].
    static float Interpolate(Platform::Vector2 range, float t);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
