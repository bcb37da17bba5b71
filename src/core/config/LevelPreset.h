#pragma once

#include "src/core/config/BallTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Config
{

/// One spawning pattern of a preset-based level.
struct LevelPreset
{
    std::string PresetID = "Preset1";
    float Weight = 1.0f;
    float SpawnDelay = 1.0f;  // seconds
    float BallValueMultiplier = 1.0f;
    float Capacity = 30.0f;
    float MinBallInScreenToStartSpawn = 4.0f;
    float MaxBallInScreen = 4.0f;
    bool RandomBalls = false;  // delivered by older texts; the game does not read it
    std::vector<Config::BallTypes> BallTypes;
    bool ForceSpawnPowerUpBall = false;
    bool BlockToSpawnPowerUpBall = false;
    std::string AlertWord;
    bool RightSpawn = false;
    bool LeftSpawn = false;
    /// Filled at run time by the level manager, one size per ball still to release.
    std::vector<std::int32_t> BallSizes;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("PresetID", self.PresetID, "I");
        visit("Weight", self.Weight, "J");
        visit("SpawnDelay", self.SpawnDelay, "K");
        visit("BallValueMultiplier", self.BallValueMultiplier, "L");
        visit("Capacity", self.Capacity, "M");
        visit("MinBallInScreenToStartSpawn", self.MinBallInScreenToStartSpawn, "N");
        visit("MaxBallInScreen", self.MaxBallInScreen, "O");
        visit("RandomBalls", self.RandomBalls, "P");
        visit("BallTypes", self.BallTypes, "Q");
        visit("ForceSpawnPowerUpBall", self.ForceSpawnPowerUpBall, "U");
        visit("BlockToSpawnPowerUpBall", self.BlockToSpawnPowerUpBall, "V");
        visit("AlertWord", self.AlertWord, "W");
        visit("RightSpawn", self.RightSpawn, "Y");
        visit("LeftSpawn", self.LeftSpawn, "X");
        visit("BallSizes", self.BallSizes);
    }
};

}  // namespace Game::Config
