/*
 * Draws the local publisher's banner, tile and full-screen overlays, and takes taps and keys for
 * an overlay while one shows. The constructor registers two render passes, whose callbacks ask the
 * publisher for its state at each render, so none of that state is kept here. Closing by touch
 * takes two calls: a press on the close button remembers the finger, and lifting that finger on
 * the button closes the overlay. Drawing and hit testing share one rectangle, but input counts y
 * upwards, so the hit test flips it.
 */
#include "app/lib/LocalPublisherView.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/publisher/LocalPublisher.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextStyle.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace OrbBurst
{
namespace
{
using Platform::Color;
using Platform::PixelRect;
using Platform::PublisherOverlayKind;

constexpr Color BannerColour{0.93f, 0.93f, 0.90f, 1.0f};
constexpr Color BannerText{0.25f, 0.25f, 0.28f, 1.0f};
constexpr Color TileColour{0.45f, 0.20f, 0.70f, 0.95f};
constexpr Color OverlayColour{0.03f, 0.03f, 0.06f, 0.97f};
constexpr Color TitleColour{1.0f, 0.85f, 0.30f, 1.0f};
constexpr Color BodyColour{0.85f, 0.85f, 0.90f, 1.0f};
constexpr Color CloseColour{0.85f, 0.20f, 0.25f, 1.0f};

Platform::TextStyle Centred(int size, Color colour, Platform::FontFace face = Platform::FontFace::Regular)
{
    Platform::TextStyle style;
    style.Face = face;
    style.Size = size;
    style.TextColor = colour;
    style.Align = Platform::TextAlign::Center;
    style.VerticalAlign = Platform::TextVerticalAlign::Middle;
    style.Wrap = true;
    return style;
}

// The empty result for None is not drawn: DrawOverlay returns before it asks for a title.
std::string_view TitleOf(PublisherOverlayKind kind)
{
    switch (kind)
    {
    case PublisherOverlayKind::RewardedVideo: return "Rewarded video";
    case PublisherOverlayKind::Interstitial: return "Advert";
    case PublisherOverlayKind::PrivacySettings: return "Privacy settings";
    case PublisherOverlayKind::AppRating: return "Enjoying OrbBurst?";
    case PublisherOverlayKind::None: break;
    }
    return {};
}

// What the middle of the overlay says once there is no countdown to show.
std::string_view BodyOf(PublisherOverlayKind kind)
{
    switch (kind)
    {
    case PublisherOverlayKind::RewardedVideo: return "Reward earned";
    case PublisherOverlayKind::Interstitial: return "Advert over";
    case PublisherOverlayKind::PrivacySettings: return "Analytics stay on this device, in analytics.jsonl in the data folder.";
    case PublisherOverlayKind::AppRating: return "Rating is simulated in this build.";
    case PublisherOverlayKind::None: break;
    }
    return {};
}
}  // namespace

// Both callbacks capture this object, so the ids are kept for the destructor to remove the passes
// before the object is gone.
LocalPublisherView::LocalPublisherView(Platform::FrameRenderer& renderer, Platform::LocalPublisher& publisher)
    : m_renderer(renderer), m_publisher(publisher)
{
    m_bannerPass = m_renderer.AddPass(BannerPassOrder, [this](Platform::RenderDevice& device) { DrawBanner(device); });
    m_overlayPass = m_renderer.AddPass(OverlayPassOrder, [this](Platform::RenderDevice& device) { DrawOverlay(device); });
}

LocalPublisherView::~LocalPublisherView()
{
    m_renderer.RemovePass(m_bannerPass);
    m_renderer.RemovePass(m_overlayPass);
}

// On a target 1080 wide the button spans x 880 to 1030, 50 short of the right edge, and y 60 to
// 210.
PixelRect LocalPublisherView::CloseButtonRect(Platform::Vector2 logicalSize) { return {logicalSize.x - 200.0f, 60.0f, 150.0f, 150.0f}; }

// The size comes from the current runtime's device; without a runtime no position counts as on the
// button.
bool LocalPublisherView::IsOnCloseButton(Platform::Vector2 screenPosition) const
{
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    if (runtime == nullptr)
        return false;
    const Platform::Vector2 size{static_cast<float>(runtime->GetDevice().ScreenWidth()),
                                 static_cast<float>(runtime->GetDevice().ScreenHeight())};
    // Turns y up into y down: on a screen 1920 high, a tap at y 1800 becomes 120, which lies
    // within the button's 60 to 210.
    return CloseButtonRect(size).Contains(screenPosition.x, size.y - screenPosition.y);
}

// While an overlay shows, every press is taken, on the button or not, which keeps it from the
// game.
bool LocalPublisherView::PointerDown(int fingerId, Platform::Vector2 screenPosition)
{
    if (!m_publisher.IsOverlayShowing())
        return false;
    // Closing must already be allowed when the finger goes down. A press made too early is not
    // remembered, so lifting it later closes nothing.
    if (m_publisher.CanCloseOverlay() && IsOnCloseButton(screenPosition))
        m_pressedFinger = fingerId;
    return true;
}

bool LocalPublisherView::PointerUp(int fingerId, Platform::Vector2 screenPosition)
{
    // Only the remembered finger's release is taken here; other fingers' releases are passed on.
    if (fingerId != m_pressedFinger)
        return false;
    // Cleared wherever the finger lifts, so sliding off the button cancels the press.
    m_pressedFinger = -1;
    if (IsOnCloseButton(screenPosition))
        m_publisher.CloseOverlay();
    return true;
}

bool LocalPublisherView::KeyDown(Platform::KeyCode key)
{
    if (!m_publisher.IsOverlayShowing())
        return false;
    if (key == Platform::KeyCode::Escape)
        m_publisher.CloseOverlay();
    // Other keys are taken too, so none of them reaches the game behind the overlay.
    return true;
}

void LocalPublisherView::DrawBanner(Platform::RenderDevice& device) const
{
    const Platform::Vector2 size = device.LogicalSize();
    // The tile does not depend on the banner, so it is drawn before the early return below.
    if (m_publisher.IsCrossPromotionShowing())
    {
        const PixelRect tile{24.0f, size.y * 0.42f, 200.0f, 200.0f};
        device.FillRoundedRect(tile, 32.0f, TileColour);
        device.DrawText("More games", tile, Centred(36, Platform::Color::White(), Platform::FontFace::Bold));
    }
    if (!m_publisher.IsBannerShowing())
        return;
    // Here y runs down, so the strip starts at the height less 145: at 1775 on a target 1920 high.
    const PixelRect banner{0.0f, size.y - BannerHeight, size.x, BannerHeight};
    device.FillRect(banner, BannerColour);
    device.FillRect({0.0f, banner.Y, size.x, 3.0f}, BannerText);
    device.DrawText("Advert banner", banner, Centred(44, BannerText));
}

void LocalPublisherView::DrawOverlay(Platform::RenderDevice& device) const
{
    const PublisherOverlayKind kind = m_publisher.OverlayKind();
    if (kind == PublisherOverlayKind::None)
        return;
    const Platform::Vector2 size = device.LogicalSize();
    device.FillRect({0.0f, 0.0f, size.x, size.y}, OverlayColour);
    device.DrawText(TitleOf(kind), {60.0f, size.y * 0.26f, size.x - 120.0f, 160.0f}, Centred(84, TitleColour, Platform::FontFace::Bold));
    if (kind == PublisherOverlayKind::RewardedVideo)
        device.DrawText(m_publisher.OverlayPlacement(), {60.0f, size.y * 0.34f, size.x - 120.0f, 100.0f}, Centred(48, BodyColour));

    const PixelRect middle{60.0f, size.y * 0.42f, size.x - 120.0f, 300.0f};
    const double secondsLeft = m_publisher.OverlaySecondsLeft();
    // The same space shows either the countdown or, once no time is left, the closing text.
    // Prompts without a countdown go straight to the text.
    if (secondsLeft > 0.0)
    {
        // A stack buffer: the countdown is drawn every frame and must not allocate.
        char digits[16];
        // Rounding up shows 5 for 4.2 seconds and keeps 1 on screen until the time is over. A
        // 32-bit integer needs at most 11 characters, so 16 suffice. to_chars writes no
        // terminator, hence the length taken from the end pointer.
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, Platform::Mathf::TruncToInt32(std::ceil(secondsLeft)));
        device.DrawText(std::string_view(digits, static_cast<std::size_t>(end - digits)), middle, Centred(220, Platform::Color::White(), Platform::FontFace::Bold));
        if (kind == PublisherOverlayKind::RewardedVideo)
            device.DrawText("Closing now forfeits the reward", {60.0f, middle.Bottom(), size.x - 120.0f, 100.0f}, Centred(40, BodyColour));
    }
    else
    {
        device.DrawText(BodyOf(kind), middle, Centred(56, BodyColour));
    }

    // PointerDown uses the same condition, so the button is visible just when it accepts a press.
    if (!m_publisher.CanCloseOverlay())
        return;
    const PixelRect close = CloseButtonRect(size);
    const Platform::Vector2 centre{close.X + close.Width * 0.5f, close.Y + close.Height * 0.5f};
    // The circle has a radius of 75 inside the square, while the hit test uses the whole square,
    // so its corners respond as well.
    device.FillCircle(centre, close.Width * 0.5f, CloseColour);
    // For a width of 150 this is 33, so the cross is 66 across and stays well inside the circle.
    const float arm = close.Width * 0.22f;
    device.DrawLine({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, 12.0f, Platform::Color::White());
    device.DrawLine({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, 12.0f, Platform::Color::White());
}

}  // namespace OrbBurst
