#include "src/frameworks/audio/AudioComponent.h"

#include "src/frameworks/util/IdGenerator.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

#include <utility>

namespace Kestrane::AudioFramework
{

void AudioComponent::Awake() { source = GetSceneObject().GetComponent<Platform::SoundSource>(); }

int AudioComponent::InitOneShot(const AudioData& data, float pitch, FinishedCallback onClipFinishedCallback)
{
    const int id = Begin(data, pitch, false);
    onClipFinished = std::move(onClipFinishedCallback);
    // The source plays the clip at the pitch the device accepts, faster or slower in proportion.
    const double length = data.Clip != nullptr ? data.Clip->GetLength() : 0.0;
    wait = StartRoutine(FinishAfter(length / static_cast<double>(Platform::SanitizePitch(pitch)), id));
    return id;
}

int AudioComponent::InitLoop(const AudioData& data, float pitch) { return Begin(data, pitch, true); }

int AudioComponent::Begin(const AudioData& data, float pitch, bool loop)
{
    Id = Utility::IdGeneration::IdGenerator::GetNewId();
    audioData = &data;
    StopRoutine(wait);
    wait = {};
    onClipFinished = nullptr;
    if (source == nullptr)
        source = GetSceneObject().GetComponent<Platform::SoundSource>();
    if (source != nullptr)
    {
        source->SetVolume(data.Volume);
        source->SetLoop(loop);
        source->SetPitch(pitch);
        source->SetClip(data.Clip);
        source->Play();
    }
    return Id;
}

Platform::Routine AudioComponent::FinishAfter(double seconds, int id)
{
    // Real time, as the sound itself plays: a paused game (time scale 0) must not keep a finished sound's
    // slot, or the interface sounds of the pause menu would fall silent at their cap.
    co_await Platform::WaitRealSeconds(seconds);
    if (source != nullptr)
        source->Stop();
    // Moved out first: the callback pushes this object into the pool, whose dispose clears the member.
    FinishedCallback callback = std::move(onClipFinished);
    onClipFinished = nullptr;
    if (callback)
        callback(id);
}

void AudioComponent::StopPlaying()
{
    if (source != nullptr)
        source->Stop();
}

void AudioComponent::Dispose()
{
    StopRoutine(wait);
    wait = {};
    onClipFinished = nullptr;
    if (source != nullptr)
        source->SetClip(nullptr);
    audioData = nullptr;
}

}  // namespace Kestrane::AudioFramework
