#pragma once

namespace Platform
{

/// What the local publisher has put over the game. Only one at a time: a full-screen advert or prompt
/// covers everything, the game included.
enum class PublisherOverlayKind
{
    None,
    RewardedVideo,
    Interstitial,
    PrivacySettings,
    AppRating,
};

}  // namespace Platform
