#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Cannon
{

/// How many missile launchers the main cannon carries: the saved win streak, 0 to 3. The missile launcher
/// manager lives above the play field and serves it; without one the cannon carries no launchers.
class IMissileWinStreak
{
public:
    virtual ~IMissileWinStreak() = default;
    virtual int GetWinStreak() const = 0;
};
ORB_INTERFACE(IMissileWinStreak);

}  // namespace Game::Cannon
