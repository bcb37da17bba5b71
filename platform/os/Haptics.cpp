/*
 * Counts and logs each enabled Play, keeping per-preset totals and the last preset until
 * ResetCounts clears both.
 */
#include "platform/os/Haptics.h"

#include "platform/core/Log.h"

#include <numeric>
#include <string_view>

namespace Platform
{
namespace
{
// Whole lines, so logging a pattern builds no text.
constexpr std::array<std::string_view, Haptics::PresetCount> PatternLines{
    "Haptic pattern: Selection",  "Haptic pattern: LightImpact", "Haptic pattern: MediumImpact",
    "Haptic pattern: HeavyImpact", "Haptic pattern: Failure",
};
}  // namespace

void Haptics::Play(HapticPreset preset)
{
    if (!m_isEnabled)
        return;
    // The enum value indexes both m_counts and PatternLines, so the three must keep one order:
    // MediumImpact is 2 and logs the third line.
    const auto index = static_cast<std::size_t>(preset);
    ++m_counts[index];
    m_last = preset;
    Log::Debug(PatternLines[index]);
}

int Haptics::TotalPlayed() const { return std::accumulate(m_counts.begin(), m_counts.end(), 0); }

void Haptics::ResetCounts()
{
    m_counts.fill(0);
    m_last.reset();
}

}  // namespace Platform
