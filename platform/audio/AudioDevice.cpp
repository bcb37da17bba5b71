/*
 * Chooses the sound backend at start-up and keeps what backends share: the link from a clip to the
 * device that uploaded it, and the limits on volume and pitch.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/OpenAlAudioDevice.h"
#include "platform/core/Log.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Platform
{

void AudioDevice::MarkUploaded(const AudioClip& clip) { clip.m_uploadedTo = this; }

void AudioDevice::ForgetUploaded(const AudioClip& clip)
{
    // A mark left by another device stays, since that device still needs to hear of the clip's
    // end.
    if (clip.m_uploadedTo.Raw() == this)
        clip.m_uploadedTo.Reset();
}

std::unique_ptr<AudioDevice> CreateAudioDevice(bool headless)
{
    if (headless)
        return std::make_unique<NullAudioDevice>();
    // The whole value must be "null"; a driver list that merely contains it goes on to OpenAL.
    const char* drivers = std::getenv("ALSOFT_DRIVERS");
    if (drivers != nullptr && std::string_view(drivers) == "null")
        return std::make_unique<NullAudioDevice>();
    if (std::unique_ptr<OpenAlAudioDevice> device = OpenAlAudioDevice::TryOpen())
        return device;
    Log::Warning("No audio device could be opened; sound is off for this run");
    return std::make_unique<NullAudioDevice>();
}

float SanitizeVolume(float volume)
{
    // Written as a negation so that NaN, which fails every ordering test, also ends here.
    if (!(volume > 0.0f))
        return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

float SanitizePitch(float pitch)
{
    // NaN would slip through both comparisons below and be returned unchanged.
    if (std::isnan(pitch))
        return 1.0f;
    if (pitch < AudioDevice::MinPitch)
        return AudioDevice::MinPitch;
    return pitch > AudioDevice::MaxPitch ? AudioDevice::MaxPitch : pitch;
}

}  // namespace Platform
