#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the player's cannons and their skins.
namespace Game::Signals
{

/// A ball ended the run; sent just before the change to the second-chance or game-over state.
class CannonExplodeSignal final : public Kestrane::SignalHub::ASignal<> {};

/// A ball touched an unprotected cannon; the float is the ball's radius in world units.
class CannonHitSignal final : public Kestrane::SignalHub::ASignal<Cannon::CannonModel*, Ball::BallModel*, float> {};

/// The cannon was rebuilt.
class CannonRefresh final : public Kestrane::SignalHub::ASignal<> {};

/// The cannon finished its restore animation.
class CannonRestoreSignal final : public Kestrane::SignalHub::ASignal<> {};

/// Another cannon skin was selected.
class CannonSkinChangedSignal final : public Kestrane::SignalHub::ASignal<Cannon::CannonMeta*> {};

/// A cannon skin was unlocked.
class CannonSkinUnlockedSignal final : public Kestrane::SignalHub::ASignal<Cannon::CannonMeta*> {};

/// The ability charge became full; the transform is the main cannon's anchor for the effects.
class ChargeDone final : public Kestrane::SignalHub::ASignal<Platform::Transform*> {};

}  // namespace Game::Signals
