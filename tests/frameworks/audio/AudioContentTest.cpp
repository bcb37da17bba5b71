/*
 * Loads the shipped audio database once, renders its clips and checks them as content: each name
 * in the game's list has an audible sound within its limits, looped clips join up, and fast series
 * can play. The tests share the loaded database and the log lines captured during the load, and
 * only read them.
 */
#include "src/frameworks/audio/AudioDatabaseLoader.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Kestrane::AudioFramework
{
namespace
{

// Every clip name the game plays.
constexpr const char* GameClipNames[] = {
    "Fire", "CannonHit", "Bounce1", "Bounce2", "Bounce3", "Bounce4", "PowerUpActivatedCoin", "PowerUpActivatedFreeze",
    "PowerUpEndsFreeze", "PowerUpActivatedGhost", "PowerUpEndsGhost", "PowerUpActivatedSplit", "PowerUpEndsSplit",
    "PowerUpCollected", "Explosion", "BossHit1", "PowerUpBallHit", "BallPop1", "BallPop2", "BallPop3", "BallPop4",
    "ShockWave", "Laser", "Barrier", "Button", "ButtonRetry", "DialogOpen", "DialogClose", "Unlock", "Coin", "Tab",
    "Upgrade", "GameWin", "GameLose", "NewRecord", "BossAppears", "BallAppears", "PowerUpAppears", "PowerUpEnters",
    "OBTrack1", "OBTrack2", "FlakCannon", "ChargeBar",
};
// Played looped, so their ends must run on into their starts.
constexpr const char* LoopedClipNames[] = {"Laser", "OBTrack1", "OBTrack2"};

// The environment variable wins; otherwise the folder is found from this source file, three levels
// up from tests/frameworks/audio.
std::filesystem::path ContentFolder()
{
    if (const char* folder = std::getenv("ORBBURST_CONTENT_DIR"))
        return folder;
    return std::filesystem::path(__FILE__).parent_path() / "../../../content";
}

class AudioContentTest : public ::testing::Test
{
protected:
    // Rendered once for the suite: the whole database takes a while under the sanitizers.
    static void SetUpTestSuite()
    {
        // The capture ends with this function, so its lines are copied to s_log for the test that
        // reports them.
        Platform::LogCapture log;
        s_database = AudioDatabaseLoader::Load(Platform::Resources(ContentFolder()), "AudioDatabase");
        s_log = log.Lines();
    }
    static void TearDownTestSuite() { s_database.reset(); }

    // Static because SetUpTestSuite is, and because GoogleTest builds a new fixture object for
    // each test.
    static inline std::unique_ptr<AudioDatabase> s_database;
    static inline std::vector<Platform::LogLine> s_log;
};

TEST_F(AudioContentTest, LoadsWithoutComplaint)
{
    for (const Platform::LogLine& line : s_log)
        ADD_FAILURE() << line.Text;
    EXPECT_GT(s_database->InitialAudioPoolSize, 0);
}

TEST_F(AudioContentTest, EveryClipTheGamePlaysHasAnAudibleBoundedSound)
{
    for (const char* name : GameClipNames)
    {
        SCOPED_TRACE(name);
        const std::optional<std::size_t> index = s_database->IndexOf(name);
        ASSERT_TRUE(index.has_value());
        const AudioData& record = s_database->audioList[*index];
        ASSERT_NE(record.Clip, nullptr);
        EXPECT_GT(record.Volume, 0.0f);
        EXPECT_LE(record.Volume, 1.0f);
        EXPECT_GE(record.TimeBetween, 0.0f);
        // A MaxCount of 0 would mean no cap at all, so shipped clips must state a real one.
        EXPECT_GT(record.MaxCount, 0);
        std::span<const float> samples = record.Clip->GetSamples();
        ASSERT_FALSE(samples.empty());
        EXPECT_LT(record.Clip->GetLength(), 20.0);
        double energy = 0.0;
        float peak = 0.0f;
        for (float s : samples)
        {
            energy += static_cast<double>(s) * s;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_LE(peak, Platform::SoundSynth::PeakLimit);
        // The root mean square measures loudness over the whole clip, so one short click cannot
        // pass for a sound. The floor of 0.01 is 40 dB below full scale.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.01);
    }
    // Every listed name was found above, so equal counts mean the database holds no record that
    // the list lacks.
    EXPECT_EQ(s_database->audioList.size(), std::size(GameClipNames));
}

// At the loop point the last sample is followed by the first. That step may be no larger than the
// largest between neighbours inside the clip: with 0.05 inside, ends of 0.02 and -0.01 pass, their
// step being 0.03.
TEST_F(AudioContentTest, LoopedClipsHaveNoSeam)
{
    for (const char* name : LoopedClipNames)
    {
        SCOPED_TRACE(name);
        const AudioData* record = s_database->GetAudioData(name);
        ASSERT_TRUE(record != nullptr && record->Clip != nullptr);
        std::span<const float> s = record->Clip->GetSamples();
        float interior = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i)
            interior = std::max(interior, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), interior);
    }
}

TEST_F(AudioContentTest, QuickSeriesOfCoinsAndUpgradesAreNotRefused)
{
    // Their pitch rises for starts under 0.2 s apart, which their interval must let through.
    EXPECT_LT(s_database->GetAudioData("Coin")->TimeBetween, 0.2f);
    EXPECT_LT(s_database->GetAudioData("Upgrade")->TimeBetween, 0.2f);
}

}  // namespace
}  // namespace Kestrane::AudioFramework
