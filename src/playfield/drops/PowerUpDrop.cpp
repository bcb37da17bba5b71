/*
 * Shows a power-up drop with the picture of its type. Init looks the picture up among the
 * references set on the template, so PowerUpType has to be set before it runs.
 */
#include "src/playfield/drops/PowerUpDrop.h"

#include "platform/render/SpriteRenderer.h"

namespace Game::Drops
{

void PowerUpDrop::Init(std::int32_t value, bool infiniteLifetime)
{
    ADrop::Init(value, infiniteLifetime);
    // A type without a picture keeps the one shown last.
    const Platform::SpriteShape::Ref& sprite = SpriteOf(PowerUpType);
    if (SpriteRenderer != nullptr && sprite != nullptr)
        SpriteRenderer->SetSprite(sprite);
}

const Platform::SpriteShape::Ref& PowerUpDrop::SpriteOf(PowerUps::PowerUpType type) const
{
    using PowerUps::PowerUpType;
    // The result is a reference, so the empty case needs an object that outlives the call; Init
    // reads its null as "no picture".
    static const Platform::SpriteShape::Ref none;
    switch (type)
    {
    case PowerUpType::CoinPack:
        return CoinPackSprite;
    case PowerUpType::ExtraCannon:
        return ExtraCannonSprite;
    case PowerUpType::GhostCannon:
        return GhostCannonSprite;
    case PowerUpType::Freeze:
        return FreezeSprite;
    case PowerUpType::SplitBullets:
        return SplitBulletsSprite;
    case PowerUpType::WeaponSpeedUp:
        return WeaponSpeedUp;
    }
    return none;
}

}  // namespace Game::Drops
