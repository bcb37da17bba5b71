#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

namespace Game::Spawn
{

/// The coin shower of a beaten or skipped boss, served by the drop manager. Without one bound the boss
/// drops no coins; the level still completes.
class IBossCoinsSpawner
{
public:
    virtual ~IBossCoinsSpawner() = default;
    /// `multiplier` scales the shower's amount and coin count.
    virtual void SpawnBossCoins(Platform::Vector3 position, float multiplier) = 0;
};
ORB_INTERFACE(IBossCoinsSpawner);

}  // namespace Game::Spawn
