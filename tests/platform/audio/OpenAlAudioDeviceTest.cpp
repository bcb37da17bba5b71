#include "platform/audio/OpenAlAudioDevice.h"

#include "platform/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Platform
{
namespace
{

// OpenAL Soft's own null driver mixes into nothing, so the real backend runs on machines without a
// sound card. OpenAL reads the variable when it first starts, so every test here sets it first.
std::unique_ptr<OpenAlAudioDevice> OpenSilentOpenAl()
{
    setenv("ALSOFT_DRIVERS", "null", 1);
    return OpenAlAudioDevice::TryOpen();
}

TEST(OpenAlAudioDevice, PlaysStopsAndLetsGoOfClips)
{
    std::unique_ptr<OpenAlAudioDevice> device = OpenSilentOpenAl();
    if (!device)
        GTEST_SKIP() << "OpenAL could not open its null driver here";
    auto clip = std::make_unique<AudioClip>("Hum", 22050, std::vector<float>(22050, 0.2f));
    const AudioDevice::VoiceId voice = device->CreateVoice();
    ASSERT_NE(voice, AudioDevice::NoVoice);
    device->Preload(*clip);
    device->Play(voice, *clip, VoiceSettings{.Volume = 0.5f, .Pitch = 1.5f, .Loop = true});
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));

    // A clip destroyed while attached to a voice detaches itself; the voice plays the next clip.
    device->Play(voice, *clip, VoiceSettings{.Loop = true});
    clip.reset();
    EXPECT_FALSE(device->IsPlaying(voice));
    AudioClip next("Pop", 22050, std::vector<float>(2205, 0.2f));
    device->Play(voice, next, VoiceSettings{});
    EXPECT_TRUE(device->IsPlaying(voice));
    device->DestroyVoice(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST(OpenAlAudioDevice, AnEmptyClipPlaysNothing)
{
    std::unique_ptr<OpenAlAudioDevice> device = OpenSilentOpenAl();
    if (!device)
        GTEST_SKIP() << "OpenAL could not open its null driver here";
    AudioClip empty("Empty", 22050, {});
    const AudioDevice::VoiceId voice = device->CreateVoice();
    device->Play(voice, empty, VoiceSettings{});
    EXPECT_FALSE(device->IsPlaying(voice));
}

TEST(CreateAudioDevice, HeadlessAndTheNullDriverGiveTheNullBackend)
{
    EXPECT_EQ(CreateAudioDevice(true)->GetBackendName(), "null");
    setenv("ALSOFT_DRIVERS", "null", 1);
    EXPECT_EQ(CreateAudioDevice(false)->GetBackendName(), "null");
}

}  // namespace
}  // namespace Platform
