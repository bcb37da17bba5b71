#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Levels
{

/// What the level manager needs of the ball spawner.
class ILevelSpawner
{
public:
    virtual ~ILevelSpawner() = default;
    /// Clears the field for a skipped level; false when the level cannot be skipped yet (a boss level
    /// whose boss has not entered).
    virtual bool TrySkipLevel() = 0;
    /// The last preset of the level has released all its balls.
    virtual void SetLastBalls() = 0;
};
ORB_INTERFACE(ILevelSpawner);

}  // namespace Game::Levels
