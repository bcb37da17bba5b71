#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UpgradeData.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace Game::Data
{
namespace
{

// A game that dies at any moment (the player swipes it away, the phone runs out of power) must find every
// record whole on the next start: each one equal to what was saved last or to what was being saved.
class SavedRecordsKilled : public ::testing::Test
{
protected:
    static constexpr int Kills = 200;

    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() / ("orbburst-kill-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path Database() const { return folder / "orbburst.db"; }

    /// The child: saves three records with the same number, one after another, then the next number, until
    /// it is killed. It goes on from the last record of a whole round the file holds, as a restarted game
    /// goes on from what it finds.
    [[noreturn]] void SaveForever() const
    {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
        Platform::Runtime runtime;
        Platform::SqliteKeyValueStore store(Database());
        runtime.SetService<Platform::KeyValueStore>(&store);
        PlayerDataManager manager;
        for (std::int32_t value = manager.Get<UpgradeData>().Get(UpgradeType::FirePower) + 1;; ++value)
        {
            manager.Get<LevelData>().Level = value;
            manager.Save<LevelData>();
            manager.Get<StatData>().Set(StatType::LevelAttempts, value);
            manager.Save<StatData>();
            manager.Get<UpgradeData>().Set(UpgradeType::FirePower, value);
            manager.Save<UpgradeData>();
        }
    }

    struct Reading
    {
        std::int64_t Level = 0;
        std::int64_t Attempts = 0;
        std::int64_t FirePower = 0;
        bool SetAside = false;
    };

    Reading ReadBack() const
    {
        Platform::LogCapture capture;
        Platform::Runtime runtime;
        Platform::SqliteKeyValueStore store(Database());
        runtime.SetService<Platform::KeyValueStore>(&store);
        PlayerDataManager manager;
        Reading reading;
        reading.Level = manager.Get<LevelData>().Level;
        reading.Attempts = manager.Get<StatData>().Get(StatType::LevelAttempts);
        reading.FirePower = manager.Get<UpgradeData>().Get(UpgradeType::FirePower);
        reading.SetAside = capture.Contains(Platform::LogLevel::Error, "");
        return reading;
    }

    std::filesystem::path folder;
};

TEST_F(SavedRecordsKilled, EveryRecordIsItsOldOrItsNewValueAfterAKill)
{
    Platform::Random random(20261226);
    for (int kill = 0; kill < Kills; ++kill)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            SaveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(random.IntBetween(0, 50000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const Reading reading = ReadBack();
        SCOPED_TRACE("kill " + std::to_string(kill));
        EXPECT_FALSE(reading.SetAside) << "a record could not be read";
        // The records are saved in this order with the same number: the earlier ones may be one ahead.
        EXPECT_TRUE(reading.Level == reading.Attempts || reading.Level == reading.Attempts + 1)
            << reading.Level << " " << reading.Attempts;
        EXPECT_TRUE(reading.Attempts == reading.FirePower || reading.Attempts == reading.FirePower + 1)
            << reading.Attempts << " " << reading.FirePower;
        EXPECT_LE(reading.Level - reading.FirePower, 1);
        if (HasFailure())
            return;
    }
    // The kills must have landed amid saving, not before the first save.
    EXPECT_GT(ReadBack().FirePower, Kills / 40);
}

}  // namespace
}  // namespace Game::Data
