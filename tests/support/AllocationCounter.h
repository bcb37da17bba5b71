#pragma once

#include <cstddef>
#include <utility>

namespace OrbBurst::Testing
{

/// Counts heap allocations made through operator new (containers, std::function, make_unique...) while a
/// test measures a call. The test binaries replace every form of operator new and delete with one that
/// passes straight through to malloc and free, counting only while measuring, so sanitizer builds see a
/// consistent malloc/free pair and count just as well.
class AllocationCounter final
{
public:
    template <class F>
    static std::size_t Count(F&& call)
    {
        Start();
        std::forward<F>(call)();
        return Stop();
    }
    static void Start();
    static std::size_t Stop();

    /// A developer aid for finding where counted allocations come from: while on, each counted allocation's
    /// call stack is kept (by identity, with how often it was seen); PrintSites writes the most frequent
    /// stacks as raw frames to stderr, for addr2line.
    static void TraceSites(bool on);
    static void PrintSites(std::size_t most);
};

}  // namespace OrbBurst::Testing
