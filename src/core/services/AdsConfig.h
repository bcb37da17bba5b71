#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Ads
{

/// Tunes the advert gate. Keys are the field names.
class AdsConfig final : public Config::RemoteConfigs
{
public:
    std::int32_t interstitial_timeout = 40;  // real seconds between interstitials, and after start-up
    bool need_set_interstital_time_out_after_rewarded = true;  // a rewarded video (or a ticket) restarts it
    bool enable_interstitial_grace_period = false;  // a new install sees no interstitial for a while
    std::int32_t interstitial_grace_period_in_sec = 0;  // real seconds of running time

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("interstitial_timeout", self.interstitial_timeout);
        visit("need_set_interstital_time_out_after_rewarded", self.need_set_interstital_time_out_after_rewarded);
        visit("enable_interstitial_grace_period", self.enable_interstitial_grace_period);
        visit("interstitial_grace_period_in_sec", self.interstitial_grace_period_in_sec);
    }
};

}  // namespace Game::Ads
