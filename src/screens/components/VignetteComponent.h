#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

namespace Platform::UI
{
class Image;
}

namespace UI::Components
{

/// The screen-edge flash: a full-screen edge image whose object is active only while it pulses. A pulse
/// raises the image's alpha by 0.3 and back, `loopAmount` times, on game time, then hides the object.
/// A new Show replaces a running pulse.
class VignetteComponent final : public Platform::Component
{
public:
    static constexpr float PulseAlpha = 0.3f;     // added to the start alpha at the top of each swing
    static constexpr float PulseSeconds = 0.4f;   // each way, game time
    static constexpr float PresetAlpha = 0.2f;
    static constexpr Platform::Color BossColor{224.0f / 255.0f, 63.0f / 255.0f, 63.0f / 255.0f, PresetAlpha};
    static constexpr Platform::Color FreezeColor{41.0f / 255.0f, 66.0f / 255.0f, 66.0f / 255.0f, PresetAlpha};
    static constexpr int BossLoops = 6;
    static constexpr int FinalBallLoops = 4;
    static constexpr int FreezeLoops = 28;

    // Set on the template.
    Platform::WeakRef<Platform::UI::Image> Image;

    void Show(Platform::Color colour, int loopAmount);
    void ShowBossVignette();
    void ShowFinalBallVignette();
    void ShowFreezeVignette();
    void Hide();

    bool IsPulsing() const { return m_pulse.IsActive(); }

    void OnDestroy() override;

private:
    Platform::Tween m_pulse;
};

}  // namespace UI::Components
