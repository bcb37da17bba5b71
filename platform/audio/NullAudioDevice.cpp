/*
 * Simulates playback with clock arithmetic instead of timers or an update call. Play stores a
 * position and the time it was taken, and later queries add the elapsed time multiplied by the
 * pitch and compare the sum with the clip's length. Voice ids are indices into the voice list plus
 * one, and freed ids are handed out again. Each start also takes a sequence number, whose
 * remainder by the capacity picks its slot in the ring of records. The voice remembers that
 * number, so later changes reach its record until a newer start overwrites it.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Runtime.h"

#include <utility>

namespace Platform
{
namespace
{
// Long enough for every clip name of the game, so reusing a slot never reallocates its text.
constexpr std::size_t ClipNameReserve = 32;
}  // namespace

// A capacity of 0 becomes 1, because slots are found by a remainder and the divisor must not be
// zero.
NullAudioDevice::NullAudioDevice(std::function<double()> now, std::size_t recordCapacity)
    : m_now(std::move(now)), m_capacity(recordCapacity > 0 ? recordCapacity : 1)
{
    // Every slot made now, so recording never allocates during play.
    m_records.resize(m_capacity);
    for (AudioPlayRecord& record : m_records)
        record.Clip.reserve(ClipNameReserve);
}

double NullAudioDevice::Now() const
{
    // An injected clock wins over the runtime's. With neither, time stands still at 0 and a
    // started clip of any length above zero never runs out.
    if (m_now)
        return m_now();
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetClock().RealtimeSinceStartup() : 0.0;
}

AudioDevice::VoiceId NullAudioDevice::CreateVoice()
{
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
    // Wipes what the previous owner of a reused slot left behind.
    m_voices[id - 1] = Voice{.InUse = true};
    return id;
}

void NullAudioDevice::DestroyVoice(VoiceId voice)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    EndPlay(*v, Now());
    v->InUse = false;
    // A second destroy of the same id fails in Find, so an id cannot enter the free list twice.
    m_freeVoices.push_back(voice);
}

void NullAudioDevice::Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    // One reading serves both plays, so a play cut short here stops at exactly the time the new
    // one starts.
    const double now = Now();
    EndPlay(*v, now);
    v->Playing = true;
    v->Loop = settings.Loop;
    v->Pitch = SanitizePitch(settings.Pitch);
    v->ClipLength = clip.GetLength();
    v->Position = 0.0;
    v->AnchorTime = now;

    // With 1024 slots, start number 1024 lands in slot 0 again and replaces the oldest record.
    const std::uint64_t sequence = m_totalPlays++;
    AudioPlayRecord& record = m_records[sequence % m_capacity];
    record.Voice = voice;
    record.Clip.assign(clip.GetName());
    record.Volume = SanitizeVolume(settings.Volume);
    record.Pitch = v->Pitch;
    record.Loop = settings.Loop;
    record.ClipLength = v->ClipLength;
    record.StartTime = now;
    // The slot may still carry the stop time of the play it held before.
    record.StopTime.reset();
    v->Record = sequence + 1;
}

void NullAudioDevice::Stop(VoiceId voice)
{
    if (Voice* v = Find(voice))
        EndPlay(*v, Now());
}

// Volume has no effect on timing, so it lives in the play record alone; a voice that is not
// playing has nothing to update.
void NullAudioDevice::SetVolume(VoiceId voice, float volume)
{
    Voice* v = Find(voice);
    if (v == nullptr || !v->Playing)
        return;
    if (AudioPlayRecord* record = FindRecord(v->Record))
        record->Volume = SanitizeVolume(volume);
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    const float sanitized = SanitizePitch(pitch);
    if (v->Playing)
    {
        // The part already heard stays heard; only the rest of the clip plays at the new speed.
        const double now = Now();
        // A 4-second clip heard for 1 second at pitch 1 is at position 1; switched to pitch 2, its
        // other 3 seconds take 1.5.
        v->Position += (now - v->AnchorTime) * static_cast<double>(v->Pitch);
        v->AnchorTime = now;
        if (AudioPlayRecord* record = FindRecord(v->Record))
            record->Pitch = sanitized;
    }
    v->Pitch = sanitized;
}

void NullAudioDevice::SetLooping(VoiceId voice, bool loop)
{
    Voice* v = Find(voice);
    if (v == nullptr)
        return;
    if (v->Playing && v->Loop && !loop && v->ClipLength > 0.0)
    {
        // Leaving a loop: the current pass plays to its end, as a speaker would.
        const double now = Now();
        // A 2-second clip looped for 5 seconds at pitch 1 folds from 5 to 3 to 1, leaving 1 second
        // to play. Unfolded, it would count as finished at once. The length test above keeps this
        // loop from running forever.
        double position = v->Position + (now - v->AnchorTime) * static_cast<double>(v->Pitch);
        while (position >= v->ClipLength)
            position -= v->ClipLength;
        v->Position = position;
        v->AnchorTime = now;
    }
    v->Loop = loop;
    if (v->Playing)
        if (AudioPlayRecord* record = FindRecord(v->Record))
            record->Loop = loop;
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const
{
    const Voice* v = Find(voice);
    return v != nullptr && IsSounding(*v, Now());
}

bool NullAudioDevice::IsSounding(const Voice& voice, double now) const
{
    if (!voice.Playing)
        return false;
    if (voice.Loop)
        return true;
    // Playing stays set after a clip runs out, so the end is found here by time. The strict
    // comparison makes an empty clip silent from the start.
    return voice.Position + (now - voice.AnchorTime) * static_cast<double>(voice.Pitch) < voice.ClipLength;
}

void NullAudioDevice::EndPlay(Voice& voice, double now)
{
    // A play that ran out by itself gets no stop time; the check must precede clearing Playing.
    if (voice.Playing && IsSounding(voice, now))
        if (AudioPlayRecord* record = FindRecord(voice.Record))
            record->StopTime = now;
    voice.Playing = false;
    voice.Record = 0;
}

std::size_t NullAudioDevice::KeptCount() const
{
    return m_totalPlays < m_capacity ? static_cast<std::size_t>(m_totalPlays) : m_capacity;
}

std::vector<AudioPlayRecord> NullAudioDevice::GetPlays() const
{
    std::vector<AudioPlayRecord> plays;
    plays.reserve(KeptCount());
    // After 1030 starts with 1024 slots, the oldest kept is number 6.
    const std::uint64_t first = m_totalPlays - KeptCount();
    for (std::uint64_t sequence = first; sequence < m_totalPlays; ++sequence)
        plays.push_back(m_records[sequence % m_capacity]);
    return plays;
}

std::size_t NullAudioDevice::CountPlays(std::string_view clip) const
{
    std::size_t count = 0;
    // Order does not matter for a count, so the used slots are read directly.
    for (std::size_t i = 0; i < KeptCount(); ++i)
        if (m_records[i].Clip == clip)
            ++count;
    return count;
}

void NullAudioDevice::ClearRecords()
{
    m_totalPlays = 0;
    // Numbering restarts at 0, so an old link could otherwise point a voice at some later start's
    // record. The voices themselves play on.
    for (Voice& voice : m_voices)
        voice.Record = 0;
}

std::size_t NullAudioDevice::GetPlayingCount() const
{
    const double now = Now();
    std::size_t count = 0;
    for (const Voice& voice : m_voices)
        if (voice.InUse && IsSounding(voice, now))
            ++count;
    return count;
}

NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice)
{
    // Id 0 is ruled out first, since subtracting 1 from it would wrap around.
    if (voice == NoVoice || voice > m_voices.size() || !m_voices[voice - 1].InUse)
        return nullptr;
    return &m_voices[voice - 1];
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const
{
    return const_cast<NullAudioDevice*>(this)->Find(voice);
}

AudioPlayRecord* NullAudioDevice::FindRecord(std::uint64_t record)
{
    if (record == 0)
        return nullptr;
    const std::uint64_t sequence = record - 1;
    // With 4 slots and 6 starts, numbers 2 to 5 are kept: 6 - 1 = 5 exceeds 4, so number 1 is
    // gone.
    if (sequence >= m_totalPlays || m_totalPlays - sequence > KeptCount())
        return nullptr;  // already overwritten by later starts
    return &m_records[sequence % m_capacity];
}

}  // namespace Platform
