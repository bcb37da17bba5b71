#pragma once

#include "platform/render/LruCache.h"
#include "platform/render/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;

namespace Platform
{

class FontLibrary;

/// One texture per (line text, face, output size), rendered white once and tinted when drawn,
/// so a colour change or a fade never renders text again. Least recently used lines go first.
class TextTextureCache final
{
public:
    struct TextureDeleter
    {
        void operator()(SDL_Texture* texture) const;
    };

    struct Entry
    {
        std::unique_ptr<SDL_Texture, TextureDeleter> Texture;  // null when the line could not be rendered
        int Width = 0;
        int Height = 0;
    };

    static constexpr std::size_t MaxEntries = 1024;
    static constexpr std::size_t MaxBytes = 64u << 20;

    /// Both must outlive the cache.
    TextTextureCache(SDL_Renderer& renderer, FontLibrary& fonts);

    /// The entry for a line, rendered on a miss; valid until the next Get. Null for empty lines.
    const Entry* Get(std::string_view line, FontFace face, int size);

    /// Textures rendered since the cache was made: a steady frame adds none.
    std::uint64_t CreatedCount() const { return m_created; }
    std::size_t Count() const { return m_entries.Count(); }
    void Clear() { m_entries.Clear(); }

private:
    SDL_Renderer& m_renderer;
    FontLibrary& m_fonts;
    std::string m_scratch;  // NUL-terminated copy of the line for SDL2_ttf
    std::uint64_t m_created = 0;
    LruCache<Entry> m_entries{MaxEntries, MaxBytes};
};

}  // namespace Platform
