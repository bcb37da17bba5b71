#pragma once

#include "platform/core/Math.h"
#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals to and from the play camera.
namespace Game::Signals
{

/// The camera's position on each step of its glide up to the play height.
class CameraMoveSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3> {};

/// Duration and power of a requested camera shake.
class ShakeCameraSignal final : public Kestrane::SignalHub::ASignal<float, float> {};

}  // namespace Game::Signals
