/*
 * Runs the pick-ups from their spawn to their return to a pool. Signals about burst balls, score
 * and generic requests lead to the Create methods, which obtain an instance through SpawnDrop,
 * where it is listed in `drops`, and start it with its own Init. Collecting credits a listed drop
 * and then flies it to a counter or returns it at once; a timeout or a new game state returns it
 * uncredited. Listed drops go back through ReturnToPool, which takes them off the list first, so a
 * second return does nothing. The manager's Init has to run after injection and before any
 * spawning.
 */
#include "src/playfield/drops/DropManager.h"

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallTypeExtensions.h"
#include "src/playfield/drops/ADrop.h"
#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/GenericDrop.h"
#include "src/playfield/drops/IEquippedWeaponSource.h"
#include "src/playfield/drops/ILeagueCupDrops.h"
#include "src/playfield/drops/IPowerUpStarter.h"
#include "src/playfield/drops/ITournamentStarDrops.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/MultiplySpinnerConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/InventoryType.h"
#include "src/core/data/StatType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Game::Drops
{
namespace
{

using Data::InventoryType;
using Kestrane::ObjectPooling::SceneObjectPool;
using Utils::SuperNumber;

// These counts are allocated only when this manager creates the pool; a pool taken over from an
// earlier scene is left as it is.
constexpr int CoinPoolSize = 20;
constexpr int DiamondPoolSize = 10;
constexpr int PowerUpPoolSize = 2;
constexpr int StarPoolSize = 3;
constexpr int CupPoolSize = 3;

constexpr std::int32_t MaxCoinsPerBall = 3;
constexpr float CoinDebtShare = 0.6f;           // of a ball's coin worth that is owed to the player
constexpr std::int32_t RichPayoutLevel = 3;     // from this coin-multiplier level on, a ball pays 80 % of the time
constexpr std::int32_t RichPayoutPercent = 80;
constexpr std::int32_t DiamondDropOdds = 250;   // one diamond in this many smallest balls
constexpr std::int32_t GenericTurnDegrees = 180;  // generic drops turn by 0 to 179 whole degrees
constexpr double MinBossCoins = 100.0;
constexpr std::int32_t MaxBossCoinSteps = 15;
constexpr float BossCoinCountPerMultiplier = 25.0f;
constexpr double CoinComboSeconds = 0.25;  // real seconds between coin sounds that raise the pitch
constexpr float GenericBarScaleFactor = 1.5f;
constexpr float GenericBarDurationFactor = 0.5f;

// Largest first; the last one, 1, takes whatever is left.
constexpr std::array<std::int32_t, 8> Denominations{1000, 250, 100, 50, 10, 5, 2, 1};
constexpr std::array<std::int32_t, 4> FillerCoins{1, 2, 5, 10};

// Called repeatedly, this splits a sum greedily: 1300 becomes 1000, 250 and 50. Zero and negative
// sums also give 1, so callers test for a remaining sum before they ask.
std::int32_t LargestDenomination(std::int32_t owed)
{
    for (std::int32_t coin : Denominations)
        if (owed >= coin)
            return coin;
    return 1;
}

// A fraction below 1 still gives a coin of 1, which takes the caller's remaining amount below zero
// and so ends its loop.
std::int32_t LargestDenomination(SuperNumber amount)
{
    for (std::int32_t coin : Denominations)
        if (amount >= static_cast<double>(coin))
            return coin;
    return 1;
}

SuperNumber Amount(std::int32_t value) { return SuperNumber::ConvertToSuperNumber(static_cast<double>(value)); }

}  // namespace

DropManager::DropManager() = default;

DropManager::~DropManager()
{
    // A flight that outlived the manager would hand its drop back to a manager that is gone.
    for (const Platform::WeakRef<ADrop>& listed : drops)
        if (ADrop* drop = listed.Get())
            drop->KillTweens();
}

// The four optional services stay null when nobody provides them and are tested before each use.
// The others are used without a test, so they must be bound before Init runs.
void DropManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(upgradeManager)
        .Inject(inventoryManager)
        .Inject(levelManager)
        .Inject(configManager)
        .InjectOptional(powerUpManager)
        .Inject(statManager)
        .Inject(audioManager)
        .InjectOptional(leagueManager)
        .InjectOptional(tournamentsManager)
        .Inject(ballSpawnManager)
        .Inject(remoteConfigsManager)
        .InjectOptional(itemsManager)
        .Inject(container);
}

void DropManager::Init()
{
    Platform::SceneManager& scenes = Platform::Runtime::Current().Scenes();
    Platform::Scene* scene = scenes.GetActiveScene();
    // Parent of every drop except the generic ones. Without an active scene it is created in the
    // persistent scene.
    dropRoot = &(scene != nullptr ? *scene : scenes.GetPersistentScene()).CreateObject(DropRootName);

    CreatePools();
    CreateGenericPools();
    Subscribe();
    shuffleBagPowerUpTypes.clear();
    multiplySpinnerConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::MultiplySpinnerConfig>();
    cannonHealthConfig = &Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    powerUpDropsConfig = &remoteConfigsManager->PowerUpDropsConfig();
    // Comes last because it reads powerUpDropsConfig, which is set just above.
    InitPowerUps();
}

void DropManager::CreatePools()
{
    coinDropPool = CreatePool(CoinDropPath, CoinPoolSize);
    diamondDropPool = CreatePool(DiamondDropPath, DiamondPoolSize);
    powerUpDropPool = CreatePool(PowerUpDropPath, PowerUpPoolSize);
    starDropPool = CreatePool(StarDropPath, StarPoolSize);
    cupDropPool = CreatePool(CupDropPath, CupPoolSize);
}

SceneObjectPool* DropManager::CreatePool(const char* path, int count)
{
    const Platform::Template* source = Platform::Runtime::Current().GetResources().LoadTemplate(path);
    if (source == nullptr)
    {
        // That kind of drop never appears; everything else plays on.
        Platform::Log::Error(std::string("DropManager: no drop template at ") + path);
        return nullptr;
    }
    // The pool outlives the scene: a manager of a reloaded scene takes over the one already made.
    if (SceneObjectPool* existing = SceneObjectPool::GetPoolOfTemplate(*source))
        return existing;
    SceneObjectPool& pool = SceneObjectPool::CreatePool(*source);
    pool.Allocate(count);
    return &pool;
}

void DropManager::CreateGenericPools()
{
    genericDropPools.clear();
    for (const Platform::Template* source : Platform::Runtime::Current().GetResources().LoadAllTemplates(GenericDropsFolder))
    {
        SceneObjectPool* existing = SceneObjectPool::GetPoolOfTemplate(*source);
        SceneObjectPool& pool = existing != nullptr ? *existing : SceneObjectPool::CreatePool(*source);
        // A template is a builder, so its id is read from an instance: the first one the pool makes.
        Platform::SceneObject& probe = pool.Pop(Platform::Vector3::Zero(), Platform::Quaternion::Identity());
        const GenericDrop* generic = probe.GetComponent<GenericDrop>();
        const std::string id = generic != nullptr ? generic->Id : std::string();
        const std::int32_t allocateCount = generic != nullptr ? generic->AllocateCount : 0;
        // The id and the count have been copied by now, so the probe can go back before the checks
        // and a rejected template leaves no instance on the field.
        pool.Push(probe);
        if (generic == nullptr)
        {
            Platform::Log::Error("DropManager: the template " + source->Path + " has no GenericDrop");
            continue;
        }
        if (genericDropPools.contains(id))
        {
            Platform::Log::Error("DropManager: the generic drop id '" + id + "' of " + source->Path +
                                 " is taken by another template; this one is not used");
            continue;
        }
        genericDropPools.emplace(id, &pool);
        if (existing == nullptr)
            pool.Allocate(allocateCount - 1);  // the probe is the first
    }
}

void DropManager::Subscribe()
{
    using namespace Signals;
    listeners.Listen<BallDestroyedSignal>(
        *signalHub, [this](Platform::Vector3 position, Ball::BallModel* model) { OnBallDestroyed(position, model); });
    listeners.Listen<LevelScoreAddedSignal>(*signalHub, [this](std::int64_t score) { OnLevelScoreAdded(score); });
    listeners.Listen<CollectDropSignal>(*signalHub, [this](ADrop* drop) { OnDropCollected(drop); });
    listeners.Listen<DropTimeoutSignal>(*signalHub, [this](ADrop* drop) { OnDropTimeout(drop); });
    listeners.Listen<GameStateChangedSignal>(*signalHub, [this](GameStates::GameState previous, GameStates::GameState next) {
        OnGameStateChanged(previous, next);
    });
    listeners.Listen<GenericDropRequestSignal>(
        *signalHub, [this](Platform::Vector3 position, const std::string& dropId) { OnGenericDropRequested(position, dropId); });
}

// Clears only the coin debt. The counts of dropped cups and stars are reset by ClearAll when the
// game enters Waiting or StartPlay.
void DropManager::ResetForNewLevel()
{
    totalCoinsNeeded = 0.0;
    totalCoinsCreated = 0.0;
}

void DropManager::OnBallDestroyed(Platform::Vector3 position, Ball::BallModel* model)
{
    if (model == nullptr)
        return;
    // Only a normal ball of level 0 pays out; larger normal balls drop nothing here.
    if (model->BallType == Ball::BallType::Normal && model->Level == 0)
    {
        if (leagueManager != nullptr && leagueManager->IsFeatureEnabled())
            CreateProgressDropAtPosition(InventoryType::Cup, position);
        if (tournamentsManager != nullptr && tournamentsManager->IsFeatureEnabled() && tournamentsManager->NeedStarDrop())
            CreateProgressDropAtPosition(InventoryType::Star, position);
        CreateCoinDropsAfterOrbBurst(position);
        Platform::Random& random = Platform::Random::Default();
        // The upper bound of IntBetween is exclusive, so a setting of 100 passes every time and 0
        // never does. The gem is added to the level's bonus and no drop appears for it.
        if (random.IntBetween(0, 100) < multiplySpinnerConfig->AddDiamondOnLosePercent)
            levelManager->AddBonusGems(1);
        if (random.IntBetween(0, DiamondDropOdds) == 0)
            CreateDiamondDrop(position);
    }
    if (model->BallType == Ball::BallType::PowerUp)
        CreatePowerUpDrop(position);
}

// The score itself is not used: the signal is only a moment at which the level's progress may have
// passed a threshold. One call drops at most one cup and one star, at the first boss found on the
// field or, without a boss, at the default position.
void DropManager::OnLevelScoreAdded(std::int64_t)
{
    const bool cups = leagueManager != nullptr && leagueManager->IsFeatureEnabled();
    const bool stars =
        tournamentsManager != nullptr && tournamentsManager->IsFeatureEnabled() && tournamentsManager->NeedStarDrop();
    if (!cups && !stars)
        return;
    const Platform::Vector2 fallback = Config::Constants::Gameplay::DefaultStarDropPosition;
    Platform::Vector3 position{fallback.x, fallback.y, 0.0f};
    for (const Ball::ABallController* ball : ballSpawnManager->GetBalls())
    {
        if (ball != nullptr && Ball::BallTypeExtensions::IsBoss(ball->Model().BallType))
        {
            position = ball->GetTransform().GetPosition();
            break;
        }
    }
    if (cups)
        CreateProgressDropAtPosition(InventoryType::Cup, position);
    if (stars)
        CreateProgressDropAtPosition(InventoryType::Star, position);
}

// Each ball adds to a debt that grows with the time the level has run; the debt is paid in at most three
// coins per ball, so what a ball cannot pay is paid by later ones.
void DropManager::CreateCoinDropsAfterOrbBurst(Platform::Vector3 position)
{
    const Config::Configs& configs = configManager->Configs();
    const std::int32_t level = upgradeManager->GetUpgradeLevel(Data::UpgradeType::CoinMultiplier);
    const Levels::LevelModel* model = levelManager->GetLevelModel();
    const float playTime = model != nullptr ? model->PlayTime : 0.0f;
    // Rounded up, so any play time above zero counts as a full step: with a step length of 10
    // seconds, 25 seconds give 3. At time zero the ball adds no debt.
    const std::int32_t timeSteps = Platform::Mathf::TruncToInt32(std::ceil(playTime / configs.COIN_MULTIPLER_TIME));
    // With 3 time steps, upgrade level 2 and 0.1 per upgrade, a ball adds 3 * 1.2 * 0.6 = 2.16
    // coins to the debt.
    totalCoinsNeeded += static_cast<float>(timeSteps) * (configs.COIN_VALUE_STEP_PER_UPGRADE * static_cast<float>(level) + 1.0f) *
                        CoinDebtShare;

    // Tested after the debt has grown, so the one ball in five that pays nothing here still leaves
    // its share to later balls.
    if (level >= RichPayoutLevel && Platform::Random::Default().IntBetween(0, 100) >= RichPayoutPercent)
        return;
    // The fraction cut off is not lost: of 2.16 owed, 2 are paid and 0.16 remains as the
    // difference between the two totals.
    std::int32_t owed = Platform::Mathf::TruncToInt32(totalCoinsNeeded - totalCoinsCreated);
    for (std::int32_t made = 0; owed > 0 && made < MaxCoinsPerBall; ++made)
    {
        // A debt of 88 is paid as 50, 10 and 10; the remaining 18 waits for the next ball.
        const std::int32_t coin = LargestDenomination(owed);
        CreateCoinDrop(position, coin);
        totalCoinsCreated += coin;
        owed -= coin;
    }
}

// The cheapest next upgrade, halved by the game's multiplier, paid in at most eight large coins, then a
// shower of small filler coins whose count also follows the multiplier.
void DropManager::SpawnBossCoins(Platform::Vector3 position, float multiplier)
{
    using Data::UpgradeType;
    std::array<SuperNumber, 5> costs{upgradeManager->GetUpgradeCost(UpgradeType::FireSpeed),
                                     upgradeManager->GetUpgradeCost(UpgradeType::FirePower),
                                     upgradeManager->GetUpgradeCost(UpgradeType::CoinMultiplier)};
    std::size_t count = 3;
    if (cannonHealthConfig->HealthEnabled && cannonHealthConfig->HealthUpgradeEnabled)
        costs[count++] = upgradeManager->GetUpgradeCost(UpgradeType::Health);
    costs[count++] = upgradeManager->GetUpgradeCost(UpgradeType::OfflineCoinMultiplier);

    // Only the first `count` entries are compared. Without the health upgrade the last slot is
    // never filled and must stay out of the minimum.
    const SuperNumber cheapest = SuperNumber::Min(std::span<const SuperNumber>(costs.data(), count));
    const SuperNumber least = SuperNumber::ConvertToSuperNumber(MinBossCoins);
    // The floor of 100 applies before the multiplier: a cheapest upgrade of 60 with a multiplier
    // of 0.5 gives 50.
    SuperNumber amount = (cheapest > least ? cheapest : least) * multiplier;

    // Each large coin advances the step by two, so steps 1 to 15 allow eight coins; whatever is
    // left after them is not paid. An amount of 460 needs four coins, 250, 100, 100 and 10, and
    // ends at step 9.
    std::int32_t step = 1;
    while (amount > 0.0 && step <= MaxBossCoinSteps)
    {
        const std::int32_t coin = LargestDenomination(amount);
        CreateCoinDrop(position, coin);
        amount = amount - coin;
        step += 2;
    }
    Platform::Random& random = Platform::Random::Default();
    // The step carries over from the large coins, so each of them takes the place of two fillers.
    // With a multiplier of 1, four large coins leave room for 17 fillers and eight leave room for
    // 9.
    while (static_cast<float>(step - 1) < BossCoinCountPerMultiplier * multiplier)
    {
        const int filler = random.IntBetween(0, static_cast<int>(FillerCoins.size()));
        CreateCoinDrop(position, FillerCoins[static_cast<std::size_t>(filler)]);
        ++step;
    }
}

// Drops the next cup or star once the level has progressed far enough, and returns whether it did.
// The number already dropped on the level is the index of the threshold to pass next, so the drops
// end when the list is used up. Every type other than Cup is counted and created as a star.
bool DropManager::CreateProgressDropAtPosition(InventoryType type, Platform::Vector3 position)
{
    const Levels::LevelModel* model = levelManager->GetLevelModel();
    if (model == nullptr)
        return false;
    const Config::LevelProgressDrop* drop = powerUpDropsConfig->ProgressDropConfigs.Find(type);
    if (drop == nullptr)
        return false;
    const std::vector<float>& thresholds = model->IsBossLevel() ? drop->BossLevelDropProgress : drop->UsualLevelDropProgress;
    std::int32_t& count = type == InventoryType::Cup ? cupsDroppedOnLevel : starsDroppedOnLevel;
    if (count < 0 || static_cast<std::size_t>(count) >= thresholds.size())
        return false;
    // The progress must exceed the threshold, not just equal it. With thresholds of 0.3 and 0.6
    // and a progress of 0.7, this call makes the first drop and the next call the second, as only
    // one threshold is handled at a time.
    if (!(LevelProgress() > thresholds[static_cast<std::size_t>(count)]))
        return false;
    ++count;
    if (type == InventoryType::Cup)
        CreateCupDrop(position);
    else
        CreateStarDrop(position);
    return true;
}

// 0 to 1; a level without a total (no boss health, no balls to burst) has made no progress.
float DropManager::LevelProgress() const
{
    // Needs an existing level model; CreateProgressDropAtPosition checks for one before it asks
    // for the progress.
    const Levels::LevelModel& model = *levelManager->GetLevelModel();
    if (model.IsBossLevel())
    {
        if (model.InitialBossHealth == 0)
            return 0.0f;
        // A boss with 200 of 800 health left gives 0.75. Both numbers are converted before the
        // division, so the fraction survives.
        return 1.0f - static_cast<float>(model.CurrentBossHealth) / static_cast<float>(model.InitialBossHealth);
    }
    const std::int32_t total = remoteConfigsManager->LevelsPresetsConfig().IsFeatureEnabled
                                   ? levelManager->LevelTotalSmallBallsCount()
                                   : model.TargetTotalBallSize;
    if (total == 0)
        return 0.0f;
    return static_cast<float>(model.BlastedBallCount) / static_cast<float>(total);
}

void DropManager::InitPowerUps()
{
    shuffleBagPowerUpTypes.clear();
    // The table of the equipped weapon replaces the general one as a whole; the two are not mixed.
    // The general table stays in use when no weapon is equipped or none of the entries has its id,
    // and the first matching entry wins.
    const Config::PowerUpDropWeights* weights = &powerUpDropsConfig->DropConfigs;
    if (itemsManager != nullptr)
    {
        if (const std::optional<std::int32_t> weaponId = itemsManager->GetEquippedWeaponConfigId())
        {
            for (const Config::WeaponDependentDropConfig& weapon : powerUpDropsConfig->WeaponDropConfigs)
            {
                if (weapon.WeaponId == *weaponId)
                {
                    weights = &weapon.DropConfigs;
                    break;
                }
            }
        }
    }
    for (const auto& [type, weight] : *weights)
    {
        // A weight of zero or less keeps the type out of the bag, which can leave the bag empty;
        // CreatePowerUpDrop allows for that.
        if (weight <= 0)
            continue;
        if (weight > MaxPowerUpWeight)
            Platform::Log::Warning("DropManager: a power-up weight above " + std::to_string(MaxPowerUpWeight) +
                                   " is read as " + std::to_string(MaxPowerUpWeight));
        shuffleBagPowerUpTypes.Add(type, std::min(weight, MaxPowerUpWeight));
    }
    Utils::Extensions::Shuffle(shuffleBagPowerUpTypes);
}

void DropManager::CreatePowerUpDrop(Platform::Vector3 position)
{
    // The weights are read again only when the bag has run out, so a newly equipped weapon affects
    // the power-ups from the next refill on.
    if (shuffleBagPowerUpTypes.empty())
        InitPowerUps();
    // Every weight 0: nothing to drop.
    if (shuffleBagPowerUpTypes.empty())
        return;
    const PowerUps::PowerUpType type = shuffleBagPowerUpTypes.Pop();
    auto* drop = dynamic_cast<PowerUpDrop*>(
        SpawnDrop(powerUpDropPool, position, Platform::Quaternion::Identity(), dropRoot.Get()));
    if (drop == nullptr)
        return;
    drop->PowerUpType = type;
    drop->Init(1, false);
    audioManager->PlaySound(Config::Constants::Audio::POWER_UP_ENTERS_APPEARS, 1.0f, false);
}

void DropManager::CreateCoinDrop(Platform::Vector3 position, std::int32_t value)
{
    if (ADrop* drop = SpawnDrop(coinDropPool, position, Platform::Quaternion::Identity(), dropRoot.Get()))
        drop->Init(value, false);
}

void DropManager::CreateDiamondDrop(Platform::Vector3 position)
{
    if (ADrop* drop = SpawnDrop(diamondDropPool, position, Platform::Quaternion::Identity(), dropRoot.Get()))
        drop->Init(1, false);
}

void DropManager::CreateStarDrop(Platform::Vector3 position)
{
    if (ADrop* drop = SpawnDrop(starDropPool, position, Platform::Quaternion::Identity(), dropRoot.Get()))
        drop->Init(1, true);
}

void DropManager::CreateCupDrop(Platform::Vector3 position)
{
    if (ADrop* drop = SpawnDrop(cupDropPool, position, Platform::Quaternion::Identity(), dropRoot.Get()))
        drop->Init(1, true);
}

void DropManager::OnGenericDropRequested(Platform::Vector3 position, const std::string& dropId)
{
    const auto found = genericDropPools.find(dropId);
    if (found == genericDropPools.end())
    {
        Platform::Log::Error("No generic pool for drop with id: " + dropId);
        return;
    }
    const float degrees = static_cast<float>(Platform::Random::Default().IntBetween(0, GenericTurnDegrees));
    const Platform::Quaternion rotation = Platform::Quaternion::Euler({0.0f, 0.0f, degrees});
    // Left under the pool's container, as the weapons' bullets are.
    if (ADrop* drop = SpawnDrop(found->second, position, rotation, nullptr))
        drop->Init(1, false);
}

// Returns a drop that has its services and is on the list but has not been started: the caller
// must call Init on it. Null means that there is no pool or that the instance has no drop
// component, and then nothing has been listed.
ADrop* DropManager::SpawnDrop(SceneObjectPool* pool, Platform::Vector3 position, Platform::Quaternion rotation,
                              Platform::SceneObject* parent)
{
    if (pool == nullptr)
        return nullptr;
    Platform::SceneObject& object = parent != nullptr ? pool->Pop(position, rotation, parent) : pool->Pop(position, rotation);
    // Looked up before inserting, so a reused instance costs no allocation.
    if (!injectedDrops.contains(object.GetInstanceId()))
    {
        // Each instance is injected once by this manager, however often it is reused. The set
        // belongs to the manager, so instances in a pool taken over from an earlier one are
        // injected again with the present services.
        injectedDrops.insert(object.GetInstanceId());
        container->InjectAllComponentsOn(object);
    }
    ADrop* drop = object.GetComponent<ADrop>();
    if (drop == nullptr)
    {
        Platform::Log::Error("DropManager: " + object.GetName() + " has no drop component");
        pool->Push(object);
        return nullptr;
    }
    drops.emplace_back(drop);
    return drop;
}

// Sweeps the field. Stars and cups are credited at once wherever they lie, while coins, diamonds,
// generic drops and coin packs are only told to glide to the cannon and still need its touch.
// Other power-ups stay where they are.
void DropManager::SetAllDropsToPlayer()
{
    // The loop runs over a copy because OnDropCollected can return a drop at once, which erases
    // its entry from `drops`.
    dropsSnapshot.assign(drops.begin(), drops.end());
    for (const Platform::WeakRef<ADrop>& listed : dropsSnapshot)
    {
        ADrop* drop = listed.Get();
        if (drop == nullptr)
            continue;
        if (dynamic_cast<StarDrop*>(drop) != nullptr || dynamic_cast<CupDrop*>(drop) != nullptr)
        {
            OnDropCollected(drop);
            continue;
        }
        const auto* powerUp = dynamic_cast<PowerUpDrop*>(drop);
        if (powerUp == nullptr || powerUp->PowerUpType == PowerUps::PowerUpType::CoinPack)
            drop->NeedMoveToCannon = true;
    }
    dropsSnapshot.clear();
}

void DropManager::OnDropCollected(ADrop* drop)
{
    // Only a drop on the field: a second touch, or one already on its way back, credits nothing.
    if (drop == nullptr || drop->IsPickedUp || !IsListed(*drop))
        return;
    // A drop in flight to its counter stays on the list, so this flag is what turns away a second
    // touch until it lands.
    drop->IsPickedUp = true;
    drop->NeedMoveToCannon = false;
    drop->StopLifetime();

    Config::Configs& configs = configManager->Configs();
    const std::int32_t value = drop->GetValue();
    // Stars and cups share this placement, and it depends on the tournaments feature alone, even
    // for league cups.
    const Inventory::ItemPlacement cupsAndStars = tournamentsManager != nullptr && tournamentsManager->IsFeatureEnabled()
                                                      ? Inventory::ItemPlacement::tournament
                                                      : Inventory::ItemPlacement::game;
    if (dynamic_cast<CoinDrop*>(drop) != nullptr)
    {
        // The value is credited before the flight begins, so ClearAll can cut the flight short
        // without costing the player anything. Coins count twice: for the level's own total and
        // for the inventory.
        levelManager->AddCoins(value);
        inventoryManager->Add(InventoryType::Coin, Amount(value), Inventory::ItemPlacement::game);
        PlayCoinSound();
        MoveDropToBar(*drop, configs.COINS_INVENTORY_POSITION, 1.0f, 1.0f);
    }
    else if (dynamic_cast<DiamondDrop*>(drop) != nullptr)
    {
        inventoryManager->Add(InventoryType::Diamond, Amount(value), Inventory::ItemPlacement::game);
        PlayCoinSound();
        MoveDropToBar(*drop, configs.DIAMONDS_INVENTORY_POSITION, 1.0f, 1.0f);
    }
    else if (dynamic_cast<StarDrop*>(drop) != nullptr)
    {
        inventoryManager->Add(InventoryType::Star, Amount(value), cupsAndStars);
        PlayCoinSound();
        MoveDropToBar(*drop, configs.STARS_INVENTORY_POSITION, 1.0f, 1.0f);
    }
    else if (dynamic_cast<CupDrop*>(drop) != nullptr)
    {
        inventoryManager->Add(InventoryType::Cup, Amount(value), cupsAndStars);
        PlayCoinSound();
        MoveDropToBar(*drop, configs.CUPS_INVENTORY_POSITION, 1.0f, 1.0f);
    }
    else if (auto* powerUp = dynamic_cast<PowerUpDrop*>(drop))
    {
        statManager->IncreaseStat(Data::StatType::PowerUpsCollected, 1);
        if (powerUpManager != nullptr)
            powerUpManager->StartPowerUp(powerUp->PowerUpType);
        audioManager->PlaySound(Config::Constants::Audio::POWER_UP_COLLECTED, 1.0f, false);
        ReturnToPool(*drop);
    }
    else if (auto* generic = dynamic_cast<GenericDrop*>(drop))
    {
        // A generic drop adds nothing to the inventory here; its mode only decides whether it
        // flies to the charge bar or disappears at once.
        if (generic->Mode == PickUpMode::MoveToChargeBar)
            MoveDropToBar(*drop, configs.CHARGE_BAR_POSITION, GenericBarScaleFactor, GenericBarDurationFactor);
        else
            ReturnToPool(*drop);
    }
}

void DropManager::MoveDropToBar(ADrop& drop, const Platform::WeakRef<Platform::SceneObject>& target, float scaleFactor,
                                float durationFactor)
{
    // Stops the drop's own movement, which would otherwise write its position against the flight.
    // ReturnToPool enables it again for the next life.
    drop.SetEnabled(false);
    const Platform::SceneObject* targetObject = target.Get();
    // No counter to fly to (or no tweens to fly with): it has been credited, so it simply goes.
    if (targetObject == nullptr || Platform::TweenManager::TryCurrent() == nullptr)
    {
        ReturnToPool(drop);
        return;
    }
    Platform::Transform& transform = drop.GetTransform();
    // The callbacks hold a weak reference because the drop's object may be destroyed while the
    // tweens are still running.
    const Platform::WeakRef<ADrop> flying(&drop);
    const float scaleSeconds = dropScaleDuration * durationFactor;
    // Runs alongside the move. When the scaling is done the drop is set to zero size, so if it
    // finishes first the drop stays hidden for the rest of the way.
    Platform::Tween shrink = Platform::TransformTweens::Scale(transform, dropAnimationScale * scaleFactor, scaleSeconds)
                                 .OnComplete([flying] {
                                     if (ADrop* shrunk = flying.Get())
                                         shrunk->GetTransform().SetLocalScale(Platform::Vector3::Zero());
                                 });
    // The counter's position is read once, at the start, so a counter that moves later is not
    // followed. Real time lets the flight finish while the game clock is paused, and the transform
    // is set as the target so that KillTweens can find the sequence.
    const Platform::Sequence flight =
        Platform::Sequence::Create()
            .Append(Platform::TransformTweens::Move(transform, targetObject->GetTransform().GetPosition(),
                                                    dropMoveDuration * durationFactor))
            .Join(shrink)
            .SetTimeMode(Platform::TimeMode::Real)
            .SetTarget(Platform::TweenTarget(transform))
            .OnComplete([this, flying] {
                if (ADrop* landed = flying.Get())
                    ReturnToPool(*landed);
            });
    drop.SetFlight(flight);
}

void DropManager::PlayCoinSound()
{
    const std::string_view clip = Config::Constants::Audio::COIN;
    const double now = Platform::Runtime::Current().GetClock().RealtimeSinceStartup();
    if (now - audioManager->GetLastPlayTime(clip) < CoinComboSeconds)
        ++coinCombo;
    else
        coinCombo = 0;
    // The pitch rises by 0.01 for each coin in the run: the fifth quick follow-up plays at 1.05,
    // and from the tenth on it stays at 1.1. A gap of 0.25 seconds or more starts again at 1.
    const float pitch = 1.0f + 0.1f * Platform::Mathf::Clamp01(static_cast<float>(coinCombo) / 10.0f);
    audioManager->PlaySound(clip, pitch, false);
}

void DropManager::OnDropTimeout(ADrop* drop)
{
    if (drop != nullptr)
        ReturnToPool(*drop);
}

void DropManager::OnGameStateChanged(GameStates::GameState, GameStates::GameState next)
{
    if (next == GameStates::GameState::Waiting || next == GameStates::GameState::StartPlay)
        ClearAll();
}

// Empties the field without crediting anything and sets both counts to zero, so the next cup and
// star are measured against their first thresholds again.
void DropManager::ClearAll()
{
    starsDroppedOnLevel = 0;
    cupsDroppedOnLevel = 0;
    // Copied because each ReturnToPool erases an entry from `drops`.
    dropsSnapshot.assign(drops.begin(), drops.end());
    for (const Platform::WeakRef<ADrop>& listed : dropsSnapshot)
        if (ADrop* drop = listed.Get())
            ReturnToPool(*drop);
    dropsSnapshot.clear();
    // Removes the entries of drops that were destroyed elsewhere, which the loop skips.
    drops.clear();
}

void DropManager::ReturnToPool(ADrop& drop)
{
    // The entry on the list is the right to be returned: a drop that has already gone back, or was
    // never listed, is left alone.
    if (!Unlist(drop))
        return;
    // Its flight and countdown end here without their callbacks, so nothing hands it back a second time.
    drop.KillTweens();
    drop.StopAllRoutines();
    // Undoes what MoveDropToBar did, the disabling and the scaling, so the next life starts with a
    // moving drop of normal size.
    drop.SetEnabled(true);
    drop.GetTransform().SetLocalScale(dropDefaultScale);
    Platform::SceneObject& object = drop.GetSceneObject();
    SceneObjectPool::PushOrDestroy(object);
}

// Counts living drops only, as entries of destroyed ones can stay on the list until ClearAll.
// Drops flying to a counter are included.
std::size_t DropManager::DropCount() const
{
    return static_cast<std::size_t>(
        std::count_if(drops.begin(), drops.end(), [](const Platform::WeakRef<ADrop>& listed) { return listed.IsAlive(); }));
}

bool DropManager::HasAnyDrop() const
{
    return std::any_of(drops.begin(), drops.end(), [](const Platform::WeakRef<ADrop>& listed) { return listed.IsAlive(); });
}

// The address alone would not do: a new drop can occupy the memory of a destroyed one, so a dead
// entry must not match.
bool DropManager::IsListed(const ADrop& drop) const
{
    return std::any_of(drops.begin(), drops.end(),
                       [&drop](const Platform::WeakRef<ADrop>& listed) { return listed.Raw() == &drop && listed.IsAlive(); });
}

// Reports whether the drop was on the list, which ReturnToPool uses to act once per spawn.
bool DropManager::Unlist(const ADrop& drop)
{
    const auto found = std::find_if(drops.begin(), drops.end(), [&drop](const Platform::WeakRef<ADrop>& listed) {
        return listed.Raw() == &drop && listed.IsAlive();
    });
    if (found == drops.end())
        return false;
    drops.erase(found);
    return true;
}

}  // namespace Game::Drops
