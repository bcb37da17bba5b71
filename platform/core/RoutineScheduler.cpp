/*
 * Keeps a record for each live routine and decides when its coroutine frame is resumed, stopped
 * and destroyed. Start and Adopt fill a record and append it to the start-order list; awaiters
 * then write the wait into it, and the three phase calls of the main loop resume the records whose
 * wait is due. Ending or stopping a routine just marks its record. Collect destroys the marked
 * frames in a separate step, so a routine can stop itself without its frame vanishing beneath it.
 */
#include "platform/core/RoutineScheduler.h"

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <algorithm>
#include <exception>

namespace Platform
{
namespace
{
// Accumulated float frame times fall short of exact sums; a hair of slack keeps 0.5 s at 30 frames.
constexpr double TimeSlack = 1e-6;

std::string ExceptionText(const std::exception_ptr& exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}
}  // namespace

RoutineScheduler::RoutineScheduler(const Clock& clock) : m_clock(clock) {}

RoutineScheduler::~RoutineScheduler()
{
    for (std::uint32_t index = 0; index < m_records.size(); ++index)
        if (m_records[index].InUse)
            m_records[index].Stopped = true;
    m_resumeDepth = 0;
    // Frames are destroyed without calling back: stopped callbacks are not raised at shutdown.
    for (Record& record : m_records)
        record.StoppedCallback = nullptr;
    Collect();
}

std::uint32_t RoutineScheduler::Allocate(Routine::Handle frame, Component* host, std::uint32_t parent)
{
    std::uint32_t index;
    if (!m_free.empty())
    {
        index = m_free.back();
        m_free.pop_back();
    }
    else
    {
        index = static_cast<std::uint32_t>(m_records.size());
        m_records.emplace_back();
    }
    Record& record = m_records[index];
    record = Record{};
    record.Frame = frame;
    // One counter serves the whole scheduler, so a reused slot gets a new number and old handles
    // to it no longer match. It starts at 1 because 0 marks an invalid handle.
    record.Generation = m_nextGeneration++;
    record.StartOrder = m_nextStartOrder++;
    record.Host = host;
    record.HostKey = host;
    if (host != nullptr)
        host->m_hasHostedRoutines = true;
    record.Parent = parent;
    record.InUse = true;
    frame.promise().Scheduler = this;
    frame.promise().Record = index;
    m_order.push_back({index, host});
    return index;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* host)
{
    if (routine.IsEmpty())
        return {};
    if (host != nullptr && !host->GetSceneObject().IsActiveInHierarchy())
    {
        Log::Warning("Routine couldn't be started because the object '" + host->GetSceneObject().GetName() +
                     "' is inactive");
        // The frame has not been released on this path, so the routine's own destructor frees it.
        return {};
    }
    const std::uint32_t index = Allocate(routine.Release(), host, 0);
    // Taken before the body runs: Resume may grow the records or even finish and collect this
    // routine, so the returned handle can already be stale.
    const RoutineHandle handle{index, m_records[index].Generation};
    Resume(index);
    return handle;
}

std::uint32_t RoutineScheduler::Adopt(Routine::Handle handle, std::uint32_t parentRecord)
{
    Component* host = m_records[parentRecord].Host.Get();
    // Parents are stored as index + 1, so that record 0 can be a parent while 0 still means none.
    const std::uint32_t index = Allocate(handle, host, parentRecord + 1);
    // A child of a hosted routine belongs to the same host even if the host died meanwhile.
    m_records[index].HostKey = m_records[parentRecord].HostKey;
    m_order.back().HostKey = m_records[index].HostKey;
    return index;
}

void RoutineScheduler::Resume(std::uint32_t index)
{
    // A body can start further routines, which nests this call. Frames are collected here once the
    // depth is back to 0, since a frame still on the call stack must not be destroyed.
    ++m_resumeDepth;
    m_records[index].Frame.resume();
    --m_resumeDepth;
    if (m_resumeDepth == 0 && m_needsCollect)
        Collect();
}

// ReadyFrame is the first frame in which the wait may end: at frame 10, a wait of 3 frames gives
// 13, while a wait in seconds gives 11 plus a deadline, so 0 seconds still costs one frame.
void RoutineScheduler::SetWait(std::uint32_t record, RoutineWait wait, double value)
{
    Record& r = m_records[record];
    const std::uint64_t frame = m_clock.FrameCount();
    r.Wait = wait;
    r.Condition = nullptr;
    switch (wait)
    {
    case RoutineWait::Frames:
        r.ReadyFrame = frame + static_cast<std::uint64_t>(value);
        break;
    case RoutineWait::ScaledSeconds:
        r.ReadyFrame = frame + 1;
        r.Deadline = m_clock.Time() + value;
        break;
    case RoutineWait::RealSeconds:
        r.ReadyFrame = frame + 1;
        r.Deadline = m_clock.RealtimeSinceStartup() + value;
        break;
    case RoutineWait::EndOfFrame:
        // Asked for earlier in the frame, the wait ends in this frame's end phase; asked for
        // inside that phase, it moves to the next frame.
        r.ReadyFrame = m_phase == Phase::EndOfFrame ? frame + 1 : frame;
        break;
    case RoutineWait::FixedStep:
    case RoutineWait::Until:
        r.ReadyFrame = frame + 1;
        break;
    case RoutineWait::None:
    case RoutineWait::Nested:
        break;
    }
}

void RoutineScheduler::SetWaitUntil(std::uint32_t record, std::function<bool()> condition)
{
    // SetWait clears the condition, so it has to come before the new one is stored.
    SetWait(record, RoutineWait::Until, 0.0);
    m_records[record].Condition = std::move(condition);
}

void RoutineScheduler::MarkFinished(std::uint32_t record)
{
    Record& r = m_records[record];
    r.Finished = true;
    r.Wait = RoutineWait::None;
    if (r.Parent != 0)
        m_records[r.Parent - 1].Wait = RoutineWait::None;
    m_needsCollect = true;
}

bool RoutineScheduler::IsStopped(std::uint32_t record) const { return m_records[record].Stopped; }

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    if (!handle.IsValid() || handle.Index >= m_records.size())
        return false;
    const Record& r = m_records[handle.Index];
    return r.InUse && r.Generation == handle.Generation && !r.Stopped && !r.Finished;
}

void RoutineScheduler::OnStopped(RoutineHandle handle, std::function<void()> callback)
{
    if (IsRunning(handle))
        m_records[handle.Index].StoppedCallback = std::move(callback);
}

std::size_t RoutineScheduler::RunningCount() const
{
    std::size_t count = 0;
    for (const Record& r : m_records)
        if (r.InUse && !r.Stopped && !r.Finished)
            ++count;
    return count;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    if (IsRunning(handle))
        StopRecord(handle.Index);
}

void RoutineScheduler::StopAll(const Component* host)
{
    if (host == nullptr)
        return;
    // By position, and collected only at the end: a stopped routine's callback may start another,
    // which grows the list, and collecting on the way would close it up under the walk.
    ++m_stopping;
    for (std::size_t i = 0; i < m_order.size(); ++i)
    {
        const OrderEntry entry = m_order[i];
        if (entry.HostKey != host)
            continue;
        const Record& r = m_records[entry.Index];
        if (r.InUse && !r.Stopped && !r.Finished)
            StopRecord(entry.Index);
    }
    --m_stopping;
    CollectWhenIdle();
}

void RoutineScheduler::StopRecord(std::uint32_t index)
{
    Record& record = m_records[index];
    if (record.Stopped || record.Finished)
        return;
    // Marked before anything else runs, so a callback that stops this routine again returns at the
    // check above.
    record.Stopped = true;
    m_needsCollect = true;
    ++m_stopping;
    // Routines awaited by this one stop with it.
    const std::uint32_t key = index + 1;
    for (std::size_t i = 0; i < m_order.size(); ++i)
        if (const std::uint32_t other = m_order[i].Index; m_records[other].InUse && m_records[other].Parent == key)
            StopRecord(other);
    if (m_records[index].StoppedCallback)  // by index: the stops above may have grown the records
    {
        // Moved out first: the callback may start routines, and growing the records would move the
        // function while it runs.
        std::function<void()> callback = std::move(m_records[index].StoppedCallback);
        m_records[index].StoppedCallback = nullptr;
        callback();
    }
    --m_stopping;
    CollectWhenIdle();
}

// When it declines, m_needsCollect stays set, and the resume, phase or stop under way collects as
// it ends.
void RoutineScheduler::CollectWhenIdle()
{
    if (m_needsCollect && m_stopping == 0 && m_resumeDepth == 0 && m_phase == Phase::Idle)
        Collect();
}

bool RoutineScheduler::IsDue(const Record& r, Phase phase) const
{
    const std::uint64_t frame = m_clock.FrameCount();
    if (frame < r.ReadyFrame)
        return false;
    switch (phase)
    {
    case Phase::FixedStep:
        return r.Wait == RoutineWait::FixedStep;
    case Phase::EndOfFrame:
        return r.Wait == RoutineWait::EndOfFrame;
    case Phase::Update:
        switch (r.Wait)
        {
        case RoutineWait::Frames:
            return true;
        case RoutineWait::ScaledSeconds:
            // With the slack, an accumulated time of 0.4999995 meets a deadline of 0.5, as the sum
            // is 0.5000005.
            return m_clock.Time() + TimeSlack >= r.Deadline;
        case RoutineWait::RealSeconds:
            return m_clock.RealtimeSinceStartup() + TimeSlack >= r.Deadline;
        case RoutineWait::Until:
            return !r.Condition || r.Condition();
        default:
            return false;
        }
    case Phase::Idle:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumePhase(Phase phase)
{
    m_phase = phase;
    // The walk goes over a copy of the indices, so m_order may grow or be closed up by Collect
    // while the routines run.
    m_snapshot.clear();
    for (const OrderEntry& entry : m_order)
        m_snapshot.push_back(entry.Index);
    for (std::uint32_t index : m_snapshot)
    {
        Record& r = m_records[index];
        if (!r.InUse || r.Stopped || r.Finished)
            continue;
        // A null key means a process-wide routine; a set key with a dead host means its component
        // is gone, and the routine goes with it.
        if (r.HostKey != nullptr && !r.Host.IsAlive())
        {
            StopRecord(index);
            continue;
        }
        bool due = false;
        try
        {
            due = IsDue(r, phase);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Routine wait condition threw: ") + e.what());
            StopRecord(index);
            continue;
        }
        // Looked up again by index, as the condition may have stopped this routine or grown the
        // records.
        if (due && !m_records[index].Stopped)
        {
            m_records[index].Wait = RoutineWait::None;
            Resume(index);
        }
    }
    m_phase = Phase::Idle;
    if (m_needsCollect)
        Collect();
}

void RoutineScheduler::ResumeFixedStep() { ResumePhase(Phase::FixedStep); }
void RoutineScheduler::ResumeUpdate() { ResumePhase(Phase::Update); }
void RoutineScheduler::ResumeEndOfFrame() { ResumePhase(Phase::EndOfFrame); }

void RoutineScheduler::Collect()
{
    // Destroying a frame runs its locals' destructors, which may stop other routines.
    if (m_collecting)
        return;
    m_collecting = true;
    // Cleared before the walk: a destructor that stops another routine sets it again, and the end
    // of this method then runs another pass.
    m_needsCollect = false;
    bool released = false;
    for (std::uint32_t index = 0; index < m_records.size(); ++index)
    {
        Record& r = m_records[index];
        if (!r.InUse || (!r.Finished && !r.Stopped))
            continue;
        // Top-level routines are logged here; a nested one's exception is for the awaiting
        // routine, through await_resume. It has to be read before Release destroys the frame that
        // holds it.
        if (r.Finished && r.Parent == 0 && r.Frame.promise().Exception)
        {
            const std::string host = r.Host ? " on '" + r.Host->GetSceneObject().GetName() + "'" : std::string();
            Log::Error("Unhandled exception in routine" + host + ": " + ExceptionText(r.Frame.promise().Exception));
        }
        Release(index);
        released = true;
    }
    if (released)
        std::erase_if(m_order, [this](const OrderEntry& entry) { return !m_records[entry.Index].InUse; });
    m_collecting = false;
    if (m_needsCollect)
        Collect();
}

void RoutineScheduler::Release(std::uint32_t index)
{
    Record& r = m_records[index];
    Routine::Handle frame = r.Frame;
    // The record is emptied before the frame goes, because destructors of the frame's locals may
    // call the scheduler, which must find the slot unused. The reference is not used after
    // destroy, as the records may have grown.
    r.InUse = false;
    r.Frame = nullptr;
    r.Condition = nullptr;
    r.StoppedCallback = nullptr;
    r.Host.Reset();
    m_free.push_back(index);
    if (frame)
        frame.destroy();
}

}  // namespace Platform
