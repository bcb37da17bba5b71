#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Levels
{

/// What the level manager needs of the drop manager, which lives on the play field above the core.
class ILevelDrops
{
public:
    virtual ~ILevelDrops() = default;
    /// Forgets the drop bookkeeping of the previous attempt before a level is built.
    virtual void ResetForNewLevel() = 0;
};
ORB_INTERFACE(ILevelDrops);

}  // namespace Game::Levels
