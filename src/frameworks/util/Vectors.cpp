/*
 * Offers small vector helpers and random picks from a range. The picks come either from the
 * engine's generator or from a seeded one that the caller passes by reference and that moves on
 * with each draw. Both seeded overloads scale one value from NextUnit.
 */
#include "src/frameworks/util/Vectors.h"

#include "platform/core/Random.h"
#include "src/frameworks/util/RkSeededRandom.h"

#include <cmath>
#include <cstdint>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
// The generator's raw values run from 0 to 2^31 - 2, so this lies in [0, 1).
double NextUnit(Game::Utils::RkSeededRandom& random) { return random.Int(0) * (1.0 / 2147483647.0); }
}  // namespace

Platform::Vector3 Vectors::Abs(Platform::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The depth z becomes the result's y, and the height y is dropped.
Platform::Vector2 Vectors::ToVector2(Platform::Vector3 v) { return {v.x, v.z}; }

float Vectors::RandomBetween(Platform::Vector2 range) { return Platform::Random::Default().FloatBetween(range.x, range.y); }

float Vectors::RandomBetween(Platform::Vector2 range, Game::Utils::RkSeededRandom& random)
{
    // Narrowing to float can round a value just below 1 up to 1, so range.y itself can come out.
    const float unit = Platform::Mathf::Clamp01(static_cast<float>(NextUnit(random)));
    return range.x + (range.y - range.x) * unit;
}

int Vectors::RandomBetween(Vector2Int range) { return Platform::Random::Default().IntBetween(range.x, range.y); }

float Vectors::RandomBetween(Vector2Int range, Game::Utils::RkSeededRandom& random)
{
    // Returns before drawing, so an empty or reversed range leaves the generator's sequence where
    // it was.
    if (range.y <= range.x)
        return static_cast<float>(range.x);
    // In 64 bits: the width of a range of two ints may not fit in one.
    const std::int64_t width = std::int64_t{range.y} - range.x;
    // For the range (3, 7) and a draw of 0.6, 0.6 * 4 = 2.4 truncates to 2, which gives 5.
    const std::int64_t offset = Platform::Mathf::TruncToInt64(NextUnit(random) * static_cast<double>(width));
    return static_cast<float>(range.x + offset);
}

float Vectors::Interpolate(Platform::Vector2 range, float t) { return range.x + (range.y - range.x) * Platform::Mathf::Clamp01(t); }

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
