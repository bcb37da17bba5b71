#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <cstdint>

namespace Game::Stats
{

/// What the game-started event reads of the tournaments manager and its remote configuration, which sit
/// above the game core.
class IAnalyticsTournamentsSource
{
public:
    virtual ~IAnalyticsTournamentsSource() = default;
    /// TournamentsConfig.IsFeatureEnabled.
    virtual bool IsFeatureEnabled() const = 0;
    /// TournamentsConfig.MinLevelToStartTournament.
    virtual std::int32_t MinLevelToStartTournament() const = 0;
    virtual bool HasActiveTournament() const = 0;
    /// A tournament is active and marked over.
    virtual bool IsActiveTournamentEnd() const = 0;
};
ORB_INTERFACE(IAnalyticsTournamentsSource);

}  // namespace Game::Stats
