#pragma once

#include "src/core/data/ReviveMode.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Stats
{

/// The counters of the attempt in play that the game-finished events carry.
struct LevelAttemptFacts
{
    std::int32_t CollectedCoins = 0;
    std::int32_t RevivesCount = 0;
    ReviveMode LastReviveMode = ReviveMode::None;
};

/// What the analytics events read of the level manager.
class IAnalyticsLevelSource
{
public:
    virtual ~IAnalyticsLevelSource() = default;
    /// The saved level number, the level to play next; from 1.
    virtual std::int32_t GetCurrentLevelNum() const = 0;
    /// From the level model of the attempt in play; all zero when there is none (the menu).
    virtual LevelAttemptFacts GetLevelAttemptFacts() const = 0;
};
ORB_INTERFACE(IAnalyticsLevelSource);

}  // namespace Game::Stats
