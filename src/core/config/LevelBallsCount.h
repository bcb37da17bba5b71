#pragma once

#include <cstdint>

// One step of the level size ramp. Kept in the global namespace: the delivered texts and the saved
// tables have always known it there.
struct LevelBallsCount
{
    std::int32_t Level = 0;
    float Increment = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Level", self.Level, "P");
        visit("Increment", self.Increment, "Q");
    }
};
