/*
 * Holds an image in an SDL surface and reads it back as one colour, as an RGBA byte array or as a
 * PNG. WritePng builds on EncodePng and that on ReadPixels, so each PNG call converts the whole
 * image afresh.
 */
#include "platform/render/RenderTexture.h"

#include "platform/render/PngEncoder.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <cstring>
#include <stdexcept>

namespace Platform
{

namespace
{
// Counting from 1 keeps the 0 that m_id starts with from naming a real texture.
std::atomic<std::uint64_t> g_nextId{1};
}  // namespace

RenderTexture::RenderTexture(int width, int height) : m_width(width), m_height(height)
{
    // Checked before the surface exists: the destructor does not run when a constructor throws, so
    // nothing may be owned yet.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw std::invalid_argument("RenderTexture size out of range");
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface == nullptr)
        throw std::runtime_error(std::string("RenderTexture could not be created: ") + SDL_GetError());
    // Transparent, not black: a thumbnail of nothing must come out empty.
    SDL_FillRect(m_surface, nullptr, 0);
    m_id = g_nextId.fetch_add(1);
}

RenderTexture::~RenderTexture()
{
    SDL_FreeSurface(m_surface);
}

Color32 RenderTexture::PixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        throw std::out_of_range("RenderTexture pixel outside the image");
    std::uint32_t value = 0;
    // Rows are stepped by the pitch, in bytes, because SDL may pad a row beyond width * 4.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + static_cast<std::ptrdiff_t>(y) * m_surface->pitch;
    std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof(value));
    // ARGB8888 keeps alpha in the top byte of the 32-bit value: 0x80FF4000 reads as r 255, g 64, b
    // 0, a 128.
    return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 24)};
}

void RenderTexture::ReadPixels(std::vector<std::uint8_t>& rgba) const
{
    rgba.resize(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4);
    // RGBA32 means the byte order R, G, B, A on any endianness; the output rows are packed without
    // padding.
    SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_ARGB8888, m_surface->pixels, m_surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), m_width * 4);
}

std::vector<std::uint8_t> RenderTexture::EncodePng() const
{
    std::vector<std::uint8_t> rgba;
    ReadPixels(rgba);
    return PngEncoder::Encode(rgba, m_width, m_height);
}

bool RenderTexture::WritePng(const std::string& path) const
{
    return PngEncoder::WriteFile(path, EncodePng());
}

}  // namespace Platform
