#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Platform
{

/// Sound through OpenAL: one AL source per voice, one AL buffer per clip (16-bit mono), uploaded on
/// `Preload` or at the clip's first play.
class OpenAlAudioDevice final : public AudioDevice
{
public:
    /// Opens the default output device; null (with a warning logged) when there is none.
    static std::unique_ptr<OpenAlAudioDevice> TryOpen();
    ~OpenAlAudioDevice() override;

    std::string_view GetBackendName() const override { return "openal"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;
    void Preload(const AudioClip& clip) override;

protected:
    void OnClipDestroyed(const AudioClip& clip) override;

private:
    struct Voice
    {
        std::uint32_t Source = 0;  // ALuint
        std::uint32_t Buffer = 0;  // the buffer attached, 0 for none
        bool InUse = false;
    };
    struct Upload
    {
        std::uint32_t Buffer = 0;
        WeakRef<const AudioClip> Clip;
    };

    // OpenAL's device and context, kept opaque so its headers stay out of every user of the device.
    OpenAlAudioDevice(void* device, void* context);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    /// 0 when the upload failed.
    std::uint32_t BufferOf(const AudioClip& clip);
    void Detach(Voice& voice);

    void* m_device = nullptr;   // ALCdevice*
    void* m_context = nullptr;  // ALCcontext*
    std::vector<Voice> m_voices;
    std::vector<VoiceId> m_freeVoices;
    std::map<std::uint64_t, Upload> m_uploads;  // by clip instance id (never reused)
};

}  // namespace Platform
