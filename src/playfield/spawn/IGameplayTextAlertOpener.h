#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <string>

namespace Game::Spawn
{

/// Opens the gameplay text alert (a short word over the field) through the screen frame. The alert
/// screen lives above the play field; without an opener bound no alert is shown and play is unchanged.
class IGameplayTextAlertOpener
{
public:
    virtual ~IGameplayTextAlertOpener() = default;
    /// `textName` is the localisation key shown; the alert closes itself after `closeDelay` seconds.
    virtual void OpenGameplayTextAlert(const std::string& textName, float closeDelay) = 0;
};
ORB_INTERFACE(IGameplayTextAlertOpener);

}  // namespace Game::Spawn
