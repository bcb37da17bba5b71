#pragma once

#include "src/frameworks/pooling/PoolBase.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Kestrane::ObjectPooling
{

/// A pool of plain objects, reused last in, first out. The pool owns what it holds; a popped object
/// belongs to the caller until it is pushed back (the unique_ptr makes a second push of one object
/// impossible). Once disposed, the pool frees what is pushed into it.
template <class T>
class ObjectPool final : public PoolBase<T>
{
public:
    static std::unique_ptr<ObjectPool> CreatePool() { return std::make_unique<ObjectPool>(); }

    /// Constructs `count` objects with `args` and keeps them.
    template <class... Args>
    void Allocate(int count, const Args&... args)
    {
        if (count <= 0)
            return;
        m_stack.reserve(m_stack.size() + static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            CreateInstance(args...);
    }

    /// Constructs one object with `args` and keeps it in the pool.
    template <class... Args>
    T& CreateInstance(const Args&... args)
    {
        m_stack.push_back(std::make_unique<T>(args...));
        T& created = *m_stack.back();
        this->OnInstanceCreated().Invoke(created);
        return created;
    }

    /// `args` are used only when the pool is empty and has to construct one.
    template <class... Args>
    std::unique_ptr<T> Pop(const Args&... args)
    {
        if (m_stack.empty())
            CreateInstance(args...);
        std::unique_ptr<T> popped = std::move(m_stack.back());
        m_stack.pop_back();
        this->OnInstancePopped().Invoke(*popped);
        return popped;
    }

    void Push(std::unique_ptr<T> object)
    {
        if (!object)
            return;
        if (m_isDisposed)
        {
            this->OnInstanceDisposed().Invoke(*object);
            return;
        }
        T& pushed = *object;
        m_stack.push_back(std::move(object));
        this->OnInstancePushed().Invoke(pushed);
    }

    std::size_t GetPooledCount() const { return m_stack.size(); }
    bool IsDisposed() const { return m_isDisposed; }

    /// Hands every pooled object to the disposed notice, then frees it; popped objects stay with their
    /// holders until they are pushed, which frees them the same way.
    void DisposePool() override
    {
        m_isDisposed = true;
        while (!m_stack.empty())
        {
            std::unique_ptr<T> disposed = std::move(m_stack.back());
            m_stack.pop_back();
            this->OnInstanceDisposed().Invoke(*disposed);
        }
        this->OnPoolDisposed().Invoke();
    }

private:
    std::vector<std::unique_ptr<T>> m_stack;
    bool m_isDisposed = false;
};

}  // namespace Kestrane::ObjectPooling
