#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Platform
{

enum class HapticPreset
{
    Selection,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Failure,
};

/// The vibration presets. A desktop cannot vibrate, so this counts what would have played and logs it
/// at debug level: bullet hits play presets every few frames, and counters and fixed log lines keep that
/// free of allocation however long a run lasts.
class Haptics final
{
public:
    static constexpr std::size_t PresetCount = 5;

    /// The player's vibration setting; while off, presets are ignored: neither counted nor logged.
    void SetEnabled(bool enabled) { m_isEnabled = enabled; }
    bool IsEnabled() const { return m_isEnabled; }

    void Play(HapticPreset preset);

    int PlayedCount(HapticPreset preset) const { return m_counts[static_cast<std::size_t>(preset)]; }
    int TotalPlayed() const;
    std::optional<HapticPreset> LastPlayed() const { return m_last; }
    void ResetCounts();

private:
    std::array<int, PresetCount> m_counts{};
    std::optional<HapticPreset> m_last;
    bool m_isEnabled = true;
};

}  // namespace Platform
