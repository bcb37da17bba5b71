#pragma once

#include "platform/core/Object.h"

namespace Platform
{

/// A non-owning reference that reads as null once its object is destroyed.
/// Hold these, not raw pointers, across frames (HUD icons, the main cannon, tween targets).
template <class T>
class WeakRef final
{
public:
    WeakRef() = default;
    WeakRef(T* object)  // NOLINT: implicit on purpose, a reference is taken wherever a pointer is stored
    {
        if (object != nullptr)
        {
            m_object = object;
            const Object& base = *object;
            m_slot = base.SlotIndex();
            m_generation = base.SlotGeneration();
        }
    }

    T* Get() const
    {
        return m_object != nullptr && Object::IsAlive(m_slot, m_generation, static_cast<const Object*>(m_object))
                   ? m_object
                   : nullptr;
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    void Reset() { m_object = nullptr; }
    /// The pointer as stored, alive or not; only for identity comparisons.
    const T* Raw() const { return m_object; }
    bool operator==(const WeakRef& other) const { return m_object == other.m_object && m_generation == other.m_generation; }

private:
    T* m_object = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Platform
