#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

// The short recipes the audio database keeps instead of sound files. Each type declares its fields once
// (`Fields(self, visit)`), so the content loader can read them without this layer knowing about JSON.

enum class Waveform
{
    Sine,
    Square,
    Triangle,
    Saw,
    Noise,
};

/// "sine", "square", "triangle", "saw", "noise"; ASCII case is ignored.
std::optional<Waveform> ParseWaveform(std::string_view name);
std::string_view WaveformName(Waveform wave);

/// Attack, decay and release in seconds; sustain is a level (0..1) held until the gate closes.
struct Envelope
{
    float Attack = 0.005f;
    float Decay = 0.05f;
    float Sustain = 0.7f;
    float Release = 0.05f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Attack", self.Attack);
        visit("Decay", self.Decay);
        visit("Sustain", self.Sustain);
        visit("Release", self.Release);
    }
};

/// One voice of a sound: an oscillator (or noise) shaped by an envelope, with an optional pitch sweep,
/// vibrato and one-pole filters.
struct SoundLayer
{
    Waveform Wave = Waveform::Sine;
    /// Hz. For noise: how often a new random value is drawn (0 = every sample), so a lower rate is darker.
    float Frequency = 440.0f;
    /// Hz reached at the end of the gate along an exponential sweep; 0 keeps `Frequency`.
    float EndFrequency = 0.0f;
    float Start = 0.0f;      // seconds after the clip's start
    float Duration = 0.1f;   // seconds the gate is open; the release follows
    float Volume = 1.0f;
    float Duty = 0.5f;       // square only: the high part of the period
    float VibratoRate = 0.0f;   // Hz
    float VibratoDepth = 0.0f;  // semitones either way
    float LowPass = 0.0f;       // cutoff Hz at the start; 0 = no low-pass
    float LowPassEnd = 0.0f;    // cutoff Hz at the end of the layer (exponential); 0 keeps `LowPass`
    float HighPass = 0.0f;      // cutoff Hz; 0 = none
    std::uint32_t Seed = 1;     // noise only: the same seed gives the same clip on every run
    Envelope Shape;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Wave", self.Wave);
        visit("Frequency", self.Frequency);
        visit("EndFrequency", self.EndFrequency);
        visit("Start", self.Start);
        visit("Duration", self.Duration);
        visit("Volume", self.Volume);
        visit("Duty", self.Duty);
        visit("VibratoRate", self.VibratoRate);
        visit("VibratoDepth", self.VibratoDepth);
        visit("LowPass", self.LowPass);
        visit("LowPassEnd", self.LowPassEnd);
        visit("HighPass", self.HighPass);
        visit("Seed", self.Seed);
        visit("Envelope", self.Shape);
    }
};

/// One line of a music pattern. `Notes` is a row of steps separated by spaces: a note name ("A2", "F#3",
/// "Bb4") starts a note, "-" holds the one before, "." rests, "x" strikes the layers as written (drums);
/// "|" marks bars for the reader and takes no step. A note plays every layer with its frequencies scaled
/// by note / 440 Hz (a layer at 880 sounds an octave above the note) and its gate as long as the note.
struct MusicVoice
{
    std::string Notes;
    float Volume = 1.0f;
    std::vector<SoundLayer> Layers;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Notes", self.Notes);
        visit("Volume", self.Volume);
        visit("Layers", self.Layers);
    }
};

/// A loop as long as its longest voice; shorter voices repeat under it. Notes ringing past the end
/// sound on at the start, so the loop has no seam.
struct MusicPattern
{
    float Bpm = 120.0f;
    std::int32_t StepsPerBeat = 2;
    std::vector<MusicVoice> Voices;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Bpm", self.Bpm);
        visit("StepsPerBeat", self.StepsPerBeat);
        visit("Voices", self.Voices);
    }
};

/// A clip: either layers (a one-shot, or with `Loop` a loop of `Length` seconds whose end is blended
/// into its start) or a music pattern (always a loop).
struct SoundRecipe
{
    float Gain = 1.0f;
    bool Loop = false;
    float Length = 0.0f;
    std::vector<SoundLayer> Layers;
    MusicPattern Music;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("Gain", self.Gain);
        visit("Loop", self.Loop);
        visit("Length", self.Length);
        visit("Layers", self.Layers);
        visit("Music", self.Music);
    }
};

}  // namespace Platform
