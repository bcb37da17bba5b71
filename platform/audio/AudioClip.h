#pragma once

#include "platform/core/Object.h"
#include "platform/core/WeakRef.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Platform
{

class AudioDevice;

/// A named sound in memory: mono PCM samples in [-1, 1] at a fixed sample rate.
class AudioClip final : public Object
{
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// A backend that holds a copy of the samples (an OpenAL buffer) lets go of it here.
    ~AudioClip() override;

    const std::string& GetName() const { return m_name; }
    int GetSampleRate() const { return m_sampleRate; }
    std::span<const float> GetSamples() const { return m_samples; }
    std::size_t GetSampleCount() const { return m_samples.size(); }
    /// Seconds at pitch 1.
    double GetLength() const;

private:
    friend class AudioDevice;

    std::string m_name;
    int m_sampleRate = 0;
    std::vector<float> m_samples;
    // Set by the backend that uploaded the samples; mutable because uploading does not change the sound.
    mutable WeakRef<AudioDevice> m_uploadedTo;
};

}  // namespace Platform
