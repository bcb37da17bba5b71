#pragma once

#include <vector>

namespace Game::Config
{

/// The level progress (0 to 1) past which the next cup or star of a level drops; one drop per threshold.
struct LevelProgressDrop
{
    std::vector<float> UsualLevelDropProgress{0.5f, 0.7f, 0.9f};
    std::vector<float> BossLevelDropProgress{0.9f, 0.95f, 0.99f};  // of the boss's health lost

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("UsualLevelDropProgress", self.UsualLevelDropProgress, "U");
        visit("BossLevelDropProgress", self.BossLevelDropProgress, "B");
    }
};

}  // namespace Game::Config
