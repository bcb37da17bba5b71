#pragma once

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace UI::Panels
{

/// The publisher's service as the end screens reach it: looked up at each use, since a headless run or
/// a test may have none.
class PublisherLookup final
{
public:
    PublisherLookup() = delete;

    static Platform::PublisherService* Find()
    {
        Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
        return runtime != nullptr ? runtime->TryGetService<Platform::PublisherService>() : nullptr;
    }
    static void HideCrossPromotion()
    {
        if (Platform::PublisherService* publisher = Find())
            publisher->HideCrossPromotion();
    }
    static bool IsRewardedVideoAvailable()
    {
        const Platform::PublisherService* publisher = Find();
        return publisher != nullptr && publisher->IsRewardedVideoAvailable();
    }
    static bool CanShowInterstitial()
    {
        const Platform::PublisherService* publisher = Find();
        return publisher != nullptr && publisher->CanShowInterstitial();
    }
};

}  // namespace UI::Panels
