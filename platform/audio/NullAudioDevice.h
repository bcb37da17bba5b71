#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// One start of a clip on the null backend, as a test reads it back.
struct AudioPlayRecord
{
    AudioDevice::VoiceId Voice = AudioDevice::NoVoice;
    std::string Clip;
    float Volume = 1.0f;  // the last value set while it played
    float Pitch = 1.0f;   // likewise
    bool Loop = false;
    double ClipLength = 0.0;  // seconds at pitch 1
    double StartTime = 0.0;   // real seconds
    /// Set when the voice was stopped (or given another clip) while this play was still sounding.
    std::optional<double> StopTime;
};

/// Plays nothing, and keeps time instead: a voice sounds for its clip's length ÷ pitch of real time
/// (looped ones until stopped), so code that waits for a sound to end behaves as it would with a
/// speaker. Every start is recorded with its settings and its start and stop times. The record keeps the
/// latest `recordCapacity` starts in preallocated slots, so a headless run of hours stays bounded and
/// allocation-free.
class NullAudioDevice final : public AudioDevice
{
public:
    static constexpr std::size_t DefaultRecordCapacity = 1024;

    /// `now` reads real seconds; empty reads the current runtime's real-time clock.
    explicit NullAudioDevice(std::function<double()> now = {}, std::size_t recordCapacity = DefaultRecordCapacity);

    std::string_view GetBackendName() const override { return "null"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Play(VoiceId voice, const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLooping(VoiceId voice, bool loop) override;
    bool IsPlaying(VoiceId voice) const override;

    /// The kept starts, oldest first.
    std::vector<AudioPlayRecord> GetPlays() const;
    std::size_t CountPlays(std::string_view clip) const;
    /// Every start since construction or the last clear, kept or not.
    std::uint64_t GetTotalPlayCount() const { return m_totalPlays; }
    void ClearRecords();
    /// Voices created and not destroyed.
    std::size_t GetVoiceCount() const { return m_voices.size() - m_freeVoices.size(); }
    /// Voices sounding right now.
    std::size_t GetPlayingCount() const;

private:
    struct Voice
    {
        bool InUse = false;
        bool Playing = false;
        bool Loop = false;
        float Pitch = 1.0f;
        double ClipLength = 0.0;
        double Position = 0.0;    // clip seconds played as of AnchorTime
        double AnchorTime = 0.0;  // real time of the last start or pitch change
        std::uint64_t Record = 0;  // sequence number + 1 of its current play record; 0 for none
    };

    double Now() const;
    std::size_t KeptCount() const;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    bool IsSounding(const Voice& voice, double now) const;
    AudioPlayRecord* FindRecord(std::uint64_t record);
    void EndPlay(Voice& voice, double now);

    std::function<double()> m_now;
    std::vector<Voice> m_voices;
    std::vector<VoiceId> m_freeVoices;
    std::vector<AudioPlayRecord> m_records;  // ring of m_capacity slots, the first KeptCount() in use
    std::size_t m_capacity = DefaultRecordCapacity;
    std::uint64_t m_totalPlays = 0;
};

}  // namespace Platform
