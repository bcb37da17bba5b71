#pragma once

#include "platform/core/Component.h"
#include "platform/core/Random.h"

#include <string_view>

namespace UI::Components
{

/// Starts its object's looping animation at a random point of its cycle each time it is enabled, so a
/// row of identical animated elements does not move in step. The state set's float parameter "Offset"
/// is the cycle offset.
class AnimatorOffsetRandomizer final : public Platform::Component
{
public:
    static constexpr std::string_view OffsetParameter = "Offset";

    void Awake() override;
    void OnEnable() override;

private:
    // Its own stream: cosmetic draws must not shift the game's.
    Platform::Random m_random;
};

}  // namespace UI::Components
