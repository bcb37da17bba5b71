/*
 * Starts and stops sounds, and one music track, on sources borrowed from a pool and pushed back
 * afterwards. Init has to run first: it loads the database, sizes the two per-clip tables to it
 * and finds or creates the pool. A sound passes the limits in PlaySound, gets a source and a
 * registry entry, and leaves through Release, or through StopAllSounds with the rest. Music draws
 * on the same pool but is held by its own weak reference, outside the registry and the tables.
 */
#include "src/frameworks/audio/AudioManager.h"

#include "src/frameworks/audio/AudioComponent.h"
#include "src/frameworks/audio/AudioDatabaseLoader.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrane::AudioFramework
{
namespace
{
// Instances are named after the last segment, "Audio".
constexpr const char* SourceTemplatePath = "AudioFramework/Audio";

// Sources are made inactive, so they take their voice at once but wake only when first popped.
void BuildSource(Platform::SceneObject& object)
{
    object.AddComponent<Platform::SoundSource>();
    object.AddComponent<AudioComponent>();
    object.SetActive(false);
}

// Hooked to the pool's push event, so disposal belongs to the push itself and callers such as
// StopAllSounds need no step of their own.
void DisposeOnPush(Platform::SceneObject& instance)
{
    if (AudioComponent* component = instance.GetComponent<AudioComponent>())
        component->Dispose();
}

/// The source template lives in the resource store, as long as the runtime: the pool keeps pointing at it.
const Platform::Template& SourceTemplate(Platform::Resources& resources)
{
    if (const Platform::Template* existing = resources.LoadTemplate(SourceTemplatePath))
        return *existing;
    resources.RegisterTemplate(SourceTemplatePath, BuildSource);
    // Looked up again so that the reference names the store's own object, not something local to
    // this function.
    return *resources.LoadTemplate(SourceTemplatePath);
}

double RealTimeNow() { return Platform::Runtime::Current().GetClock().RealtimeSinceStartup(); }
}  // namespace

AudioManager::AudioManager() = default;

AudioManager::~AudioManager() = default;

void AudioManager::Init()
{
    // A loaded database marks the manager as initialised. A second run would reset the tables
    // while registered sounds still count in them.
    if (database != nullptr)
    {
        Platform::Log::Warning("AudioManager: Init was called again and is ignored");
        return;
    }
    Platform::Runtime& runtime = Platform::Runtime::Current();
    database = AudioDatabaseLoader::Load(runtime.GetResources(), AudioResourceName);
    // Both tables run parallel to audioList, so one record index serves all three. An empty entry
    // means no start, or no count, since loading or the last StopAllSounds.
    lastPlayTimes.assign(database->audioList.size(), std::nullopt);
    activeAudioCounts.assign(database->audioList.size(), std::nullopt);
    if (Platform::AudioDevice* device = runtime.TryGetService<Platform::AudioDevice>())
        for (const AudioData& record : database->audioList)
            if (record.Clip != nullptr)
                device->Preload(*record.Clip);

    // Called only for its side effect: the root exists before the first sound needs it.
    AudioRoot();
    const Platform::Template& source = SourceTemplate(runtime.GetResources());
    // The pool can outlive this manager, so an existing one is reused. The listener is added only
    // on creation; adding it on reuse too would register it once more for each manager.
    pool = ObjectPooling::SceneObjectPool::GetPoolOfTemplate(source);
    if (pool == nullptr)
    {
        pool = &ObjectPooling::SceneObjectPool::CreatePool(source);
        pool->OnInstancePushed().AddListener(DisposeOnPush);
    }
    // A pool kept from an earlier game scene already holds sources; only top it up.
    const std::size_t initial = static_cast<std::size_t>(std::max(database->InitialAudioPoolSize, 0));
    // With an initial size of 10 and 4 sources waiting, 6 are added; with 12 waiting, none. The
    // test also keeps the unsigned subtraction from wrapping round. A negative size counts as 0.
    if (pool->GetPooledCount() < initial)
        pool->Allocate(static_cast<int>(initial - pool->GetPooledCount()));
    audioComponentsById.reserve(initial);
}

Platform::SceneObject& AudioManager::AudioRoot()
{
    // The root lives in a scene and can go away with it; the weak reference then gives null and a
    // new root is made.
    if (Platform::SceneObject* root = audioRoot.Get())
        return *root;
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::Scene* scene = GetSceneObject().GetScene();
    if (scene == nullptr)
        scene = runtime.Scenes().GetActiveScene();
    if (scene == nullptr)
        scene = &runtime.Scenes().GetPersistentScene();
    Platform::SceneObject& root = scene->CreateObject("AudioRoot");
    audioRoot = &root;
    return root;
}

AudioComponent& AudioManager::PopSource()
{
    if (pool == nullptr)
        throw std::logic_error("AudioManager: a sound was started before Init");
    Platform::SceneObject& object =
        pool->Pop(Platform::Vector3::Zero(), Platform::Quaternion::Identity(), &AudioRoot());
    // Relies on BuildSource, which gives each object of this template an AudioComponent.
    return *object.GetComponent<AudioComponent>();
}

void AudioManager::PushSource(AudioComponent& component)
{
    Platform::SceneObject& object = component.GetSceneObject();
    ObjectPooling::SceneObjectPool::PushOrDestroy(object);
}

std::size_t AudioManager::GetPooledSourceCount() const { return pool != nullptr ? pool->GetPooledCount() : 0; }

int AudioManager::PlaySound(std::string_view audioClipName, float pitch, bool looped)
{
    // Every refusal comes before PopSource, so a call that returns -1 takes no source and leaves
    // times and counts as they were.
    if (soundMuted)
        return -1;
    const AudioData* record = nullptr;
    if (database != nullptr)
        record = database->GetAudioData(audioClipName);
    else
        Platform::Log::Error("AudioClip not found in database: " + std::string(audioClipName));
    if (record == nullptr)
        return -1;

    // The record points into audioList, so its distance from the start is its index: the third
    // record gives 2.
    const std::size_t clip = static_cast<std::size_t>(record - database->audioList.data());
    const double now = RealTimeNow();
    // The limit is inclusive: with TimeBetween 0.5 and a last start at 10.0, a call at 10.5 is
    // refused and one at 10.6 passes.
    if (lastPlayTimes[clip].has_value() && now - *lastPlayTimes[clip] <= static_cast<double>(record->TimeBetween))
        return -1;
    std::optional<int>& count = activeAudioCounts[clip];
    // A MaxCount of 0 or less means no cap. With 3, a fourth copy is refused while three are
    // counted.
    if (count.has_value() && record->MaxCount > 0 && *count >= record->MaxCount)
        return -1;
    if (!count.has_value())
        count = 0;

    AudioComponent& component = PopSource();
    // Pooled sources can outlast this manager, so the finish callback holds it weakly and does
    // nothing once it is gone.
    Platform::WeakRef<AudioManager> self(this);
    const int id = looped ? component.InitLoop(*record, pitch)
                          : component.InitOneShot(*record, pitch, [self](int finishedId) {
                                if (AudioManager* manager = self.Get())
                                    manager->OnOneShotFinished(finishedId);
                            });
    audioComponentsById.push_back(RegisteredSound{.Id = id, .Clip = clip, .Component = &component});
    // Written only for a sound that started, so refused attempts do not lengthen the wait.
    lastPlayTimes[clip] = now;
    *count += 1;
    return id;
}

void AudioManager::OnOneShotFinished(int soundId) { StopSound(soundId); }

void AudioManager::StopSound(int soundId)
{
    for (std::size_t i = 0; i < audioComponentsById.size(); ++i)
        if (audioComponentsById[i].Id == soundId)
        {
            // Release reorders the registry, so the loop must not go on after it.
            Release(i);
            return;
        }
}

void AudioManager::Release(std::size_t registryIndex)
{
    // Copied first, because the last entry now overwrites this slot: removing B from A, B, C
    // leaves A, C. Registry order is not kept.
    const RegisteredSound sound = audioComponentsById[registryIndex];
    audioComponentsById[registryIndex] = audioComponentsById.back();
    audioComponentsById.pop_back();
    if (std::optional<int>& count = activeAudioCounts[sound.Clip]; count.has_value() && *count > 0)
        *count -= 1;
    // If the source was destroyed in the meantime, the count and the id are still freed and only
    // the push is skipped.
    if (AudioComponent* component = sound.Component.Get())
        PushSource(*component);
}

void AudioManager::StopAllSounds()
{
    // Does not go through Release, which would reorder the vector under this loop.
    for (const RegisteredSound& sound : audioComponentsById)
        if (AudioComponent* component = sound.Component.Get())
            PushSource(*component);
    audioComponentsById.clear();
    for (std::optional<int>& count : activeAudioCounts)
        count.reset();
    // With its time forgotten, a clip may start again at once, whatever its TimeBetween.
    for (std::optional<double>& time : lastPlayTimes)
        time.reset();
}

void AudioManager::TurnOffSounds()
{
    if (soundMuted)
        return;
    // Set before stopping, so a PlaySound reached during the stop is already refused.
    soundMuted = true;
    StopAllSounds();
}

// Only lifts the refusal in PlaySound; sounds cut off by TurnOffSounds do not resume.
void AudioManager::TurnOnSounds() { soundMuted = false; }

void AudioManager::PlayMusic(std::string_view audioClipName, float pitch)
{
    // Returns before the name is stored, so a track requested while music is off is not the one
    // replayed later.
    if (musicMuted)
        return;
    const AudioData* record = nullptr;
    if (database != nullptr)
        record = database->GetAudioData(audioClipName);
    else
        Platform::Log::Error("AudioClip not found in database: " + std::string(audioClipName));
    // An unknown name returns before StopMusic, so the current track plays on.
    if (record == nullptr)
        return;
    // A second track on top of the first could never be stopped again: one track at a time.
    StopMusic();
    AudioComponent& component = PopSource();
    component.InitLoop(*record, pitch);
    music = &component;
    // On a replay the argument is a view of lastMusicName itself, so that string must stay
    // unchanged until here.
    lastMusicName.assign(audioClipName);
}

void AudioManager::StopMusic()
{
    AudioComponent* component = music.Get();
    // Cleared before the push, so the member cannot go on naming a source that the pool may hand
    // out for a sound.
    music.Reset();
    if (component == nullptr)
        return;
    component->StopPlaying();
    PushSource(*component);
}

void AudioManager::TurnOffMusic()
{
    if (musicMuted)
        return;
    musicMuted = true;
    StopMusic();
}

void AudioManager::TurnOnMusic(bool playLastMusic)
{
    if (!musicMuted)
        return;
    // Must come before PlayMusic, which returns at once while music is muted.
    musicMuted = false;
    if (playLastMusic && !lastMusicName.empty())
        PlayMusic(lastMusicName, 1.0f);
}

double AudioManager::GetLastPlayTime(std::string_view audioClipName) const
{
    if (database == nullptr)
        return 0.0;
    const std::optional<std::size_t> clip = database->IndexOf(audioClipName);
    return clip.has_value() ? lastPlayTimes[*clip].value_or(0.0) : 0.0;
}

const AudioComponent* AudioManager::GetMusic() const { return music.Get(); }

const AudioComponent* AudioManager::FindSound(int soundId) const
{
    // Null can also mean that the id is registered but its component has been destroyed.
    for (const RegisteredSound& sound : audioComponentsById)
        if (sound.Id == soundId)
            return sound.Component.Get();
    return nullptr;
}

int AudioManager::GetActiveCount(std::string_view audioClipName) const
{
    if (database == nullptr)
        return 0;
    const std::optional<std::size_t> clip = database->IndexOf(audioClipName);
    return clip.has_value() ? activeAudioCounts[*clip].value_or(0) : 0;
}

}  // namespace Kestrane::AudioFramework
