#pragma once

#include "src/core/config/PowerUpType.h"

#include "platform/render/SpriteShape.h"

namespace Game::Drops
{

/// The pictures of the drops, drawn from shapes at 100 pixels per world unit (before the drops' own
/// scale). Each call builds a new picture; the templates build them once and share them.
class DropSprites final
{
public:
    DropSprites() = delete;

    static constexpr float CoinSize = 128.0f;  // pixels across every coin picture
    static constexpr float CoinRadius = 60.0f;
    static constexpr float GemSize = 128.0f;
    static constexpr float DiamondSize = 140.0f;
    static constexpr float CupSize = 150.0f;
    static constexpr float StarSize = 150.0f;
    static constexpr float StarRadius = 64.0f;
    static constexpr float PowerUpWidth = 180.0f;
    static constexpr float PowerUpHeight = 180.0f;  // square, so the glow around the capsule fits
    static constexpr float EnergyCellSize = 120.0f;

    /// One gold coin with its rim and shine; two, three and four coins for the larger values.
    static Platform::SpriteShape::Ref Coin1();
    static Platform::SpriteShape::Ref Coin2();
    static Platform::SpriteShape::Ref Coin5();
    static Platform::SpriteShape::Ref Coin10();
    /// A faceted gem in greys, coloured by its renderer's tint.
    static Platform::SpriteShape::Ref Gem();
    static Platform::SpriteShape::Ref Diamond();
    static Platform::SpriteShape::Ref Cup();
    static Platform::SpriteShape::Ref Star();
    /// A capsule in the power-up's colour with its emblem.
    static Platform::SpriteShape::Ref PowerUp(PowerUps::PowerUpType type);
    /// The charge cell weapons drop for the ability bar.
    static Platform::SpriteShape::Ref EnergyCell();
};

}  // namespace Game::Drops
