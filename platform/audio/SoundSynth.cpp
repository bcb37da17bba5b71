/*
 * Renders a sound recipe into a clip of float samples. Rendering checks the recipe and takes
 * either the music or the layer path; both validate their layers, size a zeroed buffer and let
 * each layer add itself into it through an oscillator, filters and an envelope. Because mixing
 * only adds, gain and peak limiting come last, over the finished sum. A failure travels back as
 * false with a message in the shared error string, and the caller then gets a null clip.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace Platform
{
namespace
{
constexpr double Rate = SoundSynth::SampleRate;
constexpr double TwoPi = 2.0 * std::numbers::pi;
// A loop of layers blends this much of what follows its end into its start.
constexpr double LoopBlendSeconds = 0.05;
// One-shots end on a short fade, so a layer cut without release does not click.
constexpr double TailFadeSeconds = 0.002;

bool IsFinite(double value) { return std::isfinite(value); }

// Rounds to the nearest sample. Negative and NaN times fail the comparison and give 0; the upper
// bound is the caller's duty, so lengths are checked against the longest clip before they size a
// buffer.
std::size_t ToSamples(double seconds)
{
    return seconds > 0.0 ? static_cast<std::size_t>(std::llround(seconds * Rate)) : 0;
}

/// xorshift32: small, seedable and the same everywhere.
class NoiseSource final
{
public:
    // A state of 0 would stay 0 through all the shifts and give a constant, so a seed of 0 is
    // swapped for a nonzero one.
    explicit NoiseSource(std::uint32_t seed) : m_state(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The state runs from 1 to 4294967295, which maps to just above -1 up to exactly 1.
        return static_cast<float>(static_cast<double>(m_state) / 2147483647.5 - 1.0);
    }

private:
    std::uint32_t m_state;
};

/// Smooths the step of a hard edge over one sample, which keeps square and saw from aliasing audibly.
double PolyBlep(double t, double dt)
{
    // Here t is the phase since the edge, from 0 to 1. The correction climbs from 0 to 1 in the
    // last sample before the edge and from -1 to 0 in the first one after it. On a rising square
    // edge both sides therefore meet at 0: -1 + 1 before, 1 - 1 after.
    if (dt <= 0.0)
        return 0.0;
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator final
{
public:
    // The duty limits keep both parts of a square wave present. Two noise values are drawn up
    // front because noise slides from the held one to the next.
    Oscillator(Waveform wave, double duty, std::uint32_t seed)
        : m_wave(wave), m_duty(std::clamp(duty, 0.05, 0.95)), m_noise(seed)
    {
        m_held = m_noise.Next();
        m_next = m_noise.Next();
    }

    /// `dt`: cycles per sample (frequency ÷ sample rate).
    double Next(double dt)
    {
        // Half a cycle per sample is the highest pitch the rate can carry. The cap also means the
        // phase passes 1 at most once a sample, so the single subtraction below keeps it under 1.
        dt = std::clamp(dt, 0.0, 0.5);
        double sample = 0.0;
        switch (m_wave)
        {
        case Waveform::Sine:
            sample = std::sin(TwoPi * m_phase);
            break;
        case Waveform::Square:
            sample = m_phase < m_duty ? 1.0 : -1.0;
            sample += PolyBlep(m_phase, dt);
            // Shifts the phase so that it counts from the falling edge: with a duty of 0.25, phase
            // 0.25 becomes 0.
            sample -= PolyBlep(std::fmod(m_phase + 1.0 - m_duty, 1.0), dt);
            break;
        case Waveform::Triangle:
            // A quarter period ahead, so a note starts at zero like the sine does.
            sample = 1.0 - 4.0 * std::fabs(std::fmod(m_phase + 0.25, 1.0) - 0.5);
            break;
        case Waveform::Saw:
            sample = 2.0 * m_phase - 1.0 - PolyBlep(m_phase, dt);
            break;
        case Waveform::Noise:
            // A rate of 0, or one the clamp has brought to 0.5, draws a fresh value each sample
            // and leaves the phase alone. Slower rates draw a straight line between values: at dt
            // 0.01 a new target comes about every 100 samples.
            if (dt <= 0.0 || dt >= 0.5)
                return m_noise.Next();
            sample = m_held + (m_next - m_held) * m_phase;
            break;
        }
        m_phase += dt;
        if (m_phase >= 1.0)
        {
            m_phase -= 1.0;
            m_held = m_next;
            m_next = m_noise.Next();
        }
        return sample;
    }

private:
    Waveform m_wave;
    double m_duty;
    NoiseSource m_noise;
    double m_phase = 0.0;
    double m_held = 0.0;
    double m_next = 0.0;
};

// Gives the share of the remaining distance a filter covers in one sample. It is 0 at cutoff 0,
// and the cap on the cutoff holds it to about 0.94.
double OnePoleCoefficient(double cutoff) { return 1.0 - std::exp(-TwoPi * std::min(cutoff, Rate * 0.45) / Rate); }

class OnePole final
{
public:
    // The state carries over from sample to sample, so each filter stage of a layer needs its own
    // instance.
    double LowPass(double input, double coefficient)
    {
        m_state += coefficient * (input - m_state);
        return m_state;
    }

private:
    double m_state = 0.0;
};

// Moves by equal ratios, which the ear hears as an even glide: from 200 to 800, halfway is 400. An
// end at 0 or below has no usable ratio, so the start value is held.
double ExpLerp(double from, double to, double t)
{
    if (from <= 0.0 || to <= 0.0 || from == to)
        return from;
    return from * std::pow(to / from, t);
}

// The level while the gate is open. With attack 0.1, decay 0.1 and sustain 0.5, time 0.15 gives 1
// - 0.5 * 0.05 / 0.1 = 0.75. An attack or decay of 0 skips its branch, so nothing is divided by 0.
double EnvelopeLevel(const Envelope& shape, double t)
{
    const double attack = std::max(0.0, static_cast<double>(shape.Attack));
    const double decay = std::max(0.0, static_cast<double>(shape.Decay));
    const double sustain = std::clamp(static_cast<double>(shape.Sustain), 0.0, 1.0);
    if (t < attack)
        return t / attack;
    t -= attack;
    if (t < decay)
        return 1.0 - (1.0 - sustain) * t / decay;
    return sustain;
}

double EnvelopeAt(const Envelope& shape, double t, double gate)
{
    if (t < gate)
        return EnvelopeLevel(shape, t);
    const double release = shape.Release;
    if (release <= 0.0)
        return 0.0;
    const double r = (t - gate) / release;
    return r >= 1.0 ? 0.0 : EnvelopeLevel(shape, gate) * (1.0 - r);
}

// Attack and decay add nothing here, as they run inside the gate and are cut short by a brief one.
double LayerSeconds(const SoundLayer& layer, double gate) { return gate + std::max(0.0f, layer.Shape.Release); }

/// Adds one layer into `out` from `startSeconds` on. With `wrap`, what runs past the end continues at
/// the start (music loops); otherwise it is cut.
void MixLayer(const SoundLayer& layer, double frequencyScale, double gate, double startSeconds, double volume,
              std::vector<float>& out, bool wrap)
{
    // Wrapping takes the index modulo the buffer size, which must not be 0.
    if (out.empty())
        return;
    const double total = LayerSeconds(layer, gate);
    const std::size_t count = ToSamples(total);
    const std::size_t start = ToSamples(startSeconds);
    // The scale moves both ends of the sweep but not the filter cutoffs, so high and low notes
    // pass through the same filter.
    const double f0 = layer.Frequency * frequencyScale;
    const double f1 = (layer.EndFrequency > 0.0f ? layer.EndFrequency : layer.Frequency) * frequencyScale;
    const double lp0 = layer.LowPass;
    const double lp1 = layer.LowPassEnd > 0.0f ? layer.LowPassEnd : layer.LowPass;
    const double gain = layer.Volume * volume;
    Oscillator oscillator(layer.Wave, layer.Duty, layer.Seed);
    // Two poles for the low-pass (12 dB an octave: a one-pole barely dulls noise); one for the high-pass.
    OnePole lowPassA;
    OnePole lowPassB;
    OnePole highPassTrack;
    const double highPassCoefficient = OnePoleCoefficient(layer.HighPass);
    for (std::size_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) / Rate;
        // The sweep ends with the gate and holds its last pitch through the release. A gate of 0
        // starts at the end pitch.
        double frequency = ExpLerp(f0, f1, gate > 0.0 ? std::min(t / gate, 1.0) : 1.0);
        // Twelve semitones double the frequency, so a depth of 1 swings it by a factor of about
        // 1.059 up and down.
        if (layer.VibratoRate > 0.0f && layer.VibratoDepth != 0.0f)
            frequency *= std::pow(2.0, layer.VibratoDepth * std::sin(TwoPi * layer.VibratoRate * t) / 12.0);
        double sample = oscillator.Next(frequency / Rate);
        if (lp0 > 0.0)
        {
            // Unlike the pitch, the cutoff sweeps over the whole layer, release included, so its
            // coefficient is worked out afresh for each sample.
            const double coefficient = OnePoleCoefficient(ExpLerp(lp0, lp1, total > 0.0 ? t / total : 0.0));
            sample = lowPassB.LowPass(lowPassA.LowPass(sample, coefficient), coefficient);
        }
        // Subtracting the slow-moving part of the signal leaves the high part.
        if (layer.HighPass > 0.0f)
            sample -= highPassTrack.LowPass(sample, highPassCoefficient);
        // A wrapped layer longer than the buffer goes round again and adds onto itself.
        std::size_t index = start + i;
        if (wrap)
            index %= out.size();
        else if (index >= out.size())
            break;
        out[index] += static_cast<float>(sample * EnvelopeAt(layer.Shape, t, gate) * gain);
    }
}

// Must pass before a layer is mixed, as the mixing code trusts its times and frequencies.
// Finiteness is tested first because comparisons with NaN are false, so a NaN would slip through
// the range tests below.
bool CheckLayer(const SoundLayer& layer, std::string& error)
{
    const double values[] = {layer.Frequency, layer.EndFrequency, layer.Start,        layer.Duration,
                             layer.Volume,    layer.Duty,         layer.VibratoRate,  layer.VibratoDepth,
                             layer.LowPass,   layer.LowPassEnd,   layer.HighPass,     layer.Shape.Attack,
                             layer.Shape.Decay, layer.Shape.Sustain, layer.Shape.Release};
    for (double value : values)
        if (!IsFinite(value))
        {
            error = "a layer holds a value that is not a number";
            return false;
        }
    if (layer.Frequency < 0.0f || layer.EndFrequency < 0.0f || layer.Start < 0.0f || layer.Duration < 0.0f ||
        layer.Shape.Release < 0.0f)
    {
        error = "a layer holds a negative frequency or time";
        return false;
    }
    if (layer.Start + LayerSeconds(layer, layer.Duration) > SoundSynth::MaxSeconds)
    {
        error = "a layer runs past the longest clip allowed";
        return false;
    }
    return true;
}

// ---- music patterns ----

enum class StepKind
{
    Note,
    Hold,
    Rest,
    Hit,
};

// The frequency counts only for a note and stays 0 for the other kinds.
struct Step
{
    StepKind Kind = StepKind::Rest;
    double Frequency = 0.0;
};

// Appends one step per token: "A2 - | . x" gives a note at 110 Hz, a hold, a rest and a hit, four
// steps in all. An empty text is valid and yields no steps.
bool ParseSteps(const std::string& notes, std::vector<Step>& steps, std::string& error)
{
    std::size_t at = 0;
    while (at < notes.size())
    {
        while (at < notes.size() && (notes[at] == ' ' || notes[at] == '\t' || notes[at] == '\n'))
            ++at;
        std::size_t end = at;
        while (end < notes.size() && notes[end] != ' ' && notes[end] != '\t' && notes[end] != '\n')
            ++end;
        // Only blanks were left at the end of the text.
        if (end == at)
            break;
        const std::string_view token(notes.data() + at, end - at);
        at = end;
        if (token == "|")
            continue;
        if (token == "-")
            steps.push_back({StepKind::Hold});
        else if (token == ".")
            steps.push_back({StepKind::Rest});
        else if (token == "x")
            steps.push_back({StepKind::Hit});
        else if (std::optional<double> frequency = SoundSynth::NoteFrequency(token))
            steps.push_back({StepKind::Note, *frequency});
        else
        {
            error = "unknown step '" + std::string(token) + "' in a music voice";
            return false;
        }
    }
    return true;
}

// Needs at least one step, since the position is taken modulo their number. With 4 steps in a loop
// of 6, positions 4 and 5 play steps 0 and 1 again. Holds and rests mix nothing themselves, and a
// rest does not cut a release still ringing.
void MixVoice(const MusicVoice& voice, const std::vector<Step>& steps, std::size_t loopSteps, double stepSeconds,
              std::vector<float>& out)
{
    for (std::size_t global = 0; global < loopSteps; ++global)
    {
        const std::size_t index = global % steps.size();
        const Step& step = steps[index];
        const double startSeconds = static_cast<double>(global) * stepSeconds;
        if (step.Kind == StepKind::Hit)
        {
            for (const SoundLayer& layer : voice.Layers)
                MixLayer(layer, 1.0, layer.Duration, startSeconds + layer.Start, voice.Volume, out, true);
        }
        else if (step.Kind == StepKind::Note)
        {
            std::size_t held = 1;
            // Counting stops at the end of the voice's own row, so a hold at the start of the row
            // does not lengthen its last note. A repeat that begins near the loop's end keeps its
            // full gate and wraps round to the start.
            while (index + held < steps.size() && steps[index + held].Kind == StepKind::Hold)
                ++held;
            const double gate = static_cast<double>(held) * stepSeconds;
            for (const SoundLayer& layer : voice.Layers)
                MixLayer(layer, step.Frequency / 440.0, gate, startSeconds + layer.Start, voice.Volume, out, true);
        }
    }
}

bool RenderMusic(const MusicPattern& music, std::vector<float>& out, std::string& error)
{
    if (!IsFinite(music.Bpm) || music.Bpm <= 0.0f || music.Bpm > 1000.0f || music.StepsPerBeat < 1 ||
        music.StepsPerBeat > 64)
    {
        error = "music needs a tempo above 0 and up to 1000 beats a minute, and 1 to 64 steps a beat";
        return false;
    }
    // All voices are parsed and checked before any is mixed, because the longest one sets the
    // buffer size.
    std::vector<std::vector<Step>> voices(music.Voices.size());
    std::size_t loopSteps = 0;
    for (std::size_t v = 0; v < music.Voices.size(); ++v)
    {
        if (!ParseSteps(music.Voices[v].Notes, voices[v], error))
            return false;
        for (const SoundLayer& layer : music.Voices[v].Layers)
            if (!CheckLayer(layer, error))
                return false;
        loopSteps = std::max(loopSteps, voices[v].size());
    }
    // At 120 beats a minute and 2 steps a beat, a step lasts 60 / 240 = 0.25 s, so 16 steps make a
    // loop of 4 s.
    const double stepSeconds = 60.0 / (static_cast<double>(music.Bpm) * music.StepsPerBeat);
    const double seconds = static_cast<double>(loopSteps) * stepSeconds;
    if (loopSteps == 0 || seconds > SoundSynth::MaxSeconds)
    {
        error = loopSteps == 0 ? "music without steps" : "music longer than the longest clip allowed";
        return false;
    }
    out.assign(ToSamples(seconds), 0.0f);
    // A voice without steps stays silent; mixing it would take a remainder by 0.
    for (std::size_t v = 0; v < music.Voices.size(); ++v)
        if (!voices[v].empty())
            MixVoice(music.Voices[v], voices[v], loopSteps, stepSeconds, out);
    return true;
}

// ---- layered sounds ----

bool RenderLayers(const SoundRecipe& recipe, std::vector<float>& out, std::string& error)
{
    double seconds = 0.0;
    for (const SoundLayer& layer : recipe.Layers)
    {
        if (!CheckLayer(layer, error))
            return false;
        // A one-shot lasts until its last layer has faded; a loop replaces this with its own
        // length below.
        seconds = std::max(seconds, layer.Start + LayerSeconds(layer, layer.Duration));
    }
    if (recipe.Loop)
    {
        if (!IsFinite(recipe.Length) || recipe.Length <= 0.0f || recipe.Length > SoundSynth::MaxSeconds)
        {
            error = "a looped sound needs a Length above 0";
            return false;
        }
        seconds = recipe.Length;
    }
    const std::size_t length = ToSamples(seconds);
    if (length == 0)
    {
        error = "the sound has no length";
        return false;
    }
    // A quarter of the loop at most, so short loops keep their body: a loop of 0.1 s blends 0.025
    // s. The extra samples hold what sounds just after the end and are dropped once blended.
    const std::size_t blend = recipe.Loop ? std::min(ToSamples(LoopBlendSeconds), length / 4) : 0;
    out.assign(length + blend, 0.0f);
    for (const SoundLayer& layer : recipe.Layers)
        MixLayer(layer, 1.0, layer.Duration, layer.Start, 1.0, out, false);
    if (recipe.Loop)
    {
        // The sound just past the end fades into the start, so the last sample runs on into the first.
        for (std::size_t i = 0; i < blend; ++i)
        {
            // At i = 0 the weight is 0, so the first sample is wholly out[length], the natural
            // successor of the last one kept.
            const float w = static_cast<float>(i) / static_cast<float>(blend);
            out[i] = out[i] * w + out[length + i] * (1.0f - w);
        }
        out.resize(length);
    }
    else
    {
        // Counts back from the end: the last sample is multiplied by 0, and earlier ones by
        // steadily more.
        const std::size_t fade = std::min(ToSamples(TailFadeSeconds), length);
        for (std::size_t i = 0; i < fade; ++i)
            out[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return true;
}

// The limit applies after the gain and only ever turns a clip down. One factor for all samples
// keeps the layers' balance and the wave's shape, where clipping each peak would distort; the
// clamp catches rounding just past the limit.
void Finish(float gain, std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float& sample : samples)
    {
        sample *= gain;
        peak = std::max(peak, std::fabs(sample));
    }
    if (peak > SoundSynth::PeakLimit)
    {
        const float scale = SoundSynth::PeakLimit / peak;
        for (float& sample : samples)
            sample = std::clamp(sample * scale, -SoundSynth::PeakLimit, SoundSynth::PeakLimit);
    }
}

}  // namespace

std::unique_ptr<AudioClip> SoundSynth::Render(std::string name, const SoundRecipe& recipe, std::string& error)
{
    if (!IsFinite(recipe.Gain) || recipe.Gain < 0.0f)
    {
        error = "the gain must be a number of 0 or more";
        return nullptr;
    }
    std::vector<float> samples;
    // The presence of music voices picks the path; the recipe's loop flag and length are read only
    // for layers.
    const bool isMusic = !recipe.Music.Voices.empty();
    if (isMusic && !recipe.Layers.empty())
    {
        error = "a recipe has either layers or music, not both";
        return nullptr;
    }
    if (!isMusic && recipe.Layers.empty())
    {
        error = "a recipe needs layers or music";
        return nullptr;
    }
    if (!(isMusic ? RenderMusic(recipe.Music, samples, error) : RenderLayers(recipe, samples, error)))
        return nullptr;
    Finish(recipe.Gain, samples);
    return std::make_unique<AudioClip>(std::move(name), SampleRate, std::move(samples));
}

std::optional<double> SoundSynth::NoteFrequency(std::string_view note)
{
    if (note.size() < 2)
        return std::nullopt;
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int Semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    char letter = note[0];
    if (letter >= 'a' && letter <= 'g')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G')
        return std::nullopt;
    int semitone = Semitones[letter - 'A'];
    std::size_t at = 1;
    // Only the second character can be an accidental, so "bb4" is B flat. A flat may cross the
    // octave: "Cb4" gives -1 and lands on B3.
    if (note[at] == '#')
    {
        ++semitone;
        ++at;
    }
    else if (note[at] == 'b')
    {
        --semitone;
        ++at;
    }
    // Exactly one octave digit must remain, so "A10" fails. The length test comes first and keeps
    // "A#" from being read past its end.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '9')
        return std::nullopt;
    const int octave = note[at] - '0';
    // A4 gives 5 * 12 + 9 = 69, the reference at 440 Hz; C4 gives 60, about 261.6 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace Platform
