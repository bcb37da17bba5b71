#pragma once

#include "platform/core/Component.h"
#include "platform/render/SpriteShape.h"

#include <cstdint>

namespace Platform
{
class SpriteRenderer;
}

namespace Game::Drops
{

/// The look of a coin drop by its value: a coin picture for small values, a tinted gem above.
class CoinView final : public Platform::Component
{
public:
    static constexpr std::int32_t MaxCoinValue = 10;  // above it the gem shows

    // Set on the template.
    Platform::SpriteRenderer* coinRenderer = nullptr;
    Platform::SpriteRenderer* gemRenderer = nullptr;
    Platform::SpriteShape::Ref coin1;
    Platform::SpriteShape::Ref coin2;
    Platform::SpriteShape::Ref coin5;
    Platform::SpriteShape::Ref coin10;

    void Init(std::int32_t value);
    /// The opaque gem colour of a value above MaxCoinValue.
    static Platform::Color GemColor(std::int32_t value);
};

}  // namespace Game::Drops
