/*
 * Draws the loading picture as a render pass that lives as long as the component is enabled.
 * OnEnable registers the pass and keeps its number, the renderer calls DrawLoading through it, and
 * OnDisable removes it. The animation keeps no state: each frame is worked out from the real time
 * since start-up.
 */
#include "src/core/startup/LoadingScreen.h"

#include "platform/core/Runtime.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/TextStyle.h"

#include <cmath>

namespace Game
{
namespace
{
// Above every other pass: the loading screen covers the game until it is gone.
constexpr int LoadingPassOrder = 1000;

void DrawLoading(Platform::RenderDevice& device, double realTime)
{
    const Platform::Vector2 size = device.LogicalSize();
    device.FillRectGradient({0.0f, 0.0f, size.x, size.y}, {0.10f, 0.12f, 0.25f, 1.0f}, {0.03f, 0.03f, 0.08f, 1.0f},
                            Platform::GradientDirection::Vertical);
    Platform::TextStyle title;
    title.Face = Platform::FontFace::Bold;
    title.Size = 140;
    title.Align = Platform::TextAlign::Center;
    title.VerticalAlign = Platform::TextVerticalAlign::Middle;
    title.TextColor = {1.0f, 0.85f, 0.30f, 1.0f};
    device.DrawText("OrbBurst", {0.0f, size.y * 0.30f, size.x, 200.0f}, title);

    // A ring of dots, the brightest one turning once a second.
    const Platform::Vector2 centre{size.x * 0.5f, size.y * 0.62f};
    constexpr int Dots = 12;
    // Twelve steps a second: at 2.5 s the product is 30, and 30 % 12 makes dot 6 the lead.
    const int lead = static_cast<int>(realTime * Dots) % Dots;
    for (int i = 0; i < Dots; ++i)
    {
        const float angle = Platform::Mathf::Pi * 2.0f * static_cast<float>(i) / Dots;
        // Counts how many steps dot i trails the lead; adding Dots keeps the left operand from
        // going negative. With lead 2 and i 5 it is 9, so alpha is 0.25 and the drawn opacity 0.2
        // + 0.8 * 0.25 = 0.4.
        const int behind = (lead - i + Dots) % Dots;
        const float alpha = 1.0f - static_cast<float>(behind) / Dots;
        device.FillCircle({centre.x + std::sin(angle) * 90.0f, centre.y - std::cos(angle) * 90.0f}, 16.0f,
                          {1.0f, 1.0f, 1.0f, 0.2f + 0.8f * alpha});
    }
}
}  // namespace

void LoadingScreen::OnEnable()
{
    auto* renderer = Platform::Runtime::Current().TryGetService<Platform::FrameRenderer>();
    // Without a renderer m_pass stays 0, which OnDisable takes to mean that there is nothing to
    // remove.
    if (renderer == nullptr)
        return;
    m_pass = renderer->AddPass(LoadingPassOrder, [](Platform::RenderDevice& device) {
        DrawLoading(device, Platform::Runtime::Current().GetClock().RealtimeSinceStartup());
    });
}

void LoadingScreen::OnDisable()
{
    if (m_pass == 0)
        return;
    if (auto* renderer = Platform::Runtime::Current().TryGetService<Platform::FrameRenderer>())
        renderer->RemovePass(m_pass);
    // Cleared even when the renderer is already gone, so a second OnDisable does not remove the
    // same pass number again.
    m_pass = 0;
}

}  // namespace Game
