#pragma once

#include "src/playfield/cannon/CannonMetaCollection.h"
#include "src/playfield/cannon/IMainCannonLocator.h"

#include "src/core/config/IMainWeaponFireRate.h"
#include "src/core/data/ISkinCollection.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/services/IAnalyticsCannonSkinNames.h"
#include "src/core/states/GameState.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
class Camera;
class SceneObject;
struct Template;
}  // namespace Platform
namespace Kestrane::InjectionFramework
{
class DiContainer;
}
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game::Ball
{
class BallModel;
}
namespace Game::Config
{
class CannonHealthConfig;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::GameStates
{
class GameStateManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Upgrades
{
class UpgradeManager;
}

namespace Game::Cannon
{

class CannonController;
class CannonModel;
class IMissileLauncher;
class IMissileWinStreak;

/// Owns the player's cannons: the main cannon built from the selected skin's template, the satellites that
/// follow it, and the win-streak missile launchers on the main cannon. It rebuilds them when the skin or
/// the weapon changes, switches their control with the game state, makes them ghosts for timed periods,
/// applies health upgrades and keeps the player's unlocked and selected skins (SkinData[CannonSkin],
/// UnlockedCannonsData).
///
/// A saved skin id the collection no longer has falls back to skin 0, which is saved, with a warning; a
/// skin whose template is missing builds skin 0's instead (logged as an error). The missile launcher
/// manager lives above the play field and is optional (IMissileWinStreak): without it the win streak
/// reads 0 and no launcher is mounted; so is the launcher template "Missile/MissileLauncher".
class CannonManager final : public Platform::Component,
                            public Kestrane::InjectionFramework::IInitializable,
                            public Kestrane::InjectionFramework::IInjectable,
                            public IMainCannonLocator,
                            public Data::ISkinCollection,
                            public Stats::IAnalyticsCannonSkinNames,
                            public Utils::IMainWeaponFireRate
{
public:
    static constexpr const char* MissileLauncherPath = "Missile/MissileLauncher";
    static constexpr const char* CannonRootName = "CannonRoot";
    static constexpr double BossLevelFireDelay = 3.0;  // real seconds before firing starts on a boss level
    static constexpr int MaxWinStreak = 3;

    CannonManager();
    ~CannonManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Makes "CannonRoot", loads the skins and the launcher template, subscribes and builds the cannons.
    void Init() override;
    /// Rebuilds every cannon from the selected skin: the main cannon at full health, as many satellites as
    /// there were, and one launcher per win-streak step; then CannonRefresh.
    void RefreshCannon();

    /// Null before the first build.
    CannonController* GetMainCannon() const;
    /// Every cannon after the first, as a new list.
    std::vector<CannonController*> GetSatelliteCannons() const;
    /// The main cannon first, then the satellites in the order they were added.
    const std::vector<CannonController*>& GetCannons() const { return cannons; }
    const std::vector<IMissileLauncher*>& GetMissileLaunchers() const { return missileLaunchers; }

    /// A satellite following the last cannon; it moves and fires at once unless the current level is a
    /// multiple of 5. With `needCheckGhost`, it turns ghost a frame later when the main cannon is one.
    CannonController* AddSatelliteCannon(bool needCheckGhost);
    /// Removes the satellite with that model id (the main cannon is never removed) and renumbers the rest.
    void RemoveSatelliteCannon(std::int32_t cannonId);
    void RemoveSatelliteCannons();

    // Ghost periods, in scaled game seconds. Starting one stops every ghost period running.
    void SetMainCannonGhost(float time, bool setView, std::function<void()> ghostFinishedCallback);
    void SetAllCannonsGhost(float time, float waitTime, bool setView, std::function<void()> ghostFinishedCallback);
    /// Ends every ghost period and every cannon's ghost.
    void UnSetGhost();
    void UnSetMainCannonGhost(CannonController* cannon);

    /// The play state's rule for a ball on the main cannon: with health on, the ball costs EnemyDamage (flat
    /// damage) or its value, and a cannon left with health turns ghost for CannonDamageImmortalityTime.
    /// True when the run is lost: health off, or none left.
    bool ApplyBallHitToMainCannon(CannonModel& model, const Ball::BallModel& ball);

    void SetSatelliteImmortal(bool isActive) { isSatelliteImmortal = isActive; }
    bool GetSatelliteImmortal() const { return isSatelliteImmortal; }
    /// The main cannon's movement by touch is on; false without a cannon.
    bool IsUserControlEnabled() const;

    // Skins. Prices are the store's business: nothing here checks them.
    const CannonMetaCollection& GetCannonMetaCollection() const;
    CannonMeta* GetCannonMeta(std::int32_t cannonId) const;
    bool IsCannonUnlocked(std::int32_t cannonId) const;
    /// Unlocks, saves, announces and selects; an unlocked id, or one the collection lacks, changes nothing.
    void UnlockCannon(std::int32_t cannonId);
    /// Saves the choice, announces it and rebuilds the cannons; an id the collection lacks is refused.
    void SelectCannon(std::int32_t cannonId);
    std::int32_t GetSelectedCannonId() const;

    // For the balls, bosses and drops.
    Platform::Transform* GetMainCannonTransform() const override;
    // For the legacy import and the analytics.
    Data::SkinType GetCollectionType() const override { return Data::SkinType::CannonSkin; }
    std::vector<Data::SkinCollectionEntry> GetCollectionEntries() const override;
    std::string GetTemplateName(const CannonMeta* skin) const override { return skin->TemplateName; }
    // For the damage formulas.
    std::optional<float> TryGetMainWeaponBulletsPerSecond() override;

    void OnDestroy() override;

private:
    CannonMetaCollection& MetaCollection() const;
    const CannonMeta* ResolveSelectedMeta();
    const Platform::Template* LoadCannonTemplate(const CannonMeta& meta) const;
    CannonController* CreateCannon(std::unique_ptr<CannonModel> model, Platform::Camera* camera);
    void DestroyCannon(CannonController& cannon);
    float MainCannonFullHealth() const;

    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    void OnPlayingFromStartPlay();
    void OnUpgraded(Data::UpgradeType type, int previous, int current);

    int GetWinStreak() const;
    void AddMissileLauncher();
    void AddMissileLaunchers();
    void RemoveMissileLaunchers();
    void SetMissileLaunchersActive(bool isActive);
    void OnMissileUpdate();

    void StopGhostRoutines();
    void StartGhostRoutine(Platform::Routine routine);
    Platform::Routine MainCannonGhostRoutine(float time, std::function<void()> callback);
    Platform::Routine AllCannonsGhostEndRoutine(float waitTime);
    Platform::Routine AllCannonsGhostRoutine(float time, std::function<void()> callback);
    Platform::Routine SatelliteGhostCheckRoutine(Platform::WeakRef<CannonController> satellite);
    Platform::Routine BossLevelFireRoutine(std::uint32_t session);

    // Injected; the scene's services outlive this manager. The win streak is optional, see above.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Upgrades::UpgradeManager* upgradeManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Kestrane::InjectionFramework::DiContainer* diContainer = nullptr;
    Platform::Camera* mainCamera = nullptr;
    IMissileWinStreak* missileLauncherManager = nullptr;

    // The cannon objects live under cannonRoot; the manager alone creates and destroys them.
    std::vector<CannonController*> cannons;
    std::vector<IMissileLauncher*> missileLaunchers;
    std::vector<Platform::WeakRef<Platform::SceneObject>> missileLauncherObjects;  // beside missileLaunchers
    Platform::WeakRef<Platform::SceneObject> cannonRoot;
    // Mutable: the collection loads on its first reader, which may be a const one (the legacy import).
    mutable std::unique_ptr<CannonMetaCollection> metaCollection;
    const Platform::Template* currentCannonTemplate = nullptr;
    const Platform::Template* missileLauncherTemplate = nullptr;
    const Config::CannonHealthConfig* healthConfig = nullptr;  // the process-wide remote record
    bool isSatelliteImmortal = false;

    std::vector<Platform::RoutineHandle> ghostRoutines;
    Platform::RoutineHandle bossLevelFireRoutine;
    std::uint32_t playSession = 0;  // counts the starts of play from the start-play state

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game::Cannon
