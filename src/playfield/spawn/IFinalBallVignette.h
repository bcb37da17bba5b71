#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

namespace Game::Spawn
{

/// The screen-edge flash that warns the player the level's last ball is out. The vignette is an
/// interface screen, above the play field; the spawner injects it optionally, and without it the last
/// ball enters without the flash.
class IFinalBallVignette
{
public:
    virtual ~IFinalBallVignette() = default;
    virtual void ShowFinalBallVignette() = 0;
};
ORB_INTERFACE(IFinalBallVignette);

}  // namespace Game::Spawn
