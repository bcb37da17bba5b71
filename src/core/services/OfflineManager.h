#pragma once

#include "src/core/numbers/SuperNumber.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <cstdint>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Config
{
class ConfigManager;
class RemoteConfigsManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::GameStates
{
enum class GameState : int;
}
namespace Game::Upgrades
{
class UpgradeManager;
}
namespace Game::Utils
{
class GameTime;
}

namespace Game::Offline
{

class IWelcomeBackPopupOpener;

/// Coins earned while the game was not in the foreground. The time away counts from the last loss of
/// focus or the last payout (saved, so it survives a cold start); the coins are worked out when focus
/// returns, again once network time arrives, and offered the next time the menu opens. While the game
/// stays in front they do not grow. Coins worked out and not collected yet survive another loss of focus.
class OfflineManager final : public Platform::Object,
                             public Kestrane::InjectionFramework::IInitializable,
                             public Kestrane::InjectionFramework::IInjectable
{
public:
    ~OfflineManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// The coins earned since the last payout or reset, by the time away as GameTime counts it now.
    Utils::SuperNumber GetCoinsAvailable() const;
    /// Opens the welcome-back popup when more than 10 coins are waiting.
    void ShowScreenIfAny();
    void OnGameStateChanged(GameStates::GameState pre, GameStates::GameState next);
    /// Losing focus starts the time away (unless coins are still waiting); gaining it works out what it
    /// earned.
    void FocusChanged(bool gained);
    void ResetPayout(bool save);
    void Save();
    /// Developer aid: pretends the last payout was `mins` minutes earlier than now.
    void DEBUG_SendClockBack(std::int32_t mins);

    double LastPayoutTime() const { return lastPayoutTime; }
    /// The coins worked out at the last return, waiting for the popup.
    const Utils::SuperNumber& OfflineCoins() const { return offlineCoins; }

private:
    void OnNetworkTime();

    // Injected; the scene's and the project's services outlive this manager.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Config::ConfigManager* configManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    Utils::GameTime* gameTime = nullptr;
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    // Optional: the screens that serve it sit above the core, and without them there is simply nothing
    // to open.
    IWelcomeBackPopupOpener* welcomeBackPopup = nullptr;

    double lastPayoutTime = 0.0;  // Unix seconds, real time (GameTime.UnscaledTimestamp)
    Utils::SuperNumber offlineCoins;
};

}  // namespace Game::Offline
