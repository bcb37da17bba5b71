#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

/// PNG encoding of RGBA8 pixels (rows top-down, no padding). The one home of stb_image_write here.
class PngEncoder final
{
public:
    /// Empty on failure (no pixels, or sizes that do not match the buffer).
    static std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& rgba, int width, int height);
    /// Logs and returns false when the file cannot be written.
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& png);
};

}  // namespace Platform
