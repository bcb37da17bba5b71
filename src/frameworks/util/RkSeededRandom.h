#pragma once

#include <array>
#include <cstdint>

namespace Game::Utils
{

/// Knuth's subtractive generator: the sequence depends on the seed alone, the same on every machine
/// and in every run. A plain value: copying it forks the sequence.
class RkSeededRandom final
{
public:
    explicit RkSeededRandom(std::int32_t seed);

    /// The next raw value (0 <= raw <= 2^31 - 2) modulo `max`; a `max` of 0 gives the raw value.
    int Int(int max);

private:
    std::int32_t NextRaw();

    std::array<std::int32_t, 56> _seedArray{};  // entries 1..55 are used, as the algorithm counts them
    int _inext = 0;
    int _inextp = 21;
};

}  // namespace Game::Utils
