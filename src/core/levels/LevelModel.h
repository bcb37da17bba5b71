#pragma once

#include "src/core/data/ReviveMode.h"

#include <cstdint>

namespace Game::Levels
{

class ICrossPromoMatch;

/// The level in play, one per attempt: its quota and limits, the boss's health, the player's power, and
/// the counters play fills in. Sizes count a ball of level n as 2^n size units.
struct LevelModel
{
    /// `crossPromoMatch` may be null (no match feature in the scene); it must outlive the model.
    explicit LevelModel(std::int32_t level, const ICrossPromoMatch* crossPromoMatch = nullptr);

    /// Every fifth level, except inside a cross-promotion match; asked anew at each call, since a match
    /// may start or end while the model lives.
    bool IsBossLevel() const;

    std::int32_t LevelNo = 0;
    float PlayTime = 0.0f;  // seconds of smoothed scaled time while the model is current
    std::int32_t SpawnedTotalBallSize = 0;
    std::int32_t SpawnedBallCount = 0;
    std::int32_t BlastedBallCount = 0;
    std::int32_t InitialBossHealth = 0;
    std::int32_t CurrentBossHealth = 0;
    std::int32_t TargetTotalBallSize = 0;
    float MinVisibleBallCount = 1.0f;
    float MaxVisibleBallCount = 2.0f;
    float InitialPlayerPower = 0.0f;
    std::int32_t MaxBallValue = 0;
    std::int32_t RedColorAfter = 0;
    std::int32_t CollectedCoins = 0;
    std::int32_t RevivesCount = 0;
    ReviveMode LastReviveMode = ReviveMode::None;
    std::int64_t LevelScore = 0;  // total damage dealt to balls in this attempt

private:
    const ICrossPromoMatch* crossPromoMatch = nullptr;
};

}  // namespace Game::Levels
