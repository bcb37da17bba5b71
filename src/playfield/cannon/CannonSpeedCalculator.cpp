/*
 * Samples how fast the main cannon moved in each counted frame of play and averages the samples
 * held in a ring. Init hooks the game state signal, which empties the ring at a fresh start;
 * Update then adds one sample at a time. The hub must be injected before Init, which uses it
 * unchecked.
 */
#include "src/playfield/cannon/CannonSpeedCalculator.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"

#include "src/core/states/GameStateManager.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Game::Cannon
{

using GameStates::GameState;

void CannonSpeedCalculator::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(cannonManager).Inject(gameStateManager).Inject(signalHub);
}

void CannonSpeedCalculator::Init()
{
    listeners.Listen<Signals::GameStateChangedSignal>(*signalHub, [this](GameState previous, GameState next) {
        if (next != GameState::Playing || previous == GameState::Paused)
            return;
        // Just the ring is emptied: speed and previousPosition keep their values until the next
        // counted frame.
        speedHistory.fill(0.0f);
        historyIndex = 0;
    });
}

float CannonSpeedCalculator::Position() const
{
    const CannonController* main = cannonManager != nullptr ? cannonManager->GetMainCannon() : nullptr;
    return main != nullptr ? main->GetTransform().GetPosition().x : 0.0f;
}

void CannonSpeedCalculator::Update()
{
    if (gameStateManager == nullptr || gameStateManager->GetActiveState() != GameState::Playing)
        return;
    if (cannonManager->GetMainCannon() == nullptr)
        return;
    // A frame that took no game time (a stop) says nothing about speed.
    const float dt = Platform::Runtime::Current().GetClock().DeltaTime();
    if (!(dt > 0.0f))
        return;
    const float position = Position();
    speedHistory[static_cast<std::size_t>(historyIndex)] = std::fabs(position - previousPosition) / dt;
    historyIndex = (historyIndex + 1) % numFrames;
    previousPosition = position;
    float sum = 0.0f;
    for (const float sample : speedHistory)
        sum += sample;
    // The divisor is the full window even while few samples are in: after a clear, samples of 5
    // read as 0.5 on the first frame and as 5 from the tenth.
    speed = sum / static_cast<float>(numFrames);
}

}  // namespace Game::Cannon
