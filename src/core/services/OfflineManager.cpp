#include "src/core/services/OfflineManager.h"

#include "src/core/config/ConfigManager.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/OfflineData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/IWelcomeBackPopupOpener.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameState.h"
#include "src/core/time/GameTime.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Math.h"

#include <algorithm>

namespace Game::Offline
{
namespace
{

// Shorter absences earn nothing: a glance at another app is no time away.
constexpr std::int32_t MinimumMinutesAway = 6;
constexpr double PopupThresholdCoins = 10.0;

}  // namespace

// Through the process-wide owner registry: safe whichever of this and the hub goes first.
OfflineManager::~OfflineManager()
{
    Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RemoveAllListeners(this);
}

void OfflineManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(playerDataManager)
        .Inject(configManager)
        .Inject(upgradeManager)
        .Inject(gameTime)
        .Inject(remoteConfigsManager)
        .InjectOptional(welcomeBackPopup);
}

void OfflineManager::Init()
{
    // A paused application counts as one that lost focus.
    signalHub->Get<Signals::ApplicationPauseStatusChangedSignal>().AddListener(
        this, [this](bool paused) { FocusChanged(!paused); });
    signalHub->Get<Signals::ApplicationFocusStatusChangedSignal>().AddListener(
        this, [this](bool hasFocus) { FocusChanged(hasFocus); });
    signalHub->Get<Signals::GameStateChangedSignal>().AddListener(
        this, [this](GameStates::GameState pre, GameStates::GameState next) { OnGameStateChanged(pre, next); });
    signalHub->Get<Signals::OnGetTimeFromServerSignal>().AddListener(this, [this] { OnNetworkTime(); });

    const double saved = playerDataManager->Get<Data::OfflineData>().LastPayoutTime;
    // A first start has nothing saved; the time away starts now, and is saved at the first reset.
    lastPayoutTime = saved != 0.0 ? saved : gameTime->UnscaledTimestamp();
    offlineCoins = GetCoinsAvailable();
}

Utils::SuperNumber OfflineManager::GetCoinsAvailable() const
{
    const std::int32_t minutes = gameTime->MinutesSince(lastPayoutTime);
    if (minutes < MinimumMinutesAway)
        return {};
    const Config::GameCoreConfig& config = remoteConfigsManager->GameCoreConfig();
    const std::int32_t cappedMinutes = std::min(config.OfflineMaxMinutes, minutes);
    const auto level = static_cast<float>(upgradeManager->GetUpgradeLevel(Data::UpgradeType::OfflineCoinMultiplier));
    // Single precision, as the amounts players have seen were worked out.
    const float minutesWorth = (config.OfflineBonusMultiplier * level + 1.0f) * static_cast<float>(cappedMinutes);
    const float coins = config.OfflineBonusCoinsPerMinute * minutesWorth;
    return Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(Platform::Mathf::TruncToInt64(coins)));
}

void OfflineManager::ShowScreenIfAny()
{
    if (offlineCoins > PopupThresholdCoins && welcomeBackPopup != nullptr)
        welcomeBackPopup->OpenWelcomeBackPopup();
}

void OfflineManager::OnGameStateChanged(GameStates::GameState /*pre*/, GameStates::GameState next)
{
    if (next == GameStates::GameState::Waiting)
        ShowScreenIfAny();
}

void OfflineManager::FocusChanged(bool gained)
{
    if (gained)
        offlineCoins = GetCoinsAvailable();
    else if (offlineCoins == 0.0)
        ResetPayout(true);
    // Coins worked out but not collected yet stay earned: the time away keeps counting from the reset
    // that earned them, so leaving again before the popup was taken loses nothing.
}

// Until network time arrives the game clock is the device clock, which the player can set ahead: the coins
// are worked out again on the trusted time, so a moved clock pays nothing.
void OfflineManager::OnNetworkTime()
{
    // The game clock hears the same signal; synchronising here first does not depend on who heard it first.
    gameTime->SyncTime();
    offlineCoins = GetCoinsAvailable();
}

void OfflineManager::ResetPayout(bool save)
{
    offlineCoins = {};
    lastPayoutTime = gameTime->UnscaledTimestamp();
    if (save)
        Save();
}

void OfflineManager::Save()
{
    playerDataManager->Get<Data::OfflineData>().LastPayoutTime = lastPayoutTime;
    playerDataManager->Save<Data::OfflineData>();
}

void OfflineManager::DEBUG_SendClockBack(std::int32_t mins)
{
    lastPayoutTime = gameTime->GetMinutesFromNow(-mins);
    Save();
}

}  // namespace Game::Offline
