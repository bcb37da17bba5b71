/*
 * Keeps a clip and its playback settings, and drives one device voice with them. The settings are
 * stored here first and passed on to a live device, then handed over whole on play, so values set
 * while there was no device still count. Only construction and playing may look up a device and
 * take a voice; the other calls use what is already held.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Platform
{

SoundSource::SoundSource() { Device(); }

SoundSource::~SoundSource()
{
    if (AudioDevice* device = m_device.Get())
        device->DestroyVoice(m_voice);
}

// While the held device lives, its voice is reused, and a failed voice request is not repeated.
// Once that device is gone, its voice id means nothing, so it is dropped before a new device is
// asked.
AudioDevice* SoundSource::Device()
{
    if (AudioDevice* device = m_device.Get())
        return m_voice != AudioDevice::NoVoice ? device : nullptr;
    m_voice = AudioDevice::NoVoice;
    Runtime* runtime = Runtime::TryCurrent();
    AudioDevice* device = runtime != nullptr ? runtime->TryGetService<AudioDevice>() : nullptr;
    if (device == nullptr)
        return nullptr;
    m_device = device;
    m_voice = device->CreateVoice();
    return m_voice != AudioDevice::NoVoice ? device : nullptr;
}

void SoundSource::SetClip(const AudioClip* clip)
{
    // Setting the same clip again lets it play on.
    if (m_clip.Raw() != clip)
        Stop();
    m_clip = clip;
}

void SoundSource::SetVolume(float volume)
{
    m_settings.Volume = SanitizeVolume(volume);
    if (AudioDevice* device = m_device.Get())
        device->SetVolume(m_voice, m_settings.Volume);
}

void SoundSource::SetPitch(float pitch)
{
    m_settings.Pitch = SanitizePitch(pitch);
    if (AudioDevice* device = m_device.Get())
        device->SetPitch(m_voice, m_settings.Pitch);
}

void SoundSource::SetLoop(bool loop)
{
    m_settings.Loop = loop;
    if (AudioDevice* device = m_device.Get())
        device->SetLooping(m_voice, loop);
}

void SoundSource::Play()
{
    if (!IsActiveAndEnabled())
    {
        Log::Warning("A sound source on the inactive object '" + GetSceneObject().GetName() + "' cannot play");
        return;
    }
    const AudioClip* clip = m_clip.Get();
    AudioDevice* device = Device();
    if (clip == nullptr || device == nullptr)
        return;
    device->Play(m_voice, *clip, m_settings);
}

void SoundSource::Stop()
{
    if (AudioDevice* device = m_device.Get())
        device->Stop(m_voice);
}

bool SoundSource::IsPlaying() const
{
    const AudioDevice* device = m_device.Get();
    return device != nullptr && device->IsPlaying(m_voice);
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace Platform
