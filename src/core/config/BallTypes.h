#pragma once

#include <cstdint>

namespace Game::Config
{

/// One kind of ball a level preset releases: how many balls of which size.
struct BallTypes
{
    std::int32_t BallSize = 1;
    std::int32_t BallCount = 1;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("BallSize", self.BallSize, "R");
        visit("BallCount", self.BallCount, "S");
    }
};

}  // namespace Game::Config
