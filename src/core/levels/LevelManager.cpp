/*
 * Drives one level attempt from its creation to its completion. InitNewLevel takes the saved level
 * number, builds the model through the factory and, when preset spawning is enabled, picks a level
 * range and lays out a queue of presets whose first entry becomes the current one. ChangePreset
 * then walks that queue until it is empty, and CompleteLevel advances the saved number and moves
 * the game state on. The model is replaced with each new attempt, while the coin and gem totals
 * live beside it and last until RefreshAfterPlayerDie clears them.
 */
#include "src/core/levels/LevelManager.h"

#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/levels/ILevelDrops.h"
#include "src/core/levels/ILevelSpawner.h"
#include "src/core/levels/LevelModelFactory.h"
#include "src/core/services/IAbilityBallMultiplier.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/states/GameStateManager.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace Game::Levels
{
namespace
{

// Size units of one ball of each level; sizes outside the table count nothing.
std::int64_t SmallBallsOfSize(std::int32_t ballSize)
{
    // Sizes 0 to 4 give 1, 2, 4, 8 and 16 units. The range test comes first because shifting by a
    // negative count, or by 64 or more, is undefined.
    return ballSize >= 0 && ballSize <= 4 ? std::int64_t{1} << ballSize : 0;
}

// A delivered target far beyond the presets' capacity (or infinite) would otherwise grow the sequence
// without end; no real level comes near this many presets.
constexpr std::size_t MaxLevelPresets = 10000;

std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b)
{
    // Widening to 64 bits lets the sum pass the int32 limit before it is clamped, so 2147483647
    // plus 1 stays at 2147483647 instead of overflowing.
    return Platform::Mathf::SaturateToInt32(std::int64_t{a} + b);
}

}  // namespace

void LevelManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // An optional service may stay null, so the code below tests the pointer before calling
    // through it; the match pointer is only handed on to the factory, which accepts null.
    fields.Inject(playerDataManager)
        .Inject(signalHub)
        .Inject(gameStateManager)
        .InjectOptional(dropManager)
        .Inject(statManager)
        .InjectOptional(ballSpawnManager)
        .Inject(playerStatsManager)
        .Inject(remoteConfigsManager)
        .InjectOptional(abilityManager)
        .InjectOptional(crossPromoMatch);
}

void LevelManager::Init()
{
    const Config::LevelGameCoreConfig& config = remoteConfigsManager->LevelGameCoreConfig();
    valueMultiplierShuffleBag.Add(config.SmallBallSizeMultiplierValue, config.SmallBallSizeMultiplierCount);
    valueMultiplierShuffleBag.Add(config.MediumBallSizeMultiplierValue, config.MediumBallSizeMultiplierCount);
    valueMultiplierShuffleBag.Add(config.BigBallSizeMultiplierValue, config.BigBallSizeMultiplierCount);
    valueMultiplierShuffleBag.Add(config.ExtraBigBallSizeMultiplierValue, config.ExtraBigBallSizeMultiplierCount);
    ballSizeShuffleBag.Add(0, config.SmallBallInLevelCount);
    ballSizeShuffleBag.Add(1, config.MediumBallInLevelCount);
    ballSizeShuffleBag.Add(2, config.BigBallInLevelCount);
    ballSizeShuffleBag.Add(3, config.ExtraBigBallInLevelCount);
}

void LevelManager::Update()
{
    if (!levelModel)
        return;
    const float dt = Platform::Runtime::Current().GetClock().SmoothDeltaTime();
    // From the model's defaults of 1 and 2, both limits reach their caps of 4 and 8 after 75
    // seconds, and the upper one stays twice the lower on the way.
    levelModel->MinVisibleBallCount = std::min(levelModel->MinVisibleBallCount + 0.04f * dt, 4.0f);
    levelModel->MaxVisibleBallCount = std::min(levelModel->MaxVisibleBallCount + 0.08f * dt, 8.0f);
    levelModel->PlayTime += dt;
}

std::int32_t LevelManager::GetCurrentLevelNum() const { return playerDataManager->Get<Data::LevelData>().Level; }

Stats::LevelAttemptFacts LevelManager::GetLevelAttemptFacts() const
{
    if (!levelModel)
        return {};
    return {.CollectedCoins = levelModel->CollectedCoins,
            .RevivesCount = levelModel->RevivesCount,
            .LastReviveMode = levelModel->LastReviveMode};
}

void LevelManager::InitNewLevel()
{
    // Cleared before the early returns below, so a level that gets no presets reports zero balls
    // and zero spent capacity. The coin and gem totals are deliberately not part of this reset.
    levelTotalSmallBallsCount = 0;
    levelBallsCount = 0;
    spentCapacity = 0.0f;
    if (dropManager != nullptr)
        dropManager->ResetForNewLevel();

    const std::int32_t level = GetCurrentLevelNum();
    const std::int32_t fireSpeed = playerStatsManager->GetPlayerFireSpeed();
    // The attack of the last won level, not today's: an upgrade bought in the menu counts from the next win.
    const std::int64_t firePower = statManager->GetStat(Data::StatType::FirePowerAtLevelComplete);
    const float abilityMultiplier = abilityManager != nullptr ? abilityManager->GetCurrentAbilityBallMultiplier() : 0.0f;
    // Replaces the whole model, which sets its coins, revives and play time back to their
    // defaults. It must precede SetLevelPresets, which reads the level number from the model.
    levelModel.emplace(LevelModelFactory::Create(level, fireSpeed, firePower, abilityMultiplier,
                                                 remoteConfigsManager->LevelGameCoreConfig(), crossPromoMatch));

    if (!remoteConfigsManager->LevelsPresetsConfig().IsFeatureEnabled)
        return;
    // Must run before SetLevelPresets, which dereferences the chosen range without testing it.
    ChooseLevelParams(level);
    if (!levelParams)
    {
        Platform::Log::Error("Don't have levelParams need CHANGE MAX LEVEL");
        return;
    }
    SetLevelPresets();
}

void LevelManager::ChooseLevelParams(std::int32_t level)
{
    // The loop does not stop at a match, so where ranges overlap the last one in the configuration
    // wins: with 1-10 and 8-20, level 9 uses 8-20.
    for (const Config::LevelParams& params : remoteConfigsManager->LevelsPresetsConfig().LevelParams)
    {
        if (params.MinLevel <= level && level <= params.MaxLevel)
            levelParams = params;
    }
}

void LevelManager::SetLevelPresets()
{
    // Emptied before anything can fail, so an early return leaves no presets of the previous level
    // in the queue.
    levelPresets.clear();
    const Config::LevelsPresetsConfig& config = remoteConfigsManager->LevelsPresetsConfig();
    std::vector<Config::LevelPreset> candidates;
    float capacity = 0.0f;
    for (const std::string& id : levelParams->LevelPresetsIDs)
    {
        // An ID without a preset is skipped. An ID listed twice yields two candidates, which is a
        // way to make a preset more frequent.
        const auto found = std::find_if(config.LevelsPresets.begin(), config.LevelsPresets.end(),
                                        [&id](const Config::LevelPreset& preset) { return preset.PresetID == id; });
        if (found == config.LevelsPresets.end())
            continue;
        candidates.push_back(*found);
        capacity += found->Capacity;
    }
    // Also stops the endless pass below, which could never reach its target.
    if (!(capacity > 0.0f))
    {
        Platform::Log::Error("Don't have Capacity in presets");
        return;
    }

    const std::int32_t level = levelModel->LevelNo;
    // The target grows linearly from the start of the range: with a base of 100, an increment of
    // 10 and MinLevel 5, level 8 aims for 130.
    const float targetCapacity = levelParams->LevelPresetCapacity
                                 + levelParams->LevelPresetCapacityIncrement * static_cast<float>(level - levelParams->MinLevel);
    float sum = 0.0f;
    if (levelParams->RandomPreset)
    {
        Utils::Extensions::Shuffle(candidates);
        // The candidates are shuffled once and then repeated in that same order until the target
        // is met. Capacities 30 and 50 with a target of 100 give 30, 50, 30, a sum of 110. The
        // positive total checked above guarantees at least one candidate, which the modulo needs.
        for (std::size_t i = 0; sum < targetCapacity; i = (i + 1) % candidates.size())
        {
            if (levelPresets.size() == MaxLevelPresets)
            {
                Platform::Log::Warning("[LevelManager] the preset capacity target cannot be reached; the sequence is cut short");
                break;
            }
            levelPresets.push_back(candidates[i]);
            sum += candidates[i].Capacity;
        }
    }
    else
    {
        // In the fixed order each candidate is used at most once, so the sum may end below the
        // target when the list runs out.
        for (std::size_t i = 0; i < candidates.size() && sum < targetCapacity; ++i)
        {
            levelPresets.push_back(candidates[i]);
            sum += candidates[i].Capacity;
        }
    }

    for (const Config::LevelPreset& preset : levelPresets)
    {
        for (const Config::BallTypes& type : preset.BallTypes)
        {
            // Both totals cover the full queue, repeats included. Five balls of size 2 add 5 to
            // the ball count and 20 to the size units.
            levelBallsCount = SaturatingAdd(levelBallsCount, type.BallCount);
            levelTotalSmallBallsCount = SaturatingAdd(levelTotalSmallBallsCount, type.BallCount * SmallBallsOfSize(type.BallSize));
        }
    }
    SetPresetAndSetUpBallSizes();
}

void LevelManager::SetPresetAndSetUpBallSizes()
{
    if (levelPresets.empty())
        return;
    // This is a copy, so draining its sizes does not alter the queue entry, and it survives the
    // erase in ChangePreset.
    currentPreset = levelPresets.front();
    // A fresh list each time, so a preset played twice releases all its balls the second time too.
    std::vector<std::int32_t>& sizes = currentPreset->BallSizes;
    sizes.clear();
    // A negative count is raised to 0 first; cast straight to size_t it would become an enormous
    // length.
    for (const Config::BallTypes& type : currentPreset->BallTypes)
        sizes.insert(sizes.end(), static_cast<std::size_t>(std::max(type.BallCount, 0)), type.BallSize);
}

void LevelManager::ChangePreset()
{
    if (!currentPreset)
        return;
    // The capacity has to be booked before the next preset overwrites currentPreset.
    spentCapacity += currentPreset->Capacity;
    if (!levelPresets.empty())
        levelPresets.erase(levelPresets.begin());
    if (!levelPresets.empty())
        SetPresetAndSetUpBallSizes();
    else if (ballSpawnManager != nullptr)
        ballSpawnManager->SetLastBalls();
}

void LevelManager::CompleteLevel()
{
    Data::LevelData& levelData = playerDataManager->Get<Data::LevelData>();
    levelData.Level = SaturatingAdd(levelData.Level, 1);
    playerDataManager->Save<Data::LevelData>();
    // Taken by value after the save, so the signal carries the old and new numbers, such as 7 and
    // 8, whatever its listeners do to the level data.
    const std::int32_t newLevel = levelData.Level;
    signalHub->Get<Signals::LevelCompleteSignal>().Dispatch(newLevel - 1, newLevel);
    gameStateManager->ChangeGameState(GameStates::GameState::LevelComplete);
    // InitNewLevel reads this stored attack as the fire power of later attempts.
    statManager->SetStat(Data::StatType::FirePowerAtLevelComplete, playerStatsManager->GetPlayerAttack());
}

void LevelManager::SkipLevel()
{
    // A refusal by the spawner changes nothing: the level number, the signal and the game state
    // are left alone.
    if (ballSpawnManager == nullptr || ballSpawnManager->TrySkipLevel())
        CompleteLevel();
}

// Unlike CompleteLevel, this neither advances the saved level nor dispatches the completion
// signal.
void LevelManager::FinishDravikLevel() { gameStateManager->ChangeGameState(GameStates::GameState::Waiting); }

void LevelManager::AddCoins(int coins)
{
    // Drops may land in the instant after the model is cleared; the attempt total still counts them.
    if (levelModel)
        levelModel->CollectedCoins = SaturatingAdd(levelModel->CollectedCoins, coins);
    collectedCoinsBeforeDie += static_cast<std::int32_t>(coins);
}

// Bonus coins go to their own total and never reach the model's CollectedCoins, so
// GetLevelAttemptFacts does not report them.
void LevelManager::AddBonusCoins(const Utils::SuperNumber& coins) { bonusCollectedCoinsBeforeDie += coins; }

void LevelManager::AddBonusGems(int gems) { bonusCollectedGemsBeforeDie = SaturatingAdd(bonusCollectedGemsBeforeDie, gems); }

Utils::SuperNumber LevelManager::GetAllCollectedCoinsBeforeDie() const
{
    return collectedCoinsBeforeDie + bonusCollectedCoinsBeforeDie;
}

// Resets the totals only; the coins counted in the model stay until it is replaced or cleared.
void LevelManager::RefreshAfterPlayerDie()
{
    collectedCoinsBeforeDie = Utils::SuperNumber();
    bonusCollectedCoinsBeforeDie = Utils::SuperNumber();
    bonusCollectedGemsBeforeDie = 0;
}

ReviveMode LevelManager::LastReviveMode() const { return levelModel ? levelModel->LastReviveMode : ReviveMode::None; }

}  // namespace Game::Levels
