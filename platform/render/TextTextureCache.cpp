/*
 * Turns a line of text into a white SDL texture on the first request and hands back the stored one
 * afterwards. Get looks up the key in the LRU store; on a miss it renders through SDL2_ttf,
 * uploads the surface and files the result with its byte cost. Colour is not part of the key,
 * because drawing tints the texture.
 */
#include "platform/render/TextTextureCache.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace Platform
{

void TextTextureCache::TextureDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

TextTextureCache::TextTextureCache(SDL_Renderer& renderer, FontLibrary& fonts) : m_renderer(renderer), m_fonts(fonts)
{
}

const TextTextureCache::Entry* TextTextureCache::Get(std::string_view line, FontFace face, int size)
{
    if (line.empty())
        return nullptr;
    const TextCacheKey key{line, {static_cast<std::int32_t>(face), size, 0, 0, 0, 0}};
    if (const Entry* cached = m_entries.Find(key))
        return cached;

    // A failure is cached too (as an entry without texture), so a bad line is not retried every frame.
    TTF_Font* font = m_fonts.Font(face, size);
    m_scratch.assign(line);
    SDL_Surface* surface = font != nullptr ? TTF_RenderUTF8_Blended(font, m_scratch.c_str(), SDL_Color{255, 255, 255, 255})
                                           : nullptr;
    // Four bytes per pixel: a 200 by 50 line costs 40000, a failed one 0.
    const std::size_t bytes = surface != nullptr ? static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 : 0;
    const Entry& made = m_entries.InsertInPlace(key, bytes, [&](Entry& entry) {
        entry.Texture.reset(surface != nullptr ? SDL_CreateTextureFromSurface(&m_renderer, surface) : nullptr);
        entry.Width = entry.Texture != nullptr ? surface->w : 0;
        entry.Height = entry.Texture != nullptr ? surface->h : 0;
    });
    // The texture has its own copy of the pixels, so the surface is needed only until the entry is
    // filled.
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    if (made.Texture == nullptr)
    {
        if (font != nullptr)
            Log::Warning(std::string("Text line could not be rendered: ") + SDL_GetError());
    }
    else
    {
        SDL_SetTextureBlendMode(made.Texture.get(), SDL_BLENDMODE_BLEND);
        ++m_created;
    }
    return &made;
}

}  // namespace Platform
