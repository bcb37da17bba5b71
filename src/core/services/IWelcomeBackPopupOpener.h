#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Offline
{

/// Opens the welcome-back popup that offers the offline coins. The popup is a screen, above the game core,
/// so the screens serve this one operation.
class IWelcomeBackPopupOpener
{
public:
    virtual ~IWelcomeBackPopupOpener() = default;
    /// Opens WelcomeBackPopup through the screen frame, without properties.
    virtual void OpenWelcomeBackPopup() = 0;
};
ORB_INTERFACE(IWelcomeBackPopupOpener);

}  // namespace Game::Offline
