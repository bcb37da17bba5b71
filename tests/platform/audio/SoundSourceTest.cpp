/*
 * Drives a SoundSource on a scene object and reads the outcome from a NullAudioDevice, which
 * records plays and counts voices. The source finds its device through the runtime's AudioDevice
 * service, so the fixture registers that before a source is made. Time moves only through
 * RunFrames, so a test that runs no frames sees a sound at its first instant.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Platform
{
namespace
{

class SoundSourceTest : public ::testing::Test
{
protected:
    SoundSourceTest() { m_runtime.SetService<AudioDevice>(&m_device); }

    // Returns a reference to a component its scene object holds, so it must not be used after that
    // object is destroyed. The object's name appears in the warning one test expects.
    SoundSource& MakeSource()
    {
        SceneObject& object = m_runtime.Scenes().GetPersistentScene().CreateObject("Source");
        return object.AddComponent<SoundSource>();
    }

    Runtime m_runtime;
    NullAudioDevice m_device;
    // 500 samples at 1000 per second last 0.5 s.
    AudioClip m_clip{"Pop", 1000, std::vector<float>(500, 0.1f)};
};

TEST_F(SoundSourceTest, PlaysItsClipWithItsSettings)
{
    SoundSource& source = MakeSource();
    source.SetClip(&m_clip);
    source.SetVolume(0.4f);
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    const std::vector<AudioPlayRecord> plays = m_device.GetPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Clip, "Pop");
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.4f);
    EXPECT_FLOAT_EQ(plays[0].Pitch, 2.0f);
    // Fifteen frames of 1/60 s would land right on the 0.25 s end; the sixteenth clears it.
    m_runtime.RunFrames(16);  // 0.267 s > 0.5 s / 2
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, DeactivatingTheObjectStopsTheSound)
{
    SoundSource& source = MakeSource();
    source.SetClip(&m_clip);
    // A looping clip cannot run out, so only the deactivation can end it.
    source.SetLoop(true);
    source.Play();
    source.GetSceneObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(m_device.GetPlays().size(), 1u);
    EXPECT_TRUE(m_device.GetPlays()[0].StopTime.has_value());

    // Capturing starts after the deactivation, so the warning must come from the refused Play.
    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "A sound source on the inactive object 'Source' cannot play"));
}

TEST_F(SoundSourceTest, TakesOneVoiceForItsWholeLife)
{
    {
        SoundSource& source = MakeSource();
        // The voice is already taken when the component is added, before a clip is set.
        EXPECT_EQ(m_device.GetVoiceCount(), 1u);
        source.SetClip(&m_clip);
        for (int i = 0; i < 5; ++i)
            source.Play();
        EXPECT_EQ(m_device.GetVoiceCount(), 1u);
        m_runtime.DestroyImmediate(source.GetSceneObject());
    }
    EXPECT_EQ(m_device.GetVoiceCount(), 0u);
}

TEST_F(SoundSourceTest, ADestroyedClipReadsAsNone)
{
    SoundSource& source = MakeSource();
    auto clip = std::make_unique<AudioClip>("Gone", 1000, std::vector<float>(100, 0.1f));
    source.SetClip(clip.get());
    clip.reset();
    EXPECT_EQ(source.GetClip(), nullptr);
    source.Play();
    EXPECT_EQ(m_device.GetTotalPlayCount(), 0u);
}

TEST(SoundSource, WithoutADeviceIsSilent)
{
    Runtime runtime;
    AudioClip clip("Pop", 1000, std::vector<float>(100, 0.1f));
    SoundSource& source = runtime.Scenes().GetPersistentScene().CreateObject("Source").AddComponent<SoundSource>();
    source.SetClip(&clip);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());

    // A device set up later is taken at the next play.
    NullAudioDevice device;
    runtime.SetService<AudioDevice>(&device);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // The device is declared after the runtime and so dies first. Clearing the service and
    // destroying the source here means neither can reach it afterwards.
    runtime.SetService<AudioDevice>(nullptr);
    runtime.DestroyImmediate(source.GetSceneObject());
}

}  // namespace
}  // namespace Platform
