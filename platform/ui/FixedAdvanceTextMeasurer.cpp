/*
 * Measures text without fonts as code points times size times advance, whatever the face: three
 * code points at size 20 and advance 0.5 are 30 wide.
 */
#include "platform/ui/FixedAdvanceTextMeasurer.h"

#include "platform/render/TextLayoutBuilder.h"

namespace Platform::UI
{

float FixedAdvanceTextMeasurer::MeasureWidth(std::string_view utf8, FontFace face, int size)
{
    int codePoints = 0;
    for (std::size_t i = 0; i < utf8.size(); i += TextLayoutBuilder::SequenceLength(utf8, i))
        ++codePoints;
    return static_cast<float>(codePoints) * static_cast<float>(size) * m_advance;
}

}  // namespace Platform::UI
