/*
 * Commits by counting the call and reporting success, which lets the base class keep the changes
 * in memory.
 */
#include "platform/storage/MemoryKeyValueStore.h"

namespace Platform
{

MemoryKeyValueStore::MemoryKeyValueStore(std::initializer_list<std::pair<const std::string, KeyValueEntry>> seed)
{
    for (const auto& [key, entry] : seed)
        Seed(key, entry);
}

bool MemoryKeyValueStore::CommitChanges(const Changes&)
{
    ++m_flushCount;
    return true;
}

}  // namespace Platform
