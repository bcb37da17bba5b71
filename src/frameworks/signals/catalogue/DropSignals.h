#pragma once

#include "platform/core/Math.h"
#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

#include <string>

// Signals of the pick-ups that destroyed balls drop.
namespace Game::Signals
{

/// The cannon touched a drop.
class CollectDropSignal final : public Kestrane::SignalHub::ASignal<Drops::ADrop*> {};

/// A drop reached the end of its lifetime uncollected.
class DropTimeoutSignal final : public Kestrane::SignalHub::ASignal<Drops::ADrop*> {};

/// A weapon asks for the drop with this id where its bullet hit.
class GenericDropRequestSignal final : public Kestrane::SignalHub::ASignal<Platform::Vector3, const std::string&> {};

}  // namespace Game::Signals
