#pragma once

#include "platform/tween/TweenPool.h"

#include <cstdint>

namespace Platform
{

/// Moves tweens and sequences through their time and ends them. Every call here may run game code
/// (setters and callbacks), so callers hold a TweenPool::Guard around them, and every step re-checks
/// whether the record it works on ended meanwhile.
class TweenPlayer final
{
public:
    explicit TweenPlayer(TweenPool& pool) : m_pool(pool) {}

    /// Moves a record from `from` to `to` seconds of its own time (delay included) and returns true when
    /// this move reached its end. `fresh`: the instant `from` has not been played yet (a start, or a
    /// pass that begins again), so steps placed exactly there still run.
    bool Seek(std::uint32_t index, double from, double to, bool fresh);
    /// After a Seek reached the end: the completion callback, the completion promise, then the end.
    void Finish(std::uint32_t index);
    /// Jumps to the end, firing what lies on the way; an endless record finishes its current pass.
    void Complete(std::uint32_t index);
    /// Kill: the kill callback (unless `silent`), a settled promise, then the record is retired with
    /// its nested steps. Silent ends are for dead targets: nothing may reach the game's objects.
    void End(std::uint32_t index, bool completed, bool silent);
    /// Reads the start values now (From tweens set their start value at once, before any step).
    void Capture(TweenRecord& record);
    void ApplyValue(TweenRecord& record, const float* value);

    static bool IsTargetAlive(const TweenRecord& record)
    {
        return !record.Target.HasLifetime || record.Target.Lifetime.Get() != nullptr;
    }
    /// Game code throws now and then; log it and carry on with the frame.
    static void Invoke(TweenCallback& callback);

private:
    bool SeekTween(TweenRecord& record, double from, double to, bool fresh);
    bool SeekSequence(TweenRecord& record, double from, double to, bool fresh);
    void PlayRange(TweenRecord& owner, SequenceData& data, double a, double b, bool fresh);
    void SeekChild(SequenceEntry& entry, double from, double to, bool fresh);
    void Rewind(SequenceData& data);
    void Apply(TweenRecord& record, double time);
    float EaseAt(const TweenRecord& record, float t) const;
    void FireComplete(TweenRecord& record);

    TweenPool& m_pool;
};

}  // namespace Platform
