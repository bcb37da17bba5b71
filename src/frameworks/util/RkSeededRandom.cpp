/*
 * Produces a repeatable number sequence from a seed. The constructor spreads the seed over 55
 * table entries and mixes them; each draw then subtracts two entries and writes the result back,
 * so every call changes the later ones.
 */
#include "src/frameworks/util/RkSeededRandom.h"

#include <limits>

namespace Game::Utils
{
namespace
{
constexpr std::int32_t Modulus = std::numeric_limits<std::int32_t>::max();  // 2^31 - 1
constexpr std::int32_t SeedBase = 161803398;

// The generator's arithmetic wraps at 32 bits for large seeds; signed overflow is undefined, so subtract
// as unsigned and convert back (modular since C++20).
constexpr std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

constexpr std::int32_t AddModulusIfNegative(std::int32_t v)
{
    return v < 0 ? static_cast<std::int32_t>(static_cast<std::uint32_t>(v) + static_cast<std::uint32_t>(Modulus)) : v;
}
}  // namespace

RkSeededRandom::RkSeededRandom(std::int32_t seed)
{
    // The smallest int has no positive counterpart, so it is replaced before negating. Seeds 5 and
    // -5 give the same sequence.
    const std::int32_t subtraction = seed == std::numeric_limits<std::int32_t>::min() ? Modulus : (seed < 0 ? -seed : seed);
    std::int32_t mj = SeedBase - subtraction;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i)
    {
        // 21 and 55 share no factor, so the 54 steps fill slots 1 to 54 once each, in the order
        // 21, 42, 8 and so on.
        const int ii = (21 * i) % 55;
        _seedArray[static_cast<std::size_t>(ii)] = mk;
        mk = AddModulusIfNegative(WrappingSubtract(mj, mk));
        mj = _seedArray[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k)
    {
        for (int i = 1; i < 56; ++i)
        {
            std::int32_t& entry = _seedArray[static_cast<std::size_t>(i)];
            // The partner lies 31 entries ahead, wrapping past 55: entry 1 uses 32, entry 25 uses
            // 1, which this pass has already changed. The loop direction therefore matters.
            entry = AddModulusIfNegative(WrappingSubtract(entry, _seedArray[static_cast<std::size_t>(1 + (i + 30) % 55)]));
        }
    }
    _inext = 0;
    // Both positions advance before use, so the first draw is entry 1 minus entry 22.
    _inextp = 21;
}

std::int32_t RkSeededRandom::NextRaw()
{
    if (++_inext >= 56)
        _inext = 1;
    if (++_inextp >= 56)
        _inextp = 1;
    std::int32_t result = WrappingSubtract(_seedArray[static_cast<std::size_t>(_inext)],
                                           _seedArray[static_cast<std::size_t>(_inextp)]);
    // Keeps the raw value below the modulus; a difference of -1 becomes 2147483646 in the next
    // step.
    if (result == Modulus)
        --result;
    result = AddModulusIfNegative(result);
    _seedArray[static_cast<std::size_t>(_inext)] = result;
    return result;
}

int RkSeededRandom::Int(int max)
{
    const std::int32_t raw = NextRaw();
    if (max == 0)
        return raw;
    // raw is never negative, so neither % -1 nor % INT_MIN can overflow; the remainder keeps raw's sign.
    return raw % max;
}

}  // namespace Game::Utils
