#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform
{

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

/// A move-only callable that keeps its closure in an inline buffer. Tween records hold several of
/// these and are reused, so a typical closure (a few pointers and values, or a std::function) costs
/// no heap allocation when a tween is made. Closures larger than `Capacity` still work: they go to
/// the heap, which is the one case that allocates.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> final
{
    static_assert(Capacity >= sizeof(void*), "the buffer must at least hold the pointer of a heap closure");

public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}  // NOLINT: reads like std::function

    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, InlineFunction> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    InlineFunction(F&& callable)  // NOLINT: implicit, so lambdas pass straight in
    {
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>)
        {
            if (callable == nullptr)
                return;
        }
        else if constexpr (std::is_same_v<Stored, std::function<R(Args...)>>)
        {
            if (!callable)
                return;
        }
        if constexpr (FitsInline<Stored>())
        {
            ::new (static_cast<void*>(m_storage)) Stored(std::forward<F>(callable));
            m_ops = &InlineOps<Stored>::Table;
        }
        else
        {
            *reinterpret_cast<Stored**>(m_storage) = new Stored(std::forward<F>(callable));
            m_ops = &HeapOps<Stored>::Table;
        }
    }

    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept
    {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return m_ops != nullptr; }

    R operator()(Args... args)
    {
        return m_ops->Invoke(m_storage, std::forward<Args>(args)...);
    }

    void Reset() noexcept
    {
        if (m_ops != nullptr)
        {
            const Ops* ops = m_ops;
            m_ops = nullptr;
            ops->Destroy(m_storage);
        }
    }

    /// True when the closure lives in the inline buffer (tests use it to check the common closures fit).
    bool IsInline() const { return m_ops != nullptr && m_ops->Inline; }

private:
    struct Ops
    {
        R (*Invoke)(void* storage, Args&&... args);
        void (*Move)(void* to, void* from) noexcept;
        void (*Destroy)(void* storage) noexcept;
        bool Inline;
    };

    template <class Stored>
    static constexpr bool FitsInline()
    {
        return sizeof(Stored) <= Capacity && alignof(Stored) <= alignof(void*) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }

    template <class Stored>
    struct InlineOps
    {
        static R Invoke(void* storage, Args&&... args)
        {
            return std::invoke(*static_cast<Stored*>(storage), std::forward<Args>(args)...);
        }
        static void Move(void* to, void* from) noexcept
        {
            ::new (to) Stored(std::move(*static_cast<Stored*>(from)));
            static_cast<Stored*>(from)->~Stored();
        }
        static void Destroy(void* storage) noexcept { static_cast<Stored*>(storage)->~Stored(); }
        static constexpr Ops Table{&Invoke, &Move, &Destroy, true};
    };

    template <class Stored>
    struct HeapOps
    {
        static R Invoke(void* storage, Args&&... args)
        {
            return std::invoke(**static_cast<Stored**>(storage), std::forward<Args>(args)...);
        }
        static void Move(void* to, void* from) noexcept { *static_cast<Stored**>(to) = *static_cast<Stored**>(from); }
        static void Destroy(void* storage) noexcept { delete *static_cast<Stored**>(storage); }
        static constexpr Ops Table{&Invoke, &Move, &Destroy, false};
    };

    void MoveFrom(InlineFunction& other) noexcept
    {
        if (other.m_ops == nullptr)
            return;
        other.m_ops->Move(m_storage, other.m_storage);
        m_ops = other.m_ops;
        other.m_ops = nullptr;
    }

    alignas(void*) unsigned char m_storage[Capacity];
    const Ops* m_ops = nullptr;
};

}  // namespace Platform
