#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Ads
{

/// Opens the popup that tells the player a rewarded video is still loading. The popup is a screen, above
/// the game core, so the screens serve this one operation.
class IRewardedVideoLoadingPopupOpener
{
public:
    virtual ~IRewardedVideoLoadingPopupOpener() = default;
    /// Opens RewardedVideoLoadingPopup through the screen frame, without properties.
    virtual void OpenRewardedVideoLoadingPopup() = 0;
};
ORB_INTERFACE(IRewardedVideoLoadingPopupOpener);

}  // namespace Game::Ads
