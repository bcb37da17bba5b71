/*
 * Shows a coin drop's value by enabling either the coin renderer or the gem renderer, then
 * choosing a coin picture or a gem tint.
 */
#include "src/playfield/drops/CoinView.h"

#include "src/frameworks/util/Extensions.h"

#include "platform/render/SpriteRenderer.h"

namespace Game::Drops
{

void CoinView::Init(std::int32_t value)
{
    const bool isCoin = value <= MaxCoinValue;
    if (coinRenderer != nullptr)
        coinRenderer->SetEnabled(isCoin);
    if (gemRenderer != nullptr)
        gemRenderer->SetEnabled(!isCoin);

    if (isCoin)
    {
        // Values between two pictures take the larger one: 3 shows coin5 and 7 shows coin10.
        const Platform::SpriteShape::Ref& sprite = value <= 1 ? coin1 : value == 2 ? coin2 : value <= 5 ? coin5 : coin10;
        if (coinRenderer != nullptr && sprite != nullptr)
            coinRenderer->SetSprite(sprite);
    }
    else if (gemRenderer != nullptr)
    {
        gemRenderer->SetColor(GemColor(value));
    }
}

// The bounds are inclusive, so 50 and 51 get different tints; anything above 2500 shares the last
// one.
Platform::Color CoinView::GemColor(std::int32_t value)
{
    if (value <= 50)
        return Utils::Extensions::GetColorFromHex(0xFFF20B);
    if (value <= 100)
        return Utils::Extensions::GetColorFromHex(0x2859E5);
    if (value <= 2500)
        return Utils::Extensions::GetColorFromHex(0xE54345);
    return Utils::Extensions::GetColorFromHex(0xE556DD);
}

}  // namespace Game::Drops
