/*
 * Moves one record, a tween or a sequence, from one point of its own time to another, writing
 * values and firing callbacks on the way. A tween turns its time into a pass, an eased fraction
 * and a value for the setter. A sequence cuts the range into passes and each pass into steps, and
 * its children come back through Seek, so nesting is recursion. Callbacks, getters and setters may
 * end the record being played, which is why its Ended flag is looked at again after they run.
 * Ending goes through End, which settles the promise and retires the record.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenMath.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Platform
{
namespace
{
// Frame times are floats summed in doubles; an end closer than this counts as reached, so a one-second
// tween at 60 frames a second ends on frame 60 and not on 61.
constexpr double Epsilon = 1e-6;
// A sequence pass shorter than a frame could otherwise make one step walk thousands of passes.
constexpr std::int64_t MaxPassesPerStep = 64;

// The cap keeps the very end inside the last pass: with passes of 2 seconds and 3 loops, time 6
// gives 3, capped to 2. A loop count of 0 or less sets no cap.
std::int64_t PassOf(double time, double passLength, int loops)
{
    std::int64_t pass = Mathf::TruncToInt64(std::floor(time / passLength));
    if (loops > 0)
        pass = std::min<std::int64_t>(pass, loops - 1);
    return std::max<std::int64_t>(pass, 0);
}
}  // namespace

void TweenPlayer::Invoke(TweenCallback& callback)
{
    if (!callback)
        return;
    // Run a moved-out copy: the callback may replace itself on its own tween while it runs.
    TweenCallback running = std::move(callback);
    try
    {
        running();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception in a tween callback: ") + e.what());
    }
    catch (...)
    {
        Log::Error("Exception in a tween callback");
    }
    // Only an empty slot gets the callback back, so a replacement set during the run is kept.
    // Without this, OnUpdate would fire just once.
    if (!callback)
        callback = std::move(running);
}

void TweenPlayer::ApplyValue(TweenRecord& record, const float* value)
{
    if (!record.Setter)
        return;
    try
    {
        record.Setter(value);
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Exception in a tween setter: ") + e.what());
    }
}

// Fixes the start and end values once, when play first gets past the delay, so later passes reuse
// them. The flag is set before the getter runs, so one that throws is not called again.
void TweenPlayer::Capture(TweenRecord& record)
{
    if (record.Captured)
        return;
    record.Captured = true;
    if (record.Motion == TweenMotion::Interval)
        return;
    if (!record.HasStart && record.Getter)
    {
        try
        {
            record.Getter(record.Start);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a tween getter: ") + e.what());
        }
    }
    if (record.Motion != TweenMotion::To || record.HasEnd)
        return;
    if (record.ValueKind == TweenValueKind::Rotation)
    {
        // A relative rotation turns the start by the given rotation in the start's own frame.
        const Quaternion turn = TweenValueTraits<Quaternion>::Read(record.Input);
        const Quaternion end = record.Relative ? TweenValueTraits<Quaternion>::Read(record.Start) * turn : turn;
        TweenValueTraits<Quaternion>::Write(end, record.End);
        return;
    }
    // With start 2 and input 3, a relative tween ends at 5 and an absolute one at 3.
    for (int i = 0; i < 4; ++i)
        record.End[i] = record.Relative ? record.Start[i] + record.Input[i] : record.Input[i];
}

float TweenPlayer::EaseAt(const TweenRecord& record, float t) const
{
    return record.UseCurve ? record.Curve.Evaluate(t) : Easing::Evaluate(record.EaseType, t);
}

void TweenPlayer::Apply(TweenRecord& record, double time)
{
    if (record.Motion == TweenMotion::Interval || !record.Setter)
        return;
    std::int64_t pass = 0;
    // Stays 1 for a tween without duration, which therefore lands straight on its end value.
    double fraction = 1.0;
    if (record.Duration > 0.0)
    {
        // Close to the end the fraction stays exactly 1, so no rounding is left in the final
        // value. With duration 2 and 3 loops, time 5 gives pass 2 at 0.5, and time 6 gives pass 2
        // at 1.
        if (!record.IsEndless() && time >= record.Duration * record.Loops - Epsilon)
        {
            pass = record.Loops - 1;
        }
        else
        {
            pass = PassOf(time, record.Duration, record.Loops);
            fraction = std::clamp((time - static_cast<double>(pass) * record.Duration) / record.Duration, 0.0, 1.0);
        }
    }
    // Passes count from 0, so a yoyo with an even number of loops finishes back at its start
    // value.
    const bool backwards = record.Looping == LoopType::Yoyo && pass % 2 != 0;
    const float eased = EaseAt(record, static_cast<float>(backwards ? 1.0 - fraction : fraction));
    const Vector3 amount{record.Input[0], record.Input[1], record.Input[2]};
    float value[4] = {};
    switch (record.Motion)
    {
    case TweenMotion::Interval:
        return;
    case TweenMotion::To:
        // From 0 to 10, pass 2 at eased 0.5 gives 25. Rotations cannot be added up part by part,
        // so they take the other branch and repeat the same turn.
        if (record.Looping == LoopType::Incremental && pass > 0 && record.ValueKind != TweenValueKind::Rotation)
        {
            const float passes = static_cast<float>(pass);
            for (int i = 0; i < 4; ++i)
                value[i] = record.Start[i] + (record.End[i] - record.Start[i]) * (passes + eased);
        }
        else
        {
            TweenMath::Interpolate(record.ValueKind, record.Start, record.End, eased, value);
        }
        break;
    case TweenMotion::Punch:
        TweenMath::Offset(record.ValueKind, record.Start,
                          TweenMath::PunchOffset(amount, TweenMath::WaypointCount(record.Vibrato, record.Duration),
                                                 record.Elasticity, eased),
                          value);
        break;
    case TweenMotion::Shake:
        TweenMath::Offset(record.ValueKind, record.Start,
                          TweenMath::ShakeOffset(amount, TweenMath::WaypointCount(record.Vibrato, record.Duration),
                                                 record.Randomness, record.FadeOut, record.Seed, eased),
                          value);
        break;
    }
    if (record.Snap && record.ValueKind != TweenValueKind::Rotation)
        for (float& v : value)
            v = std::round(v);
    ApplyValue(record, value);
}

// Both times include the record's delay, and `fresh` says that nothing at `from` has been played
// yet. True means this call reached the end; firing the completion is left to the caller.
bool TweenPlayer::Seek(std::uint32_t index, double from, double to, bool fresh)
{
    TweenRecord& record = m_pool[index];
    return record.Kind == TweenKind::Sequence ? SeekSequence(record, from, to, fresh)
                                              : SeekTween(record, from, to, fresh);
}

bool TweenPlayer::SeekTween(TweenRecord& record, double from, double to, bool fresh)
{
    const double length = record.Length();
    to = std::min(to, length);
    record.Elapsed = to;
    if (to < record.Delay)
    {
        // Played back into its delay by a yoyo sequence: hold the start value.
        if (record.Started && to < from)
            Apply(record, 0.0);
        return false;
    }
    fresh = fresh || from < record.Delay;
    if (!record.Captured)
    {
        Capture(record);
        if (record.Ended)
            return false;
    }
    record.Started = true;
    Apply(record, to - record.Delay);
    if (record.Ended)
        return false;
    Invoke(record.OnUpdate);
    if (record.Ended)
        return false;
    // Only the step that crosses the end reports it, so a further seek from 1 to 1 on a one-second
    // tween gives false. An instant tween has both times at 0 and completes through `fresh` alone.
    return to >= length - Epsilon && (fresh || from < length - Epsilon);
}

bool TweenPlayer::SeekSequence(TweenRecord& record, double from, double to, bool fresh)
{
    SequenceData& data = m_pool.Sequence(record.SequenceSlot);
    const double length = record.Length();
    to = std::min(to, length);
    record.Elapsed = to;
    if (to < record.Delay)
        return false;
    fresh = fresh || from < record.Delay;
    record.Started = true;
    record.Captured = true;
    const double pass = record.Duration;
    const double a0 = std::max(0.0, from - record.Delay);
    const double b0 = to - record.Delay;
    if (pass <= 0.0)
    {
        // An empty or instant sequence plays its steps once and is done.
        if (fresh)
            PlayRange(record, data, 0.0, 0.0, true);
    }
    else if (b0 >= a0)
    {
        // With passes of 2 seconds and loops to spare, a step from 1.5 to 4.5 covers passes 0 to
        // 2: it plays 1.5 to 2, then 0 to 2, then 0 to 0.5. A yoyo plays the middle one from 2
        // down to 0.
        std::int64_t first = PassOf(a0, pass, record.Loops);
        const std::int64_t last = PassOf(b0, pass, record.Loops);
        double a = a0 - static_cast<double>(first) * pass;
        // After such a jump only the last two passes are played, and callbacks in the skipped ones
        // do not fire.
        if (last - first > MaxPassesPerStep)
        {
            first = last - 1;
            a = 0.0;
            fresh = true;
            if (record.Looping != LoopType::Yoyo)
                Rewind(data);
        }
        for (std::int64_t p = first; p <= last; ++p)
        {
            const bool restarts = p != first && record.Looping != LoopType::Yoyo;
            if (restarts)
                Rewind(data);
            const double start = p == first ? std::clamp(a, 0.0, pass) : 0.0;
            const double end = p == last ? std::clamp(b0 - static_cast<double>(p) * pass, 0.0, pass) : pass;
            // A restarted pass is fresh, so steps at its time 0 play again. A yoyo turn is not, or
            // a callback sitting on the turning point would fire twice.
            const bool passFresh = p == first ? fresh : restarts;
            if (record.Looping == LoopType::Yoyo && p % 2 != 0)
                PlayRange(record, data, pass - start, pass - end, passFresh);
            else
                PlayRange(record, data, start, end, passFresh);
            if (record.Ended)
                return false;
        }
    }
    else
    {
        // Backwards: only a nested sequence inside a yoyo sequence is played this way.
        const std::int64_t first = PassOf(a0, pass, record.Loops);
        const std::int64_t last = PassOf(b0, pass, record.Loops);
        // Passes are walked from high to low, each from its end to its start. Odd yoyo passes are
        // mirrored, so they run forwards here.
        for (std::int64_t p = first; p >= last; --p)
        {
            const double start = p == first ? std::clamp(a0 - static_cast<double>(p) * pass, 0.0, pass) : pass;
            const double end = p == last ? std::clamp(b0 - static_cast<double>(p) * pass, 0.0, pass) : 0.0;
            if (record.Looping == LoopType::Yoyo && p % 2 != 0)
                PlayRange(record, data, pass - start, pass - end, false);
            else
                PlayRange(record, data, start, end, false);
            if (record.Ended)
                return false;
        }
    }
    if (record.Ended)
        return false;
    Invoke(record.OnUpdate);
    if (record.Ended)
        return false;
    if (pass <= 0.0)
        return fresh;
    return !record.IsEndless() && to >= length - Epsilon && (fresh || from < length - Epsilon);
}

void TweenPlayer::PlayRange(TweenRecord& owner, SequenceData& data, double a, double b, bool fresh)
{
    // By index: a step's callback may make tweens, and the entries of a started sequence never change.
    if (b >= a)
    {
        for (std::size_t i = 0; i < data.Entries.size(); ++i)
        {
            SequenceEntry& entry = data.Entries[i];
            // Stopping here relies on the entries being sorted by start time.
            if (entry.Start > b)
                break;
            const double end = entry.Start + entry.Length;
            // A range excludes what ends at its beginning unless it is fresh. A callback at 1 thus
            // fires in the range 0.5 to 1 and is passed over in 1 to 1.5, once in all.
            if (fresh ? end < a : end <= a)
                continue;
            if (entry.IsCallback())
                Invoke(entry.Callback);
            else
                SeekChild(entry, a - entry.Start, b - entry.Start, a < entry.Start || (fresh && a == entry.Start));
            if (owner.Ended)
                return;
        }
        return;
    }
    for (std::size_t i = data.Entries.size(); i-- > 0;)
    {
        SequenceEntry& entry = data.Entries[i];
        // The same rule mirrored: a callback at 1 fires going from 1.5 to 1, but not again from 1
        // to 0.5. Ends are not in sorted order, so the loop skips entries and cannot stop early.
        if (entry.Start + entry.Length < b || (fresh ? entry.Start > a : entry.Start >= a))
            continue;
        if (entry.IsCallback())
            Invoke(entry.Callback);
        else
            SeekChild(entry, a - entry.Start, b - entry.Start, false);
        if (owner.Ended)
            return;
    }
}

void TweenPlayer::SeekChild(SequenceEntry& entry, double from, double to, bool fresh)
{
    // A child can end alone while its sequence plays on; the generation check then finds nothing
    // and the step is passed over.
    TweenRecord* child = m_pool.Find(entry.Child, entry.ChildGeneration);
    if (child == nullptr)
        return;
    if (!IsTargetAlive(*child))
    {
        End(entry.Child, false, true);
        return;
    }
    // A child of length 2 starting at 1, in a range from 0.5 to 4, gets -0.5 to 3, cut to 0 to 2.
    from = std::clamp(from, 0.0, entry.Length);
    to = std::clamp(to, 0.0, entry.Length);
    // The child completes but is not ended here, since a looping sequence may play it again; it is
    // retired with the sequence.
    if (Seek(entry.Child, from, to, fresh) && !child->Ended)
        FireComplete(*child);
}

void TweenPlayer::Rewind(SequenceData& data)
{
    // Latest first, so where two steps drive one value the earliest one's start wins.
    for (std::size_t i = data.Entries.size(); i-- > 0;)
    {
        const SequenceEntry& entry = data.Entries[i];
        if (entry.IsCallback())
            continue;
        TweenRecord* child = m_pool.Find(entry.Child, entry.ChildGeneration);
        // A child that was never captured has no start value to go back to.
        if (child == nullptr || !child->Captured || !IsTargetAlive(*child))
            continue;
        child->Elapsed = 0.0;
        if (child->Kind == TweenKind::Sequence)
            Rewind(m_pool.Sequence(child->SequenceSlot));
        else
            Apply(*child, 0.0);
    }
}

void TweenPlayer::FireComplete(TweenRecord& record)
{
    // Set before the callback, so a kill from inside OnComplete still resolves the promise in End.
    record.HasCompleted = true;
    Invoke(record.OnComplete);
    if (record.Completion && record.Completion->IsPending())
    {
        // Copied: resolving runs continuations that may end this record and clear its fields.
        const Promise completion = *record.Completion;
        completion.Resolve();
    }
}

// Moves no time: the target keeps the value of the last seek. End returns at once if a completion
// callback has already ended the record.
void TweenPlayer::Finish(std::uint32_t index)
{
    TweenRecord& record = m_pool[index];
    if (record.Ended)
        return;
    FireComplete(record);
    End(index, true, false);
}

void TweenPlayer::Complete(std::uint32_t index)
{
    TweenRecord& record = m_pool[index];
    if (record.Ended)
        return;
    if (!IsTargetAlive(record))
    {
        End(index, false, true);
        return;
    }
    // An endless record is cut off after the pass it is in: with duration 2 and 5 seconds played,
    // floor(2.5) + 1 gives 3 loops, ending at 6.
    if (record.IsEndless())
    {
        const double played = std::max(0.0, record.Elapsed - record.Delay);
        const double passes = record.Duration > 0.0 ? std::floor(played / record.Duration) + 1.0 : 1.0;
        record.Loops = Mathf::SaturateToInt32(Mathf::TruncToInt64(passes));
    }
    const bool reached = Seek(index, record.Elapsed, record.Length(), !record.Started);
    if (record.Ended)
        return;
    // A record already standing at its end is not reported again, so OnComplete does not fire
    // twice.
    if (reached)
        FireComplete(record);
    End(index, true, false);
}

void TweenPlayer::End(std::uint32_t index, bool completed, bool silent)
{
    TweenRecord& record = m_pool[index];
    if (record.Generation == 0 || record.Ended)
        return;
    // Set before any callback or promise continuation runs, so a nested call to end this record
    // returns at once.
    record.Ended = true;
    if (!silent)
        Invoke(record.OnKill);
    if (record.Completion && record.Completion->IsPending())
    {
        const Promise completion = *record.Completion;
        // A record that completed earlier, such as a child in a looping sequence, counts as
        // completed even when it is killed later.
        if (completed || record.HasCompleted)
            completion.Resolve();
        else
            completion.Reject(silent ? "Tween target was destroyed" : "Tween was killed");
    }
    if (record.Kind == TweenKind::Sequence)
    {
        SequenceData& data = m_pool.Sequence(record.SequenceSlot);
        for (std::size_t i = 0; i < data.Entries.size(); ++i)
        {
            const SequenceEntry& entry = data.Entries[i];
            if (entry.IsCallback())
                continue;
            // Children share the owner's outcome, but one whose own target is gone ends silently,
            // without its OnKill.
            if (TweenRecord* child = m_pool.Find(entry.Child, entry.ChildGeneration))
                End(entry.Child, completed, silent || !IsTargetAlive(*child));
        }
    }
    // Comes last because the loop above still reads the sequence's entries through this record.
    m_pool.Retire(index);
}

}  // namespace Platform
