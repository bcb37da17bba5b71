/*
 * Keeps the process-wide measurer pointer and its change counter; while the pointer is null, Get
 * returns a local static built on first use.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/ui/FixedAdvanceTextMeasurer.h"

namespace Platform::UI
{
namespace
{
ITextMeasurer* g_measurer = nullptr;
std::uint64_t g_generation = 1;
}  // namespace

ITextMeasurer& TextMeasure::Get()
{
    static FixedAdvanceTextMeasurer fallback;
    return g_measurer != nullptr ? *g_measurer : fallback;
}

void TextMeasure::Set(ITextMeasurer* measurer)
{
    g_measurer = measurer;
    // Raised even when the same measurer is set again.
    ++g_generation;
}

ITextMeasurer* TextMeasure::GetSet() { return g_measurer; }

std::uint64_t TextMeasure::Generation() { return g_generation; }

}  // namespace Platform::UI
