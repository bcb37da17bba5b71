/*
 * Drives LevelManager through its public calls, with small fakes in place of the drops, spawner
 * and match features and a state machine whose LevelComplete and Waiting states write to a trace.
 * A test sets up configuration or player data, starts the manager, runs level operations and reads
 * back the model, the preset sequence, the attempt totals or the trace. The level number, the
 * stats and the fakes stay adjustable between calls, which is how retries, refusals and changes in
 * mid-level are staged. Preset tests supply their own level ranges and presets, and the last test
 * runs the manager with no optional feature registered.
 */
#include "src/core/levels/LevelManager.h"

#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/StatType.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/levels/ILevelDrops.h"
#include "src/core/levels/ILevelSpawner.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Log.h"

#include "tests/support/QuietGameStates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Game::Levels
{
namespace
{
using Config::BallTypes;
using Config::LevelParams;
using Config::LevelPreset;
using GameStates::GameState;
using Kestrane::InjectionFramework::ContainerRegistry;

// Counts resets, so a test can tell one reset from none or several. The Platform::Object base lets
// the fixture hand it to the rig in the same list as the other optional objects.
class FakeDrops final : public Platform::Object, public ILevelDrops
{
public:
    void ResetForNewLevel() override { ++Resets; }
    int Resets = 0;
};

// Answers skip requests with AllowSkip and counts them even when it refuses, so a test can
// separate "was asked" from "agreed".
class FakeSpawner final : public Platform::Object, public ILevelSpawner
{
public:
    bool TrySkipLevel() override
    {
        ++SkipRequests;
        return AllowSkip;
    }
    void SetLastBalls() override { ++LastBallsNotices; }
    // True by default, so a skip goes through unless a test refuses it.
    bool AllowSkip = true;
    int SkipRequests = 0;
    int LastBallsNotices = 0;
};

// Inactive by default, which leaves boss levels to the level number alone; tests flip Active after
// the model exists.
class FakeMatch final : public Platform::Object, public ICrossPromoMatch
{
public:
    bool IsActive() const override { return Active; }
    bool Active = false;
};

// Stands in for a real game state and reports each entry through a callback, which lets state
// changes share one ordered trace with signals. Exits are ignored, so the trace holds entries
// only.
class RecordedState final : public GameStates::AGameState
{
public:
    explicit RecordedState(std::function<void()> onEnter) : m_onEnter(std::move(onEnter)) {}
    void OnStateEnter(GameState) override { m_onEnter(); }
    void OnStateExit(GameState) override {}

private:
    std::function<void()> m_onEnter;
};

// Each entry of types is a ball size followed by a count: {{1, 2}, {0, 1}} becomes two balls of
// size 1 and then one of size 0.
LevelPreset Preset(std::string id, float capacity, std::vector<BallTypes> types)
{
    LevelPreset preset;
    preset.PresetID = std::move(id);
    preset.Capacity = capacity;
    preset.BallTypes = std::move(types);
    return preset;
}

// The lower bound belongs to the range, so level 1 matches Params(1, 10, ...). The ids name
// presets in the order they are tried, and one id may appear more than once.
LevelParams Params(std::int32_t minLevel, std::int32_t maxLevel, float capacity, float increment, bool random,
                   std::vector<std::string> ids)
{
    LevelParams params;
    params.MinLevel = minLevel;
    params.MaxLevel = maxLevel;
    params.LevelPresetCapacity = capacity;
    params.LevelPresetCapacityIncrement = increment;
    params.RandomPreset = random;
    params.LevelPresetsIDs = std::move(ids);
    return params;
}

// Reduces presets to their ids, keeping order and repeats, since the sequence tests care about
// both.
std::vector<std::string> IdsOf(const std::vector<LevelPreset>& presets)
{
    std::vector<std::string> ids;
    for (const LevelPreset& preset : presets)
        ids.push_back(preset.PresetID);
    return ids;
}

// Holds everything the manager works with. The manager itself belongs to a scene object, so the
// pointer here doesn't own it and is only filled in by SetUp.
struct LevelManagerFixture : ::testing::Test
{
    Testing::ServicesRig rig;
    Testing::FakeItems items;
    Testing::FakeAbilities abilities;
    FakeDrops drops;
    FakeSpawner spawner;
    FakeMatch match;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    LevelManager* manager = nullptr;
    std::vector<std::string> trace;
    // Only its address matters: it is the key under which a test's signal listeners are added and
    // later removed.
    int owner = 0;

    // Adds the optional features before the rig starts and registers the state factory before the
    // state manager is injected. The manager component is created but neither injected nor
    // initialised here, which leaves each test room to change the configuration first.
    void SetUp() override
    {
        for (Platform::Object* optional : std::vector<Platform::Object*>{&items, &abilities, &drops, &spawner, &match})
            rig.AddOptional(*optional);
        rig.Start();
        rig.container.RegisterInstance(ContainerRegistry(stateFactory));
        rig.container.RegisterInstance(ContainerRegistry(states));
        rig.container.Inject(&states);
        states.Init();
        // Replaced after Init, once the state manager is running. The entry notes the attack
        // stored at that very moment, which shows whether storing it comes before or after the
        // state change.
        states.ReplaceStateForTests(GameState::LevelComplete, std::make_unique<RecordedState>([this] {
                                        trace.push_back("LevelComplete, stored attack " + std::to_string(StoredAttack()));
                                    }));
        states.ReplaceStateForTests(GameState::Waiting,
                                    std::make_unique<RecordedState>([this] { trace.push_back("Waiting"); }));
        manager = &rig.runtime.Scenes().GetPersistentScene().CreateObject("LevelManager").AddComponent<LevelManager>();
    }
    // Listeners may capture a test's locals by reference, and those are gone once the test body
    // ends, so the listeners are removed before the states are disposed.
    void TearDown() override
    {
        rig.hub.RemoveAllListeners(&owner);
        states.Dispose();
    }

    /// Injects and starts the manager; change the configuration first.
    void StartManager()
    {
        rig.container.Inject(manager);
        manager->Init();
    }
    // Returns a reference, so what a test writes here lands in the configuration that the rig
    // serves.
    Config::LevelsPresetsConfig& Presets() { return rig.remoteConfigs.LevelsPresetsConfig(); }
    void SetLevel(std::int32_t level) { rig.playerData.Get<Data::LevelData>().Level = level; }
    std::int64_t StoredAttack() const { return rig.stats.GetStat(Data::StatType::FirePowerAtLevelComplete); }
    // Presets are off in the rig's default configuration, so a test that skips this call gets no
    // preset sequence at all.
    void EnablePresets(std::vector<LevelParams> params, std::vector<LevelPreset> presets)
    {
        Presets().IsFeatureEnabled = true;
        Presets().LevelParams = std::move(params);
        Presets().LevelsPresets = std::move(presets);
    }
};

// The bags are compared element by element, so Init has to leave them unshuffled. The sizes make
// 12 entries (2, 4, 4 and 2 of sizes 0 to 3), and these counts set how often each size comes up in
// one pass through the bag.
TEST_F(LevelManagerFixture, InitFillsTheBagsInConfigurationOrder)
{
    StartManager();
    const std::vector<int> sizes(manager->BallSizeShuffleBag().begin(), manager->BallSizeShuffleBag().end());
    EXPECT_EQ(sizes, (std::vector<int>{0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}));
    // 10 + 4 + 2 + 1 = 17 entries, so the smallest multiplier fills 10 of 17 places and the
    // largest just one.
    std::vector<float> expected;
    expected.insert(expected.end(), 10, 0.02f);
    expected.insert(expected.end(), 4, 0.05f);
    expected.insert(expected.end(), 2, 0.08f);
    expected.insert(expected.end(), 1, 0.11f);
    const std::vector<float> values(manager->ValueMultiplierShuffleBag().begin(), manager->ValueMultiplierShuffleBag().end());
    EXPECT_EQ(values, expected);
}

// Two sources are mixed on purpose: attack comes from the value stored at the last win, here 10,
// while fire speed comes from the current upgrades. The bought fire power of 30 must leave no mark
// on any number below.
TEST_F(LevelManagerFixture, NewLevelReadsTheAttackStoredAtTheLastWinAndTodaysFireSpeed)
{
    StartManager();
    SetLevel(5);
    rig.upgrades.SetUpgrade(Data::UpgradeType::FirePower, 30);  // bought in the menu: not counted yet
    rig.upgrades.SetUpgrade(Data::UpgradeType::FireSpeed, 2);   // counts at once: 2 + the start speed 3
    rig.stats.SetStat(Data::StatType::FirePowerAtLevelComplete, 10);
    // A percentage: 50 raises the power from 2 to 2 + 2 x 50 / 100 = 3. Boss health is still
    // worked out from the 2.
    abilities.Multiplier = 50.0f;

    manager->InitNewLevel();

    const LevelModel* model = manager->GetLevelModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->LevelNo, 5);
    EXPECT_FLOAT_EQ(model->InitialPlayerPower, 3.0f);            // F = 2, plus 50 %
    EXPECT_EQ(model->MaxBallValue, 75);                          // 3 x 5 x 5
    EXPECT_EQ(model->InitialBossHealth, 155);                    // trunc(2 x 5 x 15.5)
    EXPECT_EQ(model->TargetTotalBallSize, 30);
    EXPECT_TRUE(model->IsBossLevel());
    EXPECT_EQ(drops.Resets, 1);
    // The model is already built at this point, so the changed answer shows that the match is
    // asked again on each call.
    match.Active = true;
    EXPECT_FALSE(model->IsBossLevel());
}

// Pins the order of a win. Listeners must already find level 8 in the store, and both the signal
// and the state entry must still see the old stored attack, so the new value may only be written
// after the state change.
TEST_F(LevelManagerFixture, CompleteLevelSavesThenSignalsThenEntersLevelCompleteThenStoresAttack)
{
    StartManager();
    SetLevel(7);
    items.Attack = 4.0f;
    rig.upgrades.SetUpgrade(Data::UpgradeType::FirePower, 3);
    const std::string key = Data::PlayerDataManager::KeyOf<Data::LevelData>();
    // Reads the store from inside the signal. Checking it after CompleteLevel returned couldn't
    // tell whether the save came before or after the signal.
    rig.hub.Get<Signals::LevelCompleteSignal>().AddListener(&owner, [&](int completed, int next) {
        trace.push_back("signal " + std::to_string(completed) + " -> " + std::to_string(next) + ", saved " +
                        rig.store.GetString(key) + ", stored attack " + std::to_string(StoredAttack()));
    });

    manager->CompleteLevel();

    EXPECT_EQ(trace, (std::vector<std::string>{"signal 7 -> 8, saved {\"Level\":8}, stored attack 0",
                                               "LevelComplete, stored attack 0"}));
    // 7 is the item attack 4 plus the fire power upgrade 3; that it equals the completed level
    // number is a coincidence.
    EXPECT_EQ(StoredAttack(), 7);
    EXPECT_EQ(manager->GetCurrentLevelNum(), 8);
    EXPECT_EQ(states.GetActiveState(), GameState::LevelComplete);
}

// A refusal must leave the level at 3, and the request still has to reach the spawner, hence two
// requests for one completed level.
TEST_F(LevelManagerFixture, SkipLevelCompletesOnlyWhenTheSpawnerAgrees)
{
    StartManager();
    SetLevel(3);
    spawner.AllowSkip = false;
    manager->SkipLevel();
    EXPECT_EQ(manager->GetCurrentLevelNum(), 3);
    spawner.AllowSkip = true;
    manager->SkipLevel();
    EXPECT_EQ(manager->GetCurrentLevelNum(), 4);
    EXPECT_EQ(spawner.SkipRequests, 2);
}

// The whole trace is compared, so this also shows that LevelComplete isn't entered on this path.
TEST_F(LevelManagerFixture, FinishDravikLevelReturnsToWaiting)
{
    StartManager();
    manager->FinishDravikLevel();
    EXPECT_EQ(trace, std::vector<std::string>{"Waiting"});
}

// Sixty frames make one second of play time. The lower ramp starts at 1 and gains 0.04 a second,
// the upper starts at 2 and gains 0.08, so (4 - 1) / 0.04 and (8 - 2) / 0.08 both come to 75
// seconds.
TEST_F(LevelManagerFixture, VisibleRampsAndPlayTimeGrowBySmoothedTimeUpToTheirCaps)
{
    StartManager();
    rig.runtime.RunFrames(3);  // no model: nothing to grow
    manager->InitNewLevel();
    rig.runtime.RunFrames(60);
    // The reference stays usable across frames because the manager keeps updating the same model;
    // it must not be read after Clear, which drops that model.
    const LevelModel& model = *manager->GetLevelModel();
    EXPECT_NEAR(model.PlayTime, 1.0f, 1e-4f);
    EXPECT_NEAR(model.MinVisibleBallCount, 1.04f, 1e-4f);
    EXPECT_NEAR(model.MaxVisibleBallCount, 2.08f, 1e-4f);
    rig.runtime.RunFrames(60 * 80);  // past the 75 s both ramps need
    EXPECT_FLOAT_EQ(model.MinVisibleBallCount, 4.0f);
    EXPECT_FLOAT_EQ(model.MaxVisibleBallCount, 8.0f);
    // Play time has no cap at 75: 1 + 80 = 81 seconds. The three frames before the model existed
    // don't count. The wider tolerance leaves room for rounding over thousands of small float
    // additions.
    EXPECT_NEAR(model.PlayTime, 81.0f, 0.01f);
    manager->Clear();
    EXPECT_EQ(manager->GetLevelModel(), nullptr);
    // Frames keep coming after Clear, so the per-frame update has to cope with a missing model.
    rig.runtime.RunFrames(2);
}

// Two tallies run side by side. Picked-up coins go to both the model and the attempt total, while
// bonus coins go to the attempt total alone: the model shows 5 + 7 = 12 and the attempt 12 + 30 =
// 42.
TEST_F(LevelManagerFixture, AttemptTotalsAddUpAndClearOnlyAfterDeath)
{
    StartManager();
    manager->InitNewLevel();
    manager->AddCoins(5);
    manager->AddCoins(7);
    manager->AddBonusCoins(Utils::SuperNumber(30.0, 0));
    manager->AddBonusGems(2);
    manager->AddBonusGems(3);
    EXPECT_EQ(manager->GetLevelModel()->CollectedCoins, 12);
    EXPECT_EQ(manager->GetAllCollectedCoinsBeforeDie(), Utils::SuperNumber(42.0, 0));
    EXPECT_EQ(manager->GetCollectedGemsBeforeDie(), 5);
    EXPECT_EQ(manager->GetLevelAttemptFacts().CollectedCoins, 12);

    manager->InitNewLevel();  // a retry keeps the attempt totals, the new model starts from 0
    EXPECT_EQ(manager->GetLevelModel()->CollectedCoins, 0);
    EXPECT_EQ(manager->GetAllCollectedCoinsBeforeDie(), Utils::SuperNumber(42.0, 0));

    // Only this call ends the attempt and empties both totals; a new level on its own doesn't.
    manager->RefreshAfterPlayerDie();
    EXPECT_EQ(manager->GetAllCollectedCoinsBeforeDie(), Utils::SuperNumber());
    EXPECT_EQ(manager->GetCollectedGemsBeforeDie(), 0);

    manager->Clear();
    manager->AddCoins(4);  // a late drop after the model is gone still counts for the attempt
    EXPECT_EQ(manager->GetAllCollectedCoinsBeforeDie(), Utils::SuperNumber(4.0, 0));
    // The facts take their coins from the model, so without one they report 0 although the attempt
    // total has grown to 4.
    EXPECT_EQ(manager->GetLevelAttemptFacts().CollectedCoins, 0);
    EXPECT_EQ(manager->LastReviveMode(), ReviveMode::None);
}

// Level 4 lies in both the first and the second range, and the later entry wins. Each preset's
// capacity of 5 already covers the target of 1, so a sequence holds one id, which names the chosen
// params directly. The cases share one manager, so their order matters.
TEST_F(LevelManagerFixture, LastMatchingParamsWinAndStayWhenNoRangeMatches)
{
    EnablePresets({Params(1, 10, 1.0f, 0.0f, false, {"A"}), Params(3, 6, 1.0f, 0.0f, false, {"B"}),
                   Params(20, 30, 1.0f, 0.0f, false, {"C"})},
                  {Preset("A", 5.0f, {}), Preset("B", 5.0f, {}), Preset("C", 5.0f, {})});
    StartManager();
    struct Case
    {
        std::int32_t Level;
        const char* Expected;
    };
    // Level 15 lies in no range and keeps what level 4 chose.
    for (const Case c : {Case{2, "A"}, Case{4, "B"}, Case{15, "B"}, Case{25, "C"}})
    {
        SetLevel(c.Level);
        manager->InitNewLevel();
        EXPECT_EQ(IdsOf(manager->LevelPresets()), std::vector<std::string>{c.Expected}) << "level " << c.Level;
    }
}

// Here no earlier level has chosen params that could be kept. The failure is logged, the model is
// still created, and the preset accessors return empty, null and 0, so callers have to handle a
// level without presets.
TEST_F(LevelManagerFixture, NoParamsForTheFirstLevelIsLoggedAndLeavesNoPresets)
{
    EnablePresets({Params(10, 20, 1.0f, 0.0f, false, {"A"})}, {Preset("A", 5.0f, {{0, 3}})});
    StartManager();
    // Captured from here on, so the error has to come from InitNewLevel and not from starting the
    // manager.
    Platform::LogCapture log;
    manager->InitNewLevel();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Don't have levelParams need CHANGE MAX LEVEL"));
    EXPECT_NE(manager->GetLevelModel(), nullptr);
    EXPECT_TRUE(manager->LevelPresets().empty());
    EXPECT_EQ(manager->CurrentLevelPreset(), nullptr);
    EXPECT_EQ(manager->LevelBallsCount(), 0);
}

// A random sequence repeats its candidates until their capacity reaches the target. Candidates
// that add up to 0 would never reach 10, so this case has to be caught before the repeating
// starts.
TEST_F(LevelManagerFixture, CandidatesWithoutCapacityAreLoggedAndLeaveNoPresets)
{
    // "Missing" matches no preset and is skipped; the only match has no capacity.
    EnablePresets({Params(1, 10, 10.0f, 0.0f, true, {"Missing", "Empty"})}, {Preset("Empty", 0.0f, {{0, 3}})});
    StartManager();
    Platform::LogCapture log;
    manager->InitNewLevel();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Don't have Capacity in presets"));
    EXPECT_TRUE(manager->LevelPresets().empty());
}

// Presets are taken in listed order until their summed capacity reaches the target. Ids are looked
// up by first match: the second "A" with capacity 99 is ignored, or it would reach the target of
// 10 alone and B would not be added.
TEST_F(LevelManagerFixture, OrderedPresetsStopAtTheTargetOrWhenCandidatesRunOut)
{
    // Target = 10 + 5 x (level - 1).
    EnablePresets({Params(1, 10, 10.0f, 5.0f, false, {"A", "B", "C", "A"})},
                  {Preset("A", 6.0f, {{0, 2}, {2, 1}}), Preset("B", 6.0f, {{1, 3}}), Preset("C", 6.0f, {{5, 4}}),
                   Preset("A", 99.0f, {})});
    StartManager();
    SetLevel(1);
    manager->InitNewLevel();
    EXPECT_EQ(IdsOf(manager->LevelPresets()), (std::vector<std::string>{"A", "B"}));  // 12 reaches 10
    EXPECT_EQ(manager->LevelBallsCount(), 6);
    // A ball of size 0, 1 or 2 counts as 1, 2 or 4 small balls. A gives 2 x 1 + 1 x 4 = 6 and B
    // gives 3 x 2 = 6.
    EXPECT_EQ(manager->LevelTotalSmallBallsCount(), 12);  // 2 + 4 + 3 x 2

    SetLevel(10);  // target 55, candidates sum to 24: each once
    manager->InitNewLevel();
    EXPECT_EQ(IdsOf(manager->LevelPresets()), (std::vector<std::string>{"A", "B", "C", "A"}));
    // 3 + 3 + 4 + 3 balls; C's four balls of size 5 are counted here but not in the small-ball
    // total.
    EXPECT_EQ(manager->LevelBallsCount(), 13);
    EXPECT_EQ(manager->LevelTotalSmallBallsCount(), 18);  // size 5 counts nothing
    EXPECT_FLOAT_EQ(manager->SpentCapacity(), 0.0f);
}

// The shuffle happens once and the shuffled pass is then repeated. That is why each entry equals
// the one three places before it, and why the seventh is the first candidate again.
TEST_F(LevelManagerFixture, RandomPresetsRepeatTheShuffledCandidatesUntilTheTarget)
{
    EnablePresets({Params(1, 10, 20.0f, 0.0f, true, {"A", "B", "C"})},
                  {Preset("A", 3.0f, {{0, 1}}), Preset("B", 3.0f, {{0, 1}}), Preset("C", 3.0f, {{0, 1}})});
    StartManager();
    manager->InitNewLevel();
    const std::vector<LevelPreset>& presets = manager->LevelPresets();
    ASSERT_EQ(presets.size(), 7u);  // 7 x 3 is the first sum to reach 20
    for (std::size_t i = 3; i < presets.size(); ++i)
        EXPECT_EQ(presets[i].PresetID, presets[i - 3].PresetID) << i;
    // The order of the first pass is random, so it is sorted before the comparison; the test then
    // only asks that each candidate appears once.
    std::vector<std::string> firstPass = IdsOf({presets.begin(), presets.begin() + 3});
    std::sort(firstPass.begin(), firstPass.end());
    EXPECT_EQ(firstPass, (std::vector<std::string>{"A", "B", "C"}));
}

// The presets hold 4 + 5 + 4 = 13 against a target of 100, so the sequence is A, B, A, each entry
// used once. The spawner empties BallSizes as it works, so returning to A has to rebuild the list
// and not reuse the emptied one.
TEST_F(LevelManagerFixture, ChangePresetWalksTheSequenceAndRebuildsARepeatedPresetsBalls)
{
    EnablePresets({Params(1, 10, 100.0f, 0.0f, false, {"A", "B", "A"})},
                  {Preset("A", 4.0f, {{1, 2}, {0, 1}}), Preset("B", 5.0f, {{3, 1}})});
    StartManager();
    manager->InitNewLevel();
    ASSERT_NE(manager->CurrentLevelPreset(), nullptr);
    EXPECT_EQ(manager->CurrentLevelPreset()->BallSizes, (std::vector<std::int32_t>{1, 1, 0}));
    manager->CurrentLevelPreset()->BallSizes.clear();  // the spawner released them

    manager->ChangePreset();
    EXPECT_EQ(manager->CurrentLevelPreset()->PresetID, "B");
    EXPECT_EQ(manager->CurrentLevelPreset()->BallSizes, (std::vector<std::int32_t>{3}));
    manager->CurrentLevelPreset()->BallSizes.clear();

    manager->ChangePreset();
    EXPECT_EQ(manager->CurrentLevelPreset()->PresetID, "A");
    EXPECT_EQ(manager->CurrentLevelPreset()->BallSizes, (std::vector<std::int32_t>{1, 1, 0}));
    // Counts finished presets only: 4 for A and 5 for B, while the second A is still running.
    EXPECT_FLOAT_EQ(manager->SpentCapacity(), 9.0f);
    EXPECT_EQ(spawner.LastBallsNotices, 0);

    // No preset follows, so this call tells the spawner that the last balls are out and empties
    // the sequence. The current preset stays readable, so a non-null CurrentLevelPreset doesn't
    // mean that more presets are left.
    manager->ChangePreset();
    EXPECT_EQ(spawner.LastBallsNotices, 1);
    EXPECT_TRUE(manager->LevelPresets().empty());
    EXPECT_EQ(manager->CurrentLevelPreset()->PresetID, "A");  // stays on the finished preset
    EXPECT_FLOAT_EQ(manager->SpentCapacity(), 13.0f);

    manager->InitNewLevel();  // a retry starts the count again
    EXPECT_FLOAT_EQ(manager->SpentCapacity(), 0.0f);
    EXPECT_EQ(manager->LevelPresets().size(), 3u);
}

// With the feature off the list is empty and the current preset is null; this pair is how a caller
// can recognise classic spawning.
TEST_F(LevelManagerFixture, PresetsOffMeansClassicSpawning)
{
    StartManager();
    manager->InitNewLevel();
    EXPECT_TRUE(manager->LevelPresets().empty());
    EXPECT_EQ(manager->CurrentLevelPreset(), nullptr);
}

// Without the higher layers: no drops to reset, no spawner to refuse a skip, no match.
TEST(LevelManagerAlone, RunsWithoutTheOptionalCollaborators)
{
    Testing::ServicesRig rig;
    rig.Start();
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    rig.container.RegisterInstance(ContainerRegistry(stateFactory));
    rig.container.RegisterInstance(ContainerRegistry(states));
    rig.container.Inject(&states);
    states.Init();
    // SkipLevel ends in LevelComplete, so that state is replaced here too, with an empty callback
    // because nothing is recorded.
    states.ReplaceStateForTests(GameState::LevelComplete, std::make_unique<RecordedState>([] {}));
    LevelManager& manager = rig.runtime.Scenes().GetPersistentScene().CreateObject("LevelManager").AddComponent<LevelManager>();
    rig.container.Inject(&manager);
    manager.Init();
    rig.playerData.Get<Data::LevelData>().Level = 5;
    manager.InitNewLevel();
    // Without a match feature the level number alone decides, just as with an inactive match.
    EXPECT_TRUE(manager.GetLevelModel()->IsBossLevel());
    EXPECT_EQ(manager.GetLevelModel()->TargetTotalBallSize, 30);
    // With no spawner to ask, a skip counts as agreed and moves the level from 5 to 6.
    manager.SkipLevel();
    EXPECT_EQ(manager.GetCurrentLevelNum(), 6);
    states.Dispose();
}

}  // namespace
}  // namespace Game::Levels
