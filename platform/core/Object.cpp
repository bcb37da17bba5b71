/*
 * Gives each Object an instance id and a slot in a process-wide table, then uses the slot to tell
 * whether an earlier reference still names a living object. Construction reuses a freed slot
 * before growing the table. Destruction raises the generation and releases the slot. The table
 * takes no lock, so callers must keep concurrent use apart.
 */
#include "platform/core/Object.h"

#include <vector>

namespace Platform
{
namespace
{
struct Slot
{
    const Object* Owner = nullptr;
    std::uint32_t Generation = 0;
};

struct ObjectTable
{
    std::vector<Slot> Slots;
    std::vector<std::uint32_t> Free;
    std::uint64_t NextInstanceId = 1;
};

// Never destroyed: objects held by other statics (the project container) outlive every destructor order.
ObjectTable& Table()
{
    static ObjectTable* table = new ObjectTable;
    return *table;
}
}  // namespace

Object::Object()
{
    ObjectTable& table = Table();
    m_instanceId = table.NextInstanceId++;
    if (!table.Free.empty())
    {
        m_slot = table.Free.back();
        table.Free.pop_back();
    }
    else
    {
        m_slot = static_cast<std::uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
    }
    Slot& slot = table.Slots[m_slot];
    slot.Owner = this;
    // A reused slot carries its raised generation: after slot 3 at generation 0 is freed, its next
    // owner gets 1, and a handle holding (3, 0) fails IsAlive.
    m_generation = slot.Generation;
}

std::size_t Object::LiveCount()
{
    const ObjectTable& table = Table();
    return table.Slots.size() - table.Free.size();
}

std::uint64_t Object::MadeCount() { return Table().NextInstanceId - 1; }

Object::~Object()
{
    ObjectTable& table = Table();
    Slot& slot = table.Slots[m_slot];
    slot.Owner = nullptr;
    ++slot.Generation;  // handles taken before now read as dead
    table.Free.push_back(m_slot);
}

bool Object::IsAlive(std::uint32_t slot, std::uint32_t generation, const Object* expected)
{
    const ObjectTable& table = Table();
    if (expected == nullptr || slot >= table.Slots.size())
        return false;
    const Slot& entry = table.Slots[slot];
    return entry.Generation == generation && entry.Owner == expected;
}

}  // namespace Platform
