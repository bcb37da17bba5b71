/*
 * Plays the whole game from its menu through a win, a revive, a game over and a pause, with an
 * automatic finger supplying the touches. The fixture gathers every state change and one report
 * line per finished level, and the tests compare these with the wallet, the store and the screens.
 * Time passes only as frames are run, so each wait has a limit in frames. Creating the finger
 * brings the player in and resetting it takes the player away, which is how a test arranges a
 * loss.
 */
#include "tests/scenario/PlayScenario.h"

#include "app/lib/autoplay/AutoplayFinger.h"
#include "app/lib/autoplay/LevelRunReport.h"

#include "src/core/data/InventoryType.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/ReviveMode.h"
#include "src/core/data/StatType.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/StatManager.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/screens/hud/panels/GamePausedPanel.h"
#include "src/screens/hud/panels/PauseButtonPanel.h"
#include "src/screens/level_end/GameOverPanel.h"
#include "src/screens/level_end/LevelCompletePanel.h"

#include "platform/input/Input.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/MemoryKeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace OrbBurst::Testing
{
namespace
{
using Game::Data::InventoryType;

// Limits are written in seconds and turned into frames with this: a limit of 3 * 60 seconds is
// 10800 frames.
constexpr int FramesPerSecond = 60;

/// The whole game from its menu, with the autoplay finger as the player and the level report watching.
class GameFlow : public PlayScenario
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lookups below rely on the game and its
        // container being up. A failed assertion leaves SetUp before the report exists, which
        // TearDown tolerates.
        PlayScenario::SetUp();
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        wallet = container.TryGet<Game::Inventory::InventoryManager>();
        stats = container.TryGet<Game::Stats::StatManager>();
        frame = container.TryGet<Kestrane::UIFramework::UIFrame>();
        playerData = container.TryGet<Game::Data::PlayerDataManager>();
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(stats, nullptr);
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(playerData, nullptr);
        // Created before any level starts, so that it watches each level from its beginning.
        report = std::make_unique<Autoplay::LevelRunReport>(game.Runtime(), [this](const Autoplay::LevelRunLine& line) { lines.push_back(line); });
        listeners.Listen<Game::Signals::GameStateChangedSignal>(*hub, [this](GameState, GameState next) { visited.push_back(next); });
    }

    // The finger and the report were both given the game's runtime, so they are dropped here while
    // the game still exists. Either may be empty, and reset does nothing then.
    void TearDown() override
    {
        finger.reset();
        report.reset();
    }

    // The count decides what the finger does on the second-chance screen: with 1 it takes a
    // revive, with 0 it declines. A second call builds the new finger before the old one is
    // destroyed, so reset the old one first where the two must not overlap.
    void StartFinger(int revivesPerLevel = 1)
    {
        finger = std::make_unique<Autoplay::AutoplayFinger>(game.Runtime(), Input(), Autoplay::AutoplayFingerOptions{.RevivesPerLevel = revivesPerLevel});
    }

    /// The level starts as the menu's start control starts it, without a finger on the field: unless one is
    /// put there, the first ball that comes down ends the run.
    void StartLevelWithoutFinger()
    {
        // Changes the state directly and so skips the menu. A failed assertion leaves only this
        // helper; the calling test records the failure and carries on.
        states->ChangeGameState(GameState::StartPlay);
        ASSERT_TRUE(RunUntilState(GameState::Playing, 10));
    }

    // Returns false when the frames run out instead of failing, so that the caller can assert with
    // its own message. Ten seconds allow 600 frames.
    bool RunUntilState(GameState state, int seconds)
    {
        return game.RunUntil([&] { return states->GetActiveState() == state; }, seconds * FramesPerSecond);
    }

    double Balance(InventoryType type) const { return static_cast<double>(wallet->Get(type)); }
    void Give(InventoryType type, double amount)
    {
        wallet->Add(type, Game::Utils::SuperNumber::ConvertToSuperNumber(amount), Game::Inventory::InventoryManager::ItemPlacement::cheats);
    }
    Platform::Input& Input() { return game.Runtime().GetService<Platform::Input>(); }

    /// The level the store holds: what a restart would play.
    std::int32_t SavedLevel()
    {
        // Reads what was committed to the store and not the player data in memory, so a level that
        // was raised but never written is noticed.
        const auto& committed = game.Store().Committed();
        const auto entry = committed.find(Game::Data::PlayerDataManager::KeyOf<Game::Data::LevelData>());
        // A missing entry, one that is not text and, below, a record that does not parse all give
        // 0. No level expected here is 0, so each shows up as a failed comparison instead of an
        // exception from std::get.
        if (entry == committed.end() || !std::holds_alternative<std::string>(entry->second))
            return 0;
        const auto level = Platform::JsonRecord::FromText<Game::Data::LevelData>(std::get<std::string>(entry->second));
        return level.HasValue() ? level.Value.Level : 0;
    }

    Game::Inventory::InventoryManager* wallet = nullptr;
    Game::Stats::StatManager* stats = nullptr;
    Kestrane::UIFramework::UIFrame* frame = nullptr;
    Game::Data::PlayerDataManager* playerData = nullptr;
    std::unique_ptr<Autoplay::LevelRunReport> report;
    std::unique_ptr<Autoplay::AutoplayFinger> finger;
    std::vector<Autoplay::LevelRunLine> lines;
    // States in the order they were entered since SetUp. The state the game was in beforehand is
    // missing, because only changes are signalled.
    std::vector<GameState> visited;
};

TEST_F(GameFlow, FromTheMenuTheFingerWinsLevelOneWhichPaysItsRewardsAndSavesTheNextLevel)
{
    ASSERT_EQ(levels->GetCurrentLevelNum(), 1);
    StartFinger();
    // Taken before any frame runs with the finger, so the difference at the end covers the whole
    // level and its closing screen.
    const double coinsBefore = Balance(InventoryType::Coin);
    ASSERT_TRUE(RunUntilState(GameState::Playing, 10)) << "the finger never started play from the menu";
    ASSERT_TRUE(RunUntilState(GameState::LevelComplete, 3 * 60)) << "level 1 was not won; states seen: " << visited.size();
    // Checked as soon as the level is won, before the closing screen is left, so a save made on
    // the way back to the menu would come too late.
    EXPECT_EQ(SavedLevel(), 2) << "the next level was not saved as the level ended";
    ASSERT_NE(levels->GetLevelModel(), nullptr);
    // Copied now, so the later comparison does not depend on what becomes of the model while the
    // closing screen runs.
    const std::int32_t collectedInPlay = levels->GetLevelModel()->CollectedCoins;
    const double coinsAtWin = Balance(InventoryType::Coin);
    WriteSnapshot("flow-level-complete.png");

    // Sampled on each frame while the panel is visible, so the last value seen before the screen
    // is left remains. It stays 0 if the panel never appears.
    int multiplier = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (auto* panel = frame->GetScreen<UI::Panels::LevelCompletePanel>(); panel != nullptr && panel->IsVisible())
                multiplier = panel->SelectedMultiplier();
            return states->GetActiveState() == GameState::Waiting;
        },
        30 * FramesPerSecond))
        << "the finger never left the level-complete screen";

    EXPECT_GT(collectedInPlay, 0) << "level 1 gave no coins to multiply";
    // The screen pays the level's coins once more, times its multiplier, on top of the drops it pulls in.
    EXPECT_GE(Balance(InventoryType::Coin) - coinsAtWin, static_cast<double>(collectedInPlay) * multiplier);
    // Guards the check above, which a multiplier of 0 would satisfy without any payment.
    EXPECT_GE(multiplier, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, 1);
    EXPECT_TRUE(lines[0].Won);
    EXPECT_GT(lines[0].Score, 0);
    // The reported coins must equal the whole gain, both the drops collected in play and what the
    // closing screen paid.
    EXPECT_EQ(static_cast<double>(lines[0].Coins), Balance(InventoryType::Coin) - coinsBefore);
    EXPECT_EQ(levels->GetCurrentLevelNum(), 2);
}

TEST_F(GameFlow, ALossWithAnExtraLifeIsRevivedIntoPlay)
{
    // This must be the only life held, since the balance is expected to be exactly 0 after the
    // revive.
    Give(InventoryType::ExtraLife, 1.0);
    StartLevelWithoutFinger();
    ASSERT_TRUE(RunUntilState(GameState::SecondChance, 60)) << "no ball ever reached the idle cannon";
    // The finger appears only after the loss, because one that played from the start would put the
    // loss off. Its default of one revive makes it accept.
    StartFinger();
    ASSERT_TRUE(RunUntilState(GameState::Playing, 10)) << "the finger did not take the revive";

    EXPECT_EQ(Balance(InventoryType::ExtraLife), 0.0);
    EXPECT_EQ(levels->TotalRevivesCount, 1);
    ASSERT_NE(levels->GetLevelModel(), nullptr);
    EXPECT_EQ(levels->GetLevelModel()->RevivesCount, 1);
    EXPECT_EQ(levels->GetLevelModel()->LastReviveMode, Game::ReviveMode::Lifes);
    EXPECT_TRUE(game.RunUntil([&] { return finger->IsHolding(); }, FramesPerSecond)) << "play did not go on under the finger";
}

// The bests stored before the run and the record signals that the run must then produce.
struct RecordCase
{
    const char* Name;
    std::int64_t DailyBest;
    std::int64_t AllTimeBest;
    std::vector<std::string> Signals;  // in the order they arrive
};

// GoogleTest finds this by argument-dependent lookup and prints the name; otherwise a failure
// would show the struct as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.Name; }

class GameFlowRecords : public GameFlow, public ::testing::WithParamInterface<RecordCase>
{
};

TEST_P(GameFlowRecords, ALossWithoutAReviveEndsInGameOverWithItsRecordSignalsAndReturnsToTheMenu)
{
    const RecordCase& c = GetParam();
    // The bests are stored before play, so the run's score is measured against them when it ends.
    stats->SetStat(Game::Data::StatType::DailyRecord, c.DailyBest);
    stats->SetStat(Game::Data::StatType::ScoreRecord, c.AllTimeBest);
    std::vector<std::string> signals;
    // All four listeners append to one list, so a wrong order, a repeated signal and an unexpected
    // one each break the single comparison below.
    listeners.Listen<Game::Signals::SessionRecordSignal>(*hub, [&](std::int64_t, std::int64_t) { signals.emplace_back("session"); });
    listeners.Listen<Game::Signals::DailyRecordSignal>(*hub, [&](std::int64_t, std::int64_t) { signals.emplace_back("daily"); });
    listeners.Listen<Game::Signals::NewRecordSignal>(*hub, [&](std::int64_t, std::int64_t) { signals.emplace_back("new"); });
    listeners.Listen<Game::Signals::NoRecordSignal>(*hub, [&] { signals.emplace_back("none"); });

    // Some play to score, then the finger is lifted off the field and a ball ends the run.
    StartLevelWithoutFinger();
    // Four seconds, or 240 frames, of play give a score above 0, which the bests of 1 and the
    // report's score check rely on.
    StartFinger(0);
    game.RunFrames(4 * FramesPerSecond);
    finger.reset();
    ASSERT_TRUE(RunUntilState(GameState::SecondChance, 60));
    // A new finger is needed to work the screens. With no revives allowed it declines and then
    // leaves the game-over screen.
    StartFinger(0);
    ASSERT_TRUE(RunUntilState(GameState::GameOver, 10)) << "the finger did not decline the revive";
    // The state changes before the panel is necessarily shown, so the panel has its own wait and
    // the snapshot is taken after it.
    ASSERT_TRUE(game.RunUntil([&] { return frame->IsShown<UI::Panels::GameOverPanel>(); }, 5 * FramesPerSecond));
    WriteSnapshot("flow-game-over.png");
    ASSERT_TRUE(RunUntilState(GameState::Waiting, 30)) << "the finger never left the game-over screen";

    // Compared only after the return to the menu, so signals sent during the game-over screen
    // count too.
    EXPECT_EQ(signals, c.Signals) << c.Name;
    EXPECT_EQ(levels->TotalRevivesCount, 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Won);
    EXPECT_GT(lines[0].Score, 0);
    EXPECT_EQ(levels->GetCurrentLevelNum(), 1) << "a lost level is played again";
}

// The cases are named by index, because GoogleTest allows no spaces in a test name. The first and
// last both expect "none", for different reasons: bests of 0 are raised without a record signal,
// while a thousand million is never reached.
INSTANTIATE_TEST_SUITE_P(
    Bests, GameFlowRecords,
    ::testing::Values(RecordCase{"a fresh install raises its bests silently", 0, 0, {"none"}},
                      RecordCase{"beaten daily and all-time bests", 1, 1, {"daily", "new"}},
                      RecordCase{"bests out of reach", 1000000000, 1000000000, {"none"}}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::to_string(info.index); });

enum class PauseBy
{
    FocusLoss,
    PauseButton,
};

class GameFlowPause : public GameFlow, public ::testing::WithParamInterface<PauseBy>
{
protected:
    /// A second finger taps the pause button, as a player's other hand would.
    void TapPauseButton()
    {
        auto* panel = frame->GetScreen<UI::Panels::PauseButtonPanel>();
        ASSERT_NE(panel, nullptr);
        Platform::UI::Button* button = panel->Button.Get();
        ASSERT_NE(button, nullptr);
        // Worked out from the button's own rectangle, so the tap still lands if the layout moves.
        const Platform::Vector2 point = Platform::UI::UiSystem::ScreenCenterOf(*Platform::UI::RectTransform::Of(button->GetSceneObject()));
        // The press is held for two frames so the interface can see it before the release. The
        // release itself is handled in the frames the caller runs next.
        Input().PointerDown(3, point);
        game.RunFrames(2);
        Input().PointerUp(3, point);
    }
};

TEST_P(GameFlowPause, PlayPausesStandsStillAndTheFingerResumesItFromThePauseScreen)
{
    StartLevelWithoutFinger();
    StartFinger();
    game.RunFrames(3 * FramesPerSecond);
    ASSERT_EQ(states->GetActiveState(), GameState::Playing);
    ASSERT_TRUE(finger->IsHolding());

    if (GetParam() == PauseBy::FocusLoss)
    {
        // Focus returns before the pause is checked, so the pause has to outlast the loss of focus
        // that caused it.
        game.Runtime().NotifyFocus(false);
        game.RunFrames(2);
        game.Runtime().NotifyFocus(true);
    }
    else
    {
        TapPauseButton();
    }
    ASSERT_TRUE(RunUntilState(GameState::Paused, 1));
    game.RunFrames(2);
    EXPECT_FALSE(finger->IsHolding()) << "the finger stayed on the field of a paused game";
    EXPECT_TRUE(frame->IsVisible<UI::Panels::GamePausedPanel>());
    game.RunFrames(8);  // the pause eases time down over a tenth of a second
    // The easing takes about 6 frames and 2 + 8 = 10 have run since the pause was seen, so time
    // must now stand still and can be compared exactly.
    const double pausedAt = game.Runtime().GetClock().Time();
    game.RunFrames(5);
    EXPECT_EQ(game.Runtime().GetClock().Time(), pausedAt) << "game time ran on under the pause screen";

    // The limit counts frames and not game time, so it still runs out while the clock is stopped.
    ASSERT_TRUE(RunUntilState(GameState::Playing, 3)) << "the finger did not resume from the pause screen";
    EXPECT_FALSE(frame->IsVisible<UI::Panels::GamePausedPanel>());
    game.RunFrames(10);
    EXPECT_GT(game.Runtime().GetClock().Time(), pausedAt);
    EXPECT_TRUE(finger->IsHolding());
    const std::size_t pauses = static_cast<std::size_t>(std::count(visited.begin(), visited.end(), GameState::Paused));
    // Exactly one pause: neither the return of focus nor the release of the tap may start another.
    EXPECT_EQ(pauses, 1u);
    EXPECT_TRUE(lines.empty()) << "a pause is no end of a level";
}

INSTANTIATE_TEST_SUITE_P(Ways, GameFlowPause, ::testing::Values(PauseBy::FocusLoss, PauseBy::PauseButton),
                         [](const ::testing::TestParamInfo<PauseBy>& info) {
                             return info.param == PauseBy::FocusLoss ? std::string("FocusLoss") : std::string("PauseButton");
                         });

}  // namespace
}  // namespace OrbBurst::Testing
