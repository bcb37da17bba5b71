#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace Platform
{

class RoutineScheduler;

/// Identifies a started routine; stale handles (the routine ended or was stopped) are ignored.
struct RoutineHandle
{
    std::uint32_t Index = 0;
    std::uint32_t Generation = 0;

    bool IsValid() const { return Generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// A timed routine: a C++20 coroutine that reads like a script and waits with `co_await`.
///
///     Routine Spawner::ReleaseBalls(int count)   // parameters by value: the frame outlives the caller
///     {
///         for (int i = 0; i < count; ++i)
///         {
///             co_await WaitSeconds(0.5f);           // scaled time: pausing the game pauses the spawner
///             Release();
///         }
///     }
///
/// A routine does nothing until it is started (on a host component, or on the process-wide runner);
/// starting runs its body synchronously up to the first wait. Awaiting a routine from a routine runs it
/// nested: stopping the outer one stops the inner one. An exception leaving a nested routine reaches the
/// awaiting routine; one leaving a top-level routine is logged as an error and ends that routine only.
/// Never make a capturing lambda a coroutine: the closure dies before the frame does.
/// Build a wait that holds a closure as a named local (`WaitUntil loaded(...); co_await loaded;`):
/// g++ 12 destroys temporaries made inside a co_await expression twice, and a closure's captures with them.
class Routine final
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type
    {
        RoutineScheduler* Scheduler = nullptr;
        std::uint32_t Record = 0;
        std::exception_ptr Exception;
        std::coroutine_handle<> Continuation;
        bool Done = false;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { Exception = std::current_exception(); }

        // Frames come from size-classed free lists: routines started on every event must not hit the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* memory, std::size_t size) noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsEmpty() const { return !m_handle; }

    // Awaiting a routine: runs it nested and resumes when it ends.
    bool await_ready() const noexcept { return !m_handle; }
    bool await_suspend(Handle awaiting);
    void await_resume();

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle Release()
    {
        Handle h = m_handle;
        m_handle = nullptr;
        return h;
    }

    Handle m_handle;
    Handle m_started;  // set once ownership moved to the scheduler, to read the nested result
};

enum class RoutineWait
{
    None,
    Frames,
    ScaledSeconds,
    RealSeconds,
    Until,
    EndOfFrame,
    FixedStep,
    Nested,
};

/// The waits a routine can `co_await`. A wait of 0 seconds (or less) still yields one frame.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFrames
{
    int Count = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Scaled seconds: stands still while the time scale is 0.
struct WaitSeconds
{
    double Seconds = 0.0;
    explicit WaitSeconds(double seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Real seconds: keeps running while play is stopped.
struct WaitRealSeconds
{
    double Seconds = 0.0;
    explicit WaitRealSeconds(double seconds) : Seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Tested once a frame after the updates, from the next frame on.
struct WaitUntil
{
    std::function<bool()> Condition;
    explicit WaitUntil(std::function<bool()> condition) : Condition(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitFixedStep
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace Platform
