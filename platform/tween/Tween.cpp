/*
 * Builds tweens as records in the current manager's pool and carries out the calls made on their
 * handles. Every call on an existing handle first looks up its record by index and generation, so
 * a stale handle finds nothing and the call does nothing. Settings write straight into the record,
 * which the manager reads in its steps. Loops, delay, relative mode and From() are accepted only
 * before the tween has got too far for them to take effect. Calls that run getters, setters or
 * callbacks hold a pool guard meanwhile.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
namespace
{
// Times below zero and NaN become 0: -0.5 gives 0, 0.5 stays 0.5.
double Seconds(float value) { return std::isnan(value) ? 0.0 : std::max(0.0, static_cast<double>(value)); }

// Inserting a tween copies its length into the sequence's entry and duration, so a later change to
// loops or delay would leave the sequence with the old length.
bool CanChangeTimeline(const TweenRecord& record)
{
    if (record.Parent == TweenRecord::NoParent && !record.Started)
        return true;
    Log::Warning("Set a tween's loops, delay and direction before it starts or joins a sequence");
    return false;
}
}  // namespace

// Null both without a manager and for a stale handle. TryCurrent is used because handles may
// outlive the manager, and Current would throw.
TweenRecord* Tween::Record() const
{
    TweenManager* manager = TweenManager::TryCurrent();
    return manager != nullptr ? manager->Find(m_index, m_generation) : nullptr;
}

// `input` holds the end value of a to-tween or the amounts of a wave. Throws when no manager is
// running, unlike calls on existing handles.
Tween Tween::Make(const TweenTarget& target, TweenMotion motion, TweenValueKind kind, const float* input,
                  float duration, TweenValueGetter getter, TweenValueSetter setter)
{
    TweenManager& manager = TweenManager::Current();
    const std::uint32_t index = manager.CreateRecord(TweenKind::Tween);
    TweenRecord& record = manager.Pool()[index];
    // Set through the pool because searches by target compare the key listed beside each live
    // record, not only the record's own target.
    manager.Pool().SetTarget(index, target);
    record.Motion = motion;
    record.ValueKind = kind;
    record.Duration = Seconds(duration);
    // The wave of a punch or shake is its shape; easing it again would bunch the swings up.
    record.EaseType = motion == TweenMotion::To ? Easing::Default : Ease::Linear;
    // An interval passes null. Other callers must supply four floats, padding shorter values with
    // zeros.
    if (input != nullptr)
        for (int i = 0; i < 4; ++i)
            record.Input[i] = input[i];
    record.Getter = std::move(getter);
    record.Setter = std::move(setter);
    return Tween(index, record.Generation);
}

// Only a shake draws a seed, so adding a punch does not change the shakes that follow it.
Tween Tween::MakeWave(const TweenTarget& target, TweenMotion motion, TweenValueKind kind, Vector3 amount,
                      float duration, TweenValueGetter getter, TweenValueSetter setter)
{
    const float input[4] = {amount.x, amount.y, amount.z, 0.0f};
    Tween tween = Make(target, motion, kind, input, duration, std::move(getter), std::move(setter));
    if (motion == TweenMotion::Shake)
        if (TweenRecord* record = tween.Record())
            record->Seed = TweenManager::Current().NextShakeSeed();
    return tween;
}

Tween Tween::Interval(float seconds)
{
    return Make(nullptr, TweenMotion::Interval, TweenValueKind::None, nullptr, seconds, nullptr, nullptr);
}

// The wait is the interval's duration, so the callback is its completion callback. Even a wait of
// 0 never calls it from in here.
Tween Tween::DelayedCall(float seconds, TweenCallback callback, TimeMode time)
{
    return Interval(seconds).SetTimeMode(time).OnComplete(std::move(callback));
}

// Marks the start as given, which also makes a later From() on this tween fail.
void Tween::SetStart(const float* start) const
{
    if (TweenRecord* record = Record())
    {
        for (int i = 0; i < 4; ++i)
            record->Start[i] = start[i];
        record->HasStart = true;
    }
}

void Tween::SetWave(int vibrato, float elasticity, float randomness, bool fadeOut) const
{
    if (TweenRecord* record = Record())
    {
        record->Vibrato = vibrato;
        record->Elasticity = elasticity;
        record->Randomness = randomness;
        record->FadeOut = fadeOut;
    }
}

// The last SetEase wins: a named ease switches off a curve set before, and a curve takes over from
// a named ease.
Tween Tween::SetEase(Ease ease) const
{
    if (TweenRecord* record = Record())
    {
        record->EaseType = ease;
        record->UseCurve = false;
    }
    return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const
{
    if (TweenRecord* record = Record())
    {
        record->Curve = curve;
        record->UseCurve = true;
    }
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const
{
    if (TweenRecord* record = Record(); record != nullptr && CanChangeTimeline(*record))
    {
        // Stored the other way round from the argument: 0 means endless in the record. So -1
        // becomes 0, 0 becomes 1 and 3 stays 3.
        record->Loops = loops < 0 ? 0 : std::max(loops, 1);
        record->Looping = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (TweenRecord* record = Record(); record != nullptr && CanChangeTimeline(*record))
        record->Delay = Seconds(seconds);
    return *this;
}

Tween Tween::SetTimeMode(TimeMode time) const
{
    if (TweenRecord* record = Record())
        record->Time = time;
    return *this;
}

Tween Tween::SetSpeed(float speed) const
{
    if (TweenRecord* record = Record())
        record->Speed = std::isnan(speed) ? 0.0f : std::max(0.0f, speed);
    // The manager multiplies each frame's time by this and skips a tween whose product is 0, which
    // is how 0 holds it in place.
    return *this;
}

Tween Tween::SetId(TweenId id) const
{
    if (TweenRecord* record = Record())
        record->Id = id;
    return *this;
}

Tween Tween::SetTarget(TweenTarget target) const
{
    if (Record() != nullptr)
        TweenManager::Current().Pool().SetTarget(m_index, target);
    return *this;
}

// Ignored without a message once the end value has been resolved, as the flag could no longer
// change it.
Tween Tween::SetRelative(bool relative) const
{
    if (TweenRecord* record = Record(); record != nullptr && !record->Captured)
        record->Relative = relative;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const
{
    if (TweenRecord* record = Record())
        record->Snap = snapping;
    return *this;
}

// A null `value` means turning the tween around; otherwise it points to four floats of type
// `kind`.
Tween Tween::FromValue(TweenValueKind kind, const float* value) const
{
    TweenManager* manager = TweenManager::TryCurrent();
    TweenRecord* record = Record();
    if (manager == nullptr || record == nullptr || record->Kind != TweenKind::Tween)
        return *this;
    if (record->Motion != TweenMotion::To || record->Captured || record->HasStart)
    {
        Log::Error("From() works on a to-tween that has not started yet");
        return *this;
    }
    const bool rotation = record->ValueKind == TweenValueKind::Rotation;
    // A rotation tween also takes a Vector3, read as Euler degrees.
    if (value != nullptr && kind != record->ValueKind && !(rotation && kind == TweenValueKind::Vector3))
    {
        Log::Error("From() was given a value of another type than the tween's");
        return *this;
    }
    // The getter and setter called below are the game's own code and may make or end tweens while
    // `record` is still in use.
    TweenPool::Guard guard(manager->Pool());
    TweenPlayer& player = manager->Player();
    // Capture reads the value held now and resolves the end the tween was made with (relative or not).
    player.Capture(*record);
    // With the target at 5 and an end of 10, Capture gives start 5 and end 10; the swap makes it
    // 10 to 5, and the target is set to 10 below.
    if (value == nullptr)
    {
        // From the end back to where the target is now.
        for (int i = 0; i < 4; ++i)
            std::swap(record->Start[i], record->End[i]);
    }
    else if (rotation)
    {
        TweenValueTraits<Quaternion>::Write(Quaternion::Euler({value[0], value[1], value[2]}), record->Start);
    }
    else
    {
        for (int i = 0; i < 4; ++i)
            record->Start[i] = value[i];
    }
    record->HasStart = true;
    record->HasEnd = true;
    // The setter may reach into the target, so it is not called once the target is gone.
    if (TweenPlayer::IsTargetAlive(*record))
        player.ApplyValue(*record, record->Start);
    return *this;
}

Tween Tween::From() const { return FromValue(TweenValueKind::None, nullptr); }

Tween Tween::From(float value) const
{
    const float v[4] = {value, 0.0f, 0.0f, 0.0f};
    return FromValue(TweenValueKind::Float, v);
}

Tween Tween::From(Vector2 value) const
{
    const float v[4] = {value.x, value.y, 0.0f, 0.0f};
    return FromValue(TweenValueKind::Vector2, v);
}

// Also the form for rotation tweens, which FromValue turns into a quaternion.
Tween Tween::From(Vector3 value) const
{
    const float v[4] = {value.x, value.y, value.z, 0.0f};
    return FromValue(TweenValueKind::Vector3, v);
}

Tween Tween::From(Color value) const
{
    const float v[4] = {value.r, value.g, value.b, value.a};
    return FromValue(TweenValueKind::Color, v);
}

// There is one slot for each kind of callback, so a second call replaces the first.
Tween Tween::OnUpdate(TweenCallback callback) const
{
    if (TweenRecord* record = Record())
        record->OnUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(TweenCallback callback) const
{
    if (TweenRecord* record = Record())
        record->OnComplete = std::move(callback);
    return *this;
}

Tween Tween::OnKill(TweenCallback callback) const
{
    if (TweenRecord* record = Record())
        record->OnKill = std::move(callback);
    return *this;
}

void Tween::Complete() const
{
    TweenManager* manager = TweenManager::TryCurrent();
    if (manager == nullptr || Record() == nullptr)
        return;
    TweenPool::Guard guard(manager->Pool());
    manager->Player().Complete(m_index);
}

// With `complete` this takes the same path as Complete(). Otherwise End is also told whether the
// target is already gone.
void Tween::Kill(bool complete) const
{
    TweenManager* manager = TweenManager::TryCurrent();
    TweenRecord* record = Record();
    if (manager == nullptr || record == nullptr)
        return;
    TweenPool::Guard guard(manager->Pool());
    if (complete)
        manager->Player().Complete(m_index);
    else
        manager->Player().End(m_index, false, !TweenPlayer::IsTargetAlive(*record));
}

bool Tween::IsActive() const { return Record() != nullptr; }

// A stale handle reads 0 here, the same as a tween held at speed 0; IsActive tells them apart.
float Tween::GetSpeed() const
{
    const TweenRecord* record = Record();
    return record != nullptr ? record->Speed : 0.0f;
}

float Tween::Duration() const
{
    const TweenRecord* record = Record();
    return record != nullptr ? static_cast<float>(record->Duration) : 0.0f;
}

double Tween::Elapsed() const
{
    const TweenRecord* record = Record();
    return record != nullptr ? record->Elapsed : 0.0;
}

}  // namespace Platform
