#pragma once

#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Platform
{

class AudioClip;

/// How a voice plays its clip. Volume is a gain in [0, 1]; pitch scales speed and pitch together.
struct VoiceSettings
{
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool Loop = false;
};

/// The sound output: a set of voices, each playing one clip at a time. A platform service the app sets
/// up (`Runtime::SetService<AudioDevice>`); sound sources take one voice each for their whole life.
class AudioDevice : public Object
{
public:
    using VoiceId = std::uint32_t;
    static constexpr VoiceId NoVoice = 0;

    static constexpr float MinPitch = 0.01f;
    static constexpr float MaxPitch = 16.0f;

    ~AudioDevice() override = default;

    virtual std::string_view GetBackendName() const = 0;

    /// NoVoice when the backend has no voice left; such a source stays silent.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    /// Starts `clip` from its beginning, replacing whatever the voice played.
    virtual void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLooping(VoiceId voice, bool loop) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Does the upload work ahead of the clip's first play, so play itself never stalls on it.
    virtual void Preload(const AudioClip& clip) {}

protected:
    /// Remembers that this device holds a copy of the clip, so the clip tells it when it goes away.
    void MarkUploaded(const AudioClip& clip);
    void ForgetUploaded(const AudioClip& clip);
    /// The clip is being destroyed: voices playing it must stop and its copy be freed.
    virtual void OnClipDestroyed(const AudioClip& clip) {}

private:
    friend class AudioClip;
};

/// The null backend when `headless`, when the environment asks OpenAL for its null driver
/// (ALSOFT_DRIVERS=null) or when no OpenAL device opens; OpenAL otherwise.
std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless);

/// Volume clamped to [0, 1] (NaN is silence); pitch clamped to [MinPitch, MaxPitch] (NaN is 1).
float SanitizeVolume(float volume);
float SanitizePitch(float pitch);

}  // namespace Platform
