/*
 * Plays clips through OpenAL, with one source per voice and one 16-bit mono buffer per clip,
 * shared by the voices that play it. Play finds or uploads the clip's buffer, attaches it to the
 * voice's source and starts it. An uploaded clip is marked with this device, so its destructor
 * calls back here and the buffer is detached from its voices before being deleted. The al calls
 * act on the current context, which TryOpen sets before the device object exists and the
 * destructor releases last.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <string>

namespace Platform
{
namespace
{
std::int16_t ToPcm16(float sample)
{
    // Samples are already in [-1, 1]; the clamp guards NaN and strays from outside the synthesiser.
    if (!(sample > -1.0f))
        sample = sample == sample ? -1.0f : 0.0f;
    if (sample > 1.0f)
        sample = 1.0f;
    // The scale is symmetric: -1 gives -32767, 1 gives 32767 and 0.5 gives 16383.5, rounded to
    // 16384.
    return static_cast<std::int16_t>(std::lround(sample * 32767.0f));
}
}  // namespace

std::unique_ptr<OpenAlAudioDevice> OpenAlAudioDevice::TryOpen()
{
    // A null name asks OpenAL for its default output device.
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr)
    {
        Log::Warning("OpenAL: no output device could be opened");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE)
    {
        Log::Warning("OpenAL: the output device opened but no context could be made current");
        if (context != nullptr)
            alcDestroyContext(context);
        // The context has to go first, because a device that still has contexts cannot be closed.
        alcCloseDevice(device);
        return nullptr;
    }
    // From here the new object owns both handles and its destructor releases them.
    return std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context));
}

OpenAlAudioDevice::OpenAlAudioDevice(void* device, void* context) : m_device(device), m_context(context) {}

// Tears down in order of dependence: sources let go of their buffers, then buffers, context and
// device follow.
OpenAlAudioDevice::~OpenAlAudioDevice()
{
    for (Voice& voice : m_voices)
        if (voice.InUse)
        {
            alSourceStop(voice.Source);
            alSourcei(voice.Source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.Source);
        }
    for (auto& [id, upload] : m_uploads)
    {
        alDeleteBuffers(1, &upload.Buffer);
        // A clip that outlives the device loses its mark, so its destructor has no device to call.
        if (const AudioClip* clip = upload.Clip.Get())
            ForgetUploaded(*clip);
    }
    // A context should not be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_context));
    alcCloseDevice(static_cast<ALCdevice*>(m_device));
}

AudioDevice::VoiceId OpenAlAudioDevice::CreateVoice()
{
    ALuint source = 0;
    // Clears any error left by an earlier call, so the check below judges the source creation
    // alone.
    alGetError();
    alGenSources(1, &source);
    // Checked before an id is taken, so a failure uses up no voice slot.
    if (alGetError() != AL_NO_ERROR)
    {
        Log::Warning("OpenAL: no more sources; a sound source stays silent");
        return NoVoice;
    }
    VoiceId id = NoVoice;
    if (!m_freeVoices.empty())
    {
        id = m_freeVoices.back();
        m_freeVoices.pop_back();
    }
    else
    {
        m_voices.emplace_back();
        id = static_cast<VoiceId>(m_voices.size());
    }
    m_voices[id - 1] = Voice{.Source = source, .Buffer = 0, .InUse = true};
    return id;
}

void OpenAlAudioDevice::DestroyVoice(VoiceId voice)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    Detach(*v);
    // The source's name is needed for this call, so the voice is reset only afterwards; the reset
    // also clears InUse, and Find rejects the id until it is reused.
    alDeleteSources(1, &v->Source);
    *v = Voice{};
    m_freeVoices.push_back(voice);
}

void OpenAlAudioDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    const ALuint buffer = BufferOf(clip);
    if (buffer == 0)
        return;
    // A buffer can only be swapped on a stopped source.
    alSourceStop(v->Source);
    // Replaying the same clip keeps the attached buffer and skips the swap.
    if (v->Buffer != buffer)
    {
        alSourcei(v->Source, AL_BUFFER, static_cast<ALint>(buffer));
        v->Buffer = buffer;
    }
    // Settings are applied before the start, so the first samples already sound with them.
    alSourcef(v->Source, AL_GAIN, SanitizeVolume(settings.Volume));
    alSourcef(v->Source, AL_PITCH, SanitizePitch(settings.Pitch));
    alSourcei(v->Source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
    alSourceRewind(v->Source);
    alSourcePlay(v->Source);
}

void OpenAlAudioDevice::Stop(VoiceId voice)
{
    if (Voice* v = Find(voice))
        alSourceStop(v->Source);
}

void OpenAlAudioDevice::SetVolume(VoiceId voice, float volume)
{
    if (Voice* v = Find(voice))
        alSourcef(v->Source, AL_GAIN, SanitizeVolume(volume));
}

void OpenAlAudioDevice::SetPitch(VoiceId voice, float pitch)
{
    if (Voice* v = Find(voice))
        alSourcef(v->Source, AL_PITCH, SanitizePitch(pitch));
}

void OpenAlAudioDevice::SetLooping(VoiceId voice, bool loop)
{
    if (Voice* v = Find(voice))
        alSourcei(v->Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

bool OpenAlAudioDevice::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    if (v == nullptr)
        return false;
    // Stays stopped if the query fails to write a state; a source that was never started is not
    // playing either.
    ALint state = AL_STOPPED;
    alGetSourcei(v->Source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// The buffer is kept in the upload table, where a later Play finds it without converting the
// samples again.
void OpenAlAudioDevice::Preload(const AudioClip& clip) { BufferOf(clip); }

// Returns the clip's buffer, uploading it on first use. 0 means the clip is empty or the upload
// failed; failures are not remembered, so the next call tries again.
std::uint32_t OpenAlAudioDevice::BufferOf(const AudioClip& clip)
{
    if (auto found = m_uploads.find(clip.GetInstanceId()); found != m_uploads.end())
        return found->second.Buffer;
    if (clip.GetSampleCount() == 0)
        return 0;

    std::vector<std::int16_t> pcm;
    pcm.reserve(clip.GetSampleCount());
    for (float sample : clip.GetSamples())
        pcm.push_back(ToPcm16(sample));

    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    // The size is in bytes, so 100 samples pass 200. OpenAL copies the data, which lets the
    // temporary vector go at the end of the call.
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip.GetSampleRate());
    if (alGetError() != AL_NO_ERROR)
    {
        Log::Warning("OpenAL: could not upload the clip '" + clip.GetName() + "'");
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    // The table entry and the mark belong together: without the mark, the clip's end would never
    // reach OnClipDestroyed and the buffer would stay until the device closes.
    m_uploads[clip.GetInstanceId()] = Upload{.Buffer = buffer, .Clip = &clip};
    MarkUploaded(clip);
    return buffer;
}

// Runs inside the clip's destructor body, while its instance id can still be read.
void OpenAlAudioDevice::OnClipDestroyed(const AudioClip& clip)
{
    auto found = m_uploads.find(clip.GetInstanceId());
    if (found == m_uploads.end())
        return;
    const ALuint buffer = found->second.Buffer;
    // OpenAL refuses to delete a buffer still attached to a source.
    for (Voice& voice : m_voices)
        if (voice.InUse && voice.Buffer == buffer)
            Detach(voice);
    alDeleteBuffers(1, &buffer);
    m_uploads.erase(found);
}

void OpenAlAudioDevice::Detach(Voice& voice)
{
    // Stopping comes first because the buffer of a playing source cannot be changed; buffer 0 then
    // means none attached.
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.Buffer = 0;
}

OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice)
{
    // Ids start at 1, and one whose voice was destroyed is refused until CreateVoice hands it out
    // again.
    if (voice == NoVoice || voice > m_voices.size() || !m_voices[voice - 1].InUse)
        return nullptr;
    return &m_voices[voice - 1];
}

const OpenAlAudioDevice::Voice* OpenAlAudioDevice::Find(VoiceId voice) const
{
    return const_cast<OpenAlAudioDevice*>(this)->Find(voice);
}

}  // namespace Platform
