#pragma once

#include "platform/render/ITextMeasurer.h"

namespace Platform::UI
{

/// Metrics without fonts: every code point advances `Advance` em, a line is one em high and lines are
/// `LineSkip` em apart. Interface tests compute text sizes by hand with it, and it stands in when no
/// font library was given.
class FixedAdvanceTextMeasurer final : public ITextMeasurer
{
public:
    explicit FixedAdvanceTextMeasurer(float advance = 0.5f, float lineSkip = 1.0f) : m_advance(advance), m_lineSkip(lineSkip) {}

    float MeasureWidth(std::string_view utf8, FontFace face, int size) override;
    float LineHeight(FontFace face, int size) override { return static_cast<float>(size); }
    float LineSkip(FontFace face, int size) override { return static_cast<float>(size) * m_lineSkip; }

private:
    float m_advance = 0.5f;
    float m_lineSkip = 1.0f;
};

}  // namespace Platform::UI
