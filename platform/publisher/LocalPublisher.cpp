#include "platform/publisher/LocalPublisher.h"

#include "platform/core/Log.h"
#include "platform/publisher/AnalyticsJson.h"
#include "platform/publisher/AnalyticsLog.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace Platform
{
namespace
{
// Class names come from code, but they end up in a path: keep them to one plain file name.
bool IsPlainClassName(std::string_view name)
{
    if (name.empty() || name.size() > 128)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
            return false;
    return name.find("..") == std::string_view::npos && name.front() != '.';
}
}  // namespace

LocalPublisher::LocalPublisher(LocalPublisherOptions options, AnalyticsLog& analyticsLog)
    : m_options(std::move(options)), m_analyticsLog(analyticsLog), m_storage(m_options.DataFolder)
{
}

LocalPublisher::~LocalPublisher() { StopAllRoutines(); }

void LocalPublisher::Start()
{
    if (m_hasStarted)
    {
        Log::Warning("[Publisher] Start was called twice; the second call is ignored");
        return;
    }
    m_hasStarted = true;
    m_storage.RecordLaunch();
    StartRoutine(StartUp());
}

Routine LocalPublisher::StartUp()
{
    co_await NextFrame{};
    RaiseInitFinished({.IsSuccess = true});
    co_await WaitRealSeconds(m_options.AdvertisingStartSeconds);
    m_isAdvertisingInitialized = true;
    m_isRewardedLoaded = true;
    Log::Debug("[Publisher] Advertising initialised");
    RaiseRewardedVideoLoaded(true);
}

std::optional<std::string> LocalPublisher::GetRemoteConfigText(std::string_view className)
{
    if (!IsPlainClassName(className))
    {
        Log::Warning("[Publisher] Remote configuration refused for the class name '" + std::string(className.substr(0, 128)) + "'");
        return std::nullopt;
    }
    const std::filesystem::path path = m_options.RemoteConfigFolder / (std::string(className) + ".json");
    std::error_code error;
    if (m_options.RemoteConfigFolder.empty() || !std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MaxRemoteConfigBytes)
    {
        Log::Warning("[Publisher] Remote configuration '" + path.string() + "' is unreadable or too large; it is ignored");
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof())
    {
        Log::Warning("[Publisher] Remote configuration '" + path.string() + "' could not be read; it is ignored");
        return std::nullopt;
    }
    return text;
}

bool LocalPublisher::CanShowInterstitial() const
{
    return m_isAdvertisingInitialized && !m_options.AdsSwitchedOff && !m_isInterstitialShowing && !m_isRewardedPlaying;
}

void LocalPublisher::OnShowRewardedVideo(const std::string& placement, std::function<void(bool)> onComplete)
{
    if (!IsRewardedVideoAvailable() || m_isRewardedPlaying)
    {
        Log::Debug("[Publisher] No rewarded video ready for placement '" + placement + "'");
        CallNextFrame([onComplete = std::move(onComplete)] { onComplete(false); });
        return;
    }
    Log::Debug("[Publisher] Rewarded video shown for placement '" + placement + "'");
    m_isRewardedLoaded = false;
    m_isRewardedPlaying = true;
    RaiseRewardedVideoLoaded(false);
    StartRoutine(PlayRewardedVideo(std::move(onComplete)));
}

Routine LocalPublisher::PlayRewardedVideo(std::function<void(bool)> onComplete)
{
    co_await WaitRealSeconds(m_options.RewardedVideoSeconds);
    m_isRewardedPlaying = false;
    onComplete(true);
    co_await WaitRealSeconds(m_options.RewardedReloadSeconds);
    m_isRewardedLoaded = true;
    RaiseRewardedVideoLoaded(true);
}

void LocalPublisher::OnShowInterstitial(std::function<void()> onClosed)
{
    if (!CanShowInterstitial())
    {
        CallNextFrame(std::move(onClosed));
        return;
    }
    Log::Debug("[Publisher] Interstitial shown");
    m_isInterstitialShowing = true;
    StartRoutine(PlayInterstitial(std::move(onClosed)));
}

Routine LocalPublisher::PlayInterstitial(std::function<void()> onClosed)
{
    co_await WaitRealSeconds(m_options.InterstitialSeconds);
    m_isInterstitialShowing = false;
    onClosed();
}

void LocalPublisher::ShowCrossPromotion()
{
    if (!m_isCrossPromotionShowing)
        Log::Debug("[Publisher] Cross-promotion overlay shown");
    m_isCrossPromotionShowing = true;
}

void LocalPublisher::HideCrossPromotion()
{
    if (m_isCrossPromotionShowing)
        Log::Debug("[Publisher] Cross-promotion overlay hidden");
    m_isCrossPromotionShowing = false;
}

void LocalPublisher::SendGameStarted(const GameStartedEvent& event) { m_analyticsLog.Append(AnalyticsJson::GameStarted(event)); }

void LocalPublisher::OnGameFinished(const GameFinishedEvent& event)
{
    m_storage.RecordGameFinished();
    m_analyticsLog.Append(AnalyticsJson::GameFinished(event));
}

void LocalPublisher::SendItemTransaction(const ItemTransactionEvent& event)
{
    m_analyticsLog.Append(AnalyticsJson::ItemTransaction(event));
}

void LocalPublisher::SendCustomEvent(const CustomAnalyticsEvent& event)
{
    const std::span<const AnalyticsProvider> providers =
        event.Providers.empty() ? DefaultProviders() : std::span<const AnalyticsProvider>(event.Providers);
    m_analyticsLog.Append(AnalyticsJson::Custom(event, providers));
}

void LocalPublisher::OnRequestAppUpdateStatus(std::function<void(const AppUpdateStatus&)> onStatus)
{
    const AppUpdateStatus status{.IsTestMode = m_options.IsTestMode};
    CallNextFrame([onStatus = std::move(onStatus), status] { onStatus(status); });
}

void LocalPublisher::ShowPrivacySettings() { Log::Debug("[Publisher] Privacy settings shown"); }

void LocalPublisher::RequestAppRating()
{
    if (m_isAppRatingDisabled)
        Log::Debug("[Publisher] App rating prompt requested while switched off for this run");
    else
        Log::Debug("[Publisher] App rating prompt requested");
}

void LocalPublisher::NotifyGameInteractable() { Log::Debug("[Publisher] Game is interactable"); }

}  // namespace Platform
