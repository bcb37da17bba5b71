#pragma once

#include "src/frameworks/audio/AudioDatabase.h"
#include "src/frameworks/injection/IInitializable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class SceneObject;
}

namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}

namespace Kestrane::AudioFramework
{

class AudioComponent;

/// Plays every sound and the music by clip name, on audio sources taken from a pool. Each clip has a
/// minimum interval between starts (real time) and a cap on copies playing at once. Sounds and music
/// have separate switches; both start off, and start-up turns each on as the player saved it.
class AudioManager final : public Platform::Component, public InjectionFramework::IInitializable
{
public:
    static constexpr const char* AudioResourceName = "AudioDatabase";

    AudioManager();
    ~AudioManager() override;

    /// Loads and renders the database, makes "AudioRoot" and fills the pool of sources.
    void Init() override;

    /// The new sound's id, or -1 when sounds are off, the clip is unknown (logged), too soon after its
    /// last start, or at its cap. Looped sounds play until `StopSound`.
    int PlaySound(std::string_view audioClipName, float pitch, bool looped);
    /// Ids that are not playing (finished, stopped, -1) are ignored.
    void StopSound(int soundId);
    /// Every sound, not the music; also forgets every clip's count and last start.
    void StopAllSounds();
    void TurnOffSounds();
    void TurnOnSounds();
    bool IsSoundEnabled() const { return !soundMuted; }

    /// Nothing while music is off or for an unknown clip (logged).
    void PlayMusic(std::string_view audioClipName, float pitch);
    /// Keeps the track's name, so music turned on again can replay it.
    void StopMusic();
    void TurnOffMusic();
    /// Only when music is off: turns it on, and with `playLastMusic` replays the last track at pitch 1.
    void TurnOnMusic(bool playLastMusic);
    bool IsMusicEnabled() const { return !musicMuted; }

    /// Real seconds since start-up of the clip's last start; 0 when it has none.
    double GetLastPlayTime(std::string_view audioClipName) const;

    // For tests and the developer tools.
    const AudioDatabase* GetDatabase() const { return database.get(); }
    const AudioComponent* GetMusic() const;
    /// The component playing a registered sound, or none.
    const AudioComponent* FindSound(int soundId) const;
    /// Copies of the clip counted as playing.
    int GetActiveCount(std::string_view audioClipName) const;
    /// Sources waiting in the pool.
    std::size_t GetPooledSourceCount() const;

private:
    struct RegisteredSound
    {
        int Id = 0;
        std::size_t Clip = 0;  // the record's index
        Platform::WeakRef<AudioComponent> Component;
    };

    Platform::SceneObject& AudioRoot();
    AudioComponent& PopSource();
    void PushSource(AudioComponent& component);
    void OnOneShotFinished(int soundId);
    /// Gives back the sound's slot: its count, its source and its id.
    void Release(std::size_t registryIndex);

    std::unique_ptr<AudioDatabase> database;
    // Kept by the process-wide pool registry; pooled sources outlive scene loads, as the pool does.
    ObjectPooling::SceneObjectPool* pool = nullptr;
    Platform::WeakRef<Platform::SceneObject> audioRoot;

    // By record index rather than by name, so that playing never builds a key.
    std::vector<std::optional<double>> lastPlayTimes;
    std::vector<std::optional<int>> activeAudioCounts;
    std::vector<RegisteredSound> audioComponentsById;  // sounds only, never the music

    Platform::WeakRef<AudioComponent> music;
    std::string lastMusicName;
    bool soundMuted = true;
    bool musicMuted = true;
};

}  // namespace Kestrane::AudioFramework
