#pragma once

#include "src/playfield/drops/ADrop.h"

namespace Game::Drops
{

class CoinView;

/// Coins for the wallet; its view shows the value.
class CoinDrop final : public ADrop
{
public:
    Drops::CoinView* CoinView = nullptr;  // set on the template

    void Init(std::int32_t value, bool infiniteLifetime) override;
};

}  // namespace Game::Drops
