#pragma once

#include <cstdint>

namespace Platform
{

/// The easing curves of the game's tweens. Every curve maps 0 to 0 and 1 to 1; the back eases
/// overshoot outside [0, 1] on purpose.
enum class Ease : std::uint8_t
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
};

class Easing final
{
public:
    /// The ease of a tween made without one: out-quad, a quick start that settles softly, which suits
    /// interface fades and slides. Punches and shakes stay linear (their wave is their shape).
    static constexpr Ease Default = Ease::OutQuad;
    /// The overshoot of the back eases (about 10 % past the end).
    static constexpr float BackOvershoot = 1.70158f;

    /// `t` is the normalised time; values outside [0, 1] are clamped first.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Platform
