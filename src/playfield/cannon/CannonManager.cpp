/*
 * Builds the player's cannons from the selected skin and keeps them in one list, the main cannon
 * at the front and the satellites behind it. Init loads configuration and templates, subscribes to
 * signals and then builds; from there on, state changes, upgrades and missile signals are passed
 * to the cannons' own controllers. A skin change rebuilds the set through RefreshCannon, asking
 * for as many cannons as before. Missile launchers hang from the main cannon, so they are removed
 * before it and mounted again after it. Timed ghost periods run as routines held in one list,
 * which lets a new period cancel earlier ones.
 */
#include "src/playfield/cannon/CannonManager.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/IMissileLauncher.h"
#include "src/playfield/cannon/IMissileWinStreak.h"
#include "src/playfield/cannon/weapons/IMainWeaponController.h"

#include "src/playfield/balls/BallModel.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameStateManager.h"

#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Game::Cannon
{

using GameStates::GameState;

CannonManager::CannonManager() = default;
CannonManager::~CannonManager() = default;

void CannonManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The launcher manager is optional: without it GetWinStreak reports 0 and no launcher is
    // mounted.
    fields.Inject(signalHub)
        .Inject(playerDataManager)
        .Inject(levelManager)
        .Inject(upgradeManager)
        .Inject(gameStateManager)
        .Inject(diContainer)
        .Inject(mainCamera)
        .InjectOptional(missileLauncherManager);
}

// The order matters: RefreshCannon at the end needs the root, the health config, the launcher
// template and the injected services, and the listeners are in place before its CannonRefresh
// signal goes out.
void CannonManager::Init()
{
    Platform::Scene* scene = GetSceneObject().GetScene();
    if (scene == nullptr)
        scene = Platform::Runtime::Current().Scenes().GetActiveScene();
    cannonRoot = scene != nullptr ? &scene->CreateObject(CannonRootName)
                                  : &Platform::Runtime::Current().Scenes().GetPersistentScene().CreateObject(CannonRootName);
    healthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    // Called for its side effect: the skin collection is read here, so a missing or unreadable
    // file is reported during Init.
    MetaCollection();
    missileLauncherTemplate = Platform::Runtime::Current().GetResources().LoadTemplate(MissileLauncherPath);

    using namespace Signals;
    listeners.Listen<GameStateChangedSignal>(*signalHub, [this](GameState previous, GameState next) {
        OnGameStateChanged(previous, next);
    });
    listeners.Listen<UpgradedSignal>(*signalHub, [this](Data::UpgradeType type, int previous, int current) {
        OnUpgraded(type, previous, current);
    });
    listeners.Listen<MissileResetSignal>(*signalHub, [this] { RemoveMissileLaunchers(); });
    listeners.Listen<MissileUpdate>(*signalHub, [this] { OnMissileUpdate(); });
    listeners.Listen<CannonExplodeSignal>(*signalHub, [this] { SetMissileLaunchersActive(false); });
    listeners.Listen<CannonRestoreSignal>(*signalHub, [this] { SetMissileLaunchersActive(true); });
    listeners.Listen<SecondChanceUsedSignal>(*signalHub, [this] { SetMissileLaunchersActive(true); });
    RefreshCannon();
}

void CannonManager::OnDestroy()
{
    // Released first, so that no signal reaches the manager once its lists are emptied. Clearing
    // the lists destroys no scene object; they hold plain pointers and weak references.
    listeners.Release();
    cannons.clear();
    missileLaunchers.clear();
    missileLauncherObjects.clear();
}

// ---- skins -----------------------------------------------------------------------------------------

CannonMetaCollection& CannonManager::MetaCollection() const
{
    // Loaded on the first call and kept. A failed load leaves an empty collection in place, so the
    // error is logged once, the file is not tried again and lookups by id return null.
    if (metaCollection)
        return *metaCollection;
    metaCollection = std::make_unique<CannonMetaCollection>();
    const std::string path(CannonMetaCollection::ResourcePath);
    const std::optional<std::string> text = Platform::Runtime::Current().GetResources().LoadText(path);
    if (!text)
    {
        Platform::Log::Error("[CannonManager] the cannon skin collection \"" + path + "\" is missing");
        return *metaCollection;
    }
    Platform::JsonResult<CannonMetaCollection> read = Platform::JsonRecord::FromText<CannonMetaCollection>(*text);
    if (read.HasValue())
        *metaCollection = std::move(read.Value);
    else
        Platform::Log::Error("[CannonManager] the cannon skin collection cannot be read: " + read.Error);
    return *metaCollection;
}

const CannonMetaCollection& CannonManager::GetCannonMetaCollection() const { return MetaCollection(); }

// With duplicate ids the first entry wins. The pointer leads into the cached collection, so the
// caller must not delete it.
CannonMeta* CannonManager::GetCannonMeta(std::int32_t cannonId) const
{
    for (CannonMeta& meta : MetaCollection().Collection)
        if (meta.Id == cannonId)
            return &meta;
    return nullptr;
}

std::int32_t CannonManager::GetSelectedCannonId() const
{
    return playerDataManager->Get<Data::SkinData>().Get(Data::SkinType::CannonSkin);
}

bool CannonManager::IsCannonUnlocked(std::int32_t cannonId) const
{
    const std::vector<std::int32_t>& unlocked = playerDataManager->Get<Data::UnlockedCannonsData>().UnlockedCannonIds;
    return std::find(unlocked.begin(), unlocked.end(), cannonId) != unlocked.end();
}

// An id that is already unlocked returns early and is not selected. For a new one the save comes
// before the signal, so listeners find the unlock already stored, and SelectCannon then rebuilds
// the cannons with the new skin.
void CannonManager::UnlockCannon(std::int32_t cannonId)
{
    if (IsCannonUnlocked(cannonId))
        return;
    CannonMeta* meta = GetCannonMeta(cannonId);
    if (meta == nullptr)
    {
        Platform::Log::Warning("[CannonManager] no cannon skin has the id " + std::to_string(cannonId) + "; nothing unlocked");
        return;
    }
    playerDataManager->Get<Data::UnlockedCannonsData>().UnlockedCannonIds.push_back(cannonId);
    playerDataManager->Save<Data::UnlockedCannonsData>();
    signalHub->Get<Signals::CannonSkinUnlockedSignal>().Dispatch(meta);
    SelectCannon(cannonId);
}

// Does not test whether the skin is unlocked; UnlockCannon adds the id before it calls. The choice
// is saved and announced before the rebuild, so CannonSkinChangedSignal goes out while the old
// cannons are still in the list.
void CannonManager::SelectCannon(std::int32_t cannonId)
{
    CannonMeta* meta = GetCannonMeta(cannonId);
    if (meta == nullptr)
    {
        Platform::Log::Warning("[CannonManager] no cannon skin has the id " + std::to_string(cannonId) + "; the selection stays");
        return;
    }
    playerDataManager->Get<Data::SkinData>().Set(Data::SkinType::CannonSkin, cannonId);
    playerDataManager->Save<Data::SkinData>();
    signalHub->Get<Signals::CannonSkinChangedSignal>().Dispatch(meta);
    RefreshCannon();
}

const CannonMeta* CannonManager::ResolveSelectedMeta()
{
    const std::int32_t selected = GetSelectedCannonId();
    if (const CannonMeta* meta = GetCannonMeta(selected))
        return meta;
    // A skin removed from the game, or a damaged save: the player gets the default skin, for good.
    Platform::Log::Warning("[CannonManager] the saved cannon skin " + std::to_string(selected)
                           + " is not in the collection; skin 0 is selected instead");
    playerDataManager->Get<Data::SkinData>().Set(Data::SkinType::CannonSkin, 0);
    playerDataManager->Save<Data::SkinData>();
    // Null when the collection is empty or lacks skin 0; RefreshCannon then has no template and
    // builds no cannon.
    const CannonMeta* fallback = GetCannonMeta(0);
    if (fallback == nullptr)
        Platform::Log::Error("[CannonManager] the cannon skin collection has no skin 0");
    return fallback;
}

const Platform::Template* CannonManager::LoadCannonTemplate(const CannonMeta& meta) const
{
    const std::string path = std::string(CannonMetaCollection::TemplateFolder) + meta.TemplateName;
    const Platform::Template* found = Platform::Runtime::Current().GetResources().LoadTemplate(path);
    if (found == nullptr)
        Platform::Log::Error("[CannonManager] the cannon template \"" + path + "\" is missing");
    return found;
}

std::vector<Data::SkinCollectionEntry> CannonManager::GetCollectionEntries() const
{
    std::vector<Data::SkinCollectionEntry> entries;
    entries.reserve(MetaCollection().Collection.size());
    for (const CannonMeta& meta : MetaCollection().Collection)
        entries.push_back({meta.Id, meta.TemplateName});
    return entries;
}

// ---- building --------------------------------------------------------------------------------------

void CannonManager::RefreshCannon()
{
    // The old cannons go first, the new main cannon comes next because satellites follow it and
    // launchers hang from it, and CannonRefresh is sent last, when the list is complete.
    const Platform::Template* cannonTemplate = nullptr;
    if (const CannonMeta* meta = ResolveSelectedMeta())
        cannonTemplate = LoadCannonTemplate(*meta);
    // Covers a known skin whose template is missing: the template of skin 0 is used while the
    // saved selection stays as it is.
    if (cannonTemplate == nullptr)
        if (const CannonMeta* fallback = GetCannonMeta(0))
            cannonTemplate = LoadCannonTemplate(*fallback);
    currentCannonTemplate = cannonTemplate;

    // Launchers are parented under the main cannon, so they are taken down and forgotten before it
    // goes.
    RemoveMissileLaunchers();
    // Read before the list is emptied. It includes the main cannon: a count of 3 brings back two
    // satellites, and the 0 of the first build brings back none.
    const std::size_t count = cannons.size();
    for (CannonController* cannon : cannons)
    {
        if (cannon->CannonFireController != nullptr)
            cannon->CannonFireController->DisableUserControl();
        DestroyCannon(*cannon);
    }
    cannons.clear();

    const float fullHealth = MainCannonFullHealth();
    if (CannonController* main = CreateCannon(std::make_unique<CannonModel>(CannonType::Main, 0, fullHealth), mainCamera))
        cannons.push_back(main);
    // Without a main cannon no satellite is added, which keeps the rule that index 0 is the main
    // cannon.
    if (!cannons.empty())
    {
        for (std::size_t i = 1; i < count; ++i)
            AddSatelliteCannon(false);
        AddMissileLaunchers();
    }
    for (CannonController* cannon : cannons)
        cannon->SetInitialState();
    signalHub->Get<Signals::CannonRefresh>().Dispatch();
}

float CannonManager::MainCannonFullHealth() const
{
    if (!healthConfig->HealthUpgradeEnabled)
        return healthConfig->FullHealth;
    const int level = upgradeManager->GetUpgradeLevel(Data::UpgradeType::Health);
    // The + 1 keeps level 0 from meaning no health: with a ratio of 10, level 0 gives 10 and level
    // 2 gives 30.
    return healthConfig->UpgradeHealthRatio * static_cast<float>(level + 1);
}

// Returns null, and lets the model go, when the root or the template is missing or the template
// has no controller at its root. The new cannon is not in the list yet; the caller tests the
// result and adds it.
CannonController* CannonManager::CreateCannon(std::unique_ptr<CannonModel> model, Platform::Camera* camera)
{
    Platform::SceneObject* root = cannonRoot.Get();
    if (root == nullptr || currentCannonTemplate == nullptr)
        return nullptr;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::SceneObject& object = runtime.Instantiate(*currentCannonTemplate, root);
    // Injection comes before Init, so the components have their services by the time the
    // controller sets itself up.
    diContainer->InjectAllComponentsOn(object);
    auto* controller = object.GetComponent<CannonController>();
    if (controller == nullptr)
    {
        Platform::Log::Error("[CannonManager] the cannon template \"" + currentCannonTemplate->Path
                             + "\" has no CannonController at its root");
        runtime.Destroy(object);
        return nullptr;
    }
    controller->Init(std::move(model), object.GetTransform(), camera);
    return controller;
}

void CannonManager::DestroyCannon(CannonController& cannon)
{
    // Out of play at once (its fire routines stop with it); the object itself goes at the end of the frame.
    Platform::SceneObject& object = cannon.GetSceneObject();
    object.SetActive(false);
    Platform::Runtime::Current().Destroy(object);
}

// The front is the main cannon because RefreshCannon adds it first and the satellite removals
// start at index 1.
CannonController* CannonManager::GetMainCannon() const { return cannons.empty() ? nullptr : cannons.front(); }

// Returns a copy, so adding or removing satellites does not disturb a caller that is walking the
// result.
std::vector<CannonController*> CannonManager::GetSatelliteCannons() const
{
    return cannons.size() <= 1 ? std::vector<CannonController*>{}
                               : std::vector<CannonController*>(cannons.begin() + 1, cannons.end());
}

Platform::Transform* CannonManager::GetMainCannonTransform() const
{
    CannonController* main = GetMainCannon();
    return main != nullptr ? &main->GetTransform() : nullptr;
}

// Reports the main cannon's movement control, not its fire: during the fire delay of a boss level
// this is already true.
bool CannonManager::IsUserControlEnabled() const
{
    const CannonController* main = GetMainCannon();
    return main != nullptr && main->CannonInputController != nullptr && main->CannonInputController->IsUserControlEnabled();
}

// An empty result means there is no main cannon, fire controller or weapon, which a caller can
// tell apart from a rate of 0.
std::optional<float> CannonManager::TryGetMainWeaponBulletsPerSecond()
{
    const CannonController* main = GetMainCannon();
    if (main == nullptr || main->CannonFireController == nullptr)
        return std::nullopt;
    Items::Weapon::Controllers::IMainWeaponController* weapon = main->CannonFireController->MainWeapon();
    if (weapon == nullptr)
        return std::nullopt;
    return weapon->GetDefaultBulletsPerSeconds(true);
}

// ---- satellites ------------------------------------------------------------------------------------

CannonController* CannonManager::AddSatelliteCannon(bool needCheckGhost)
{
    // The next index doubles as the id: with the main cannon and one satellite in the list, the
    // new one gets 2. RemoveSatelliteCannon renumbers to keep ids and positions equal.
    const auto id = static_cast<std::int32_t>(cannons.size());
    CannonController* satellite = CreateCannon(std::make_unique<CannonModel>(CannonType::Satellite, id, 0.0f), nullptr);
    if (satellite == nullptr)
        return nullptr;
    // Linked before push_back, while back() is still the cannon in front; afterwards the satellite
    // would be told to follow itself.
    if (satellite->CannonInputController != nullptr && !cannons.empty())
        satellite->CannonInputController->FollowTarget(cannons.back());
    // Every fifth level is a boss level, whose own start switches control on when it is due.
    if (levelManager->GetCurrentLevelNum() % 5 != 0)
        satellite->EnableUserControl();
    cannons.push_back(satellite);
    const CannonController* main = GetMainCannon();
    // A satellite added while the main cannon is a ghost becomes one too, a frame later.
    // RefreshCannon passes false and skips this.
    if (needCheckGhost && main != nullptr && main->IsGhost())
        StartGhostRoutine(SatelliteGhostCheckRoutine(satellite));
    return satellite;
}

void CannonManager::RemoveSatelliteCannon(std::int32_t cannonId)
{
    // Starts at 1, so the main cannon cannot be removed here whatever id is passed.
    for (std::size_t i = 1; i < cannons.size(); ++i)
    {
        if (cannons[i]->GetCannonModel() == nullptr || cannons[i]->GetCannonModel()->Id != cannonId)
            continue;
        DestroyCannon(*cannons[i]);
        cannons.erase(cannons.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    // Closes the gap. With ids 0, 1, 2, 3 and satellite 1 removed, the old 2 now follows the main
    // cannon and becomes 1, and the old 3 becomes 2.
    for (std::size_t i = 1; i < cannons.size(); ++i)
    {
        if (cannons[i]->CannonInputController != nullptr)
            cannons[i]->CannonInputController->FollowTarget(cannons[i - 1]);
        if (CannonModel* model = cannons[i]->GetCannonModel())
            model->Id = static_cast<std::int32_t>(i);
    }
}

void CannonManager::RemoveSatelliteCannons()
{
    for (std::size_t i = 1; i < cannons.size(); ++i)
        DestroyCannon(*cannons[i]);
    // No relinking is needed, since the main cannon is the one cannon left. The test keeps an
    // empty list from being grown to one null entry.
    if (cannons.size() > 1)
        cannons.resize(1);
}

// ---- game states and upgrades ------------------------------------------------------------------------

void CannonManager::OnGameStateChanged(GameState previous, GameState next)
{
    // Movement and fire are switched separately. Paused and GameOver go through the cannon's own
    // DisableUserControl, while SecondChance and LevelComplete address the fire controllers and
    // leave the input controllers alone.
    switch (next)
    {
    case GameState::Waiting:
        for (CannonController* cannon : cannons)
        {
            cannon->SetInitialState();
            cannon->DisableUserControl();
        }
        UnSetGhost();
        break;
    case GameState::Playing:
        // A start from StartPlay opens a new session with its own set-up; coming back from another
        // state, such as Paused, just hands control back.
        if (previous == GameState::StartPlay)
            OnPlayingFromStartPlay();
        else
            for (CannonController* cannon : cannons)
                cannon->EnableUserControl();
        break;
    case GameState::Paused:
        for (CannonController* cannon : cannons)
            cannon->DisableUserControl();
        break;
    case GameState::SecondChance:
        for (CannonController* cannon : cannons)
            if (cannon->CannonFireController != nullptr)
                cannon->CannonFireController->DisableUserControl();
        break;
    case GameState::GameOver:
        for (CannonController* cannon : cannons)
        {
            if (cannon->CannonFireController != nullptr)
                cannon->CannonFireController->Disable();
            cannon->DisableUserControl();
        }
        if (CannonController* main = GetMainCannon())
            main->DestroyShield();
        // Done after the loop above has shut down their fire. The main cannon stays in the list.
        RemoveSatelliteCannons();
        break;
    case GameState::LevelComplete:
        for (CannonController* cannon : cannons)
            if (cannon->CannonFireController != nullptr)
            {
                cannon->CannonFireController->Disable();
                cannon->CannonFireController->DisableUserControl();
            }
        if (CannonController* main = GetMainCannon())
            main->DestroyShield();
        UnSetGhost();
        break;
    default:
        break;
    }
}

void CannonManager::OnPlayingFromStartPlay()
{
    // A new number for each start of play lets a boss fire routine from an earlier start see that
    // it is out of date.
    ++playSession;
    // Ends ghost periods left over from before, so their timers cannot act on the new run.
    UnSetGhost();
    if (CannonController* main = GetMainCannon(); main != nullptr && main->CannonHitController != nullptr)
        main->CannonHitController->Refresh();
    for (CannonController* cannon : cannons)
        if (cannon->CannonFireController != nullptr)
            cannon->CannonFireController->Enable();

    const Levels::LevelModel* level = levelManager->GetLevelModel();
    // A missing level model is treated as an ordinary level: control is handed over at once,
    // without the boss delay.
    if (level == nullptr || !level->IsBossLevel())
    {
        for (CannonController* cannon : cannons)
            cannon->EnableUserControl();
        return;
    }
    // A boss level: the cannons move at once and fire a moment later, once the boss has come in.
    for (CannonController* cannon : cannons)
        if (cannon->CannonInputController != nullptr)
            cannon->CannonInputController->EnableUserControl();
    // Stops the delay of an earlier start, so at most one is waiting at a time.
    if (bossLevelFireRoutine.IsValid())
        StopRoutine(bossLevelFireRoutine);
    bossLevelFireRoutine = StartRoutine(BossLevelFireRoutine(playSession));
}

Platform::Routine CannonManager::BossLevelFireRoutine(std::uint32_t session)
{
    // Counts real seconds, so the wait runs on even when game time is stopped; the session and
    // state are therefore tested after it, not before.
    co_await Platform::WaitRealSeconds(BossLevelFireDelay);
    // A run lost, paused or left meanwhile switches firing back on itself when play resumes; a later start
    // of play waits for its own delay.
    if (session != playSession || gameStateManager->GetActiveState() != GameState::Playing)
        co_return;
    for (CannonController* cannon : cannons)
        if (cannon->CannonFireController != nullptr)
            cannon->CannonFireController->EnableUserControl();
}

void CannonManager::OnUpgraded(Data::UpgradeType type, int /*previous*/, int current)
{
    if (type == Data::UpgradeType::FireSpeed)
    {
        for (CannonController* cannon : cannons)
            if (cannon->CannonFireController != nullptr)
                cannon->CannonFireController->RefreshFireRate();
        return;
    }
    if (type != Data::UpgradeType::Health)
        return;
    const CannonController* main = GetMainCannon();
    CannonModel* model = main != nullptr ? main->GetCannonModel() : nullptr;
    if (model == nullptr)
        return;
    // Whether or not health upgrades are on: the upgrade itself is only offered when they are.
    const float oldFull = model->FullHealth();
    // The same formula as in MainCannonFullHealth. With a ratio of 10, going from level 1 to level
    // 2 raises full health from 20 to 30, and a cannon at 12 goes to 22: it gains the difference
    // and keeps the damage it has taken.
    const float newFull = healthConfig->UpgradeHealthRatio * static_cast<float>(current + 1);
    const float raised = model->Health() + (newFull - oldFull);
    model->SetFullHealth(newFull);
    // The cap takes effect when health stood above the old full value.
    model->SetHealth(raised <= newFull ? raised : newFull);
}

// ---- missile launchers -----------------------------------------------------------------------------

int CannonManager::GetWinStreak() const
{
    // Clamped so that a negative streak mounts nothing and a long one stops at MaxWinStreak.
    return missileLauncherManager != nullptr ? std::clamp(missileLauncherManager->GetWinStreak(), 0, MaxWinStreak) : 0;
}

void CannonManager::AddMissileLaunchers()
{
    const int streak = GetWinStreak();
    for (int i = 0; i < streak; ++i)
        AddMissileLauncher();
}

void CannonManager::AddMissileLauncher()
{
    CannonController* main = GetMainCannon();
    if (main == nullptr)
        return;
    if (missileLauncherTemplate == nullptr)
    {
        Platform::Log::Warning(std::string("[CannonManager] the template \"") + MissileLauncherPath
                               + "\" is missing; no missile launcher is mounted");
        return;
    }
    // Launchers sit on the bullet anchor when there is one, otherwise on the cannon object itself.
    Platform::Transform* anchor = main->CannonFireController != nullptr ? main->CannonFireController->BulletAnchor() : nullptr;
    Platform::SceneObject& parent = anchor != nullptr ? anchor->GetSceneObject() : main->GetSceneObject();
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::SceneObject& object = runtime.Instantiate(*missileLauncherTemplate, &parent);
    diContainer->InjectAllComponentsOn(object);
    auto* launcher = object.GetComponentInChildren<IMissileLauncher>(true);
    if (launcher == nullptr)
    {
        Platform::Log::Error(std::string("[CannonManager] the template \"") + MissileLauncherPath + "\" has no launcher");
        // Left alone, the object would stay on the cannon with no entry in the lists through which
        // RemoveMissileLaunchers could find it.
        runtime.Destroy(object);
        return;
    }
    // The index is the size before push_back, so the first launcher gets 0.
    launcher->Init(static_cast<int>(missileLaunchers.size()), GetWinStreak());
    // The two lists are filled and cleared together and share their indexes;
    // SetMissileLaunchersActive tests the weak reference in one before using the plain pointer in
    // the other.
    missileLaunchers.push_back(launcher);
    missileLauncherObjects.emplace_back(&object);
}

void CannonManager::RemoveMissileLaunchers()
{
    // The weak references let the loop pass over launchers whose object is already gone.
    for (const Platform::WeakRef<Platform::SceneObject>& launcher : missileLauncherObjects)
        if (Platform::SceneObject* object = launcher.Get())
        {
            object->SetActive(false);
            Platform::Runtime::Current().Destroy(*object);
        }
    missileLaunchers.clear();
    missileLauncherObjects.clear();
}

void CannonManager::SetMissileLaunchersActive(bool isActive)
{
    // Bounded by the number mounted as well as by the streak, so the index cannot run past the
    // lists when the streak has grown since mounting.
    const std::size_t count = std::min(missileLaunchers.size(), static_cast<std::size_t>(GetWinStreak()));
    for (std::size_t i = 0; i < count; ++i)
    {
        if (missileLauncherObjects[i].Get() == nullptr)
            continue;
        // The interface is cast across to the component to reach SetEnabled; a launcher that is
        // not a component has just its renderer switched.
        if (auto* component = dynamic_cast<Platform::Component*>(missileLaunchers[i]))
            component->SetEnabled(isActive);
        if (Platform::Renderer* renderer = missileLaunchers[i]->LauncherRenderer())
            renderer->SetEnabled(isActive);
    }
}

void CannonManager::OnMissileUpdate()
{
    // The whole set is mounted afresh because a launcher is told the total streak once, in its
    // Init.
    RemoveMissileLaunchers();
    AddMissileLaunchers();
    const Platform::Transform* main = GetMainCannonTransform();
    // Sent even without a main cannon, then with a default position.
    signalHub->Get<Signals::ShowMissilePowerUp>().Dispatch(main != nullptr ? main->GetPosition() : Platform::Vector3{});
}

// ---- ghosts ----------------------------------------------------------------------------------------

void CannonManager::StopGhostRoutines()
{
    // Stops the timers without touching the ghost state of the cannons, and the callbacks of the
    // stopped periods are not run.
    for (const Platform::RoutineHandle handle : ghostRoutines)
        StopRoutine(handle);
    ghostRoutines.clear();
}

void CannonManager::StartGhostRoutine(Platform::Routine routine)
{
    // Finished ones are dropped first, so the list stays as short as the periods running.
    Platform::RoutineScheduler& scheduler = Platform::Runtime::Current().Routines();
    std::erase_if(ghostRoutines, [&scheduler](Platform::RoutineHandle handle) { return !scheduler.IsRunning(handle); });
    const Platform::RoutineHandle handle = StartRoutine(std::move(routine));
    if (handle.IsValid())
        ghostRoutines.push_back(handle);
}

// Earlier timers are stopped first, so an old period cannot cut the new one short: with 1 second
// left of the old one and a `time` of 3, the main cannon stays a ghost for 3 seconds.
void CannonManager::SetMainCannonGhost(float time, bool setView, std::function<void()> ghostFinishedCallback)
{
    StopGhostRoutines();
    if (CannonController* main = GetMainCannon())
        main->SetGhost(setView);
    StartGhostRoutine(MainCannonGhostRoutine(time, std::move(ghostFinishedCallback)));
}

Platform::Routine CannonManager::MainCannonGhostRoutine(float time, std::function<void()> callback)
{
    co_await Platform::WaitSeconds(time);
    // Looked up after the wait, because RefreshCannon may have replaced the main cannon in the
    // meantime.
    if (CannonController* main = GetMainCannon())
        main->UnSetGhost();
    if (callback)
        callback();
}

// For SetGhostEnd to be reached, `waitTime` must be shorter than `time`, since the end of the
// period stops the remaining ghost routines. With a `time` of 3 and a `waitTime` of 2, SetGhostEnd
// runs at 2 seconds and the ghosts end at 3.
void CannonManager::SetAllCannonsGhost(float time, float waitTime, bool setView, std::function<void()> ghostFinishedCallback)
{
    StopGhostRoutines();
    for (CannonController* cannon : cannons)
        cannon->SetGhost(setView);
    StartGhostRoutine(AllCannonsGhostRoutine(time, std::move(ghostFinishedCallback)));
    StartGhostRoutine(AllCannonsGhostEndRoutine(waitTime));
}

Platform::Routine CannonManager::AllCannonsGhostEndRoutine(float waitTime)
{
    co_await Platform::WaitSeconds(waitTime);
    for (CannonController* cannon : cannons)
        cannon->SetGhostEnd();
}

Platform::Routine CannonManager::AllCannonsGhostRoutine(float time, std::function<void()> callback)
{
    co_await Platform::WaitSeconds(time);
    // Stops this routine too; its body still runs to the end of this step.
    UnSetGhost();
    // Run after the ghosts have ended, so a period started by the callback is not cleared again
    // here.
    if (callback)
        callback();
}

Platform::Routine CannonManager::SatelliteGhostCheckRoutine(Platform::WeakRef<CannonController> satellite)
{
    // The satellite is held by weak reference because it may be removed during this wait. Being in
    // the ghost list, the routine is also cancelled if the ghosts are ended first.
    co_await Platform::NextFrame{};
    if (CannonController* cannon = satellite.Get())
        cannon->SetGhost(true);
}

void CannonManager::UnSetGhost()
{
    // Timers are stopped before the state is cleared, so none is left to act on a later period.
    StopGhostRoutines();
    for (CannonController* cannon : cannons)
        cannon->UnSetGhost();
}

// Returns true when the hit finishes the main cannon. On false it survives and is a ghost for
// CannonDamageImmortalityTime. With HealthEnabled off a single hit is enough and the model's
// health is left untouched.
bool CannonManager::ApplyBallHitToMainCannon(CannonModel& model, const Ball::BallModel& ball)
{
    if (!healthConfig->HealthEnabled)
        return true;
    // Without flat damage the ball's value is the damage: 12 health hit by a ball of 5 leaves 7,
    // and the cannon survives; a ball of 12 leaves 0, which finishes it.
    const float damage = healthConfig->UseFlatDamage ? healthConfig->EnemyDamage : static_cast<float>(ball.Value);
    model.SetHealth(model.Health() - damage);
    if (!(model.Health() > 0.0f))
        return true;
    SetMainCannonGhost(healthConfig->CannonDamageImmortalityTime, false, nullptr);
    return false;
}

// Accepts null. The timers are left running, so the callback of a current period still comes at
// its end.
void CannonManager::UnSetMainCannonGhost(CannonController* cannon)
{
    if (cannon != nullptr)
        cannon->UnSetGhost();
}

}  // namespace Game::Cannon
