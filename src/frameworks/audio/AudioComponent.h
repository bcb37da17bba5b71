#pragma once

#include "src/frameworks/audio/AudioData.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <functional>

namespace Platform
{
class SoundSource;
}

namespace Kestrane::AudioFramework
{

/// The player's part of a pooled audio source object: which sound it plays (its id and record), and for
/// a one-shot the wait that hands the source back once the clip has played to its end.
class AudioComponent final : public Platform::Component
{
public:
    using FinishedCallback = std::function<void(int)>;

    void Awake() override;

    /// Plays the record's clip once at `pitch`; once it has played to its end (the clip's length divided
    /// by the pitch, in real seconds) the source stops and `onClipFinishedCallback` gets the id. Returns
    /// the new sound's id.
    int InitOneShot(const AudioData& audioData, float pitch, FinishedCallback onClipFinishedCallback);
    /// Plays the record's clip looped until stopped. Returns the new sound's id.
    int InitLoop(const AudioData& audioData, float pitch);
    void StopPlaying();
    /// Clears the source's clip and the record; called as the object goes back into the pool.
    void Dispose();

    const AudioData* GetAudioData() const { return audioData; }
    int GetId() const { return Id; }
    Platform::SoundSource* GetSource() const { return source; }

private:
    int Begin(const AudioData& data, float pitch, bool loop);
    // Hosted on this component, so deactivating or destroying it ends the wait with it.
    Platform::Routine FinishAfter(double seconds, int id);

    int Id = 0;
    Platform::SoundSource* source = nullptr;  // on the same object, so it lives exactly as long
    const AudioData* audioData = nullptr;     // in the database, which outlives every play
    FinishedCallback onClipFinished;
    Platform::RoutineHandle wait;
};

}  // namespace Kestrane::AudioFramework
