#pragma once

#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenValueTraits.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Platform
{

/// A handle to a running tween: an index and a generation, 8 bytes, copied freely. Once the tween
/// completes or is killed the handle goes stale and every call on it does nothing (`IsActive` false).
/// Tweens run on the current TweenManager and start in its next step; the settings below are meant
/// to be chained right after making one:
///
///     Tween::To(this, [this] { return m_fill; }, [this](float v) { SetFill(v); }, 1.0f, 0.5f)
///         .SetEase(Ease::OutBack)
///         .SetTimeMode(TimeMode::Real)
///         .OnComplete([this] { OnFilled(); });
///
/// Getters and setters are any callables; closures of up to 48 bytes are stored without allocation.
/// The target (first argument) bounds the tween's life and is what KillTarget matches; pass nullptr
/// for a tween of no object (the time scale). Without SetEase a tween uses Easing::Default.
class Tween
{
public:
    Tween() = default;

    /// From the target's current value (read when the tween starts, after its delay) to `endValue`.
    template <class Getter, class Setter>
    static Tween To(TweenTarget target, Getter getter, Setter setter, TweenValueOf<Getter> endValue, float duration)
    {
        using Traits = TweenValueTraits<TweenValueOf<Getter>>;
        static_assert(Traits::Supported, "tweens drive float, Vector2, Vector3, Color or Quaternion values");
        float end[4] = {};
        Traits::Write(endValue, end);
        return Make(target, TweenMotion::To, Traits::Kind, end, duration, WrapGetter(std::move(getter)),
                    WrapSetter<TweenValueOf<Getter>>(std::move(setter)));
    }

    /// From `from` to `to`, whatever the target holds: a value of the tween's own (a counter, a phase).
    template <class T, class Setter>
    static Tween Value(TweenTarget target, T from, std::type_identity_t<T> to, float duration, Setter setter)
    {
        using Traits = TweenValueTraits<T>;
        static_assert(Traits::Supported, "tweens drive float, Vector2, Vector3, Color or Quaternion values");
        float end[4] = {};
        Traits::Write(to, end);
        Tween tween = Make(target, TweenMotion::To, Traits::Kind, end, duration, nullptr, WrapSetter<T>(std::move(setter)));
        float start[4] = {};
        Traits::Write(from, start);
        tween.SetStart(start);
        return tween;
    }

    /// Out by `amount` and back around the current value, `vibrato` swings a second, each backswing
    /// `elasticity` (0..1) of the swing before. Rotation getters (Quaternion) punch by Euler degrees.
    template <class Getter, class Setter>
    static Tween Punch(TweenTarget target, Getter getter, Setter setter, Vector3 amount, float duration,
                       int vibrato = 10, float elasticity = 1.0f)
    {
        using Traits = TweenValueTraits<TweenValueOf<Getter>>;
        static_assert(Traits::Supported, "tweens drive float, Vector2, Vector3, Color or Quaternion values");
        Tween tween = MakeWave(target, TweenMotion::Punch, Traits::Kind, amount, duration, WrapGetter(std::move(getter)),
                               WrapSetter<TweenValueOf<Getter>>(std::move(setter)));
        tween.SetWave(vibrato, elasticity, 0.0f, false);
        return tween;
    }

    /// Random swings of up to `strength` around the current value, `vibrato` a second, each turning
    /// about half a circle plus or minus `randomness` degrees; the draws come from the manager's
    /// seeded source, so a run repeats exactly.
    template <class Getter, class Setter>
    static Tween Shake(TweenTarget target, Getter getter, Setter setter, float duration, Vector3 strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true)
    {
        using Traits = TweenValueTraits<TweenValueOf<Getter>>;
        static_assert(Traits::Supported, "tweens drive float, Vector2, Vector3, Color or Quaternion values");
        Tween tween = MakeWave(target, TweenMotion::Shake, Traits::Kind, strength, duration,
                               WrapGetter(std::move(getter)), WrapSetter<TweenValueOf<Getter>>(std::move(setter)));
        tween.SetWave(vibrato, 0.0f, randomness, fadeOut);
        return tween;
    }

    /// Time only; as a sequence step, or with OnComplete as a delayed call.
    static Tween Interval(float seconds);
    /// Fires once after `seconds` (real time keeps counting at time scale 0). Calls due in the same
    /// step fire in the order they were made; a killed call never fires.
    static Tween DelayedCall(float seconds, TweenCallback callback, TimeMode time = TimeMode::Scaled);

    // Settings. Loops, delay and duration must be set before the tween joins a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const AnimationCurve& curve) const;
    /// -1 (any negative) is endless; 0 and 1 both play once.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween SetTimeMode(TimeMode time) const;
    /// A factor on the tween's clock; may change while it runs, from its own callbacks too (takes effect
    /// from the next step). Negative and NaN count as 0, which holds the tween where it is.
    Tween SetSpeed(float speed) const;
    Tween SetId(TweenId id) const;
    Tween SetTarget(TweenTarget target) const;
    /// The end value is an amount added to the start value.
    Tween SetRelative(bool relative = true) const;
    /// Rounds every component to a whole number before it is set (pixel-exact interface slides).
    Tween SetSnapping(bool snapping = true) const;
    /// Turns the tween around: the target is sent to the end value at once and tweens back to the
    /// value it has now. With a value: the target is set to it at once and tweens from it to the end.
    Tween From() const;
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;

    Tween OnUpdate(TweenCallback callback) const;
    Tween OnComplete(TweenCallback callback) const;
    Tween OnKill(TweenCallback callback) const;

    // Control.
    /// Jumps to the end firing the update and completion callbacks, then ends the tween.
    void Complete() const;
    void Kill(bool complete = false) const;
    bool IsActive() const;
    float GetSpeed() const;
    /// One pass, without delay or loops.
    float Duration() const;
    /// Seconds into the tween, delay included.
    double Elapsed() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    friend class Sequence;
    friend class PromiseMakers;

    Tween(std::uint32_t index, std::uint32_t generation) : m_index(index), m_generation(generation) {}

    template <class Getter>
    static TweenValueGetter WrapGetter(Getter getter)
    {
        return [g = std::move(getter)](float* out) mutable { TweenValueTraits<TweenValueOf<Getter>>::Write(g(), out); };
    }
    template <class Value, class Setter>
    static TweenValueSetter WrapSetter(Setter setter)
    {
        return [s = std::move(setter)](const float* in) mutable { s(TweenValueTraits<Value>::Read(in)); };
    }

    static Tween Make(const TweenTarget& target, TweenMotion motion, TweenValueKind kind, const float* input,
                      float duration, TweenValueGetter getter, TweenValueSetter setter);
    static Tween MakeWave(const TweenTarget& target, TweenMotion motion, TweenValueKind kind, Vector3 amount,
                          float duration, TweenValueGetter getter, TweenValueSetter setter);
    void SetStart(const float* start) const;
    void SetWave(int vibrato, float elasticity, float randomness, bool fadeOut) const;
    Tween FromValue(TweenValueKind kind, const float* value) const;
    TweenRecord* Record() const;

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Platform
