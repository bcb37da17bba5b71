#pragma once

#include "src/core/config/LevelPreset.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Config
{

/// A range of levels and the presets it draws from.
struct LevelParams
{
    std::int32_t MinLevel = 1;
    std::int32_t MaxLevel = 10;
    float LevelPresetCapacity = 30.0f;
    float LevelPresetCapacityIncrement = 5.0f;
    bool RandomPreset = false;
    std::vector<std::string> LevelPresetsIDs;
    /// Set at run time by the level manager.
    std::optional<LevelPreset> CurrentPreset;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("MinLevel", self.MinLevel, "C");
        visit("MaxLevel", self.MaxLevel, "D");
        visit("LevelPresetCapacity", self.LevelPresetCapacity, "E");
        visit("LevelPresetCapacityIncrement", self.LevelPresetCapacityIncrement, "F");
        visit("RandomPreset", self.RandomPreset, "G");
        visit("LevelPresetsIDs", self.LevelPresetsIDs, "H");
        visit("CurrentPreset", self.CurrentPreset);
    }
};

}  // namespace Game::Config
