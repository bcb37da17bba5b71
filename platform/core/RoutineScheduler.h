#pragma once

#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform
{

class Clock;
class Component;

/// Runs every routine of the game. Routines hosted on a component stop for good when the host is
/// deactivated or destroyed; routines due in the same phase resume in the order they were started.
class RoutineScheduler final
{
public:
    explicit RoutineScheduler(const Clock& clock);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the body up to its first wait before returning. `host` may be null for process-wide routines.
    RoutineHandle Start(Routine routine, Component* host = nullptr);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    bool IsRunning(RoutineHandle handle) const;
    /// Called when the routine is stopped before it ends (not when it ends by itself).
    void OnStopped(RoutineHandle handle, std::function<void()> callback);
    std::size_t RunningCount() const;

    // Main-loop phases.
    void ResumeFixedStep();
    void ResumeUpdate();
    void ResumeEndOfFrame();

    /// The phase being run, so that a wait registered inside the end-of-frame phase waits for the next one.
    bool IsInEndOfFrame() const { return m_phase == Phase::EndOfFrame; }
    bool IsInFixedStep() const { return m_phase == Phase::FixedStep; }

    // Used by the awaiters.
    void SetWait(std::uint32_t record, RoutineWait wait, double value);
    void SetWaitUntil(std::uint32_t record, std::function<bool()> condition);
    std::uint32_t Adopt(Routine::Handle handle, std::uint32_t parentRecord);
    void MarkFinished(std::uint32_t record);
    bool IsStopped(std::uint32_t record) const;

private:
    enum class Phase
    {
        Idle,
        FixedStep,
        Update,
        EndOfFrame,
    };

    struct Record
    {
        Routine::Handle Frame;
        std::uint32_t Generation = 0;
        std::uint64_t StartOrder = 0;
        WeakRef<Component> Host;
        const Component* HostKey = nullptr;
        std::uint32_t Parent = 0;  // record index + 1 of the routine awaiting this one; 0 for none
        RoutineWait Wait = RoutineWait::None;
        double Deadline = 0.0;
        std::uint64_t ReadyFrame = 0;
        std::function<bool()> Condition;
        std::function<void()> StoppedCallback;
        bool InUse = false;
        bool Stopped = false;
        bool Finished = false;
        bool Running = false;
    };

    std::uint32_t Allocate(Routine::Handle frame, Component* host, std::uint32_t parent);
    bool IsDue(const Record& record, Phase phase) const;
    void Resume(std::uint32_t index);
    void ResumePhase(Phase phase);
    void StopRecord(std::uint32_t index);
    void Collect();
    /// Collects unless a resume, a phase or a stop is under way (they walk the lists collecting changes).
    void CollectWhenIdle();
    void Release(std::uint32_t index);

    const Clock& m_clock;
    std::vector<Record> m_records;
    std::vector<std::uint32_t> m_free;
    // A live record in start order, with its host beside it: stopping a host's routines (every component
    // disable does) scans these without touching the records.
    struct OrderEntry
    {
        std::uint32_t Index;
        const Component* HostKey;
    };
    std::vector<OrderEntry> m_order;
    std::vector<std::uint32_t> m_snapshot;
    std::uint64_t m_nextStartOrder = 1;
    std::uint32_t m_nextGeneration = 1;
    Phase m_phase = Phase::Idle;
    int m_resumeDepth = 0;
    int m_stopping = 0;
    bool m_needsCollect = false;
    bool m_collecting = false;
};

}  // namespace Platform
