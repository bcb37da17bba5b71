#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace Platform
{
class WorldText;
}

namespace Game::Fx
{

/// A praise word popped over a burst ball: one of `Keys`, spun in from two turns back while it grows with
/// an overshoot, tilted a little, held, then shrunk away, in a random hue that shimmers towards a lighter
/// shade four times a second. All on real time; the template returns it to its pool after the motion.
class WordingFxComponent final : public Platform::Component
{
public:
    static constexpr float StartAngle = -720.0f;  // degrees about z
    static constexpr float TurnStepSeconds = 0.1f;
    static constexpr float TiltSeconds = 0.025f;
    static constexpr float MaxTiltDegrees = 10.0f;
    static constexpr float PopSeconds = 0.5f;
    static constexpr float HoldTurnDegrees = 5.0f;
    static constexpr float HoldSeconds = 0.5f;
    static constexpr float HoldGrowth = 0.1f;  // added to the scale while held
    static constexpr float ShrinkSeconds = 0.2f;
    static constexpr float ShimmerSeconds = 1.0f;
    static constexpr float ShimmerCycles = 4.0f;  // over ShimmerSeconds

    // Set on the template. The outline copies show the same word in their own colour.
    Platform::WorldText* Text = nullptr;
    std::vector<Platform::WorldText*> Outline;
    std::vector<std::string> Keys;

    void OnEnable() override;
    void OnDisable() override;

    bool IsAnimating() const { return sequence.IsActive(); }
    Platform::Color StartColor() const { return startColor; }
    Platform::Color EndColor() const { return endColor; }

    /// The word's two colours for a hue in turns (any value; wrapped into 0..1).
    static void ColorsOfHue(double hue, Platform::Color& start, Platform::Color& end);

private:
    void PickWord();

    Platform::Sequence sequence;
    Platform::Tween colorTween;
    Platform::Color startColor = Platform::Color::White();
    Platform::Color endColor = Platform::Color::White();
};

}  // namespace Game::Fx
