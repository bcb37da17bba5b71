/*
 * Holds a clip's samples with a rate that is at least 1, and tells the device that uploaded them
 * when the clip is destroyed.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"

#include <utility>

namespace Platform
{

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : m_name(std::move(name)), m_sampleRate(sampleRate > 0 ? sampleRate : 1), m_samples(std::move(samples))
{
}

AudioClip::~AudioClip()
{
    if (AudioDevice* device = m_uploadedTo.Get())
        device->OnClipDestroyed(*this);
}

double AudioClip::GetLength() const
{
    // 22050 samples at a rate of 44100 last 0.5 seconds.
    return static_cast<double>(m_samples.size()) / static_cast<double>(m_sampleRate);
}

}  // namespace Platform
