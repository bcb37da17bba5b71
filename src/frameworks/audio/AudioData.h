#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{
class AudioClip;
}

namespace Kestrane::AudioFramework
{

/// One record of the audio database: a clip and the rules for playing it.
struct AudioData
{
    /// Owned by the database; its name is the key callers play it by. None for a record the
    /// validation emptied or whose recipe could not be rendered.
    const Platform::AudioClip* Clip = nullptr;
    float Volume = 1.0f;
    /// Seconds of real time: a new start is refused while at most this much has passed since the last one.
    float TimeBetween = 0.0f;
    /// Most copies playing at once; 0 or less means no limit.
    std::int32_t MaxCount = 10;
};

using AudioDataList = std::vector<AudioData>;

}  // namespace Kestrane::AudioFramework
