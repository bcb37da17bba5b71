#include "platform/core/Random.h"

#include <limits>

namespace Platform
{
namespace
{
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr float TwoToMinus24 = 1.0f / 16777216.0f;
}  // namespace

void Random::Reseed(std::uint64_t seed)
{
    // splitmix64 never yields four zero words in a row, which is the one state xoshiro cannot leave.
    std::uint64_t mix = seed;
    for (std::uint64_t& word : m_state)
        word = SplitMix64(mix);
}

std::uint64_t Random::NextBits()
{
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

int Random::IntBetween(int minInclusive, int maxExclusive)
{
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Reject the top sliver of the 64-bit range that would make low results more likely than high ones.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t bits = NextBits();
    while (bits >= limit)
        bits = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float Random::FloatBetween(float a, float b)
{
    // 24 bits over 2^24 - 1 steps: 0 and 1 are both drawn, so are both ends of the range.
    const std::uint32_t step = static_cast<std::uint32_t>(NextBits() >> 40);
    if (step == 0xFFFFFFu)
        return b;
    const float t = static_cast<float>(step) / 16777215.0f;
    return a + (b - a) * t;
}

float Random::Fraction() { return static_cast<float>(NextBits() >> 40) * TwoToMinus24; }

Vector2 Random::PointInUnitCircle()
{
    // Rejection from the square keeps the disc uniform with plain arithmetic, the same on every machine.
    for (;;)
    {
        const float x = Fraction() * 2.0f - 1.0f;
        const float y = Fraction() * 2.0f - 1.0f;
        if (x * x + y * y <= 1.0f)
            return {x, y};
    }
}

Random& Random::Default()
{
    static Random instance(0);
    return instance;
}

}  // namespace Platform
