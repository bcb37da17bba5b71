#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace Platform
{

/// A seedable source of uniform draws (xoshiro256** seeded through splitmix64). The mappings from raw
/// bits to ranges are our own, so a seed gives the same draws with every compiler and standard library.
class Random final
{
public:
    explicit Random(std::uint64_t seed = 0) { Reseed(seed); }

    void Reseed(std::uint64_t seed);

    std::uint64_t NextBits();
    /// Uniform in [minInclusive, maxExclusive); an empty range gives `minInclusive`.
    int IntBetween(int minInclusive, int maxExclusive);
    /// Uniform in [a, b] with both ends reachable; a > b is allowed and gives values between b and a.
    float FloatBetween(float a, float b);
    /// Uniform in [0, 1), in steps of 2^-24.
    float Fraction();
    /// Uniform over the closed disc of radius 1.
    Vector2 PointInUnitCircle();

    /// The process's shared source for draws that need no stream of their own. Seeded with 0 until
    /// `SetSeed` is called (the command line's --seed), so an unseeded run is still repeatable.
    static Random& Default();
    static void SetSeed(std::uint64_t seed) { Default().Reseed(seed); }

private:
    std::array<std::uint64_t, 4> m_state{};
};

}  // namespace Platform
