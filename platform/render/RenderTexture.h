#pragma once

#include "platform/render/Color32.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Platform
{

/// An RGBA8 image that devices draw into (OffscreenDevice) and draw from (RenderDevice::DrawTexture).
/// There is no depth buffer: everything on these targets is drawn in submission order.
/// Starts fully transparent. Pixels are what the last finished frame left.
class RenderTexture final
{
public:
    static constexpr int MaxSide = 16384;

    /// Throws std::invalid_argument for a side outside [1, MaxSide], std::runtime_error when out of memory.
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Unique for the process; lets devices keep an uploaded copy per texture.
    std::uint64_t Id() const { return m_id; }
    /// Bumped whenever a frame finished drawing into it, so uploaded copies know they are stale.
    std::uint64_t Version() const { return m_version; }
    void MarkChanged() { ++m_version; }

    /// Throws std::out_of_range outside the image.
    Color32 PixelAt(int x, int y) const;
    /// Width * height * 4 bytes, R G B A, rows top-down.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;
    std::vector<std::uint8_t> EncodePng() const;
    bool WritePng(const std::string& path) const;

    /// For backends: the pixels, in SDL_PIXELFORMAT_ARGB8888.
    SDL_Surface* Surface() const { return m_surface; }

private:
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_id = 0;
    std::uint64_t m_version = 0;
    SDL_Surface* m_surface = nullptr;  // owned; freed in the destructor
};

}  // namespace Platform
