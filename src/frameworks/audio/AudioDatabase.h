#pragma once

#include "src/frameworks/audio/AudioData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::AudioFramework
{

/// The settings asset behind the audio player: its records in order, the clips they point at (owned
/// here) and a lookup from clip name to record.
class AudioDatabase final
{
public:
    AudioDatabase();
    ~AudioDatabase();
    AudioDatabase(const AudioDatabase&) = delete;
    AudioDatabase& operator=(const AudioDatabase&) = delete;

    std::int32_t InitialAudioPoolSize = 20;
    AudioDataList audioList;

    /// Takes ownership of a clip for the records to point at.
    const Platform::AudioClip* AdoptClip(std::unique_ptr<Platform::AudioClip> clip);

    /// Every record whose clip name occurred in an earlier record becomes an empty record (no clip,
    /// volume 1, no interval, no limit), as the asset editor leaves it. Returns the names reset.
    std::vector<std::string> Validate();
    /// Builds the lookup in list order, leaving out records without a clip. Two records with clips of
    /// the same name are a fault of the asset and throw `std::logic_error`.
    void CacheLookUp();

    /// The record, or none after logging "AudioClip not found in database: " and the name.
    const AudioData* GetAudioData(std::string_view audioClipName) const;
    /// The record's place in `audioList`, without logging.
    std::optional<std::size_t> IndexOf(std::string_view audioClipName) const;

private:
    std::vector<std::unique_ptr<Platform::AudioClip>> m_clips;
    std::map<std::string, std::size_t, std::less<>> m_lookup;
};

}  // namespace Kestrane::AudioFramework
