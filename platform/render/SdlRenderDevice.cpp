/*
 * Carries out the base device's submit calls on one SDL_Renderer: shapes as triangle batches, text
 * as cached line textures, and render textures through uploaded copies that are refreshed when
 * their version changes. Blending is the resting draw mode, so code that switches it off puts it
 * back before returning. The current clip is remembered because a clear has to replace it for a
 * moment. The software rasteriser takes its own path through the geometry code. Textures belong to
 * the renderer, so teardown destroys them first.
 */
#include "platform/render/SdlRenderDevice.h"

#include "platform/core/Log.h"
#include "platform/render/RenderTexture.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <stdexcept>

namespace Platform
{

namespace
{
// A render texture not drawn for this many frames has probably been released by the game.
constexpr std::uint64_t UploadKeepFrames = 120;

SDL_Color ToSdl(Color32 c) { return {c.R, c.G, c.B, c.A}; }
}  // namespace

SdlRenderDevice::SdlRenderDevice(Vector2 logicalSize, FontLibrary& fonts, SDL_Renderer* renderer)
    : RenderDevice(logicalSize, &fonts), m_renderer(renderer)
{
    if (m_renderer == nullptr)
        throw std::runtime_error(std::string("Renderer could not be created: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // A failed query counts as not software, which selects the plain geometry path.
    m_isSoftware = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    m_textTextures = std::make_unique<TextTextureCache>(*m_renderer, fonts);
}

SdlRenderDevice::~SdlRenderDevice()
{
    ReleaseRenderer();
}

// May run twice: a subclass destructor calls it while its drawing target still exists, and the
// base destructor's later call finds the null renderer and returns.
void SdlRenderDevice::ReleaseRenderer()
{
    if (m_renderer == nullptr)
        return;
    // SDL_DestroyRenderer also frees the textures made from it, so destroying them afterwards
    // would touch freed memory.
    m_textTextures.reset();
    for (Upload& upload : m_uploads)
        SDL_DestroyTexture(upload.Texture);
    m_uploads.clear();
    SDL_DestroyRenderer(m_renderer);
    m_renderer = nullptr;
}

std::uint64_t SdlRenderDevice::TextTexturesCreated() const
{
    // The cache is gone once ReleaseRenderer has run; the count then reads 0.
    return m_textTextures != nullptr ? m_textTextures->CreatedCount() : 0;
}

std::size_t SdlRenderDevice::CachedTextTextureCount() const
{
    return m_textTextures != nullptr ? m_textTextures->Count() : 0;
}

// When the viewport is the whole output, one clear in the requested colour is enough. Otherwise
// the output is cleared to black and the viewport filled on top: with a 540x1000 output and a
// viewport of {0, 20, 540, 960}, the rows above 20 and from 980 down stay black.
void SdlRenderDevice::SubmitClear(Color32 color, const IntRect& viewport)
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    const bool coversOutput = viewport == IntRect{0, 0, width, height};
    // The clear ignores the clip, so the bars are cleared too; they are always black.
    if (coversOutput)
        SDL_SetRenderDrawColor(m_renderer, color.R, color.G, color.B, color.A);
    else
        SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    if (coversOutput)
        return;
    // Replace, not blend: a transparent clear colour must leave transparent pixels.
    const SDL_Rect rect{viewport.X, viewport.Y, viewport.Width, viewport.Height};
    // The clip in force may be smaller than the viewport and would cut the fill short, so it is
    // widened here and set back from m_clip at the end.
    SDL_RenderSetClipRect(m_renderer, &rect);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, color.R, color.G, color.B, color.A);
    SDL_RenderFillRect(m_renderer, &rect);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    const SDL_Rect clip{m_clip.X, m_clip.Y, m_clip.Width, m_clip.Height};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

// Returns the number of draw calls made. On the software path that is one per run of equal
// opacity: triangles that are opaque, opaque, translucent, opaque give three calls.
int SdlRenderDevice::SubmitGeometry(std::span<const BatchVertex> vertices, std::span<const int> indices)
{
    m_sdlVertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        // For example, 10.7 is rounded to 11 here, where truncation would give 10.
        const BatchVertex& v = vertices[i];
        // The software rasteriser truncates positions to whole pixels, which shrinks shapes towards the
        // origin by up to a pixel; rounding first keeps them centred where they were asked for.
        const SDL_FPoint position = m_isSoftware ? SDL_FPoint{std::floor(v.X + 0.5f), std::floor(v.Y + 0.5f)}
                                                 : SDL_FPoint{v.X, v.Y};
        m_sdlVertices[i] = SDL_Vertex{position, ToSdl(v.Tint), SDL_FPoint{0.0f, 0.0f}};
    }
    if (!m_isSoftware)
        return DrawTriangles(indices, true);

    // The software rasteriser blends each triangle through a temporary surface: slow, and it allocates.
    // Opaque triangles need no blending, so runs of them are drawn straight; order is kept.
    int calls = 0;
    std::size_t runStart = 0;
    bool runOpaque = true;
    for (std::size_t i = 0; i < indices.size(); i += 3)
    {
        // One translucent corner is enough to need blending, because alpha is interpolated across
        // the triangle.
        const bool opaque = vertices[static_cast<std::size_t>(indices[i])].Tint.A == 255 &&
                            vertices[static_cast<std::size_t>(indices[i + 1])].Tint.A == 255 &&
                            vertices[static_cast<std::size_t>(indices[i + 2])].Tint.A == 255;
        if (i == 0)
            runOpaque = opaque;
        if (opaque == runOpaque)
            continue;
        // Draws the finished run [runStart, i) in its own mode before the triangle at i opens the
        // next. The indices stay valid because each run is drawn against the full vertex array.
        calls += DrawTriangles(indices.subspan(runStart, i - runStart), !runOpaque);
        runStart = i;
        runOpaque = opaque;
    }
    // No change of opacity ends the last run, so it is drawn after the loop.
    calls += DrawTriangles(indices.subspan(runStart), !runOpaque);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    return calls;
}

// Expects m_sdlVertices to be filled already by SubmitGeometry. A failure is logged and still
// counted as one call, so drawing goes on.
int SdlRenderDevice::DrawTriangles(std::span<const int> indices, bool blend)
{
    SDL_SetRenderDrawBlendMode(m_renderer, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (SDL_RenderGeometry(m_renderer, nullptr, m_sdlVertices.data(), static_cast<int>(m_sdlVertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0)
        Log::Warning(std::string("Shapes could not be drawn: ") + SDL_GetError());
    return 1;
}

void SdlRenderDevice::SubmitClip(const IntRect& clip)
{
    // Kept so that SubmitClear can restore it.
    m_clip = clip;
    const SDL_Rect rect{clip.X, clip.Y, clip.Width, clip.Height};
    SDL_RenderSetClipRect(m_renderer, &rect);
}

void SdlRenderDevice::SubmitTextLine(std::string_view line, FontFace face, int outputSize, float anchorX, float top,
                                     TextAlign align, Color32 color)
{
    const TextTextureCache::Entry* entry = m_textTextures->Get(line, face, outputSize);
    if (entry == nullptr || entry->Texture == nullptr)
        return;
    const auto width = static_cast<float>(entry->Width);
    float left = anchorX;
    if (align == TextAlign::Center)
        left -= width * 0.5f;
    else if (align == TextAlign::Right)
        left -= width;
    // Whole pixels keep glyph edges as crisp as they were rasterised.
    const SDL_FRect destination{std::floor(left + 0.5f), std::floor(top + 0.5f), width,
                                static_cast<float>(entry->Height)};
    // The lookup takes no colour, so one cached texture serves every tint. The modulation stays on
    // the texture between draws and must therefore be set each time.
    SDL_SetTextureColorMod(entry->Texture.get(), color.R, color.G, color.B);
    SDL_SetTextureAlphaMod(entry->Texture.get(), color.A);
    SDL_RenderCopyF(m_renderer, entry->Texture.get(), nullptr, &destination);
}

// Finds the copy by texture id, creates it on first use, and copies the pixels again only when the
// version has moved on. Returns null if creation fails; nothing is stored then, so the next draw
// tries again.
SDL_Texture* SdlRenderDevice::UploadOf(const RenderTexture& texture)
{
    Upload* upload = nullptr;
    for (Upload& candidate : m_uploads)
    {
        if (candidate.TextureId == texture.Id())
            upload = &candidate;
    }
    if (upload == nullptr)
    {
        SDL_Texture* created = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                 texture.Width(), texture.Height());
        if (created == nullptr)
        {
            Log::Warning(std::string("Render texture could not be uploaded: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(created, SDL_BLENDMODE_BLEND);
        // No real version is all ones, so the first draw always uploads.
        m_uploads.push_back({texture.Id(), ~std::uint64_t{0}, created, m_frame});
        upload = &m_uploads.back();
    }
    if (upload->Version != texture.Version())
    {
        const SDL_Surface* surface = texture.Surface();
        // SDL copies the pixels without converting them, so the surface has to be in the ARGB8888
        // layout the texture was created with.
        SDL_UpdateTexture(upload->Texture, nullptr, surface->pixels, surface->pitch);
        upload->Version = texture.Version();
    }
    // Restarts the idle count that ForgetUnusedUploads checks.
    upload->LastUsedFrame = m_frame;
    return upload->Texture;
}

// Corners go round the quad in the order of the uv rectangle's top left, top right, bottom right
// and bottom left; another order would twist or mirror the image. SDL expects uv as fractions of
// the texture size.
void SdlRenderDevice::SubmitTexture(const RenderTexture& texture, const Vector2 (&corners)[4], const PixelRect& uv,
                                    Color32 tint)
{
    SDL_Texture* uploaded = UploadOf(texture);
    if (uploaded == nullptr)
        return;
    const SDL_Color color = ToSdl(tint);
    const SDL_Vertex quad[4] = {
        {{corners[0].x, corners[0].y}, color, {uv.X, uv.Y}},
        {{corners[1].x, corners[1].y}, color, {uv.Right(), uv.Y}},
        {{corners[2].x, corners[2].y}, color, {uv.Right(), uv.Bottom()}},
        {{corners[3].x, corners[3].y}, color, {uv.X, uv.Bottom()}},
    };
    static constexpr int QuadIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, uploaded, quad, 4, QuadIndices, 6);
}

void SdlRenderDevice::ForgetUnusedUploads()
{
    ++m_frame;
    std::erase_if(m_uploads, [this](const Upload& upload) {
        // A copy last drawn at frame 10 survives frame 130 (difference 120) and is destroyed at
        // 131. If the texture is drawn again later, UploadOf makes a new copy.
        if (m_frame - upload.LastUsedFrame <= UploadKeepFrames)
            return false;
        SDL_DestroyTexture(upload.Texture);
        return true;
    });
}

}  // namespace Platform
