/*
 * A chainable handle over a sequence record that lives in the tween manager's pool. Create makes
 * the record, the placement methods hand tweens, pauses and callbacks to the manager, and the
 * settings go through the wrapped tween handle. The methods are const because they change the
 * record, not the handle, and they return a copy that refers to the same sequence.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"

#include <cmath>

namespace Platform
{

Sequence Sequence::Create()
{
    TweenManager& manager = TweenManager::Current();
    const std::uint32_t index = manager.CreateRecord(TweenKind::Sequence);
    TweenRecord& record = manager.Pool()[index];
    // The nested tweens bring their own eases, so the timeline itself runs evenly and does not
    // bend their timing a second time.
    record.EaseType = Ease::Linear;
    // The generation goes with the index so that a later lookup can tell this record from another
    // one that reuses its slot.
    return Sequence(Tween(index, record.Generation));
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Without a manager the step is dropped, but the handle still comes back so the chain can go
    // on.
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->Append(m_tween, tween);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const
{
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->Join(m_tween, tween);
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const
{
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->Insert(m_tween, time, tween);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->AppendInterval(m_tween, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const
{
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->PrependInterval(m_tween, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const
{
    // The record's current duration is the end of the timeline so far: after appended steps of 0.2
    // and 0.3 the callback lands at 0.5. With a stale handle there is no record to read, and the
    // callback is dropped.
    if (TweenManager* manager = TweenManager::TryCurrent())
        if (TweenRecord* record = manager->Find(m_tween.m_index, m_tween.m_generation))
            manager->InsertCallback(m_tween, record->Duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, TweenCallback callback) const
{
    if (TweenManager* manager = TweenManager::TryCurrent())
        manager->InsertCallback(m_tween, time, std::move(callback));
    return *this;
}

Sequence Sequence::SetLoops(int loops, LoopType type) const
{
    // A timeline has no single end value to build on from pass to pass, so incremental becomes a
    // restart; other loop types go through unchanged.
    m_tween.SetLoops(loops, type == LoopType::Incremental ? LoopType::Restart : type);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const
{
    m_tween.SetDelay(seconds);
    return *this;
}

Sequence Sequence::SetTimeMode(TimeMode time) const
{
    m_tween.SetTimeMode(time);
    return *this;
}

Sequence Sequence::SetSpeed(float speed) const
{
    m_tween.SetSpeed(speed);
    return *this;
}

Sequence Sequence::SetId(TweenId id) const
{
    m_tween.SetId(id);
    return *this;
}

Sequence Sequence::SetTarget(TweenTarget target) const
{
    m_tween.SetTarget(target);
    return *this;
}

Sequence Sequence::OnUpdate(TweenCallback callback) const
{
    m_tween.OnUpdate(std::move(callback));
    return *this;
}

Sequence Sequence::OnComplete(TweenCallback callback) const
{
    m_tween.OnComplete(std::move(callback));
    return *this;
}

Sequence Sequence::OnKill(TweenCallback callback) const
{
    m_tween.OnKill(std::move(callback));
    return *this;
}

}  // namespace Platform

