#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"

#include <array>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::GameStates
{
class GameStateManager;
}

namespace Game::Cannon
{

class CannonManager;

/// The main cannon's horizontal speed while playing: the mean of the last ten frame speeds, in world units
/// per second. The configurable weapons hold their fire while it is at or above their tier's limit. Outside
/// play it keeps its last value; a resume from pause keeps the window, any other start of play clears it.
class CannonSpeedCalculator final : public Platform::Component,
                                    public Kestrane::InjectionFramework::IInitializable,
                                    public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr int numFrames = 10;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;
    void Update() override;

    float Speed() const { return speed; }
    /// The main cannon's x; 0 without a cannon.
    float Position() const;

private:
    // Injected; the scene's services outlive this one.
    CannonManager* cannonManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;

    std::array<float, numFrames> speedHistory{};  // a ring, written at historyIndex
    int historyIndex = 0;
    float previousPosition = 0.0f;  // kept across levels: a level's first sample compares with the last one
    float speed = 0.0f;

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Cannon
