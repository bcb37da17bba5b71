#pragma once

#include "platform/core/Math.h"
#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the win-streak missiles.
namespace Game::Signals
{

/// A missile hit a ball.
class MissileHitSignal final : public Kestrane::SignalHub::ASignal<Missile*, Ball::BallModel*> {};

/// The missile win streak was reset after a game over.
class MissileResetSignal final : public Kestrane::SignalHub::ASignal<> {};

/// The missile win streak on show changed.
class MissileUpdate final : public Kestrane::SignalHub::ASignal<> {};

/// The main cannon's launchers were rebuilt; the position is the main cannon's.
class ShowMissilePowerUp final : public Kestrane::SignalHub::ASignal<Platform::Vector3> {};

/// A missile display showed the win streak; the position is a missile icon's.
class ShowMissilePowerUpUI final : public Kestrane::SignalHub::ASignal<Platform::Vector3> {};

}  // namespace Game::Signals
