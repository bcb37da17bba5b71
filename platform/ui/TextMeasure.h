#pragma once

#include <cstdint>

namespace Platform
{
class ITextMeasurer;
}

namespace Platform::UI
{

/// The font metrics every interface text is laid out with: the font library when the game has one
/// (so best fit and wrapping match what is drawn), a fixed-advance stand-in otherwise.
/// Process-wide; `Set(nullptr)` returns to the stand-in.
class TextMeasure final
{
public:
    static ITextMeasurer& Get();
    /// Not owned; must outlive its use or be replaced first.
    static void Set(ITextMeasurer* measurer);
    static ITextMeasurer* GetSet();
    /// Bumped by every Set, so cached text layouts know to redo themselves.
    static std::uint64_t Generation();
};

}  // namespace Platform::UI
