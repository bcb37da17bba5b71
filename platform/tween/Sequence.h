#pragma once

#include "platform/tween/Tween.h"

namespace Platform
{

/// A timeline of tweens, callbacks and pauses that plays as one tween. Build it completely before it
/// starts (the manager's next step); from then on it is fixed.
///
///     Sequence::Create()
///         .Append(TransformTweens::ScaleX(t, 1.0f, 0.2f))    // 0.0 .. 0.2
///         .Append(TransformTweens::ScaleY(t, 1.0f, 0.3f))    // 0.2 .. 0.5
///         .Join(TransformTweens::MoveY(t, 2.0f, 0.3f))       // 0.2 .. 0.5, with the step before
///         .AppendInterval(1.0f)                              // 0.5 .. 1.5
///         .AppendCallback([this] { OnShown(); })             // at 1.5
///         .SetLoops(-1);
///
/// A nested tween plays on the sequence's clock and speed; its own loops and delay count in its
/// length, an endless one plays once. Callbacks placed at one time run in the order they were added,
/// and a callback runs before a tween placed at the same time after it.
class Sequence
{
public:
    Sequence() = default;
    static Sequence Create();

    /// At the current end of the sequence.
    Sequence Append(const Tween& tween) const;
    /// At the start of the step added last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Moves everything placed so far later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback callback) const;
    Sequence InsertCallback(float time, TweenCallback callback) const;

    // Settings and control, as for a tween. Incremental loops restart.
    Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Sequence SetDelay(float seconds) const;
    Sequence SetTimeMode(TimeMode time) const;
    Sequence SetSpeed(float speed) const;
    Sequence SetId(TweenId id) const;
    Sequence SetTarget(TweenTarget target) const;
    Sequence OnUpdate(TweenCallback callback) const;
    Sequence OnComplete(TweenCallback callback) const;
    Sequence OnKill(TweenCallback callback) const;

    void Complete() const { m_tween.Complete(); }
    void Kill(bool complete = false) const { m_tween.Kill(complete); }
    bool IsActive() const { return m_tween.IsActive(); }
    float GetSpeed() const { return m_tween.GetSpeed(); }
    /// One pass of the whole timeline.
    float Duration() const { return m_tween.Duration(); }
    double Elapsed() const { return m_tween.Elapsed(); }

    /// As a tween: to nest it, keep it with other handles or make a promise of it.
    Tween AsTween() const { return m_tween; }
    operator Tween() const { return m_tween; }  // NOLINT: a sequence is a tween wherever one is taken

    bool operator==(const Sequence&) const = default;

private:
    explicit Sequence(Tween tween) : m_tween(tween) {}

    Tween m_tween;
};

}  // namespace Platform
