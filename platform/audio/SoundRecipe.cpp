/*
 * Maps waveforms to and from their text names through one small table that both directions scan,
 * so a name given for a listed waveform parses back to it.
 */
#include "platform/audio/SoundRecipe.h"

#include <array>
#include <utility>

namespace Platform
{
namespace
{
constexpr std::array<std::pair<Waveform, std::string_view>, 5> WaveformNames{{
    {Waveform::Sine, "sine"},
    {Waveform::Square, "square"},
    {Waveform::Triangle, "triangle"},
    {Waveform::Saw, "saw"},
    {Waveform::Noise, "noise"},
}};

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds only A to Z, so the locale plays no part and other bytes must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}
}  // namespace

std::optional<Waveform> ParseWaveform(std::string_view name)
{
    for (const auto& [wave, text] : WaveformNames)
        if (EqualsIgnoringAsciiCase(name, text))
            return wave;
    return std::nullopt;
}

std::string_view WaveformName(Waveform wave)
{
    for (const auto& [candidate, text] : WaveformNames)
        if (candidate == wave)
            return text;
    // Reached only by a value outside the table, such as a number cast to the enum.
    return "sine";
}

}  // namespace Platform
