#pragma once

#include "platform/core/Math.h"
#include "platform/render/PixelRect.h"

namespace Platform
{
class FrameRenderer;
class LocalPublisher;
class RenderDevice;
enum class KeyCode;
}

namespace OrbBurst
{

/// What the local publisher puts on screen, which on a phone its own views would draw: the bottom banner,
/// the cross-promotion tile and the full-screen adverts and prompts with their close button. Drawing only
/// reads the publisher's state; the window's taps and keys reach the overlay here before the game sees
/// them, so a tap on an advert never lands on the game behind it.
class LocalPublisherView final
{
public:
    /// Logical pixels; the game moves its strip above the banner by this much.
    static constexpr float BannerHeight = 145.0f;
    static constexpr int BannerPassOrder = 500;    // over the interface, under the loading screen
    static constexpr int OverlayPassOrder = 2000;  // over everything: a full-screen advert covers the game

    /// Both must outlive the view.
    LocalPublisherView(Platform::FrameRenderer& renderer, Platform::LocalPublisher& publisher);
    ~LocalPublisherView();
    LocalPublisherView(const LocalPublisherView&) = delete;
    LocalPublisherView& operator=(const LocalPublisherView&) = delete;

    // Screen positions in logical pixels, y up from the bottom left, as the game's input takes them. Each
    // returns true when the overlay takes the event, which then must not reach the game. A press that
    // begins outside the overlay still ends in the game, so no finger is left held there.
    bool PointerDown(int fingerId, Platform::Vector2 screenPosition);
    bool PointerUp(int fingerId, Platform::Vector2 screenPosition);
    /// Key presses go to the overlay while it shows; Escape (the back key) closes it when it may close.
    bool KeyDown(Platform::KeyCode key);

    /// Logical pixels, y down, of a target of that size.
    static Platform::PixelRect CloseButtonRect(Platform::Vector2 logicalSize);

private:
    void DrawBanner(Platform::RenderDevice& device) const;
    void DrawOverlay(Platform::RenderDevice& device) const;
    bool IsOnCloseButton(Platform::Vector2 screenPosition) const;

    Platform::FrameRenderer& m_renderer;
    Platform::LocalPublisher& m_publisher;
    int m_bannerPass = 0;
    int m_overlayPass = 0;
    int m_pressedFinger = -1;  // the finger that went down on the close button, -1 for none
};

}  // namespace OrbBurst
