#pragma once

#include "platform/core/Math.h"
#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <span>

// Signals of the balls in play.
namespace Game::Signals
{

/// Touch point on the barrier and the ball that touched it.
class BallBlockHitSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3, Ball::BallModel*> {};

/// The spawner took a burst ball out of play at that position.
class BallDestroyedSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3, Ball::BallModel*> {};

/// A ball bounced on the ground at that position.
class BallGroundHitSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3, Ball::BallModel*> {};

/// A ball entered from a screen edge.
class BallSpawnedSignal final : public Kestrane::SignalHub::ASignal<Ball::ABallController*> {};

/// A ball split into these balls.
class BallSplittedSignal final : public Kestrane::SignalHub::ASignal<std::span<Ball::ABallController* const>> {};

/// The ball on this scene object lost all its value.
class DestroyBallSignal final : public Kestrane::SignalHub::ASignal<Platform::SceneObject*> {};

/// A hit ball must split at that position.
class SplitBallSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3, Ball::BallModel*> {};

}  // namespace Game::Signals
