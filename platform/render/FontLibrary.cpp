#include "platform/render/FontLibrary.h"

#include "platform/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <iterator>

namespace Platform
{

namespace
{
constexpr std::size_t FaceCount = 2;
constexpr std::size_t MaxOpenFonts = 32;  // best fit probes a handful of sizes per text
constexpr std::size_t MaxCachedLayouts = 1024;

std::size_t FaceIndex(FontFace face) { return static_cast<std::size_t>(face); }

const char* FaceFile(FontFace face) { return face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"; }

std::int32_t Bits(float value) { return std::bit_cast<std::int32_t>(value); }

int ClampSize(int size) { return std::clamp(size, 1, FontLibrary::MaxSize); }
}  // namespace

FontLibrary::FontLibrary(std::string directory)
    : m_fileBytes(FaceCount), m_layouts(MaxCachedLayouts, MaxCachedLayouts)
{
    m_openFonts.reserve(MaxOpenFonts);
    if (TTF_Init() != 0)
    {
        Log::Error(std::string("Text engine failed to start: ") + TTF_GetError());
        return;
    }
    m_ttfStarted = true;
    if (!directory.empty() && directory.back() != '/')
        directory += '/';
    LoadFace(FontFace::Regular, directory + FaceFile(FontFace::Regular));
    LoadFace(FontFace::Bold, directory + FaceFile(FontFace::Bold));
}

FontLibrary::~FontLibrary()
{
    CloseAll();
    if (m_ttfStarted)
        TTF_Quit();
}

void FontLibrary::LoadFace(FontFace face, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file.good() && !file.eof())
        bytes.clear();
    if (bytes.empty())
    {
        Log::Error("Font file not found: " + path);
        return;
    }
    m_fileBytes[FaceIndex(face)] = std::move(bytes);
}

void FontLibrary::CloseAll()
{
    for (OpenFont& font : m_openFonts)
        TTF_CloseFont(font.Handle);
    m_openFonts.clear();
}

bool FontLibrary::HasFace(FontFace face) const
{
    return m_ttfStarted && FaceIndex(face) < FaceCount && !m_fileBytes[FaceIndex(face)].empty();
}

_TTF_Font* FontLibrary::Font(FontFace face, int size)
{
    if (!HasFace(face))
        return nullptr;
    size = ClampSize(size);
    ++m_useCounter;
    for (OpenFont& font : m_openFonts)
    {
        if (font.Face == face && font.Size == size)
        {
            font.LastUse = m_useCounter;
            return font.Handle;
        }
    }

    const std::vector<unsigned char>& bytes = m_fileBytes[FaceIndex(face)];
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* handle = source != nullptr ? TTF_OpenFontRW(source, 1, size) : nullptr;
    if (handle == nullptr)
    {
        Log::Error(std::string("Font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    // Light hinting keeps advances unhinted, so widths scale smoothly with size and best fit stays monotonic.
    TTF_SetFontHinting(handle, TTF_HINTING_LIGHT);

    if (m_openFonts.size() >= MaxOpenFonts)
    {
        const auto oldest = std::min_element(m_openFonts.begin(), m_openFonts.end(),
                                             [](const OpenFont& a, const OpenFont& b) { return a.LastUse < b.LastUse; });
        TTF_CloseFont(oldest->Handle);
        m_openFonts.erase(oldest);
    }
    m_openFonts.push_back({face, size, handle, m_useCounter});
    return handle;
}

float FontLibrary::MeasureWidth(std::string_view utf8, FontFace face, int size)
{
    TTF_Font* font = Font(face, size);
    if (font == nullptr || utf8.empty())
        return 0.0f;
    m_scratch.assign(utf8);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, m_scratch.c_str(), &width, &height) != 0)
        return 0.0f;
    return static_cast<float>(width);
}

float FontLibrary::LineHeight(FontFace face, int size)
{
    TTF_Font* font = Font(face, size);
    return font != nullptr ? static_cast<float>(TTF_FontHeight(font)) : 0.0f;
}

float FontLibrary::LineSkip(FontFace face, int size)
{
    TTF_Font* font = Font(face, size);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

const TextLayoutResult& FontLibrary::Layout(std::string_view text, const TextStyle& style, Vector2 boxSize)
{
    TextStyle clamped = style;
    clamped.Size = ClampSize(style.Size);
    clamped.MinSize = ClampSize(style.MinSize);
    // Only what changes the result is in the key: colour and alignment do not, the box only sometimes.
    TextCacheKey key{text, {}};
    key.Params[0] = static_cast<std::int32_t>(clamped.Face) | (clamped.Wrap ? 16 : 0) | (clamped.BestFit ? 32 : 0);
    key.Params[1] = clamped.Size;
    key.Params[2] = clamped.Wrap || clamped.BestFit ? Bits(boxSize.x) : 0;
    key.Params[3] = clamped.BestFit ? Bits(boxSize.y) : 0;
    key.Params[4] = clamped.BestFit ? clamped.MinSize : 0;
    key.Params[5] = Bits(clamped.LineSpacing);
    if (TextLayoutResult* cached = m_layouts.Find(key))
        return *cached;

    return m_layouts.InsertInPlace(key, 1, [&](TextLayoutResult& result) { m_builder.Build(text, clamped, boxSize, result); });
}

Vector2 FontLibrary::Measure(std::string_view text, FontFace face, int size, float wrapWidth)
{
    TextStyle style;
    style.Face = face;
    style.Size = size;
    style.Wrap = wrapWidth > 0.0f;
    return Layout(text, style, {wrapWidth, 0.0f}).Size;
}

}  // namespace Platform
