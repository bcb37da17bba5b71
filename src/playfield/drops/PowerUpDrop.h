#pragma once

#include "src/playfield/drops/ADrop.h"

#include "src/core/config/PowerUpType.h"

#include "platform/render/SpriteShape.h"

namespace Platform
{
class SpriteRenderer;
}

namespace Game::Drops
{

/// Starts a power-up when collected; shows the picture of its type.
class PowerUpDrop final : public ADrop
{
public:
    PowerUps::PowerUpType PowerUpType = PowerUps::PowerUpType::CoinPack;  // set by the drop manager before Init

    // Set on the template.
    Platform::SpriteRenderer* SpriteRenderer = nullptr;
    Platform::SpriteShape::Ref CoinPackSprite;
    Platform::SpriteShape::Ref ExtraCannonSprite;
    Platform::SpriteShape::Ref GhostCannonSprite;
    Platform::SpriteShape::Ref FreezeSprite;
    Platform::SpriteShape::Ref SplitBulletsSprite;
    Platform::SpriteShape::Ref WeaponSpeedUp;

    void Init(std::int32_t value, bool infiniteLifetime) override;

private:
    const Platform::SpriteShape::Ref& SpriteOf(PowerUps::PowerUpType type) const;
};

}  // namespace Game::Drops
