#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace Platform
{

struct CurveKey
{
    float Time = 0.0f;
    float Value = 0.0f;
};

enum class CurveInterpolation
{
    Linear,
    /// Cubic through the keys: inner keys take the slope between their neighbours, the first and last
    /// keys are flat, so a two-key curve from (0, 0) to (1, 1) is a gentle ease-in-out.
    Smooth,
};

/// A curve of a few keys, used as a custom ease (time and value in [0, 1] by convention) or as any
/// value over time. The keys live inline so a tween can carry its curve without a heap allocation.
class AnimationCurve final
{
public:
    static constexpr std::size_t MaxKeys = 8;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<CurveKey> keys, CurveInterpolation interpolation = CurveInterpolation::Smooth);
    /// The straight line from (0, 0) to (1, 1).
    static AnimationCurve Linear01();

    /// Keeps the keys sorted by time; a key at the time of an existing key replaces its value.
    /// False (and a logged warning) when the curve already holds `MaxKeys` keys.
    bool AddKey(float time, float value);
    std::size_t KeyCount() const { return m_count; }
    CurveKey Key(std::size_t index) const { return m_keys[index]; }
    CurveInterpolation Interpolation() const { return m_interpolation; }
    void SetInterpolation(CurveInterpolation interpolation) { m_interpolation = interpolation; }

    /// Clamped to the first and last key outside their range. An empty curve is the identity, so a
    /// curve ease that was never filled in behaves as linear instead of freezing the tween.
    float Evaluate(float time) const;

private:
    float Slope(std::size_t index) const;

    std::array<CurveKey, MaxKeys> m_keys{};
    std::size_t m_count = 0;
    CurveInterpolation m_interpolation = CurveInterpolation::Smooth;
};

}  // namespace Platform
