#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <string_view>
#include <vector>

namespace Platform
{
class WorldText;
}

namespace Game::Fx
{

/// The floating text of a collected pick-up: it pops in, rises 3 units in a second and shrinks away, while
/// it sways a little and flushes from white to red three times a second. All on real time, so it plays on
/// through a slow motion; the template returns it to its pool after the motion.
class FloaterFxComponent final : public Platform::Component
{
public:
    static constexpr float RiseDistance = 3.0f;  // world units
    static constexpr float RiseSeconds = 1.0f;
    static constexpr float PopSeconds = 0.25f;
    static constexpr float ShrinkSeconds = 0.1f;
    static constexpr float FlushSeconds = 2.0f;
    static constexpr float FlushCycles = 6.0f;  // over FlushSeconds
    static constexpr float SwayDegrees = 10.0f;
    static constexpr Platform::Color FlushColor{0.89411765f, 0.27450982f, 0.29803923f, 1.0f};

    // Set on the template. The outline copies show the same string in their own colour.
    Platform::WorldText* Text = nullptr;
    std::vector<Platform::WorldText*> Outline;

    void SetText(std::string_view text);

    void OnEnable() override;
    void OnDisable() override;

    bool IsAnimating() const { return sequence.IsActive(); }

private:
    void ApplyFlush(float t);

    Platform::Sequence sequence;
    Platform::Tween colorTween;
};

}  // namespace Game::Fx
