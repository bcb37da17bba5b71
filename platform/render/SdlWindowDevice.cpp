/*
 * Opens a window with a renderer and keeps the letterbox mapping between the fixed logical target
 * and the window's output in step with its size. The mapping used for drawing is refreshed as a
 * frame begins, while point conversions measure the window afresh on each call. Ending a frame
 * presents it and then ages the uploaded textures.
 */
#include "platform/render/SdlWindowDevice.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Platform
{

// Each failure undoes the steps that had succeeded, in reverse order, so a null result leaves
// neither a window nor a video reference behind.
std::unique_ptr<SdlWindowDevice> SdlWindowDevice::Create(FontLibrary& fonts, const SdlWindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error(std::string("Video could not start: ") + SDL_GetError());
        return nullptr;
    }
    // Render textures are drawn scaled; linear filtering keeps them smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(options.Width, 1), std::max(options.Height, 1),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr)
    {
        Log::Error(std::string("Window could not be created: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 flags = static_cast<Uint32>(SDL_RENDERER_ACCELERATED) |
                         (options.VSync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    // Acceleration is tried first; the software fallback is requested without vsync, whatever the
    // options say.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (renderer == nullptr)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr)
    {
        Log::Error(std::string("Window renderer could not be created: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowDevice>(new SdlWindowDevice(fonts, options, window, renderer));
}

SdlWindowDevice::SdlWindowDevice(FontLibrary& fonts, const SdlWindowOptions& options, SDL_Window* window,
                                 SDL_Renderer* renderer)
    : SdlRenderDevice(options.LogicalSize, fonts, renderer), m_window(window)
{
    // The stored output size starts at -1 by -1, so this first call does set a mapping.
    RefreshMapping();
}

SdlWindowDevice::~SdlWindowDevice()
{
    // The renderer draws into the window and must go before it; the base destructor would run too
    // late.
    ReleaseRenderer();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t SdlWindowDevice::WindowId() const
{
    return SDL_GetWindowID(m_window);
}

Letterbox SdlWindowDevice::CurrentLetterbox() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    return Letterbox::Fit(LogicalSize(), width, height);
}

Vector2 SdlWindowDevice::PointScale() const
{
    int pointsWide = 0;
    int pointsHigh = 0;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GetWindowSize(m_window, &pointsWide, &pointsHigh);
    SDL_GetRendererOutputSize(Renderer(), &pixelsWide, &pixelsHigh);
    // Avoids dividing by zero when the window reports no size.
    if (pointsWide <= 0 || pointsHigh <= 0)
        return Vector2::One();
    return {static_cast<float>(pixelsWide) / static_cast<float>(pointsWide),
            static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
}

Vector2 SdlWindowDevice::WindowToLogical(Vector2 windowPoint) const
{
    // Window points become output pixels first, then logical ones. If 540 points span 1080 pixels
    // the scale is 2, so point (100, 50) enters the letterbox as (200, 100).
    const Vector2 scale = PointScale();
    return CurrentLetterbox().ToLogical({windowPoint.x * scale.x, windowPoint.y * scale.y});
}

Vector2 SdlWindowDevice::LogicalToWindow(Vector2 logicalPoint) const
{
    const Vector2 scale = PointScale();
    const Vector2 output = CurrentLetterbox().ToOutput(logicalPoint);
    return {output.x / scale.x, output.y / scale.y};
}

// Refits only when the output size has changed, so calling it every frame is cheap.
void SdlWindowDevice::RefreshMapping()
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    if (width == m_outputWidth && height == m_outputHeight)
        return;
    m_outputWidth = width;
    m_outputHeight = height;
    SetOutputMapping(Letterbox::Fit(LogicalSize(), width, height));
}

void SdlWindowDevice::OnBeginFrame()
{
    RefreshMapping();
}

void SdlWindowDevice::OnEndFrame()
{
    SDL_RenderPresent(Renderer());
    // Advances the frame count, so it belongs here, once per presented frame.
    ForgetUnusedUploads();
}

}  // namespace Platform
