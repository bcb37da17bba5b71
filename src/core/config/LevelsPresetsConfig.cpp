/*
 * Builds the fallback data for preset-based levels: a single level range and a list of spawning
 * patterns. Both functions serve as default member initializers of LevelsPresetsConfig, so each
 * new record starts with its own copies, which a delivered text can then overwrite field by field.
 * Ranges refer to presets by text ID, so the two lists have to be kept in step.
 */
#include "src/core/config/LevelsPresetsConfig.h"

#include <string>

namespace Game::Config
{
namespace
{

// Flags, alert word and spawn sides keep their LevelPreset defaults here; callers set those on the
// stored element afterwards.
LevelPreset Preset(std::string id, float spawnDelay, float ballValueMultiplier, float capacity, float minBallInScreenToStartSpawn,
                   float maxBallInScreen, BallTypes balls)
{
    LevelPreset preset;
    preset.PresetID = std::move(id);
    preset.Weight = 1.0f;
    preset.SpawnDelay = spawnDelay;
    preset.BallValueMultiplier = ballValueMultiplier;
    preset.Capacity = capacity;
    preset.MinBallInScreenToStartSpawn = minBallInScreenToStartSpawn;
    preset.MaxBallInScreen = maxBallInScreen;
    preset.BallTypes = {balls};
    return preset;
}

}  // namespace

std::vector<LevelParams> LevelsPresetsConfig::DefaultLevelParams()
{
    Config::LevelParams params;
    params.MinLevel = 1;
    params.MaxLevel = 777;
    params.LevelPresetCapacity = 15.0f;
    params.LevelPresetCapacityIncrement = 5.0f;
    params.RandomPreset = true;
    // No default range lists "Preset2" to "Preset5".
    params.LevelPresetsIDs = {"Preset1"};
    return {params};
}

std::vector<LevelPreset> LevelsPresetsConfig::DefaultLevelsPresets()
{
    std::vector<LevelPreset> presets;
    // Room for all five up front means no later emplace_back reallocates, so the references taken
    // below stay valid while the list grows.
    presets.reserve(5);

    LevelPreset& first = presets.emplace_back(Preset("Preset1", 1.0f, 0.01f, 1.0f, 1.0f, 8.0f, {0, 20}));
    first.RandomBalls = true;
    first.BlockToSpawnPowerUpBall = true;

    LevelPreset& second = presets.emplace_back(Preset("Preset2", 0.1f, 0.05f, 15.0f, 1.0f, 22.0f, {3, 4}));
    second.RandomBalls = true;
    second.ForceSpawnPowerUpBall = true;
    second.AlertWord = "BIG BLAAAASTING";

    LevelPreset& third = presets.emplace_back(Preset("Preset3", 0.1f, 0.5f, 5.0f, 1.0f, 1.0f, {0, 5}));
    third.ForceSpawnPowerUpBall = true;

    LevelPreset& fourth = presets.emplace_back(Preset("Preset4", 0.1f, 0.1f, 5.0f, 1.0f, 10.0f, {0, 10}));
    fourth.AlertWord = "Holly shit they is so small";

    presets.emplace_back(Preset("Preset5", 0.1f, 0.1f, 5.0f, 2.0f, 44.0f, {3, 3}));
    return presets;
}

}  // namespace Game::Config
