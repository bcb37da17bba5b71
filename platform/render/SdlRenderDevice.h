#pragma once

#include "platform/render/RenderDevice.h"
#include "platform/render/TextTextureCache.h"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Platform
{

/// The drawing half shared by the window and the off-screen target: everything goes through one
/// SDL_Renderer, shapes as SDL_RenderGeometry batches and text as cached line textures.
class SdlRenderDevice : public RenderDevice
{
public:
    ~SdlRenderDevice() override;

    /// Text line textures rendered so far; redrawing the same texts adds none.
    std::uint64_t TextTexturesCreated() const;
    std::size_t CachedTextTextureCount() const;

protected:
    SdlRenderDevice(Vector2 logicalSize, FontLibrary& fonts, SDL_Renderer* renderer);

    SDL_Renderer* Renderer() const { return m_renderer; }
    /// Destroys every texture and then the renderer; a subclass calls it before what the renderer draws into goes.
    void ReleaseRenderer();
    /// Uploaded copies of render textures not drawn for a while are dropped; call once per frame.
    void ForgetUnusedUploads();

    void SubmitClear(Color32 color, const IntRect& viewport) override;
    int SubmitGeometry(std::span<const BatchVertex> vertices, std::span<const int> indices) override;
    void SubmitClip(const IntRect& clip) override;
    void SubmitTextLine(std::string_view line, FontFace face, int outputSize, float anchorX, float top,
                        TextAlign align, Color32 color) override;
    void SubmitTexture(const RenderTexture& texture, const Vector2 (&corners)[4], const PixelRect& uv,
                       Color32 tint) override;

private:
    struct Upload
    {
        std::uint64_t TextureId = 0;
        std::uint64_t Version = 0;
        SDL_Texture* Texture = nullptr;  // owned
        std::uint64_t LastUsedFrame = 0;
    };

    SDL_Texture* UploadOf(const RenderTexture& texture);
    int DrawTriangles(std::span<const int> indices, bool blend);

    SDL_Renderer* m_renderer = nullptr;  // owned; see ReleaseRenderer
    std::unique_ptr<TextTextureCache> m_textTextures;
    std::vector<Upload> m_uploads;
    std::vector<SDL_Vertex> m_sdlVertices;  // reused conversion buffer
    std::uint64_t m_frame = 0;
    bool m_isSoftware = false;  // the software rasteriser, which needs the workarounds in SubmitGeometry
    IntRect m_clip;
};

}  // namespace Platform
