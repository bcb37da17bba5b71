#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <functional>

namespace Game::FlightMode
{

/// The offline-blocking controller as the start buttons reach it. `FlightModeController` (one component
/// for the whole run, made by the project installer) serves it; callers look it up among the live
/// components each time, since the controller may not exist at all.
class IGameStartGate
{
public:
    virtual ~IGameStartGate() = default;
    /// Runs `onStart`, unless a start must be blocked while offline: then the blocking popup shows instead
    /// and `onStart` never runs.
    virtual void TryStartGame(std::function<void()> onStart) = 0;
};
ORB_INTERFACE(IGameStartGate);

}  // namespace Game::FlightMode
