/*
 * Covers the level report from both ends: how a line is written as text, and how its figures are
 * gathered while a level runs. The flow test changes the game states itself, earns through the
 * real wallet and score managers, and receives finished lines through the callback given to the
 * report. A line is due once the game is back in the menu, so rewards from the end screen are part
 * of it. All cases share one game and one report, which also shows that the figures start afresh
 * with each level.
 */
#include "tests/scenario/PlayScenario.h"

#include "app/lib/autoplay/LevelRunReport.h"

#include "src/core/data/InventoryType.h"
#include "src/core/numbers/SuperNumber.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/ScoreManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace OrbBurst::Testing
{
namespace
{
using Autoplay::LevelRunLine;

TEST(LevelRunReport, ALineIsPlainWordsAndDigits)
{
    struct Case
    {
        LevelRunLine Line;
        const char* Text;
    };
    // Seconds are rounded to two decimals and the heap to one: 61.256 becomes 61.26 and 12.44
    // becomes 12.4. Figures left out of a case print as zero. C++20 requires the named fields to
    // follow their order of declaration.
    const Case cases[] = {
        {{.Level = 1, .Won = true, .Score = 120, .Coins = 15, .Seconds = 35.4, .Objects = 5120, .Pooled = 830, .HeapMiB = 12.44},
         "level 1 won score 120 coins 15 time 35.40s objects 5120 pooled 830 heap 12.4MiB"},
        {{.Level = 27, .Won = false, .Score = 0, .Coins = 0, .Seconds = 0.0},
         "level 27 lost score 0 coins 0 time 0.00s objects 0 pooled 0 heap 0.0MiB"},
        // No grouping, whatever the culture: scripts split on spaces.
        {{.Level = 3, .Won = true, .Score = 1234567890123, .Coins = 9876543, .Seconds = 61.256}, 
         "level 3 won score 1234567890123 coins 9876543 time 61.26s objects 0 pooled 0 heap 0.0MiB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Autoplay::FormatLevelRunLine(c.Line), c.Text);
}

/// The report on a level the test plays through by changing the states itself.
class LevelRunReportFlow : public PlayScenario
{
protected:
    void SetUp() override
    {
        PlayScenario::SetUp();
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        wallet = container.TryGet<Game::Inventory::InventoryManager>();
        score = container.TryGet<Game::Scores::ScoreManager>();
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(score, nullptr);
        // Created while the game is still in the menu, so the report is present from the start of
        // the first level.
        report = std::make_unique<Autoplay::LevelRunReport>(game.Runtime(), [this](const LevelRunLine& line) { lines.push_back(line); });
        game.RunFrames(2);
    }

    // The callback writes to the list of lines, which is declared after the report and would be
    // destroyed before it; resetting here ends the report while the list and the game are still
    // alive.
    void TearDown() override { report.reset(); }

    void Earn(int coins, std::int64_t points)
    {
        wallet->Add(Game::Data::InventoryType::Coin, Game::Utils::SuperNumber::ConvertToSuperNumber(static_cast<double>(coins)),
                    Game::Inventory::InventoryManager::ItemPlacement::game);
        score->AddScore(points);
    }

    Game::Inventory::InventoryManager* wallet = nullptr;
    Game::Scores::ScoreManager* score = nullptr;
    std::unique_ptr<Autoplay::LevelRunReport> report;
    std::vector<LevelRunLine> lines;
};

TEST_F(LevelRunReportFlow, EachLevelIsReportedOnceBackInTheMenuWithWhatItEarned)
{
    struct Case
    {
        const char* Name;
        std::vector<GameState> AfterPlay;  // with 60 frames of play, or of end screen, before each
        bool Won;
        // Game seconds up to the win or loss: a second of play before each change, less what slow motion
        // and stops took from it.
        double MinSeconds;
        // One change leads to a plain win, so its limit is one second plus 0.05 of slack. The
        // revive case needs five changes to reach its win, hence 5.05; two of those seconds are
        // spent in Paused and SecondChance, which the lower bound of 1.0 allows for.
        double MaxSeconds;
    };
    const Case cases[] = {
        {"won", {GameState::LevelComplete, GameState::Waiting}, true, 0.5, 1.05},
        {"lost without a revive", {GameState::GameOver, GameState::Waiting}, false, 0.5, 1.05},
        {"a pause and a revive stay in the level",
         {GameState::Paused, GameState::Playing, GameState::SecondChance, GameState::Playing, GameState::LevelComplete, GameState::Waiting},
         true, 1.0, 5.05},
    };
    // Goes up by one per case, so a level number left over from the previous case would show.
    int level = 3;
    for (const Case& c : cases)
    {
        lines.clear();
        StartLevel(level);
        Earn(7, 500);
        for (GameState state : c.AfterPlay)
        {
            game.RunFrames(60);
            // Paid after the win or loss but before the menu, giving 7 + 5 = 12 coins, while the
            // zero points leave the score at 500.
            if (state == GameState::Waiting)
                Earn(5, 0);  // the end screen's reward still counts
            states->ChangeGameState(state);
        }
        // Gives the report time to notice the menu and hand over its line.
        game.RunFrames(2);
        // Fatal because the line is indexed next. A count of one also shows that the pause and the
        // revive did not end the level early with a line of their own.
        ASSERT_EQ(lines.size(), 1u) << c.Name;
        EXPECT_EQ(lines[0].Level, level) << c.Name;
        EXPECT_EQ(lines[0].Won, c.Won) << c.Name;
        EXPECT_EQ(lines[0].Score, 500) << c.Name;
        EXPECT_EQ(lines[0].Coins, 12) << c.Name;
        EXPECT_GE(lines[0].Seconds, c.MinSeconds) << c.Name;
        EXPECT_LE(lines[0].Seconds, c.MaxSeconds) << c.Name;
        EXPECT_GT(lines[0].Objects, lines[0].Pooled) << "the game is more than its pools";
        EXPECT_GT(lines[0].Pooled, 0u) << "the effect pools are filled as the game starts";
        EXPECT_GT(lines[0].HeapMiB, 1.0);
        ++level;
    }
    // The report's own total spans the three cases, unlike the list, which is cleared before each.
    EXPECT_EQ(report->LinesReported(), 3);
}

}  // namespace
}  // namespace OrbBurst::Testing
