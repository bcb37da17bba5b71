#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Platform
{

enum class PromiseState
{
    Pending,
    Resolved,
    Rejected,
};

/// A value-less promise: settled at most once, resolved or rejected with a reason. Copies share one
/// state. Callbacks chained on it run when it settles, in the order they were chained, or at once
/// when it already has. Everything runs on the main thread, inside the call that settles it.
///
///     PromiseMakers::AfterSeconds(0.5f)
///         .Then([panel] { return panel->Show(); })   // a returned promise is followed
///         .Then([button] { button->SetActive(true); })
///         .Catch([](const std::string& reason) { Log::Debug("Intro skipped: " + reason); });
///
/// A rejection skips the `Then` steps after it and reaches the next `Catch`. An exception thrown by a
/// callback is logged and rejects the promise that step returned, so the frame loop carries on.
class Promise final
{
public:
    /// A new pending promise.
    Promise();
    // Copies only: a moved-from promise must still have a state to answer with.
    Promise(const Promise&) = default;
    Promise& operator=(const Promise&) = default;
    static Promise Resolved();
    static Promise Rejected(std::string reason);
    /// Resolved when every one is; rejected as soon as one is. Resolved at once when the list is empty.
    static Promise All(const std::vector<Promise>& promises);

    /// Settling a promise that already settled does nothing.
    void Resolve() const;
    void Reject(std::string reason) const;
    /// For a promise superseded by a newer one, so its chain ends instead of hanging.
    void Cancel() const { Reject("Cancelled"); }
    /// Settles as `other` settles (at once when it already has).
    void Follow(const Promise& other) const;

    PromiseState State() const;
    bool IsPending() const { return State() == PromiseState::Pending; }
    bool IsResolved() const { return State() == PromiseState::Resolved; }
    bool IsRejected() const { return State() == PromiseState::Rejected; }
    /// Empty unless rejected.
    const std::string& RejectionReason() const;

    /// `onResolved()` returns void, or a Promise that the returned promise then follows.
    template <class F>
    Promise Then(F onResolved) const;
    /// `onRejected(reason)` or `onRejected()`; the returned promise resolves after it ran, and also
    /// when this one resolves (there was nothing to catch).
    template <class F>
    Promise Catch(F onRejected) const;
    /// Runs either way; the returned promise then settles as this one did.
    template <class F>
    Promise Finally(F onSettled) const;

    bool operator==(const Promise& other) const { return m_state == other.m_state; }

private:
    struct Shared;
    using Handler = std::function<void(PromiseState, const std::string&)>;

    void AddHandler(Handler handler) const;
    void Settle(PromiseState state, std::string reason) const;
    static void Fail(const Promise& next, const char* what);
    /// Runs one step of a chain; an exception from it rejects `next` with its text. False when it threw.
    template <class G>
    static bool Guard(const Promise& next, G&& step);

    std::shared_ptr<Shared> m_state;
};

template <class G>
bool Promise::Guard(const Promise& next, G&& step)
{
    try
    {
        step();
        return true;
    }
    catch (const std::exception& e)
    {
        Fail(next, e.what());
    }
    catch (...)
    {
        Fail(next, "unknown exception");
    }
    return false;
}

template <class F>
Promise Promise::Then(F onResolved) const
{
    Promise next;
    AddHandler([next, f = std::move(onResolved)](PromiseState state, const std::string& reason) mutable {
        if (state == PromiseState::Rejected)
        {
            next.Reject(reason);
            return;
        }
        Guard(next, [&] {
            if constexpr (std::is_same_v<std::decay_t<std::invoke_result_t<F&>>, Promise>)
            {
                next.Follow(f());
            }
            else
            {
                f();
                next.Resolve();
            }
        });
    });
    return next;
}

template <class F>
Promise Promise::Catch(F onRejected) const
{
    Promise next;
    AddHandler([next, f = std::move(onRejected)](PromiseState state, const std::string& reason) mutable {
        if (state == PromiseState::Resolved)
        {
            next.Resolve();
            return;
        }
        Guard(next, [&] {
            if constexpr (std::is_invocable_v<F&, const std::string&>)
                f(reason);
            else
                f();
            next.Resolve();
        });
    });
    return next;
}

template <class F>
Promise Promise::Finally(F onSettled) const
{
    Promise next;
    AddHandler([next, f = std::move(onSettled)](PromiseState state, const std::string& reason) mutable {
        if (!Guard(next, f))
            return;
        if (state == PromiseState::Resolved)
            next.Resolve();
        else
            next.Reject(reason);
    });
    return next;
}

}  // namespace Platform
