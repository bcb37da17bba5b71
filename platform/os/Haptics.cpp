#include "platform/os/Haptics.h"

#include <numeric>

namespace Platform
{

void Haptics::Play(HapticPreset preset)
{
    if (!m_isEnabled)
        return;
    ++m_counts[static_cast<std::size_t>(preset)];
    m_last = preset;
}

int Haptics::TotalPlayed() const { return std::accumulate(m_counts.begin(), m_counts.end(), 0); }

void Haptics::ResetCounts()
{
    m_counts.fill(0);
    m_last.reset();
}

}  // namespace Platform
