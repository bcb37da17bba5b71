#pragma once

#include "platform/core/Math.h"

#include <cstdint>

namespace Platform
{

/// A colour as the target stores it: 8 bits per channel, not premultiplied.
struct Color32
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    constexpr bool operator==(const Color32&) const = default;

    /// Channels are clamped to [0, 1] first (NaN reads as 0), so any float colour converts safely.
    static Color32 From(const Color& color)
    {
        return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    }

private:
    static std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
};

}  // namespace Platform
