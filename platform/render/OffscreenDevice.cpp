#include "platform/render/OffscreenDevice.h"

#include <SDL2/SDL.h>

namespace Platform
{

namespace
{
Vector2 SizeOf(const RenderTexture& texture)
{
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
}
}  // namespace

OffscreenDevice::OffscreenDevice(FontLibrary& fonts, int width, int height)
    : OffscreenDevice(fonts, std::make_unique<RenderTexture>(width, height))
{
}

OffscreenDevice::OffscreenDevice(FontLibrary& fonts, RenderTexture& target)
    : SdlRenderDevice(SizeOf(target), fonts, SDL_CreateSoftwareRenderer(target.Surface())), m_target(&target)
{
}

// The owned texture arrives as a parameter so it exists before the base makes a renderer for it.
OffscreenDevice::OffscreenDevice(FontLibrary& fonts, std::unique_ptr<RenderTexture> owned)
    : SdlRenderDevice(SizeOf(*owned), fonts, SDL_CreateSoftwareRenderer(owned->Surface())),
      m_ownedTarget(std::move(owned)),
      m_target(m_ownedTarget.get())
{
}

OffscreenDevice::~OffscreenDevice()
{
    // The renderer draws into the target's surface, so it goes first.
    ReleaseRenderer();
}

void OffscreenDevice::OnEndFrame()
{
    // The software renderer queues commands; the surface holds the frame only once they have run.
    SDL_RenderFlush(Renderer());
    m_target->MarkChanged();
    ForgetUnusedUploads();
}

}  // namespace Platform
