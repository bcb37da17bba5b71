#pragma once

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/InlineFunction.h"
#include "platform/tween/Promise.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenOptions.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenValueTraits.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Platform
{

using TweenCallback = InlineFunction<void()>;
/// Reads the target's current value into up to four floats.
using TweenValueGetter = InlineFunction<void(float*)>;
using TweenValueSetter = InlineFunction<void(const float*)>;

enum class TweenKind : std::uint8_t
{
    Tween,
    Sequence,
};

enum class TweenMotion : std::uint8_t
{
    Interval,  // time only: delayed calls and pauses
    To,        // from the start value to the end value (from-tweens and relative ones end up here too)
    Punch,     // out and back around the start value, a few swings that die away
    Shake,     // random swings around the start value
};

/// One tween or sequence of the manager's pool. Records live in fixed blocks and never move, so a
/// callback that runs from a record survives the pool growing under it; an ended record is only
/// cleared once no callback is running (see TweenPool::Guard).
struct TweenRecord
{
    static constexpr std::uint32_t NoParent = std::numeric_limits<std::uint32_t>::max();

    // Identity. Generation 0 marks a free record; handles match the generation.
    std::uint32_t Generation = 0;
    std::uint64_t Serial = 0;  // creation order, for walking matches in a stable order
    TweenKind Kind = TweenKind::Tween;
    bool Ended = false;         // completed or killed: handles read as stale from then on
    bool HasCompleted = false;  // reached its end at least once
    std::uint32_t Parent = NoParent;  // the sequence that plays it
    std::uint32_t SequenceSlot = 0;

    TweenTarget Target;
    TweenId Id;

    // Time, in seconds of the record's own clock. Sequences keep their pass length in `Duration`.
    double Duration = 0.0;
    double Delay = 0.0;
    int Loops = 1;  // 0 or less: endless
    LoopType Looping = LoopType::Restart;
    TimeMode Time = TimeMode::Scaled;
    float Speed = 1.0f;
    double Elapsed = 0.0;  // delay included
    bool Started = false;   // its time 0 (after the delay) has been played
    bool Captured = false;  // start and end values are known

    // Shape.
    Ease EaseType = Easing::Default;
    bool UseCurve = false;
    AnimationCurve Curve;
    bool Relative = false;
    bool Snap = false;
    bool HasStart = false;  // given by the maker or by From(), not read from the target
    bool HasEnd = false;
    TweenMotion Motion = TweenMotion::Interval;
    TweenValueKind ValueKind = TweenValueKind::None;
    float Input[4] = {};  // as given: the end value, the relative amount, the punch or the shake strength
    float Start[4] = {};
    float End[4] = {};
    int Vibrato = 10;
    float Elasticity = 1.0f;
    float Randomness = 90.0f;
    bool FadeOut = true;
    std::uint64_t Seed = 0;

    TweenValueGetter Getter;
    TweenValueSetter Setter;
    TweenCallback OnUpdate;
    TweenCallback OnComplete;
    TweenCallback OnKill;
    std::optional<Promise> Completion;

    bool IsEndless() const { return Loops <= 0; }
    /// Delay plus every pass; infinite for endless records.
    double Length() const
    {
        if (IsEndless() && Duration > 0.0)
            return std::numeric_limits<double>::infinity();
        return Delay + Duration * (IsEndless() ? 1 : Loops);
    }
};

/// A step of a sequence: a nested tween or sequence over [Start, Start + Length], or a callback at Start.
struct SequenceEntry
{
    static constexpr std::uint32_t NoChild = std::numeric_limits<std::uint32_t>::max();

    double Start = 0.0;
    double Length = 0.0;
    std::uint32_t Child = NoChild;
    std::uint32_t ChildGeneration = 0;
    TweenCallback Callback;

    bool IsCallback() const { return Child == NoChild; }
};

struct SequenceData
{
    /// Sorted by start time; equal starts keep the order they were added in.
    std::vector<SequenceEntry> Entries;
    double LastStart = 0.0;  // where Join places the next step
};

}  // namespace Platform
