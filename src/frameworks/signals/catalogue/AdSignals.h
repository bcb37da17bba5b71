#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the advertising side.
namespace Game::Signals
{

/// An interstitial advert finished.
class FinishInterstitial final : public Kestrane::SignalHub::ASignal<> {};

/// A rewarded video was watched to the end; not sent when a Skipits ticket replaced it.
class FinishRewarded final : public Kestrane::SignalHub::ASignal<> {};

/// The free-diamonds-for-adverts allowance may have changed.
class StoreDiamondsForAdsAvailabilityChanged final : public Kestrane::SignalHub::ASignal<> {};

}  // namespace Game::Signals
