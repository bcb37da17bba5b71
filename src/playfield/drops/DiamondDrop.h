#pragma once

#include "src/playfield/drops/ADrop.h"

namespace Game::Drops
{

/// A diamond for the wallet, now and then from a burst smallest ball.
class DiamondDrop final : public ADrop
{
};

}  // namespace Game::Drops
