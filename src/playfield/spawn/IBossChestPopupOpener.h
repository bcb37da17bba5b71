#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

namespace Game::Spawn
{

/// Opens the boss chest popup (the chest kind for bosses, flying out from the boss) through the screen
/// frame's delayed open. The popup belongs to the meta features, above the play field; without an opener
/// bound a beaten or skipped boss gives no chest, and the level still completes.
class IBossChestPopupOpener
{
public:
    virtual ~IBossChestPopupOpener() = default;
    /// `position` is the boss's world position; the popup's dimming comes after `delay` seconds of game time.
    virtual void OpenBossChestPopup(Platform::Vector3 position, float delay) = 0;
};
ORB_INTERFACE(IBossChestPopupOpener);

}  // namespace Game::Spawn
