#pragma once

#include "platform/core/Math.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SdlRenderDevice.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace Platform
{

struct SdlWindowOptions
{
    std::string Title = "OrbBurst";
    int Width = 540;   ///< window size in screen points
    int Height = 960;
    Vector2 LogicalSize{1080.0f, 1920.0f};
    bool VSync = true;
};

/// A resizable SDL2 window whose fixed logical target is letterboxed into it, aspect kept, bars black.
/// Mouse and touch positions arrive in window points; WindowToLogical turns them into logical pixels.
class SdlWindowDevice final : public SdlRenderDevice
{
public:
    /// Starts SDL video for the window's lifetime. Null (with the reason logged) when no window can be made.
    static std::unique_ptr<SdlWindowDevice> Create(FontLibrary& fonts, const SdlWindowOptions& options = {});
    ~SdlWindowDevice() override;

    /// Uses the window's size right now, so input straight after a resize maps correctly.
    Vector2 WindowToLogical(Vector2 windowPoint) const;
    Vector2 LogicalToWindow(Vector2 logicalPoint) const;
    /// In renderer output pixels (more than window points on a high-density display).
    Letterbox CurrentLetterbox() const;

    SDL_Window* Window() const { return m_window; }
    std::uint32_t WindowId() const;

protected:
    void OnBeginFrame() override;
    void OnEndFrame() override;

private:
    SdlWindowDevice(FontLibrary& fonts, const SdlWindowOptions& options, SDL_Window* window, SDL_Renderer* renderer);

    /// Output pixels per window point, on each axis.
    Vector2 PointScale() const;
    void RefreshMapping();

    SDL_Window* m_window = nullptr;  // owned; destroyed after the renderer
    int m_outputWidth = -1;
    int m_outputHeight = -1;
};

}  // namespace Platform
