#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Drops
{

/// Whether tournament stars drop and where collected stars and cups are booked; served by the tournament
/// manager of the meta features, which lives above the play field. Without one bound no stars drop and
/// collected cups are booked as picked up in the game.
class ITournamentStarDrops
{
public:
    virtual ~ITournamentStarDrops() = default;
    /// The tournament feature's master switch: while on, stars and cups are booked to the tournament.
    virtual bool IsFeatureEnabled() const = 0;
    /// An active tournament that is not yet over.
    virtual bool NeedStarDrop() const = 0;
};
ORB_INTERFACE(ITournamentStarDrops);

}  // namespace Game::Drops
