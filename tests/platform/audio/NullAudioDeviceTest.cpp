/*
 * Checks that the silent audio device keeps time and records as if it were playing sound. The
 * device asks a clock whether a voice is still playing, so the tests move a number forward and
 * look just before and just after the expected end. Each start leaves a record with its settings,
 * which the tests read back to check limits, stop times and how many records are kept. The last
 * test uses the runtime's clock in place of the fake one.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Platform
{
namespace
{

// At 1000 samples a second the length in seconds is easy to read: 1.2 s gives 1200 samples. Any
// part of a sample is cut off.
AudioClip MakeClip(const char* name, double seconds)
{
    return AudioClip(name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000.0), 0.25f));
}

class NullAudioDeviceTest : public ::testing::Test
{
protected:
    // The device reads this through its callback, so time stands still until a test moves it. It
    // starts at 10 so that a start time of 10.0 cannot be mistaken for a default of zero.
    double m_now = 10.0;
    NullAudioDevice m_device{[this] { return m_now; }};
};

TEST_F(NullAudioDeviceTest, AOneShotPlaysForItsLengthDividedByPitch)
{
    const AudioClip clip = MakeClip("Pop", 1.2);
    struct Case
    {
        float Pitch;
        double Seconds;
    };
    for (const Case c : {Case{1.0f, 1.2}, Case{2.0f, 0.6}, Case{0.5f, 2.4}, Case{1.5f, 0.8}})
    {
        SCOPED_TRACE(c.Pitch);
        const AudioDevice::VoiceId voice = m_device.CreateVoice();
        // Kept because the checks move the clock, and the end has to be measured from the moment
        // of Play.
        const double start = m_now;
        m_device.Play(voice, clip, VoiceSettings{.Pitch = c.Pitch});
        // One millisecond either side of the end pins down the length: at pitch 1.5 the clip lasts
        // 1.2 / 1.5 = 0.8 s, so it plays at 0.799 and is over at 0.801.
        m_now = start + c.Seconds - 0.001;
        EXPECT_TRUE(m_device.IsPlaying(voice));
        m_now = start + c.Seconds + 0.001;
        EXPECT_FALSE(m_device.IsPlaying(voice));
        m_device.DestroyVoice(voice);
    }
}

TEST_F(NullAudioDeviceTest, RecordsEveryStartWithItsSettingsAndStopTime)
{
    const AudioClip pop = MakeClip("Pop", 1.0);
    const AudioClip hum = MakeClip("Hum", 0.5);
    const AudioDevice::VoiceId a = m_device.CreateVoice();
    const AudioDevice::VoiceId b = m_device.CreateVoice();
    // Lasts 1.0 / 1.25 = 0.8 s and so ends at 10.8, long before the clock is set to 30.
    m_device.Play(a, pop, VoiceSettings{.Volume = 0.5f, .Pitch = 1.25f});
    m_now = 10.25;
    m_device.Play(b, hum, VoiceSettings{.Volume = 0.8f, .Pitch = 1.0f, .Loop = true});
    m_now = 30.0;
    EXPECT_TRUE(m_device.IsPlaying(b));  // loops until stopped
    m_device.Stop(b);
    m_device.Stop(a);  // long finished: no stop time

    // Fetched after both stops, so the records hold the stop times. An empty one means the clip
    // ran out by itself; the loop has 30.0 because Stop ended it.
    const std::vector<AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Clip, "Pop");
    EXPECT_EQ(plays[0].Voice, a);
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].Pitch, 1.25f);
    EXPECT_FALSE(plays[0].Loop);
    EXPECT_DOUBLE_EQ(plays[0].StartTime, 10.0);
    EXPECT_FALSE(plays[0].StopTime.has_value());
    EXPECT_EQ(plays[1].Clip, "Hum");
    EXPECT_TRUE(plays[1].Loop);
    EXPECT_DOUBLE_EQ(plays[1].StartTime, 10.25);
    ASSERT_TRUE(plays[1].StopTime.has_value());
    EXPECT_DOUBLE_EQ(*plays[1].StopTime, 30.0);
    EXPECT_FALSE(m_device.IsPlaying(b));
    EXPECT_EQ(m_device.CountPlays("Pop"), 1u);
}

TEST_F(NullAudioDeviceTest, APitchChangeOnlyAffectsTheRestOfTheClip)
{
    const AudioClip clip = MakeClip("Pop", 1.0);
    const AudioDevice::VoiceId voice = m_device.CreateVoice();
    m_device.Play(voice, clip, VoiceSettings{});
    // Half a second at pitch 1 leaves 0.5 s of the clip, which at pitch 2 takes 0.25 s. The checks
    // fall at 0.249 and 0.251 s after the change. Applying the new pitch to the whole clip would
    // make it end at once.
    m_now += 0.5;  // half heard
    m_device.SetPitch(voice, 2.0f);
    m_now += 0.249;
    EXPECT_TRUE(m_device.IsPlaying(voice));
    m_now += 0.002;
    EXPECT_FALSE(m_device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, LeavingALoopLetsTheCurrentPassFinish)
{
    const AudioClip clip = MakeClip("Hum", 1.0);
    const AudioDevice::VoiceId voice = m_device.CreateVoice();
    m_device.Play(voice, clip, VoiceSettings{.Loop = true});
    // Three full passes and a quarter of the fourth, so 0.75 s are left when looping is turned
    // off. The voice still plays after 0.74 s and has ended after 0.76 s.
    m_now += 3.25;
    m_device.SetLooping(voice, false);
    m_now += 0.74;
    EXPECT_TRUE(m_device.IsPlaying(voice));
    m_now += 0.02;
    EXPECT_FALSE(m_device.IsPlaying(voice));
}

TEST_F(NullAudioDeviceTest, PitchAndVolumeAreKeptInRange)
{
    const AudioClip clip = MakeClip("Pop", 1.0);
    const AudioDevice::VoiceId voice = m_device.CreateVoice();
    // NaN passes through an ordinary range check, as every comparison with it is false, so it
    // needs its own rule: volume becomes 0 and pitch 1. Values that are merely out of range go to
    // the nearest limit.
    m_device.Play(voice, clip, VoiceSettings{.Volume = std::nanf(""), .Pitch = std::nanf("")});
    m_device.Play(voice, clip, VoiceSettings{.Volume = 3.0f, .Pitch = -1.0f});
    const std::vector<AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].Volume, 0.0f);
    EXPECT_EQ(plays[0].Pitch, 1.0f);
    EXPECT_EQ(plays[1].Volume, 1.0f);
    EXPECT_EQ(plays[1].Pitch, AudioDevice::MinPitch);
    // Replacing the clip stopped the first play.
    EXPECT_TRUE(plays[0].StopTime.has_value());
}

TEST_F(NullAudioDeviceTest, KeepsTheLatestStartsAndReusesVoices)
{
    // The second argument limits how many records are kept, not how many starts are counted. Five
    // starts at 11 to 15 leave those at 13, 14 and 15, while the total stays 5.
    NullAudioDevice small([this] { return m_now; }, 3);
    const AudioClip clip = MakeClip("Pop", 0.1);
    const AudioDevice::VoiceId first = small.CreateVoice();
    for (int i = 0; i < 5; ++i)
    {
        m_now += 1.0;
        small.Play(first, clip, VoiceSettings{});
    }
    EXPECT_EQ(small.GetTotalPlayCount(), 5u);
    const std::vector<AudioPlayRecord> plays = small.GetPlays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_DOUBLE_EQ(plays.front().StartTime, m_now - 2.0);
    EXPECT_DOUBLE_EQ(plays.back().StartTime, m_now);

    small.DestroyVoice(first);
    EXPECT_EQ(small.GetVoiceCount(), 0u);
    // A destroyed voice's id is given out again, so code that keeps an old id may end up steering
    // another sound.
    EXPECT_EQ(small.CreateVoice(), first);
    small.Play(AudioDevice::NoVoice, clip, VoiceSettings{});  // ignored
    EXPECT_EQ(small.GetTotalPlayCount(), 5u);
}

TEST(NullAudioDevice, ReadsTheRuntimesRealTimeClock)
{
    // Must come before the device, which is given no clock of its own here and takes its time from
    // the runtime.
    Runtime runtime;
    NullAudioDevice device;
    const AudioClip clip = MakeClip("Pop", 0.5);
    const AudioDevice::VoiceId voice = device.CreateVoice();
    // Half a second at pitch 2 lasts 0.25 s, which falls between the two checks. With the time
    // scale at zero, a device that followed game time would still be playing at the second.
    device.Play(voice, clip, VoiceSettings{.Pitch = 2.0f});
    runtime.GetClock().SetTimeScale(0.0f);  // real time runs on while play is frozen
    runtime.RunFrames(14);                  // 0.233 s
    EXPECT_TRUE(device.IsPlaying(voice));
    runtime.RunFrames(2);  // 0.267 s
    EXPECT_FALSE(device.IsPlaying(voice));
}

}  // namespace
}  // namespace Platform
