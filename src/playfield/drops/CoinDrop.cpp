#include "src/playfield/drops/CoinDrop.h"

#include "src/playfield/drops/CoinView.h"

namespace Game::Drops
{

void CoinDrop::Init(std::int32_t value, bool infiniteLifetime)
{
    ADrop::Init(value, infiniteLifetime);
    // After the base made every renderer white: the gem keeps its tint for this life.
    if (CoinView != nullptr)
        CoinView->Init(value);
}

}  // namespace Game::Drops
