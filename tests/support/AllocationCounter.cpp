/*
 * Replaces the program's operator new and delete so that a test can count the allocations made
 * between Start and Stop. Every new goes through one of two helpers, which count first and then
 * take memory from the C library; every delete gives it back with free. With tracing on, each
 * counted allocation also records its call stack in a fixed table, which PrintSites lists with the
 * most frequent first.
 */
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace
{
// Atomic because operator new can be called from several threads at once.
std::atomic<bool> g_counting{false};
std::atomic<std::size_t> g_count{0};

// The site table lives in static storage: recording a site must not allocate.
constexpr int SiteDepth = 14;
// Once the table is full, new sites are dropped; known sites still gain hits and the total count
// is not affected.
constexpr std::size_t SiteCapacity = 512;
struct Site
{
    std::array<void*, SiteDepth> Frames{};
    int Depth = 0;
    std::size_t Seen = 0;
};
std::array<Site, SiteCapacity> g_sites;
std::size_t g_siteCount = 0;
bool g_tracing = false;
// Taking a stack trace may itself allocate and come back here on the same thread; this flag ends
// that recursion.
thread_local bool t_insideTrace = false;

void RecordSite()
{
    if (!g_tracing || t_insideTrace)
        return;
    t_insideTrace = true;
    Site probe;
    probe.Depth = backtrace(probe.Frames.data(), SiteDepth);
    // Unused frames stay null from initialisation, so whole arrays can be compared even when the
    // stack is shorter than the table's depth.
    auto same = [&probe](const Site& site) { return site.Depth == probe.Depth && site.Frames == probe.Frames; };
    auto* const end = g_sites.begin() + static_cast<std::ptrdiff_t>(g_siteCount);
    if (auto* found = std::find_if(g_sites.begin(), end, same); found != end)
        ++found->Seen;
    else if (g_siteCount < SiteCapacity)
    {
        probe.Seen = 1;
        g_sites[g_siteCount++] = probe;
    }
    t_insideTrace = false;
}

void CountOne()
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    g_count.fetch_add(1, std::memory_order_relaxed);
    RecordSite();
}

void* Allocate(std::size_t size)
{
    CountOne();
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    CountOne();
    const auto align = static_cast<std::size_t>(alignment);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at 16
    // become 35 / 16 * 16 = 32. A size of 0 stays 0 and takes one full unit below.
    const std::size_t rounded = (size + align - 1) / align * align;
    return std::aligned_alloc(align, rounded == 0 ? align : rounded);
}
}  // namespace

namespace OrbBurst::Testing
{
void AllocationCounter::Start()
{
    // Cleared before counting is switched on, so no allocation is counted and then wiped. The site
    // table is not cleared here.
    g_count = 0;
    g_counting = true;
}

std::size_t AllocationCounter::Stop()
{
    g_counting = false;
    return g_count.load();
}

void AllocationCounter::TraceSites(bool on)
{
    if (on)
    {
        // backtrace loads the unwinder on its first call, which allocates: do that before counting.
        std::array<void*, 1> warmUp{};
        backtrace(warmUp.data(), 1);
    }
    g_tracing = on;
}

void AllocationCounter::PrintSites(std::size_t most)
{
    // Sorting in place is harmless to later recording, which finds a site by its frames and not by
    // its position.
    std::sort(g_sites.begin(), g_sites.begin() + static_cast<std::ptrdiff_t>(g_siteCount),
              [](const Site& a, const Site& b) { return a.Seen > b.Seen; });
    for (std::size_t i = 0; i < std::min(most, g_siteCount); ++i)
    {
        std::fprintf(stderr, "--- allocation site seen %zu times\n", g_sites[i].Seen);
        // The symbols are written straight to the descriptor, past the stream's buffer, so the
        // heading is flushed to come out first.
        std::fflush(stderr);
        backtrace_symbols_fd(g_sites[i].Frames.data(), g_sites[i].Depth, STDERR_FILENO);
    }
}
}  // namespace OrbBurst::Testing

// Every form is replaced, so no allocation pairs a sanitizer's operator new with our free.
void* operator new(std::size_t size)
{
    // The plain forms must throw on failure, while the nothrow forms further down hand the null
    // back.
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
// Goes through the single-object form, so an array is counted once and fails in the same way.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    if (void* memory = AllocateAligned(size, alignment))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return AllocateAligned(size, alignment);
}

// Both malloc and aligned_alloc memory is released by free, so the forms below can ignore size and
// alignment; null is accepted too.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
