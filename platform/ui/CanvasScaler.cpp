/*
 * Turns a screen size into a canvas scale factor: the fixed one, or a blend, minimum or maximum of
 * the screen-to-reference ratios.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

namespace Platform::UI
{

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const
{
    float factor = m_scaleFactor;
    if (m_scaleMode == CanvasScaleMode::ScaleWithScreenSize)
    {
        // Written as a negated test so that NaN sizes fail it too.
        if (!(m_referenceResolution.x > 0.0f && m_referenceResolution.y > 0.0f && screenSize.x > 0.0f &&
              screenSize.y > 0.0f))
            return 1.0f;
        const float widthRatio = screenSize.x / m_referenceResolution.x;
        const float heightRatio = screenSize.y / m_referenceResolution.y;
        switch (m_matchMode)
        {
        case ScreenMatchMode::MatchWidthOrHeight:
        {
            // Blending in log space keeps a 2x wider and 2x taller screen symmetric around the reference.
            const float logWidth = std::log2(widthRatio);
            const float logHeight = std::log2(heightRatio);
            // A width ratio of 2, a height ratio of 1 and a match of 0.5 give 2^0.5, about 1.41.
            factor = std::exp2(logWidth + (logHeight - logWidth) * m_match);
            break;
        }
        case ScreenMatchMode::Expand:
            factor = std::min(widthRatio, heightRatio);
            break;
        case ScreenMatchMode::Shrink:
            factor = std::max(widthRatio, heightRatio);
            break;
        }
    }
    // The fixed factor is stored unchecked by its setter, so it is filtered here as well.
    return std::isfinite(factor) && factor > 0.0f ? factor : 1.0f;
}

}  // namespace Platform::UI
