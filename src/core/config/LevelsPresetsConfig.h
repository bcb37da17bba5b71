#pragma once

#include "src/core/config/LevelParams.h"
#include "src/core/config/LevelPreset.h"
#include "src/core/config/RemoteConfigs.h"

#include <vector>

namespace Game::Config
{

/// Preset-based levels: which presets a range of levels draws from, and the presets themselves.
class LevelsPresetsConfig final : public RemoteConfigs
{
public:
    bool IsFeatureEnabled = false;
    std::vector<Config::LevelParams> LevelParams = DefaultLevelParams();
    std::vector<LevelPreset> LevelsPresets = DefaultLevelsPresets();

    /// The one range the game ships with: every level from 1 to 777 draws from "Preset1".
    static std::vector<Config::LevelParams> DefaultLevelParams();
    /// "Preset1" to "Preset5".
    static std::vector<LevelPreset> DefaultLevelsPresets();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("IsFeatureEnabled", self.IsFeatureEnabled, "A");
        visit("LevelParams", self.LevelParams, "B");
        visit("LevelsPresets", self.LevelsPresets, "T");
    }
};

}  // namespace Game::Config
