#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/SdlRenderDevice.h"

#include <memory>

namespace Platform
{

/// Draws into a RenderTexture with SDL's software renderer: no window and no video driver needed
/// (SDL video need not even be started), so screenshots and thumbnails work on a bare server.
/// The logical size is the texture's size, mapped one to one. After EndFrame the pixels are readable.
class OffscreenDevice final : public SdlRenderDevice
{
public:
    /// Owns a new target of this size. Throws like RenderTexture does.
    OffscreenDevice(FontLibrary& fonts, int width, int height);
    /// Draws into `target`, which must outlive the device.
    OffscreenDevice(FontLibrary& fonts, RenderTexture& target);
    ~OffscreenDevice() override;

    RenderTexture& Target() { return *m_target; }
    const RenderTexture& Target() const { return *m_target; }

protected:
    void OnEndFrame() override;

private:
    OffscreenDevice(FontLibrary& fonts, std::unique_ptr<RenderTexture> owned);

    std::unique_ptr<RenderTexture> m_ownedTarget;
    RenderTexture* m_target = nullptr;
};

}  // namespace Platform
