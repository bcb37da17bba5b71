#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// Renders recipes to PCM once, when the audio database loads. The same recipe gives the same samples
/// on every run (noise is seeded). Output is mono at `SampleRate` and never leaves [-PeakLimit, PeakLimit]:
/// a mix that would is scaled down as a whole, which keeps the balance of its parts.
class SoundSynth final
{
public:
    static constexpr int SampleRate = 22050;
    static constexpr double MaxSeconds = 60.0;
    static constexpr float PeakLimit = 0.95f;

    SoundSynth() = delete;

    /// Null, with `error` saying why, for a recipe that makes no sound or holds unusable values.
    static std::unique_ptr<AudioClip> Render(std::string name, const SoundRecipe& recipe, std::string& error);

    /// Equal temperament with A4 = 440 Hz: "A4", "C#5", "Bb2", "e3"; none for anything else.
    static std::optional<double> NoteFrequency(std::string_view note);
};

}  // namespace Platform
