/*
 * Computes the largest uniform scale at which the logical area fits the output, then centres it
 * and rounds its edges to whole pixels.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

Letterbox Letterbox::Fit(Vector2 logicalSize, int outputWidth, int outputHeight)
{
    Letterbox result;
    // The negated comparisons also reject NaN sizes, which `<= 0` would let through.
    if (outputWidth <= 0 || outputHeight <= 0 || !(logicalSize.x > 0.0f) || !(logicalSize.y > 0.0f))
        return result;

    const auto width = static_cast<float>(outputWidth);
    const auto height = static_cast<float>(outputHeight);
    // 1080x1920 in a 1920x1080 output: min(1.78, 0.5625) = 0.5625, covering 607.5x1080 at offset
    // 656.25, so the viewport runs from 656 to 1264.
    result.Scale = std::min(width / logicalSize.x, height / logicalSize.y);
    const Vector2 covered = logicalSize * result.Scale;
    result.Offset = {(width - covered.x) * 0.5f, (height - covered.y) * 0.5f};

    const int left = Mathf::TruncToInt32(std::round(result.Offset.x));
    const int top = Mathf::TruncToInt32(std::round(result.Offset.y));
    const int right = Mathf::TruncToInt32(std::round(result.Offset.x + covered.x));
    const int bottom = Mathf::TruncToInt32(std::round(result.Offset.y + covered.y));
    result.Viewport = {left, top, std::min(right, outputWidth) - left, std::min(bottom, outputHeight) - top};
    return result;
}

}  // namespace Platform
