#pragma once

#include "src/core/data/FreeChestState.h"

#include "src/frameworks/injection/InterfaceRegistry.h"

#include "platform/core/Math.h"

#include <string>

namespace UI::Panels
{

/// The free chest as its menu button sees it: its state, the time left on its cooldown, the flag that the
/// gift animation plays, and the popup that opens the daily chest. The free chest lives with the meta
/// features above the screens; without it bound the chest reports None and the button never changes.
class IFreeChestService
{
public:
    virtual ~IFreeChestService() = default;
    virtual Game::Data::FreeChestState GetChestState() const = 0;
    /// The cooldown left, as shown on the button ("01:23:45").
    virtual std::string GetDisplayTime() const = 0;
    virtual void SetGiftAnimationPlaying(bool isPlaying) = 0;
    /// Opens the open-chest popup for the daily chest, without a close action, its chest starting at
    /// `initialPosition` (world space).
    virtual void OpenDailyChestPopup(Platform::Vector3 initialPosition) = 0;
};
ORB_INTERFACE(IFreeChestService);

}  // namespace UI::Panels
