/*
 * Provides signal classes with payloads of none to three values, and a fixture that gives each
 * test its own hub and clears the shared owner registry around it.
 */
#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"

#include <gtest/gtest.h>

#include <string>

namespace SignalTests
{

class NoPayloadSignal final : public Kestrane::SignalHub::ASignal<> {};
class OneValueSignal final : public Kestrane::SignalHub::ASignal<int> {};
class TwoValueSignal final : public Kestrane::SignalHub::ASignal<int, const std::string&> {};
class ThreeValueSignal final : public Kestrane::SignalHub::ASignal<int, float, bool> {};

inline Kestrane::SignalHub::SignalHubSelfDestroy& Registry()
{
    return Kestrane::SignalHub::Signals::SelfDestroyingSignalHub();
}

/// A fresh hub per test; the owner registry is process-wide, so it starts empty too.
class SignalFixture : public ::testing::Test
{
protected:
    void SetUp() override { Registry().Reset(); }
    // Runs before the hub member is destroyed, so the hub goes down with the registry already
    // emptied.
    void TearDown() override { Registry().Reset(); }

    Kestrane::SignalHub::SignalHub hub;
};

}  // namespace SignalTests
