#include "src/core/startup/GameInstaller.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/camera/CameraShakeController.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/FormulaCalculator.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/DataMigration.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/services/LocalizationManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/core/services/BannerNoAdsController.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/SkipitsConfig.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/OfflineManager.h"
#include "src/core/services/PauseController.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/ScoreManager.h"
#include "src/core/services/SlowMotionManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/items/model/ItemsManager.h"
#include "src/items/weapons/WeaponsManager.h"
#include "src/meta/themes/BeatLevelX.h"
#include "src/meta/themes/BlastXBalls.h"
#include "src/meta/themes/PassXScore.h"
#include "src/meta/themes/PlayXConsecutiveDays.h"
#include "src/meta/themes/PlayXGames.h"
#include "src/meta/themes/ThemeManager.h"
#include "src/meta/themes/UpgradeCoinMultiplierToX.h"
#include "src/meta/themes/UpgradeFirePowerToX.h"
#include "src/meta/themes/UpgradeFireSpeedToX.h"
#include "src/core/startup/GameLoader.h"
#include "src/core/gameflow/BoosterOfferGate.h"
#include "src/core/gameflow/FlightModeController.h"
#include "src/core/gameflow/GameStateFactory.h"
#include "src/core/gameflow/TutorialManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/balls/boss/BossManager.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonSpeedCalculator.h"
#include "src/playfield/drops/DropManager.h"
#include "src/playfield/effects/FxManager.h"
#include "src/playfield/spawn/BallSpawnManager.h"
#include "src/screens/bursts/BurstEffectManager.h"
#include "src/screens/hud/InventoryPanelController.h"
#include "src/screens/popups/PopupOpener.h"
#include "src/meta/themes/ThemeUnlockedPopupOpener.h"
#include "src/screens/hud/panels/GameplayTextAlertOpener.h"
#include "src/screens/upgrades/UpgradePanelController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game
{

void GameInstaller::OnInitFinished(const Platform::PublisherInitResult&)
{
    Platform::Runtime::Current().GetService<Platform::PublisherService>().RemoveInitFinishedListener(this);
    initialized = true;
}

Platform::Routine GameInstaller::Setup()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::PublisherService& publisher = runtime.GetService<Platform::PublisherService>();
    publisher.AddInitFinishedListener(this, [this](const Platform::PublisherInitResult& result) { OnInitFinished(result); });
    const double waitStarted = runtime.GetClock().RealtimeSinceStartup();
    while (!initialized)
    {
        if (Kestrane::InjectionFramework::CancellationRoot::Token().IsCancellationRequested())
            break;
        // The stand-ins always report; a real service that never does must not keep the game from starting.
        if (runtime.GetClock().RealtimeSinceStartup() - waitStarted > Platform::PublisherService::StartupWaitTimeoutSeconds)
        {
            Platform::Log::Warning("[GameInstaller] the publisher's service did not report its start; starting anyway");
            publisher.RemoveInitFinishedListener(this);
            break;
        }
        co_await Platform::NextFrame{};
    }
    if (Kestrane::InjectionFramework::CancellationRoot::Token().IsCancellationRequested())
        co_return;
    BindServices();
    StartRoutine(InitGameLoader());
}

// The binding order of the whole game, fixed; services join at their place as they are built:
//  1 ConfigManager  2 RemoteConfigsManager  3 PlayerDataManager  4 DataMigration  5 ScoreManager
//  6 InventoryManager  7 PlayerStatsManager  8 UpgradeManager  9 ThemeManager (component)
// 10 BossManager (component)  11 StatManager  12 AnalyticsManager  13 LevelManager (component)
// 14 ItemsManager  15 DropManager  16 BallSpawnManager (component)  17 FormulaCalculator  18 SkipitsConfig
// 19 LeagueManager  20 TournamentsManager  21 PiggyRaceManager  22 CannonHealthConfig
// 23 the banner controller (object)  24 StoreDiamondsForAdsConfig  25 StoreDiamondsForAdsController (component)
// 26 WeaponsManager  27 SpawnObjectsManager  28 CannonManager (component)  29 CannonSpeedCalculator (component)
// 30 AbilityManager  31 ChargeManager (component)  32-35 the shock-wave, barrier, laser-beam and turret
// ability controllers  36 PowerUpManager (component)  37 BoostersManager  38 FxManager (component)
// 39 BurstEffectManager (component)  40 GameStateManager  41 CameraShakeController  42 CameraPositionController
// 43 SlowMotionManager  44 OfflineManager  45 AudioManager (component)  46 FreeChestManager
// 47 MissileLauncherManager (component)  48 MissileProjectileManager (component)  49 TutorialManager (component)
// 50 NotificationManager (component)  51 CrossPromoManager  52 PauseController (component)
// 53 GameAdsManager (component)  54 RenderSceneCreator (component)  55-58 the ghost, freeze, coin-pack and
// split-bullet power-up controllers (components)  59-60 the extra-cannon and speed-up-weapon power-up
// controllers  61-65 the extra-cannon, shield, double-damage, split-bullet and fast-charge booster controllers
// 66-73 the theme quests BeatLevelX, BlastXBalls, PassXScore, PlayXGames, PlayXConsecutiveDays,
// UpgradeFirePowerToX, UpgradeFireSpeedToX, UpgradeCoinMultiplierToX  74 LocalNotificationsConfig
// 75 LocalNotificationManager  76 the UIFrame built from the interface settings (object)
// 77 DravikController (object)  78 DravikEventsController (object)  79 InventoryPanelController
// 80 UpgradePanelController  81 the localisation instance (object)
void GameInstaller::BindServices()
{
    FromNew<Config::ConfigManager>();          // 1
    FromNew<Config::RemoteConfigsManager>();   // 2
    FromNew<Data::PlayerDataManager>();        // 3
    FromNew<Data::DataMigration>();            // 4
    FromNew<Scores::ScoreManager>();           // 5
    FromNew<Inventory::InventoryManager>();    // 6
    FromNew<PlayerStats::PlayerStatsManager>();  // 7
    FromNew<Upgrades::UpgradeManager>();       // 8
    FromNewComponent<ThemeManager>();          // 9
    FromNewComponent<Ball::Boss::BossManager>();  // 10
    FromNew<Stats::StatManager>();             // 11
    FromNew<Stats::AnalyticsManager>();        // 12
    FromNewComponent<Levels::LevelManager>();  // 13
    FromNew<Items::ItemsManager>();            // 14
    FromNew<Drops::DropManager>();             // 15
    FromNewComponent<Spawn::BallSpawnManager>();  // 16
    FromNew<Utils::FormulaCalculator>();       // 17
    // The delivered record, so whoever injects it reads the remote values.
    BindObject(Config::RemoteConfigs::GetItemOrDefault<Ads::SkipitsConfig>());  // 18
    if (auto* banner = bannerController.Get())  // 23
        BindObject(*banner);
    FromNew<Items::Weapon::WeaponsManager>();  // 26
    FromNewComponent<Cannon::CannonManager>();  // 28
    FromNewComponent<Cannon::CannonSpeedCalculator>();  // 29
    FromNewComponent<Fx::FxManager>();          // 38
    FromNewComponent<Fx::BurstEffectManager>();  // 39
    // The offline controller belongs to the project installer and outlives the scene; bound here as it
    // stands, so that the game states can inject it.
    if (auto* flightMode = GameStates::FlightModeController::Instance())
        BindObject(*flightMode);
    // The states are made in the manager's Init; the factory only needs to be registered by then.
    FromNew<GameStates::GameStateFactory>();
    // The booster offer's one rule, asked by the start of play, the level-complete hand-over and the camera.
    FromNew<Boosters::BoosterOfferGate>();
    FromNew<GameStates::GameStateManager>();  // 40
    FromNew<Shake::CameraShakeController>();   // 41
    FromNew<Environment::CameraPositionController>();  // 42
    FromNew<SlowMotion::SlowMotionManager>();  // 43
    FromNew<Offline::OfflineManager>();        // 44
    FromNewComponent<Kestrane::AudioFramework::AudioManager>();  // 45
    FromNewComponent<Tutorial::TutorialManager>();  // 49
    FromNewComponent<Pause::PauseController>();  // 52
    FromNewComponent<Ads::GameAdsManager>();   // 53
    FromNew<BeatLevelX>();                     // 66
    FromNew<BlastXBalls>();
    FromNew<PassXScore>();
    FromNew<PlayXGames>();
    FromNew<PlayXConsecutiveDays>();
    FromNew<UpgradeFirePowerToX>();
    FromNew<UpgradeFireSpeedToX>();
    FromNew<UpgradeCoinMultiplierToX>();       // 73
    BindObject(uiSettings.BuildUIFrame());     // 76
    FromNew<UI::Panels::InventoryPanelController>();  // 79
    FromNew<UI::Panels::UpgradePanelController>();  // 80
    // The core's popup requests (welcome back, the video-loading notice) reach the screens through this.
    FromNew<UI::Popups::PopupOpener>();
    // The spawner's alerts (the final ball, a preset's word) open the gameplay text alert through this.
    FromNew<UI::Panels::GameplayTextAlertOpener>();
    // The theme manager announces unlocked themes through this.
    FromNew<ThemeUnlockedPopupOpener>();
    if (localizationManagerTemplate != nullptr)  // 81
        BindObject(*Platform::Runtime::Current().Instantiate(*localizationManagerTemplate).GetComponent<Utils::LocalizationManager>());
}

Platform::Routine GameInstaller::InitGameLoader()
{
    co_await Platform::NextFrame{};
    if (GameLoader* loader = gameLoader.Get())
        loader->Init();
    else
        Platform::Log::Error("[GameInstaller] the scene has no GameLoader");
}

}  // namespace Game
