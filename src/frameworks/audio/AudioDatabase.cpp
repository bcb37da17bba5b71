/*
 * Owns the rendered clips and finds a record by its clip's name. Once the records are in place,
 * Validate empties the repeated ones and CacheLookUp then indexes what is left. The lookup holds
 * positions in audioList, so any later change to the list's order or clips needs CacheLookUp
 * again.
 */
#include "src/frameworks/audio/AudioDatabase.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <set>
#include <stdexcept>

namespace Kestrane::AudioFramework
{

// Defined here because the header only forward-declares AudioClip, and unique_ptr needs the
// complete type to delete one.
AudioDatabase::AudioDatabase() = default;
AudioDatabase::~AudioDatabase() = default;

const Platform::AudioClip* AudioDatabase::AdoptClip(std::unique_ptr<Platform::AudioClip> clip)
{
    // The vector may move its unique_ptrs as it grows, but the clips stay put, so pointers handed
    // out earlier remain valid.
    m_clips.push_back(std::move(clip));
    return m_clips.back().get();
}

std::vector<std::string> AudioDatabase::Validate()
{
    std::vector<std::string> reset;
    std::set<std::string, std::less<>> seen;
    for (AudioData& record : audioList)
    {
        if (record.Clip == nullptr)
            continue;
        if (seen.insert(record.Clip->GetName()).second)
            continue;
        // The name is copied before the record loses its clip pointer.
        reset.push_back(record.Clip->GetName());
        record = AudioData{.Clip = nullptr, .Volume = 1.0f, .TimeBetween = 0.0f, .MaxCount = 0};
    }
    return reset;
}

void AudioDatabase::CacheLookUp()
{
    m_lookup.clear();
    for (std::size_t index = 0; index < audioList.size(); ++index)
    {
        const Platform::AudioClip* clip = audioList[index].Clip;
        if (clip == nullptr)
            continue;
        if (!m_lookup.emplace(clip->GetName(), index).second)
            throw std::logic_error("AudioDatabase: the clip '" + clip->GetName() + "' is in more than one record");
    }
}

const AudioData* AudioDatabase::GetAudioData(std::string_view audioClipName) const
{
    if (std::optional<std::size_t> index = IndexOf(audioClipName))
        return &audioList[*index];
    Platform::Log::Error("AudioClip not found in database: " + std::string(audioClipName));
    return nullptr;
}

std::optional<std::size_t> AudioDatabase::IndexOf(std::string_view audioClipName) const
{
    const auto found = m_lookup.find(audioClipName);
    if (found == m_lookup.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Kestrane::AudioFramework
