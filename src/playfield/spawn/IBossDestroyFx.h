#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

namespace Game::Spawn
{

/// The burst effect of a beaten or skipped boss, served by the effects manager. Without one bound the boss
/// simply disappears.
class IBossDestroyFx
{
public:
    virtual ~IBossDestroyFx() = default;
    virtual void DestroyBossFx(Platform::Vector3 position) = 0;
};
ORB_INTERFACE(IBossDestroyFx);

}  // namespace Game::Spawn
