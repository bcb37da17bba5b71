#pragma once

#include "platform/core/Random.h"

#include <span>

namespace Game::Utils
{

class RandomExtra final
{
public:
    RandomExtra() = delete;

    /// An index drawn in proportion to its weight, from the process's shared random source; -1 when empty.
    static int WeightedIndex(std::span<const float> weights);
    static int WeightedIndex(std::span<const float> weights, Platform::Random& random);
    /// The pick for a draw r in [0, sum of weights]: the first index whose running sum reaches r, so a
    /// zero weight wins only as the first element with r exactly 0. Float rounding that leaves r above
    /// every sum picks the last index.
    static int IndexForDraw(std::span<const float> weights, float r);
};

}  // namespace Game::Utils
