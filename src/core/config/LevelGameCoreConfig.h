/*
 * Describes a level's make-up as remote data whose defaults apply until a record replaces them.
 * Most settings come in fours, one per ball size from small to extra big, and the ramp is a list
 * of LevelBallsCount steps with a field list of their own.
 */
#pragma once

#include "src/core/config/LevelBallsCount.h"
#include "src/core/config/RemoteConfigs.h"

#include <cstdint>
#include <vector>

namespace Game::Config
{

/// Level composition: how many balls of each size a level holds and how the level size grows.
class LevelGameCoreConfig final : public RemoteConfigs
{
public:
    // The four default counts add up to 12 balls.
    std::int32_t SmallBallInLevelCount = 2;
    std::int32_t MediumBallInLevelCount = 4;
    std::int32_t BigBallInLevelCount = 4;
    std::int32_t ExtraBigBallInLevelCount = 2;
    float SmallBallSizeMultiplierValue = 0.02f;
    float MediumBallSizeMultiplierValue = 0.05f;
    float BigBallSizeMultiplierValue = 0.08f;
    float ExtraBigBallSizeMultiplierValue = 0.11f;
    std::int32_t SmallBallSizeMultiplierCount = 10;
    std::int32_t MediumBallSizeMultiplierCount = 4;
    std::int32_t BigBallSizeMultiplierCount = 2;
    std::int32_t ExtraBigBallSizeMultiplierCount = 1;
    // A float although it counts balls, matching the ramp's fractional increments such as 0.25.
    float StartNumberOfBalls = 20.0f;
    // Smaller than every increment in the default ramp, whose lowest is 0.1.
    float LastIncrement = 0.05f;
    /// The level size ramp; readers take four steps, so a delivered ramp must hold at least four.
    std::vector<LevelBallsCount> LevelsPreset{{5, 2.0f}, {15, 1.0f}, {60, 0.25f}, {300, 0.1f}};

    // Each field goes out under its own name and a letter. A to O are used once each here, and
    // LevelBallsCount continues with P and Q, so a new field needs another letter.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("SmallBallInLevelCount", self.SmallBallInLevelCount, "A");
        visit("MediumBallInLevelCount", self.MediumBallInLevelCount, "B");
        visit("BigBallInLevelCount", self.BigBallInLevelCount, "C");
        visit("ExtraBigBallInLevelCount", self.ExtraBigBallInLevelCount, "D");
        visit("SmallBallSizeMultiplierValue", self.SmallBallSizeMultiplierValue, "E");
        visit("MediumBallSizeMultiplierValue", self.MediumBallSizeMultiplierValue, "F");
        visit("BigBallSizeMultiplierValue", self.BigBallSizeMultiplierValue, "G");
        visit("ExtraBigBallSizeMultiplierValue", self.ExtraBigBallSizeMultiplierValue, "H");
        visit("SmallBallSizeMultiplierCount", self.SmallBallSizeMultiplierCount, "I");
        visit("MediumBallSizeMultiplierCount", self.MediumBallSizeMultiplierCount, "J");
        visit("BigBallSizeMultiplierCount", self.BigBallSizeMultiplierCount, "K");
        visit("ExtraBigBallSizeMultiplierCount", self.ExtraBigBallSizeMultiplierCount, "L");
        visit("StartNumberOfBalls", self.StartNumberOfBalls, "M");
        visit("LastIncrement", self.LastIncrement, "N");
        visit("LevelsPreset", self.LevelsPreset, "O");
    }
};

}  // namespace Game::Config
