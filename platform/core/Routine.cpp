/*
 * Implements the coroutine side of routines: pooled memory for their frames, the move and destroy
 * rules of the owning handle, nesting through co_await, and the waits. A wait's await_suspend
 * takes the scheduler and record index from the promise and files its condition there; the
 * coroutine then stays suspended until a later phase of the scheduler resumes it. An awaited
 * routine hands its frame to the scheduler and runs at once, and its final suspension passes
 * control back to the awaiting one.
 */
#include "platform/core/Routine.h"

#include "platform/core/RoutineScheduler.h"

#include <array>
#include <cstdlib>
#include <new>

namespace Platform
{
namespace
{
// Size classes of 64 bytes up to 2 KiB; larger frames go straight to the heap.
constexpr std::size_t ClassBytes = 64;
constexpr std::size_t ClassCount = 32;

struct FreeNode
{
    FreeNode* Next;
};

std::array<FreeNode*, ClassCount>& FreeLists()
{
    static std::array<FreeNode*, ClassCount> lists{};
    return lists;
}

// Rounds up to whole classes, counted from 0: 1 to 64 bytes give 0, 65 gives 1, 2048 gives 31, and
// 2049 gives 32, which is past the lists.
std::size_t ClassOf(std::size_t size) { return (size + ClassBytes - 1) / ClassBytes - 1; }
}  // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= ClassCount)
        return ::operator new(size);
    FreeNode*& head = FreeLists()[sizeClass];
    if (head != nullptr)
    {
        FreeNode* node = head;
        head = node->Next;
        return node;
    }
    return ::operator new((sizeClass + 1) * ClassBytes);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) noexcept
{
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= ClassCount)
    {
        ::operator delete(memory);
        return;
    }
    // The freed block itself holds the list link, so pooling needs no extra memory; the block
    // stays in its class for the next frame.
    auto* node = static_cast<FreeNode*>(memory);
    node->Next = FreeLists()[sizeClass];
    FreeLists()[sizeClass] = node;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept
{
    promise_type& promise = finished.promise();
    promise.Done = true;
    if (promise.Scheduler != nullptr)
        promise.Scheduler->MarkFinished(promise.Record);
    // Returning the handle transfers control to the awaiting routine without nesting another
    // resume call. It is empty when the child ended during its first run, as
    // Routine::await_suspend sets it after that run.
    if (promise.Continuation)
    {
        std::coroutine_handle<> next = promise.Continuation;
        promise.Continuation = nullptr;
        return next;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (m_handle)
            m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    // A routine that was never started owns its frame; a started one belongs to the scheduler.
    if (m_handle)
        m_handle.destroy();
}

bool Routine::await_suspend(Handle awaiting)
{
    promise_type& parent = awaiting.promise();
    RoutineScheduler* scheduler = parent.Scheduler;
    Handle child = Release();
    m_started = child;
    const std::uint32_t record = scheduler->Adopt(child, parent.Record);
    // Set before the child runs, because the child's end clears this wait through MarkFinished.
    scheduler->SetWait(parent.Record, RoutineWait::Nested, 0.0);
    child.resume();
    if (child.promise().Done)
    {
        scheduler->SetWait(parent.Record, RoutineWait::None, 0.0);
        return false;  // finished synchronously: carry on without yielding a frame
    }
    if (scheduler->IsStopped(record))
        return true;  // stopped while starting; the awaiting routine is stopped with it
    child.promise().Continuation = awaiting;
    return true;
}

void Routine::await_resume()
{
    // The finished child's frame is still readable here: collection waits until the outermost
    // Resume has returned.
    if (m_started && m_started.promise().Exception)
        std::rethrow_exception(m_started.promise().Exception);
}

void NextFrame::await_suspend(Routine::Handle h) const
{
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::Frames, 1.0);
}

void WaitFrames::await_suspend(Routine::Handle h) const
{
    // At least one frame: a count of 0 or -2 becomes 1, and 3 stays 3.
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::Frames, Count < 1 ? 1.0 : Count);
}

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::ScaledSeconds, Seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const
{
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::RealSeconds, Seconds);
}

void WaitUntil::await_suspend(Routine::Handle h)
{
    h.promise().Scheduler->SetWaitUntil(h.promise().Record, std::move(Condition));
}

void WaitEndOfFrame::await_suspend(Routine::Handle h) const
{
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::EndOfFrame, 0.0);
}

void WaitFixedStep::await_suspend(Routine::Handle h) const
{
    h.promise().Scheduler->SetWait(h.promise().Record, RoutineWait::FixedStep, 0.0);
}

}  // namespace Platform
