/*
 * Renders small SoundRecipe values through SoundSynth::Render and judges the samples by
 * measurement instead of comparing them with stored audio. Tone builds a layer, RenderOrFail turns
 * a recipe into a clip, and the helpers reduce the samples to peak, level, brightness, crossings
 * or loop seam. The recipes cover one-shot layers, looped layers and music patterns, followed by a
 * table of recipes that must be refused. Note and waveform names are checked at the end without
 * rendering.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Platform
{
namespace
{

SoundLayer Tone(Waveform wave, float frequency, float duration)
{
    SoundLayer layer;
    layer.Wave = wave;
    layer.Frequency = frequency;
    layer.Duration = duration;
    // The release comes on top of the duration: a 0.2 s tone makes a 0.25 s clip.
    layer.Shape = Envelope{.Attack = 0.002f, .Decay = 0.02f, .Sustain = 0.6f, .Release = 0.05f};
    return layer;
}

// Reports a failed render with the synth's own message but still returns the null pointer, since
// EXPECT does not stop a test. Callers therefore assert on the clip before reading it.
std::unique_ptr<AudioClip> RenderOrFail(const SoundRecipe& recipe)
{
    std::string error;
    std::unique_ptr<AudioClip> clip = SoundSynth::Render("Test", recipe, error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

// Largest distance from zero in either direction; an empty span gives 0, which reads the same as
// silence.
float Peak(std::span<const float> samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

double Rms(std::span<const float> samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += static_cast<double>(s) * s;
    // The empty case is answered first because 0 / 0 would give NaN, and NaN fails any threshold
    // it is compared with.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

/// Energy of the sample-to-sample change against the energy of the signal: about 2 for white noise,
/// near 0 for a dull one.
double Brightness(std::span<const float> samples)
{
    // Both sums start at the second sample, so they cover the same number of terms. For
    // independent samples the squared difference averages twice the squared level, hence 2 for
    // white noise; samples that flip between 1 and -1 would give 4 / 1 = 4.
    double change = 0.0;
    double level = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i)
    {
        const double d = static_cast<double>(samples[i]) - samples[i - 1];
        change += d * d;
        level += static_cast<double>(samples[i]) * samples[i];
    }
    // Silence has no level to divide by and counts as fully dull.
    return level > 0.0 ? change / level : 0.0;
}

// Counts sign changes with zero on the positive side, so -0.1, 0, 0.1 is one crossing and 0.1, 0,
// 0.1 is none. A sine crosses twice per cycle, which makes the count a measure of frequency.
int ZeroCrossings(std::span<const float> samples)
{
    int count = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f))
            ++count;
    return count;
}

/// The jump from the last sample back to the first, against the largest jump inside the clip: a loop
/// without a seam jumps no further there than anywhere else.
void ExpectSeamless(const AudioClip& clip)
{
    std::span<const float> s = clip.GetSamples();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_GT(s.size(), 2u);
    float interior = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i)
        interior = std::max(interior, std::fabs(s[i] - s[i - 1]));
    EXPECT_LE(std::fabs(s.front() - s.back()), interior);
}

TEST(SoundSynth, EveryWaveformRendersBoundedAudibleAndRepeatable)
{
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise})
    {
        SCOPED_TRACE(std::string(WaveformName(wave)));
        SoundRecipe recipe;
        recipe.Layers.push_back(Tone(wave, 660.0f, 0.2f));
        std::unique_ptr<AudioClip> first = RenderOrFail(recipe);
        std::unique_ptr<AudioClip> second = RenderOrFail(recipe);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->GetSampleRate(), SoundSynth::SampleRate);
        // The gate plus the release.
        EXPECT_NEAR(first->GetLength(), 0.25, 1.0 / SoundSynth::SampleRate);
        EXPECT_GT(Rms(first->GetSamples()), 0.05);
        EXPECT_LE(Peak(first->GetSamples()), 1.0f);
        // Three-iterator std::equal needs the second range to be at least as long as the first.
        // Both clips come from the same recipe, noise seed included.
        EXPECT_TRUE(std::equal(first->GetSamples().begin(), first->GetSamples().end(), second->GetSamples().begin()));
        // One-shots end in silence, so stopping on the last sample never clicks.
        EXPECT_EQ(first->GetSamples().back(), 0.0f);
    }
}

// The clip must last 0.3 s of delay plus a 0.2 s gate and a 0.05 s release, which is 0.55 s.
TEST(SoundSynth, LayersStartLateAndTheClipLastsUntilTheLastOneEnds)
{
    SoundRecipe recipe;
    recipe.Layers.push_back(Tone(Waveform::Sine, 440.0f, 0.1f));
    SoundLayer late = Tone(Waveform::Square, 220.0f, 0.2f);
    late.Start = 0.3f;
    recipe.Layers.push_back(late);
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->GetLength(), 0.55, 1.0 / SoundSynth::SampleRate);
    // Between the first layer's release and the second's start there is silence.
    std::span<const float> gap = clip->GetSamples().subspan(static_cast<std::size_t>(0.16 * SoundSynth::SampleRate),
                                                            static_cast<std::size_t>(0.12 * SoundSynth::SampleRate));
    // The window runs from 0.16 s to 0.28 s, inside the silence between the first layer's end at
    // 0.15 s and the second's start at 0.3 s.
    EXPECT_EQ(Peak(gap), 0.0f);
}

TEST(SoundSynth, ALoudMixIsScaledDownWholeRatherThanClipped)
{
    SoundRecipe recipe;
    recipe.Gain = 4.0f;
    SoundLayer loud = Tone(Waveform::Sine, 300.0f, 0.2f);
    // A volume of 3 under a gain of 4 pushes the mix far above the limit, so the scaling has to
    // act.
    loud.Volume = 3.0f;
    recipe.Layers.push_back(loud);
    recipe.Layers.push_back(Tone(Waveform::Saw, 450.0f, 0.2f));
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    const float peak = Peak(clip->GetSamples());
    EXPECT_LE(peak, SoundSynth::PeakLimit);
    // The lower bound matters as much as the upper one: an overloud mix is brought to the limit,
    // not far below it.
    EXPECT_GE(peak, SoundSynth::PeakLimit * 0.999f);
    // Scaled, not flattened: hardly any sample sits at the limit.
    const auto atLimit = std::count_if(clip->GetSamples().begin(), clip->GetSamples().end(),
                                       [](float s) { return std::fabs(s) >= SoundSynth::PeakLimit * 0.999f; });
    EXPECT_LT(atLimit, 20);
}

// The factor 3 depends on the shape of the sweep. By equal ratios, 2000 Hz to 200 Hz passes 632 Hz
// halfway, so the halves average about 1188 Hz and 375 Hz, a ratio of 3.2. A straight line would
// average 1550 Hz and 650 Hz, a ratio of only 2.4, and fail.
TEST(SoundSynth, APitchSweepMovesTheFrequency)
{
    SoundRecipe recipe;
    SoundLayer sweep = Tone(Waveform::Sine, 2000.0f, 0.4f);
    sweep.EndFrequency = 200.0f;
    // Without a release the clip is exactly the sweep, so half the samples are half the sweep; the
    // flat level keeps the envelope out of the measurement.
    sweep.Shape = Envelope{.Attack = 0.0f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 0.0f};
    recipe.Layers.push_back(sweep);
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    const std::size_t half = clip->GetSampleCount() / 2;
    EXPECT_GT(ZeroCrossings(clip->GetSamples().first(half)), 3 * ZeroCrossings(clip->GetSamples().subspan(half)));
}

TEST(SoundSynth, NoiseFollowsItsSeed)
{
    SoundRecipe recipe;
    recipe.Layers.push_back(Tone(Waveform::Noise, 0.0f, 0.1f));
    std::unique_ptr<AudioClip> seedOne = RenderOrFail(recipe);
    // Only the seed changes between the two renders, so both clips have the same length and any
    // difference comes from the noise.
    recipe.Layers[0].Seed = 7;
    std::unique_ptr<AudioClip> seedSeven = RenderOrFail(recipe);
    ASSERT_TRUE(seedOne && seedSeven);
    EXPECT_FALSE(std::equal(seedOne->GetSamples().begin(), seedOne->GetSamples().end(),
                            seedSeven->GetSamples().begin()));
}

TEST(SoundSynth, LowPassDarkensNoise)
{
    SoundRecipe recipe;
    recipe.Layers.push_back(Tone(Waveform::Noise, 0.0f, 0.3f));
    std::unique_ptr<AudioClip> bright = RenderOrFail(recipe);
    recipe.Layers[0].LowPass = 300.0f;
    std::unique_ptr<AudioClip> dark = RenderOrFail(recipe);
    ASSERT_TRUE(bright && dark);
    EXPECT_GT(Brightness(bright->GetSamples()), 1.5);
    EXPECT_LT(Brightness(dark->GetSamples()), 0.05);
    // The low-pass goes back to 0 so that the last render is not also darkened by the 300 Hz cut.
    recipe.Layers[0].LowPass = 0.0f;
    recipe.Layers[0].HighPass = 5000.0f;
    std::unique_ptr<AudioClip> hiss = RenderOrFail(recipe);
    ASSERT_TRUE(hiss);
    EXPECT_GT(Brightness(hiss->GetSamples()), Brightness(bright->GetSamples()));
}

// A valid pattern, also used by the refusal table, which spoils one thing about it. The lead has
// 16 steps, not counting the bar lines, while the bass and kick have 4 each, so the lead sets the
// loop length.
MusicPattern TwoBarPattern()
{
    MusicPattern music;
    music.Bpm = 120.0f;
    music.StepsPerBeat = 2;
    SoundLayer lead = Tone(Waveform::Square, 440.0f, 0.0f);
    lead.Duty = 0.25f;
    lead.Shape.Release = 0.3f;  // rings past the loop's end into its start
    music.Voices.push_back(MusicVoice{.Notes = "E5 - G5 A5 | . C6 - B5 | A5 - - - | E5 . G5 -", .Volume = 0.4f, .Layers = {lead}});
    SoundLayer bass = Tone(Waveform::Triangle, 440.0f, 0.0f);
    music.Voices.push_back(MusicVoice{.Notes = "A2 A3 A2 A3", .Volume = 0.6f, .Layers = {bass}});
    SoundLayer kick = Tone(Waveform::Sine, 140.0f, 0.1f);
    kick.EndFrequency = 45.0f;
    music.Voices.push_back(MusicVoice{.Notes = "x . . .", .Volume = 0.8f, .Layers = {kick}});
    return music;
}

// 16 steps at 2 per beat are 8 beats, or 4 s at 120 beats a minute. The lead's 0.3 s release must
// not add to that; it has to wrap round to the start.
TEST(SoundSynth, MusicLoopsAsLongAsItsLongestVoiceWithoutASeam)
{
    SoundRecipe recipe;
    recipe.Music = TwoBarPattern();
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    // 16 eighth notes at 120 beats a minute.
    EXPECT_NEAR(clip->GetLength(), 4.0, 1.0 / SoundSynth::SampleRate);
    EXPECT_GT(Rms(clip->GetSamples()), 0.05);
    EXPECT_LE(Peak(clip->GetSamples()), SoundSynth::PeakLimit);
    ExpectSeamless(*clip);
}

TEST(SoundSynth, ANoteHeldAcrossTheLoopEndContinuesAtTheStart)
{
    SoundRecipe recipe;
    SoundLayer pad = Tone(Waveform::Sine, 440.0f, 0.0f);
    pad.Shape = Envelope{.Attack = 0.0f, .Decay = 0.0f, .Sustain = 1.0f, .Release = 1.0f};
    // Three rests come before the only note, so the clip's opening has no note of its own. The
    // first eighth of a four-step loop is half a step, and sound there can only be the wrapped
    // release.
    recipe.Music.Voices.push_back(MusicVoice{.Notes = ". . . A4", .Layers = {pad}});
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    // The release of the last step's note sounds in the first steps.
    EXPECT_GT(Rms(clip->GetSamples().first(clip->GetSampleCount() / 8)), 0.1);
    ExpectSeamless(*clip);
}

TEST(SoundSynth, LoopedLayersBlendTheirEndIntoTheirStart)
{
    SoundRecipe recipe;
    recipe.Loop = true;
    // The loop length decides the clip's length here, although the layer itself lasts 1 s.
    recipe.Length = 0.5f;
    // 183 Hz makes 91.5 cycles in 0.5 s, so a plain cut would meet the start out of phase.
    SoundLayer hum = Tone(Waveform::Saw, 183.0f, 1.0f);
    hum.VibratoRate = 6.0f;
    hum.VibratoDepth = 0.3f;
    // A raw saw jumps nearly its full swing inside each cycle, and ExpectSeamless would let a seam
    // of that size pass. Filtering shrinks those inner jumps and makes the check strict.
    hum.LowPass = 2000.0f;
    recipe.Layers.push_back(hum);
    std::unique_ptr<AudioClip> clip = RenderOrFail(recipe);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->GetLength(), 0.5, 1.0 / SoundSynth::SampleRate);
    ExpectSeamless(*clip);
}

// Each case must give both a null clip and an error text. Apart from the empty recipe, a case
// starts from usable material and adds one defect, so its name tells which check let it through.
TEST(SoundSynth, RefusesRecipesThatMakeNoUsableSound)
{
    // NaN makes every ordered comparison false, so a plain test for a negative frequency would not
    // catch it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case
    {
        const char* Name;
        SoundRecipe Recipe;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", SoundRecipe{}});
    {
        // Layers and music are each accepted alone; it is the combination that is refused.
        SoundRecipe both;
        both.Layers.push_back(Tone(Waveform::Sine, 440.0f, 0.1f));
        both.Music = TwoBarPattern();
        cases.push_back({"layers and music", both});
    }
    {
        SoundRecipe negative;
        negative.Layers.push_back(Tone(Waveform::Sine, 440.0f, -0.1f));
        cases.push_back({"negative duration", negative});
    }
    {
        SoundRecipe notANumber;
        notANumber.Layers.push_back(Tone(Waveform::Sine, nan, 0.1f));
        cases.push_back({"NaN frequency", notANumber});
    }
    {
        SoundRecipe tooLong;
        tooLong.Layers.push_back(Tone(Waveform::Sine, 440.0f, 600.0f));
        cases.push_back({"too long", tooLong});
    }
    {
        SoundRecipe loopWithoutLength;
        loopWithoutLength.Loop = true;
        loopWithoutLength.Layers.push_back(Tone(Waveform::Sine, 440.0f, 0.1f));
        cases.push_back({"loop without length", loopWithoutLength});
    }
    {
        SoundRecipe badNote;
        // The bad note comes second, so reading only the first step would miss it.
        badNote.Music.Voices.push_back(MusicVoice{.Notes = "A4 H4", .Layers = {Tone(Waveform::Sine, 440.0f, 0.0f)}});
        cases.push_back({"unknown note", badNote});
    }
    {
        SoundRecipe noTempo;
        noTempo.Music = TwoBarPattern();
        // The length of a step comes from dividing by the tempo, so zero has no usable result.
        noTempo.Music.Bpm = 0.0f;
        cases.push_back({"no tempo", noTempo});
    }
    {
        SoundRecipe negativeGain;
        negativeGain.Gain = -1.0f;
        negativeGain.Layers.push_back(Tone(Waveform::Sine, 440.0f, 0.1f));
        cases.push_back({"negative gain", negativeGain});
    }
    for (const Case& c : cases)
    {
        // A fresh string per case, so that text left by an earlier refusal cannot satisfy the
        // check below.
        std::string error;
        EXPECT_EQ(SoundSynth::Render("Bad", c.Recipe, error), nullptr) << c.Name;
        EXPECT_FALSE(error.empty()) << c.Name;
    }
}

// Twelve equal semitones double the frequency, counted from A4 at 440 Hz. C4 lies nine below: 440
// * 2^(-9/12) = 261.6256. Small letters are accepted; a missing octave or one with two digits is
// not.
TEST(SoundSynth, NoteNamesGiveEqualTemperament)
{
    struct Case
    {
        const char* Note;
        double Hz;  // 0: not a note
    };
    const Case cases[] = {
        {"A4", 440.0}, {"A5", 880.0},    {"A0", 27.5},     {"C4", 261.6256}, {"C#4", 277.1826},
        {"Bb2", 116.5409}, {"e3", 164.8138}, {"H4", 0.0}, {"A", 0.0},        {"A10", 0.0},
        {"A#", 0.0},   {"", 0.0},
    };
    for (const Case& c : cases)
    {
        const std::optional<double> hz = SoundSynth::NoteFrequency(c.Note);
        // An exact comparison is fine here because the marker is a literal 0.0 from the table, not
        // a computed value.
        if (c.Hz == 0.0)
        {
            EXPECT_FALSE(hz.has_value()) << c.Note;
            continue;
        }
        ASSERT_TRUE(hz.has_value()) << c.Note;
        EXPECT_NEAR(*hz, c.Hz, 1e-3) << c.Note;
    }
}

TEST(SoundRecipe, WaveformNamesReadInAnyCase)
{
    EXPECT_EQ(ParseWaveform("Square"), Waveform::Square);
    EXPECT_EQ(ParseWaveform("NOISE"), Waveform::Noise);
    EXPECT_EQ(ParseWaveform("saw"), Waveform::Saw);
    EXPECT_FALSE(ParseWaveform("pulse").has_value());
    // Names must survive the round trip, so WaveformName and ParseWaveform have to be changed
    // together.
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Noise})
        EXPECT_EQ(ParseWaveform(WaveformName(wave)), wave);
}

}  // namespace
}  // namespace Platform
