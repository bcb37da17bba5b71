#pragma once

#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace OrbBurst::Testing
{

/// Whether a drawn pixel is within `tolerance` (of 255) of a colour in each of red, green and blue.
inline bool PixelNear(Platform::Color32 actual, Platform::Color expected, int tolerance)
{
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255.0f)); };
    return std::abs(actual.R - channel(expected.r)) <= tolerance && std::abs(actual.G - channel(expected.g)) <= tolerance &&
           std::abs(actual.B - channel(expected.b)) <= tolerance;
}

inline bool PixelNear(const Platform::RenderTexture& target, int x, int y, Platform::Color expected, int tolerance)
{
    return PixelNear(target.PixelAt(x, y), expected, tolerance);
}

/// Pixels of a logical rectangle (y down, right and bottom excluded) close to a colour.
inline int CountPixelsNear(const Platform::RenderTexture& target, int left, int top, int right, int bottom,
                           Platform::Color colour, int tolerance)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += PixelNear(target.PixelAt(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

/// Pictures for people to look at: written only when ORBBURST_SNAPSHOT_DIR names a folder, as
/// <folder>/<fileName>. False only when asked for and the file could not be written.
inline bool WriteSnapshotIfAsked(const Platform::RenderTexture& target, const std::string& fileName)
{
    const char* folder = std::getenv("ORBBURST_SNAPSHOT_DIR");
    return folder == nullptr || target.WritePng((std::filesystem::path(folder) / fileName).string());
}

}  // namespace OrbBurst::Testing
