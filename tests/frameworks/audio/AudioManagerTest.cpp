/*
 * Plays sounds and music through an AudioManager on a silent device that records each play, with
 * clips rendered from a small JSON database. Every sound takes a source from a shared pool, lies
 * under AudioRoot while it plays and goes back when it ends or is stopped. The tests check when a
 * start is refused, by interval, by cap or because sound is off, and that music is kept apart from
 * sounds. One fixture moves time by frames, the other reads a live clock that the test moves
 * itself.
 */
#include "src/frameworks/audio/AudioManager.h"

#include "src/frameworks/audio/AudioComponent.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/util/IdGenerator.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Kestrane::AudioFramework
{
namespace
{

// Clips of 0.5 s (one-shots) unless said otherwise.
constexpr const char* TestDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Pop", "Volume": 0.6, "MaxCount": 3, "Recipe": {"Layers": [{"Duration": 0.45}]}},
    {"Clip": "Tick", "TimeBetween": 0.1, "Recipe": {"Layers": [{"Duration": 0.45}]}},
    {"Clip": "Still", "Recipe": {"Layers": [{"Duration": 0.45}]}},
    {"Clip": "Free", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.45}]}},
    {"Clip": "Hum", "MaxCount": 1, "Recipe": {"Loop": true, "Length": 0.5, "Layers": [{"Duration": 1}]}},
    {"Clip": "TrackA", "Volume": 0.4, "Recipe": {"Music": {"Voices": [{"Notes": "A4 - C5 -", "Layers": [{}]}]}}},
    {"Clip": "TrackB", "Recipe": {"Music": {"Voices": [{"Notes": "E4 - G4 -", "Layers": [{}]}]}}}
  ]
})";

// The persistent scene owns the manager, so m_manager is only a plain pointer and must not be used
// after its scene object is destroyed.
class AudioManagerTest : public ::testing::Test
{
protected:
    /// `liveClock`: real time is read from `m_liveSeconds` at every call, apart from the frames, as a
    /// windowed run reads the steady clock.
    explicit AudioManagerTest(bool liveClock = false)
        : m_runtime(liveClock ? Platform::RuntimeOptions{.LiveRealTime = [this] { return m_liveSeconds; }, .ContentRoot = {}}
                              : Platform::RuntimeOptions{})
    {
        // The pool and the id counter outlive a manager and a test; without these resets, earlier
        // tests would change the counts expected here.
        ObjectPooling::SceneObjectPool::ResetForTests();
        Utility::IdGeneration::IdGenerator::Reset();
        // Device and database text must be in place before Init, which fills the pool and gives
        // each source a voice on the device.
        m_runtime.SetService<Platform::AudioDevice>(&m_device);
        m_runtime.GetResources().RegisterText(AudioManager::AudioResourceName, TestDatabase);
        m_manager = &m_runtime.Scenes().GetPersistentScene().CreateObject("Audio Manager").AddComponent<AudioManager>();
        m_manager->Init();
    }

    AudioManager& Manager() { return *m_manager; }
    // Moves real time without running a frame, so intervals can expire while the sounds already
    // started stay active.
    void Advance(double realSeconds) { m_runtime.GetClock().AdvanceRealTime(realSeconds); }
    /// Past the test clips' length of 0.5 s of game time.
    void RunPastClipLength() { m_runtime.RunFrames(32); }

    double m_liveSeconds = 0.0;  // before the runtime, which reads it
    Platform::Runtime m_runtime;
    Platform::NullAudioDevice m_device;
    AudioManager* m_manager = nullptr;
};

TEST_F(AudioManagerTest, StartsWithSoundsAndMusicOff)
{
    EXPECT_FALSE(Manager().IsSoundEnabled());
    EXPECT_FALSE(Manager().IsMusicEnabled());
    EXPECT_EQ(Manager().PlaySound("Pop", 1.0f, false), -1);
    // A track asked for while music is off is not kept for later: TurnOnMusic(true) at the end of
    // this test starts nothing.
    Manager().PlayMusic("TrackA", 1.0f);
    EXPECT_EQ(Manager().GetMusic(), nullptr);
    EXPECT_EQ(m_device.GetTotalPlayCount(), 0u);

    Manager().TurnOnSounds();
    const int id = Manager().PlaySound("Pop", 1.0f, false);
    EXPECT_GT(id, 0);
    EXPECT_EQ(m_device.CountPlays("Pop"), 1u);
    // Turned on at start-up with nothing played yet: no track starts.
    Manager().TurnOnMusic(true);
    EXPECT_TRUE(Manager().IsMusicEnabled());
    EXPECT_EQ(Manager().GetMusic(), nullptr);
}

// Gives the first root of that name, or null if the scene has none.
Platform::SceneObject* FindRoot(Platform::Scene& scene, const std::string& name)
{
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i)
        if (scene.GetRoot(i).GetName() == name)
            return &scene.GetRoot(i);
    return nullptr;
}

// The database asks for four sources, each with one voice. Waiting sources are not children of
// AudioRoot; a source is there only between its start and its return to the pool.
TEST_F(AudioManagerTest, InitFillsThePoolAndPlayingSourcesLieUnderAudioRoot)
{
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
    EXPECT_EQ(m_device.GetVoiceCount(), 4u);
    Platform::SceneObject* root = FindRoot(m_runtime.Scenes().GetPersistentScene(), "AudioRoot");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetChildCount(), 0u);

    Manager().TurnOnSounds();
    const AudioComponent* sound = Manager().FindSound(Manager().PlaySound("Pop", 1.0f, false));
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetSceneObject().GetParent(), root);
    EXPECT_EQ(sound->GetSceneObject().GetName(), "Audio");
    EXPECT_TRUE(sound->GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(Manager().GetPooledSourceCount(), 3u);

    RunPastClipLength();
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
}

// The pool survives the destroyed manager, and the next Init tops it up to four instead of adding
// four more, which would make eight voices.
TEST_F(AudioManagerTest, ASecondManagerReusesThePooledSources)
{
    m_runtime.DestroyImmediate(m_manager->GetSceneObject());
    AudioManager& next =
        m_runtime.Scenes().GetPersistentScene().CreateObject("Audio Manager").AddComponent<AudioManager>();
    next.Init();
    EXPECT_EQ(next.GetPooledSourceCount(), 4u);
    EXPECT_EQ(m_device.GetVoiceCount(), 4u);
}

TEST_F(AudioManagerTest, AnUnknownClipIsLoggedAndTakesNothing)
{
    // Sounds must be on, or the -1 below would come from the switch and not from the unknown name.
    Manager().TurnOnSounds();
    Platform::LogCapture log;
    EXPECT_EQ(Manager().PlaySound("Nope", 1.0f, false), -1);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "AudioClip not found in database: Nope"));
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
    // 0.0 is the answer for a clip with no recorded start, so the refused call left no trace.
    EXPECT_EQ(Manager().GetLastPlayTime("Nope"), 0.0);

    Manager().TurnOnMusic(false);
    log.Clear();
    Manager().PlayMusic("Nope", 1.0f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "AudioClip not found in database: Nope"));
    EXPECT_EQ(Manager().GetMusic(), nullptr);
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
}

TEST_F(AudioManagerTest, PlaysWithTheRecordsVolumeAndTheCallersPitch)
{
    Manager().TurnOnSounds();
    const int id = Manager().PlaySound("Pop", 1.25f, false);
    const std::vector<Platform::AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.6f);
    EXPECT_FLOAT_EQ(plays[0].Pitch, 1.25f);
    EXPECT_FALSE(plays[0].Loop);
    const AudioComponent* sound = Manager().FindSound(id);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetId(), id);
    EXPECT_EQ(sound->GetAudioData(), Manager().GetDatabase()->GetAudioData("Pop"));
    // The start is recorded in real time since start-up; nothing advances the clock in between, so
    // the two values agree.
    EXPECT_DOUBLE_EQ(Manager().GetLastPlayTime("Pop"), m_runtime.GetClock().RealtimeSinceStartup());
}

// The interval must be exceeded, not just reached: with 0.1 s, a second start after 0.1 s is
// refused and one after 0.11 s plays.
TEST_F(AudioManagerTest, TimeBetweenRefusesStartsWithinItsRealTime)
{
    struct Case
    {
        const char* Clip;
        double After;
        bool Plays;
    };
    const Case cases[] = {
        {"Tick", 0.0, false}, {"Tick", 0.05, false}, {"Tick", 0.1, false}, {"Tick", 0.11, true},
        // No interval refuses only a start at the very same clock reading.
        {"Still", 0.0, false}, {"Still", 0.001, true},
    };
    Manager().TurnOnSounds();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Clip) + " after " + std::to_string(c.After));
        // This also forgets the last start times. Otherwise the first start of a case could be
        // refused, as the clock may not have moved since the case before.
        Manager().StopAllSounds();
        ASSERT_GT(Manager().PlaySound(c.Clip, 1.0f, false), 0);
        Advance(c.After);
        EXPECT_EQ(Manager().PlaySound(c.Clip, 1.0f, false) > 0, c.Plays);
    }
}

TEST_F(AudioManagerTest, MaxCountRefusesCopiesBeyondItUntilOneEnds)
{
    Manager().TurnOnSounds();
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_GT(Manager().PlaySound("Pop", 1.0f, false), 0);
        // Two starts at the same clock reading are refused even without an interval, so the clock
        // has to move between copies.
        Advance(0.01);
    }
    EXPECT_EQ(Manager().GetActiveCount("Pop"), 3);
    // The clock moved after the third start, so only the cap of three can refuse this one.
    EXPECT_EQ(Manager().PlaySound("Pop", 1.0f, false), -1);
    RunPastClipLength();
    EXPECT_EQ(Manager().GetActiveCount("Pop"), 0);
    EXPECT_GT(Manager().PlaySound("Pop", 1.0f, false), 0);

    // No cap at all.
    for (int i = 0; i < 12; ++i)
    {
        Advance(0.01);
        EXPECT_GT(Manager().PlaySound("Free", 1.0f, false), 0);
    }
    // A MaxCount of 0 means unlimited: twelve copies exceed both the default cap of 10 and the
    // pool of four, which grows to serve them. No frame runs in the loop, so none has ended yet.
    EXPECT_EQ(Manager().GetActiveCount("Free"), 12);
}

// The frames of a windowed run: real time from the steady clock, scaled time from each frame's delta.
class LiveClockAudioTest : public AudioManagerTest
{
protected:
    LiveClockAudioTest() : AudioManagerTest(true) {}

    /// Frames of 1/60 s until `realSeconds` have passed on the live clock.
    void RunRealSeconds(double realSeconds)
    {
        constexpr double Frame = 1.0 / 60.0;
        // The last step may be shorter than a frame. The tolerance drops rounding residue: 0.1 s
        // is six frames, and a tiny remainder must not cause a seventh.
        for (double left = realSeconds; left > 1e-9; left -= Frame)
        {
            const double step = std::min(Frame, left);
            // The clock moves before the frame runs, so the frame already sees the new time.
            m_liveSeconds += step;
            m_runtime.RunFrame(step);
        }
    }
    double ClipLength(const char* clip) { return Manager().GetDatabase()->GetAudioData(clip)->Clip->GetLength(); }
};

// A one-shot sounds for its length divided by its pitch, in real time: 0.5 s at pitch 2 ends after
// 0.25 s, at pitch 0.5 after 1 s. Its slot must come back then, even at time scale 0, where game
// time stands still.
TEST_F(LiveClockAudioTest, AOneShotGivesItsSlotBackWhenItHasPlayedInRealTimeWhateverTheTimeScale)
{
    struct Case
    {
        float Pitch;
        float TimeScale;
    };
    const Case cases[] = {{1.0f, 0.0f}, {2.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 0.25f}, {1.5f, 1.0f}};
    Manager().TurnOnSounds();
    for (const Case& c : cases)
    {
        SCOPED_TRACE("pitch " + std::to_string(c.Pitch) + ", time scale " + std::to_string(c.TimeScale));
        // Clears the sound that the previous case starts in its last line.
        Manager().StopAllSounds();
        m_runtime.GetClock().SetTimeScale(c.TimeScale);
        RunRealSeconds(0.1);  // the time scale holds from this frame on
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_GT(Manager().PlaySound("Pop", c.Pitch, false), 0);
            m_liveSeconds += 0.001;  // past the same clock reading, which even no interval refuses
        }
        ASSERT_EQ(Manager().PlaySound("Pop", c.Pitch, false), -1) << "at its cap of three";
        const double playing = ClipLength("Pop") / static_cast<double>(c.Pitch);

        // The checks bracket the end of the sound: 0.05 s before it the three copies must still
        // count, and 0.05 s after it they must be gone. The 0.003 s spent on the starts fits
        // within that margin.
        RunRealSeconds(playing - 0.05);
        EXPECT_EQ(Manager().GetActiveCount("Pop"), 3) << "still sounding";
        EXPECT_EQ(m_device.GetPlayingCount(), 3u);
        EXPECT_EQ(Manager().PlaySound("Pop", c.Pitch, false), -1);

        RunRealSeconds(0.1);
        EXPECT_EQ(m_device.GetPlayingCount(), 0u);
        EXPECT_EQ(Manager().GetActiveCount("Pop"), 0) << "the slots come back with the sound's end";
        EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
        EXPECT_GT(Manager().PlaySound("Pop", c.Pitch, false), 0);
    }
}

// No frame runs between the two starts of a case, so a manager using the time of the last frame
// would see no time pass and refuse every second start.
TEST_F(LiveClockAudioTest, IntervalsRunOnTheLiveClockWhilePlayIsPaused)
{
    struct Case
    {
        const char* Clip;
        double After;
        bool Plays;
    };
    const Case cases[] = {
        {"Tick", 0.05, false}, {"Tick", 0.1, false}, {"Tick", 0.12, true},
        {"Still", 0.0, false}, {"Still", 0.001, true},
    };
    Manager().TurnOnSounds();
    m_runtime.GetClock().SetTimeScale(0.0f);
    RunRealSeconds(0.1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.Clip) + " after " + std::to_string(c.After));
        Manager().StopAllSounds();
        ASSERT_GT(Manager().PlaySound(c.Clip, 1.0f, false), 0);
        m_liveSeconds += c.After;  // read live: no frame needs to pass
        EXPECT_EQ(Manager().PlaySound(c.Clip, 1.0f, false) > 0, c.Plays);
    }
}

// Turning sounds off clears their start times and active counts along with the sources. Music has
// its own switch and keeps its source.
TEST_F(AudioManagerTest, TurningSoundsOffStopsThemAndForgetsIntervalsAndCounts)
{
    Manager().TurnOnSounds();
    Manager().TurnOnMusic(false);
    Manager().PlayMusic("TrackA", 1.0f);
    // The clock stands still throughout this test, so the later starts succeed only if the
    // interval of Tick and the cap of Hum were forgotten.
    const int tick = Manager().PlaySound("Tick", 1.0f, false);
    const int hum = Manager().PlaySound("Hum", 1.0f, true);
    Manager().TurnOffSounds();
    EXPECT_FALSE(Manager().IsSoundEnabled());
    EXPECT_EQ(Manager().FindSound(tick), nullptr);
    EXPECT_EQ(Manager().FindSound(hum), nullptr);
    EXPECT_EQ(Manager().GetLastPlayTime("Tick"), 0.0);
    EXPECT_EQ(Manager().PlaySound("Tick", 1.0f, false), -1);  // off

    // The music plays on.
    ASSERT_NE(Manager().GetMusic(), nullptr);
    EXPECT_TRUE(Manager().GetMusic()->GetSource()->IsPlaying());

    Manager().TurnOnSounds();
    EXPECT_GT(Manager().PlaySound("Tick", 1.0f, false), 0);  // not refused by the interval
    EXPECT_GT(Manager().PlaySound("Hum", 1.0f, true), 0);    // not refused by the cap
}

TEST_F(AudioManagerTest, LoopedSoundsPlayUntilStopped)
{
    Manager().TurnOnSounds();
    const int hum = Manager().PlaySound("Hum", 0.8f, true);
    ASSERT_GT(hum, 0);
    // 300 frames are 5 s, ten times the length of the clip.
    m_runtime.RunFrames(300);
    const AudioComponent* sound = Manager().FindSound(hum);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->GetSource()->IsPlaying());
    EXPECT_EQ(Manager().PlaySound("Hum", 1.0f, true), -1);  // its cap of one

    Manager().StopSound(hum);
    EXPECT_EQ(Manager().FindSound(hum), nullptr);
    EXPECT_EQ(m_device.GetPlayingCount(), 0u);
    EXPECT_EQ(Manager().GetActiveCount("Hum"), 0);
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
    const std::vector<Platform::AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].Loop);
    EXPECT_TRUE(plays[0].StopTime.has_value());
}

// An id belongs to one start, not to a source. Stopping a finished id must leave alone whatever
// plays now, even if it uses the same source.
TEST_F(AudioManagerTest, StoppingAnIdThatIsNotPlayingDoesNothing)
{
    Manager().TurnOnSounds();
    const int finished = Manager().PlaySound("Pop", 1.0f, false);
    RunPastClipLength();
    Advance(0.01);
    const int playing = Manager().PlaySound("Pop", 1.0f, false);
    Manager().StopSound(finished);
    Manager().StopSound(-1);
    EXPECT_NE(Manager().FindSound(playing), nullptr);
    EXPECT_EQ(Manager().GetActiveCount("Pop"), 1);
    EXPECT_EQ(Manager().GetPooledSourceCount(), 3u);
}

TEST_F(AudioManagerTest, SoundIdsAreNewEveryTime)
{
    Manager().TurnOnSounds();
    std::set<int> ids;
    for (int i = 0; i < 10; ++i)
    {
        Advance(0.01);
        ids.insert(Manager().PlaySound("Free", 1.0f, false));
    }
    // A set drops duplicates, so ten entries mean ten different ids.
    EXPECT_EQ(ids.size(), 10u);
    // A single refused start would also count as one distinct entry, so -1 is ruled out
    // separately.
    EXPECT_FALSE(ids.contains(-1));
}

TEST_F(AudioManagerTest, MusicSwitchesTracksAndComesBackWhenTurnedOn)
{
    Manager().TurnOnMusic(false);
    Manager().PlayMusic("TrackA", 1.0f);
    ASSERT_NE(Manager().GetMusic(), nullptr);
    EXPECT_TRUE(Manager().GetMusic()->GetSource()->IsLooping());
    // 600 frames are 10 s, long enough for a source that was handled as a one-shot to be taken
    // back.
    m_runtime.RunFrames(600);  // music has no one-shot wait
    EXPECT_TRUE(Manager().GetMusic()->GetSource()->IsPlaying());

    Manager().StopMusic();
    Manager().PlayMusic("TrackB", 1.0f);
    EXPECT_EQ(m_device.GetPlayingCount(), 1u);

    // Turning music off stops the track and frees its source but remembers which track it was, so
    // that TurnOnMusic(true) can start it again.
    Manager().TurnOffMusic();
    EXPECT_EQ(Manager().GetMusic(), nullptr);
    EXPECT_EQ(m_device.GetPlayingCount(), 0u);
    Manager().TurnOnMusic(true);
    ASSERT_NE(Manager().GetMusic(), nullptr);
    const std::vector<Platform::AudioPlayRecord> plays = m_device.GetPlays();
    // TrackA, TrackB, and TrackB again after the switch.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[2].Clip, "TrackB");
    EXPECT_FLOAT_EQ(plays[2].Pitch, 1.0f);
    EXPECT_TRUE(plays[2].Loop);

    // Already on: nothing more starts.
    Manager().TurnOnMusic(true);
    EXPECT_EQ(m_device.GetTotalPlayCount(), 3u);
    // The music is not a sound: sound ids never reach it and counts ignore it.
    EXPECT_EQ(Manager().GetActiveCount("TrackB"), 0);
    EXPECT_EQ(Manager().GetLastPlayTime("TrackB"), 0.0);
}

// Here nobody calls StopMusic between the tracks; PlayMusic has to end the old track itself before
// it starts the new one.
TEST_F(AudioManagerTest, PlayingAnotherTrackStopsTheOneThatPlaysFirst)
{
    Manager().TurnOnMusic(false);
    Manager().PlayMusic("TrackA", 1.0f);
    Manager().PlayMusic("TrackB", 1.0f);
    EXPECT_EQ(m_device.GetPlayingCount(), 1u);
    const std::vector<Platform::AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Clip, "TrackA");
    ASSERT_TRUE(plays[0].StopTime.has_value()) << "the first track was stopped";
    // Equal times are allowed, since the clock does not move between the two calls.
    EXPECT_LE(*plays[0].StopTime, plays[1].StartTime);
    // One of the four sources plays TrackB. Had the first track kept its source, only two would be
    // left.
    EXPECT_EQ(Manager().GetPooledSourceCount(), 3u) << "its source went back to the pool";
    ASSERT_NE(Manager().GetMusic(), nullptr);
    EXPECT_EQ(Manager().GetMusic()->GetSource()->GetClip(), Manager().GetDatabase()->GetAudioData("TrackB")->Clip);
    Manager().StopMusic();
    EXPECT_EQ(m_device.GetPlayingCount(), 0u);
    EXPECT_EQ(Manager().GetPooledSourceCount(), 4u);
}

TEST_F(AudioManagerTest, SourcesAreReusedOnceThePoolIsWarm)
{
    Manager().TurnOnSounds();
    // Six at once: the pool of four grows by two and never again.
    std::set<const AudioComponent*> warm;
    for (int i = 0; i < 6; ++i)
    {
        Advance(0.01);
        warm.insert(Manager().FindSound(Manager().PlaySound("Free", 1.0f, false)));
    }
    EXPECT_EQ(m_device.GetVoiceCount(), 6u);  // one voice per source ever made
    RunPastClipLength();
    EXPECT_EQ(Manager().GetPooledSourceCount(), 6u);

    for (int round = 0; round < 20; ++round)
    {
        for (int i = 0; i < 6; ++i)
        {
            Advance(0.01);
            const AudioComponent* sound = Manager().FindSound(Manager().PlaySound("Free", 1.0f, false));
            // Compares addresses: a source made after the warm-up would not be in the set, and
            // neither would the null of a refused start.
            EXPECT_TRUE(warm.contains(sound));
        }
        RunPastClipLength();
    }
    EXPECT_EQ(m_device.GetVoiceCount(), 6u);
    // Six plays to warm the pool, then 20 rounds of six: 6 + 120 = 126, so no start was refused.
    EXPECT_EQ(m_device.GetTotalPlayCount(), 126u);
}

}  // namespace
}  // namespace Kestrane::AudioFramework
