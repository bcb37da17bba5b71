#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace Platform
{
class SpriteRenderer;
}

namespace Game::Bullets
{

/// A bullet look that cycles through ten candy colours: each bullet taken from its pool takes the next
/// colour, whichever weapon fired it.
class CandyBulletView final : public Platform::Component
{
public:
    static constexpr std::array<Platform::Color, 10> Colors{{
        {1.0f, 0.3f, 0.3f, 1.0f},
        {1.0f, 0.72f, 0.3f, 1.0f},
        {0.86f, 1.0f, 0.3f, 1.0f},
        {0.44f, 1.0f, 0.3f, 1.0f},
        {0.3f, 1.0f, 0.58f, 1.0f},
        {0.3f, 1.0f, 1.0f, 1.0f},
        {0.3f, 0.58f, 1.0f, 1.0f},
        {0.44f, 0.3f, 1.0f, 1.0f},
        {0.86f, 0.3f, 1.0f, 1.0f},
        {1.0f, 0.3f, 0.72f, 1.0f},
    }};

    /// Bullets coloured so far in this run; shared by every candy bullet. Main thread only.
    static inline std::uint32_t CandyBulletCount = 0;

    /// Set by the template.
    Platform::SpriteRenderer* sprite = nullptr;

    void OnEnable() override;
};

}  // namespace Game::Bullets
