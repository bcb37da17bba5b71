#pragma once

namespace Platform
{
class Resources;
}

namespace Game::GameStates
{

/// The offline-blocking controller's template: the controller with its blocking popup, which the
/// project installer creates once at start-up.
class FlightModeControllerTemplate final
{
public:
    FlightModeControllerTemplate() = delete;

    static constexpr const char* Path = "FlightMode/FlightModeController";

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::GameStates
