/*
 * Picks an index by weight: the weights are summed, a number is drawn up to that sum, and a second
 * running sum finds where it lands.
 */
#include "src/frameworks/util/RandomExtra.h"

namespace Game::Utils
{

int RandomExtra::WeightedIndex(std::span<const float> weights)
{
    return WeightedIndex(weights, Platform::Random::Default());
}

int RandomExtra::WeightedIndex(std::span<const float> weights, Platform::Random& random)
{
    float sum = 0.0f;
    for (const float weight : weights)
        sum += weight;
    return IndexForDraw(weights, random.FloatBetween(0.0f, sum));
}

int RandomExtra::IndexForDraw(std::span<const float> weights, float r)
{
    float runningSum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        // Weights 1, 2, 1 give sums 1, 3, 4, so r = 2.5 picks index 1.
        runningSum += weights[i];
        if (runningSum >= r)
            return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

}  // namespace Game::Utils
