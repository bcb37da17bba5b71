#pragma once

#include <cstddef>
#include <cstdint>

namespace Platform
{

/// Root of everything with identity: scene objects, components and the game's services.
/// Each object takes a slot in a process-wide table; weak references check the slot's generation,
/// so a destroyed object reads as missing instead of dangling.
class Object
{
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Stable for the object's life and never reused: usable as a map key.
    std::uint64_t GetInstanceId() const { return m_instanceId; }

    std::uint32_t SlotIndex() const { return m_slot; }
    std::uint32_t SlotGeneration() const { return m_generation; }
    static bool IsAlive(std::uint32_t slot, std::uint32_t generation, const Object* expected);
    /// Objects of every kind alive now (scene objects, components, services): a leak shows as growth.
    static std::size_t LiveCount();
    /// Objects made since the process started, destroyed ones included.
    static std::uint64_t MadeCount();

private:
    std::uint64_t m_instanceId = 0;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

}  // namespace Platform
