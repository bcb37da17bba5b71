#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

namespace Platform
{

/// Plays one clip at a time on a voice of the runtime's `AudioDevice`, with its own volume, pitch and
/// loop flag. The voice is taken when the component is made (or at the first play, if the device was
/// set up later) and kept for the component's life, so pooled sources never ask the device again.
/// Deactivating the object stops the sound. Without a device the source is silent and never playing.
class SoundSource final : public Component
{
public:
    SoundSource();
    ~SoundSource() override;

    /// Not owned: the clip's owner (the audio database) outlives its use; a destroyed clip reads as none.
    void SetClip(const AudioClip* clip);
    const AudioClip* GetClip() const { return m_clip.Get(); }
    void SetVolume(float volume);
    float GetVolume() const { return m_settings.Volume; }
    void SetPitch(float pitch);
    float GetPitch() const { return m_settings.Pitch; }
    void SetLoop(bool loop);
    bool IsLooping() const { return m_settings.Loop; }

    /// From the clip's start; ignored with a warning on an inactive source.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    AudioDevice* Device();

    WeakRef<AudioDevice> m_device;
    AudioDevice::VoiceId m_voice = AudioDevice::NoVoice;
    WeakRef<const AudioClip> m_clip;
    VoiceSettings m_settings;
};

}  // namespace Platform
