#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Platform
{

/// A fixed-capacity queue over storage taken once: pushing onto a full buffer drops the oldest item.
/// Index 0 is the oldest item.
template <class T>
class RingBuffer final
{
public:
    explicit RingBuffer(std::size_t capacity = 0) : m_items(capacity) {}

    std::size_t Capacity() const { return m_items.size(); }
    std::size_t Size() const { return m_size; }
    bool IsEmpty() const { return m_size == 0; }
    bool IsFull() const { return m_size == m_items.size(); }

    /// Keeps the newest items that fit.
    void SetCapacity(std::size_t capacity)
    {
        std::vector<T> items(capacity);
        const std::size_t kept = m_size < capacity ? m_size : capacity;
        for (std::size_t i = 0; i < kept; ++i)
            items[i] = (*this)[m_size - kept + i];
        m_items = std::move(items);
        m_head = 0;
        m_size = kept;
    }

    void Clear()
    {
        m_head = 0;
        m_size = 0;
    }

    void PushBack(const T& item)
    {
        if (m_items.empty())
            return;
        if (IsFull())
        {
            m_items[m_head] = item;
            m_head = (m_head + 1) % m_items.size();
            return;
        }
        m_items[(m_head + m_size) % m_items.size()] = item;
        ++m_size;
    }

    void PopFront()
    {
        if (m_size == 0)
            throw std::logic_error("PopFront on an empty ring buffer");
        m_head = (m_head + 1) % m_items.size();
        --m_size;
    }

    /// Front, Back and indexing need a buffer that is not empty.
    const T& Front() const { return (*this)[0]; }
    const T& Back() const { return (*this)[m_size - 1]; }

    const T& operator[](std::size_t index) const { return m_items[(m_head + index) % m_items.size()]; }

private:
    std::vector<T> m_items;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
};

}  // namespace Platform
